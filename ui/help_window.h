#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

class QTextBrowser;

// The game's help viewer: a window of its own beside the game, showing an
// HTML help file opened at a numbered section. Escape closes it.
class HelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    // `game`, when there is one, gets the keys back when the help closes.
    explicit HelpWindow(QWidget* game = nullptr);

    // Section n of the file is the element with the id "context-n". A file
    // that cannot be read is reported in the window itself.
    void ShowFile(const QString& path, int context);

    QTextBrowser* browser() const { return browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTextBrowser* browser_;
    QPointer<QWidget> game_;
};
