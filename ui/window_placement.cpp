#include "ui/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>

QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available, int narrowest)
{
    constexpr int kGap = 8;
    const QSize size = frameSize.boundedTo(available.size());
    // Level with the game window's top, or as near as the screen allows.
    const int top = std::clamp(owner.top(), available.top(), available.bottom() + 1 - size.height());
    const int rightRoom = available.right() - owner.right() - kGap;
    const int leftRoom = owner.left() - kGap - available.left();
    const auto right = [&](int width) { return QRect(owner.right() + 1 + kGap, top, width, size.height()); };
    const auto left = [&](int width) { return QRect(owner.left() - kGap - width, top, width, size.height()); };
    if (size.width() <= rightRoom)
        return right(size.width());
    if (size.width() <= leftRoom)
        return left(size.width());
    // Narrowed on the roomier side rather than over the game, whose question
    // line, answer box and GO span nearly all of its width.
    const int width = std::clamp(std::max(rightRoom, leftRoom), std::clamp(narrowest, 1, size.width()), size.width());
    QRect placed = rightRoom >= leftRoom ? right(width) : left(width);
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - width));
    return placed;
}

QRect GeometryBeside(const QRect& owner, QSize size, const QMargins& frame, const QRect& available, int narrowest)
{
    const QSize decorations(frame.left() + frame.right(), frame.top() + frame.bottom());
    return FrameBeside(owner, size + decorations, available, narrowest + decorations.width()).marginsRemoved(frame);
}

// The window system's own account: a widget keeps the frame it last heard
// of at its last move, and a window manager may frame a window without moving
// it. A frame still being made (openbox starts it at 1 x 1 pixel) can read as
// negative widths, which is no frame yet.
QMargins FrameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

QRect FrameGeometry(const QWidget* window)
{
    return window->geometry().marginsAdded(FrameMargins(window));
}

void PlaceBeside(QWidget* owner, QWidget* window, const QMargins& frame)
{
    const QRect available = owner->screen()->availableGeometry();
    // Its layout keeps a window from being narrower than this.
    const int narrowest = std::max(window->minimumWidth(), window->minimumSizeHint().width());
    const QRect geometry = GeometryBeside(FrameGeometry(owner), window->size(), frame, available, narrowest);
    if (window->isVisible()) {
        window->setGeometry(geometry);
        return;
    }
    window->resize(geometry.size());
    // A window not shown yet is moved by the top left corner of its frame.
    window->move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

namespace {

// Watches a side window for the frame the window manager gives it once it
// is shown, and places it again by that frame when the window was placed by
// another one and now reaches off the available area or over the game. The
// window system tells of a new frame in no one event a widget sees, so the
// watch looks a few times a second, and only in the first seconds after the
// show: later moves are the player's.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* owner, QWidget* window, const QMargins& assumed)
        : QObject(window), owner_(owner), window_(window), assumed_(assumed)
    {
        window->installEventFilter(this);
        connect(&look_, &QTimer::timeout, this, &FrameWatch::Look);
        if (window->isVisible())
            StartLooking();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !look_.isActive())
            StartLooking();
        return false;
    }

private:
    static constexpr int kLookMs = 50;
    static constexpr int kLooks = 60;

    void StartLooking()
    {
        looksLeft_ = kLooks;
        look_.start(kLookMs);
    }

    void Look()
    {
        // A frame counts once it reads the same twice running.
        const QMargins frame = FrameMargins(window_);
        const bool settled = !frame.isNull() && frame == lastSeen_;
        lastSeen_ = frame;
        if (!settled && --looksLeft_ > 0)
            return;
        if (settled && frame != assumed_ && owner_ &&
            (!owner_->screen()->availableGeometry().contains(FrameGeometry(window_)) ||
             FrameGeometry(window_).intersects(FrameGeometry(owner_))))
            PlaceBeside(owner_, window_, frame);
        window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> owner_;
    QWidget* window_;
    QMargins assumed_;
    QTimer look_;
    int looksLeft_ = 0;
    QMargins lastSeen_;
};

}  // namespace

void PlaceBeside(QWidget* owner, QWidget* window)
{
    // A resizable window's frame may have a grip below to resize it by,
    // which the fixed-size game's has not (openbox's makes it 4 pixels
    // deeper). Room for it keeps the first frame off the screen's bottom
    // edge, where it would show until the watch below moved it.
    constexpr int kGrip = 4;
    const QMargins assumed = FrameMargins(owner) + QMargins(0, 0, 0, kGrip);
    PlaceBeside(owner, window, assumed);
    new FrameWatch(owner, window, assumed);
}
