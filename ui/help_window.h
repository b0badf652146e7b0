#pragma once

#include <QCoreApplication>
#include <QWidget>

class QTextBrowser;

// The game's help viewer: a window of its own beside the game, showing an
// HTML help file opened at a numbered section.
class HelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Section n of the file is the element with the id "context-n". A file
    // that cannot be read is reported in the window itself.
    void ShowFile(const QString& path, int context);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
