#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window of `frameSize` (decorations included) goes beside the game
// window `owner` (its frame, as the other rectangles), level with its top or
// moved up or down as far as needed, on `available` and never over the game:
// to its right where it fits at its size, else to its left; where it fits on
// neither side, on the side with more room, narrowed to that room. Only a
// screen with less room beside the game than `narrowest` (the window's
// least width) puts that width over the game, as little as the screen allows.
QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available, int narrowest);

// The geometry (inside its decorations) of a window of `size`, at least
// `narrowest` wide, whose decorations are `frame` wide on each side, placed
// by FrameBeside: its decorations too lie on `available`.
QRect GeometryBeside(const QRect& owner, QSize size, const QMargins& frame, const QRect& available, int narrowest);

// Puts `window` (not shown yet) beside the game window `owner`, where it
// hides nothing of it, wholly on the screen, narrowed (as far as its layout
// allows) where the screen has no room for its width. The game's own side
// windows (the help, the notebook) go there the first time they open. Until
// the window manager has framed the window its decorations are unknown and
// are taken to be the game window's, with a few pixels more below for a grip
// to resize it by (a window manager may give a resizable window wider borders
// than the fixed-size game); once it is shown and framed, a frame that then
// reaches off the available area or over the game window places it again by
// its own.
void PlaceBeside(QWidget* owner, QWidget* window);

// Puts `window` beside `owner` by its own decorations `frame`, as measured
// on the screen.
void PlaceBeside(QWidget* owner, QWidget* window, const QMargins& frame);

// The decorations around a window, as the window manager reports them: none
// before it is framed.
QMargins FrameMargins(const QWidget* window);

// The window with its decorations, as the window manager reports them.
QRect FrameGeometry(const QWidget* window);
