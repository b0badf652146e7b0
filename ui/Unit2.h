#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <functional>

class GameLabel;
class PictureBox;

// The about window: the game's name and version, the credit banner and the
// maker's web address, which opens in the browser when clicked.
class TForm2 : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm2)

public:
    explicit TForm2(QWidget* parent = nullptr, const QString& makerWebAddress = DefaultMakerWebAddress());

    static QString DefaultMakerWebAddress();

    GameLabel* Label1 = nullptr;
    PictureBox* ImageRogo = nullptr;
    GameLabel* Label2 = nullptr;

    // Run when the window closes: the main window starts its music again.
    std::function<void()> onClose;
    // Opens an address in the browser; tests record it instead.
    std::function<void(const QString&)> openAddress;

    void Label2MouseMove();
    void FormMouseMove();
    void Label2Click();
    void FormClose();

    void done(int result) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString address_;
};
