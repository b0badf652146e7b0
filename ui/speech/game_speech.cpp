/*
 * Decides whether the game speaks and passes its messages to a voice. Two independent flags, the
 * player's choice and the screen reader's state, are combined by Speaking(), which Say checks
 * before it touches the voice. The screen reader flag is fed over D-Bus, first by the reply to one
 * query and then by change signals.
 */
#include "ui/speech/game_speech.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString kA11yService = QStringLiteral("org.a11y.Bus");
const QString kA11yPath = QStringLiteral("/org/a11y/bus");
const QString kStatusInterface = QStringLiteral("org.a11y.Status");
const QString kScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");

}  // namespace

GameSpeech::GameSpeech(Loader load, QObject* parent) : QObject(parent), load_(std::move(load)) {}

GameSpeech::~GameSpeech() = default;

// Stops the voice only when neither reason to speak is left: with a screen reader running, passing
// false here changes the flag but cuts nothing off.
void GameSpeech::SetChosen(bool chosen)
{
    chosen_ = chosen;
    if (!Speaking() && voice_)
        voice_->Stop();
}

void GameSpeech::SetScreenReaderRunning(bool running)
{
    screenReader_ = running;
    if (!Speaking() && voice_)
        voice_->Stop();
}

void GameSpeech::FollowScreenReader(QDBusConnection bus)
{
    if (!bus.isConnected())
        return;
    // Subscribed before the current value is asked for, so a change that comes while the query is
    // under way is not missed.
    bus.connect(kA11yService, kA11yPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(AccessibilityStatusChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(kA11yService, kA11yPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kStatusInterface << kScreenReaderEnabled;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    // With this object as context, the handler does not run once the object is gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No accessibility bus on this desktop: no screen reader either.
        if (!reply.isError())
            SetScreenReaderRunning(reply.value().variant().toBool());
        // Deferred because the watcher is still emitting the signal being handled.
        call->deleteLater();
    });
}

void GameSpeech::AccessibilityStatusChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // The signal carries just the properties that changed. Without the contains test, a change to
    // another property would read as false here and turn the screen reader flag off.
    if (interface == kStatusInterface && changed.contains(kScreenReaderEnabled))
        SetScreenReaderRunning(changed.value(kScreenReaderEnabled).toBool());
}

void GameSpeech::Say(const SpokenMessage& message)
{
    if (!Speaking())
        return;
    // Loaded on the first message spoken and then kept, so a loader set later has no effect on a
    // voice already there.
    if (!voice_)
        voice_ = load_();
    std::vector<kotoba::SpokenLine> lines;
    for (const SpokenPart& part : message)
        lines.push_back({part.text.toStdString(), part.language.toStdString()});
    voice_->Say(lines);
}
