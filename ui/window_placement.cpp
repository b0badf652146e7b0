#include "ui/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available)
{
    constexpr int kGap = 8;
    const QSize size = frameSize.boundedTo(available.size());
    // Level with the game window's top, or as near as the screen allows.
    const int top = std::clamp(owner.top(), available.top(), available.bottom() + 1 - size.height());
    const QRect right(QPoint(owner.right() + 1 + kGap, top), size);
    if (available.contains(right))
        return right;
    const QRect left(QPoint(owner.left() - kGap - size.width(), top), size);
    if (available.contains(left))
        return left;
    QRect moved = right;
    moved.moveLeft(std::clamp(moved.left(), available.left(), available.right() + 1 - size.width()));
    return moved;
}

QRect GeometryBeside(const QRect& owner, QSize size, const QMargins& frame, const QRect& available)
{
    const QSize decorations(frame.left() + frame.right(), frame.top() + frame.bottom());
    return FrameBeside(owner, size + decorations, available).marginsRemoved(frame);
}

QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void PlaceBeside(QWidget* owner, QWidget* window, const QMargins& frame)
{
    const QRect available = owner->screen()->availableGeometry();
    const QRect geometry = GeometryBeside(owner->frameGeometry(), window->size(), frame, available);
    window->resize(geometry.size());
    // A window is moved by the top left corner of its frame.
    window->move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

namespace {

// Watches a side window for the frame the window manager gives it after it
// is first shown, and places it again by that frame when the frame it was
// placed by was not its own and the window now reaches off the available
// area. It stops at the first frame it sees, or soon after the show.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* owner, QWidget* window, const QMargins& assumed)
        : QObject(window), owner_(owner), window_(window), assumed_(assumed)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!timing_) {
                // A window manager frames a new window within milliseconds;
                // later moves are the player's.
                timing_ = true;
                QTimer::singleShot(kWatchMs, this, [this] { Stop(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (window_->isVisible())
                CheckFrame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kWatchMs = 3000;

    void CheckFrame()
    {
        const QMargins frame = FrameMargins(window_);
        if (frame == assumed_)
            return;  // not framed yet, or framed as the game window is
        if (owner_ && !owner_->screen()->availableGeometry().contains(window_->frameGeometry()))
            PlaceBeside(owner_, window_, frame);
        Stop();
    }

    void Stop()
    {
        window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> owner_;
    QWidget* window_;
    QMargins assumed_;
    bool timing_ = false;
};

}  // namespace

void PlaceBeside(QWidget* owner, QWidget* window)
{
    const QMargins assumed = FrameMargins(owner);
    PlaceBeside(owner, window, assumed);
    new FrameWatch(owner, window, assumed);
}
