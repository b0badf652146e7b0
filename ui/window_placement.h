#pragma once

#include <QRect>

class QWidget;

// Where a window of `frameSize` (decorations included) goes beside the game
// window `owner`: to its right where it fits on `available`, else to its left,
// else moved (and if need be shrunk) so that all of it is on `available`.
QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available);

// Puts `window` (not shown yet) beside the game window `owner`, where it
// hides nothing of it, wholly on the screen. The game's own side windows
// (the help) go there the first time they open.
void PlaceBeside(QWidget* owner, QWidget* window);
