#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window of `frameSize` (decorations included) goes beside the game
// window `owner`, level with its top or moved up or down as far as needed:
// to its right where it fits on `available`, else to its left, else moved
// (and if need be shrunk) so that all of it is on `available`.
QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available);

// The geometry (inside its decorations) of a window of `size` whose
// decorations are `frame` wide on each side, placed by FrameBeside: its
// decorations too lie on `available`.
QRect GeometryBeside(const QRect& owner, QSize size, const QMargins& frame, const QRect& available);

// Puts `window` (not shown yet) beside the game window `owner`, where it
// hides nothing of it, wholly on the screen. The game's own side windows
// (the help, the notebook) go there the first time they open. Until the
// window manager has framed the window its decorations are unknown and are
// taken to be the game window's; once it is shown and framed, a frame that
// then reaches off the available area (a window manager gives a resizable
// window wider borders than the fixed-size game) places it again by its own.
void PlaceBeside(QWidget* owner, QWidget* window);

// Puts `window` beside `owner` by its own decorations `frame`, as measured
// on the screen.
void PlaceBeside(QWidget* owner, QWidget* window, const QMargins& frame);

// The decorations around a window, as the window manager reports them: none
// before it is framed.
QMargins FrameMargins(const QWidget* window);

// The window with its decorations, as the window manager reports them.
QRect FrameGeometry(const QWidget* window);
