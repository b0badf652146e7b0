#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "ui/help_browser.h"

// The game's help viewer: a window of its own beside the game, showing an
// HTML help file opened at a numbered section, read with the keys as a
// document (help_browser.h). Escape closes it.
class HelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    // `game`, when there is one, gets the keys back when the help closes.
    explicit HelpWindow(QWidget* game = nullptr);

    // Section n of the file is the element with the id "context-n"; the
    // caret starts at it. A file that cannot be read is reported in the
    // window itself.
    void ShowFile(const QString& path, int context);

    HelpBrowser* browser() const { return browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HelpBrowser* browser_;
    QPointer<QWidget> game_;
};
