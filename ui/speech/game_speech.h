#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>

#include "media/speech.h"
#include "ui/speech/speech_messages.h"

// Whether the game speaks, and its voice. It speaks while the player has
// asked for it or while a screen reader runs (the desktop's accessibility
// bus says so, and tells each change); otherwise nothing is said and the
// speech library is never loaded.
class GameSpeech : public QObject {
    Q_OBJECT

public:
    using Loader = std::function<std::unique_ptr<kotoba::Speech>()>;
    explicit GameSpeech(Loader load, QObject* parent = nullptr);
    ~GameSpeech() override;

    // What loads the voice when the game first speaks; tests record instead.
    void SetLoader(Loader load) { load_ = std::move(load); }

    void SetChosen(bool chosen);
    bool Chosen() const { return chosen_; }
    void SetScreenReaderRunning(bool running);
    bool ScreenReaderRunning() const { return screenReader_; }
    bool Speaking() const { return chosen_ || screenReader_; }

    // Asks the accessibility bus on `bus` whether a screen reader runs and
    // follows what it says from then on. Returns at once.
    void FollowScreenReader(QDBusConnection bus);

    // Cuts off what the game was saying and says `message`, when speaking.
    void Say(const SpokenMessage& message);

private slots:
    void AccessibilityStatusChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    Loader load_;
    std::unique_ptr<kotoba::Speech> voice_;
    bool chosen_ = false;
    bool screenReader_ = false;
};
