#include "ui/game_timer.h"

namespace {
bool g_frozen = false;
}

void GameTimer::SetFrozenForTests(bool frozen)
{
    g_frozen = frozen;
}

GameTimer::GameTimer(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
}

void GameTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void GameTimer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    apply();
}

void GameTimer::apply()
{
    // QTimer::start restarts a running timer: only called on a real change.
    if (enabled_ && interval_ > 0 && !g_frozen)
        timer_.start(interval_);
    else
        timer_.stop();
}
