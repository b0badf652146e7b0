#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available)
{
    constexpr int kGap = 8;
    const QSize size = frameSize.boundedTo(available.size());
    const QRect right(QPoint(owner.right() + 1 + kGap, owner.top()), size);
    if (available.contains(right))
        return right;
    const QRect left(QPoint(owner.left() - kGap - size.width(), owner.top()), size);
    if (available.contains(left))
        return left;
    QRect moved = right;
    moved.moveLeft(std::clamp(moved.left(), available.left(), available.right() + 1 - size.width()));
    moved.moveTop(std::clamp(moved.top(), available.top(), available.bottom() + 1 - size.height()));
    return moved;
}

// The window is not shown yet, so its decorations are taken to be those of
// the game window.
void PlaceBeside(QWidget* owner, QWidget* window)
{
    const QRect ownerFrame = owner->frameGeometry();
    const QSize decorations = ownerFrame.size() - owner->geometry().size();
    const QRect available = owner->screen()->availableGeometry();
    const QRect frame = FrameBeside(ownerFrame, window->size() + decorations, available);
    window->resize(frame.size() - decorations);
    window->move(frame.topLeft());
}
