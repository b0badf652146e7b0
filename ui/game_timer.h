#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The game's clock: calls onTimer once per interval while enabled. Enabling a
// stopped timer or giving a running one a different interval starts a new full
// interval; setting what the timer already has changes nothing.
class GameTimer : public QObject {
public:
    static constexpr int kDefaultInterval = 1000;

    GameTimer(QObject* parent, const QString& name);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    // Time to the next call, or -1 when stopped.
    int remainingTime() const { return timer_.remainingTime(); }

    // Tests call the handlers themselves: timers then keep their state and
    // interval but never fire.
    static void SetFrozenForTests(bool frozen);

    std::function<void()> onTimer;

private:
    void apply();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = kDefaultInterval;
};
