#pragma once

#include <QRect>
#include <QWidget>

class QTextBrowser;

// Where a window of `frameSize` (decorations included) goes beside the game
// window `owner`: to its right where it fits on `available`, else to its left,
// else moved (and if need be shrunk) so that all of it is on `available`.
QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available);

// The game's help viewer: a window of its own beside the game, showing an
// HTML help file opened at a numbered section.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Section n of the file is the element with the id "context-n". A file
    // that cannot be read is reported in the window itself.
    void ShowFile(const QString& path, int context);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
