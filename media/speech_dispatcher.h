#pragma once

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "media/speech.h"

namespace kotoba {

// Speech through speech-dispatcher. Connecting (which may start the service)
// and sending happen on a thread of its own; a message that arrives while an
// older one waits to be sent replaces it.
class SpeechDispatcher : public Speech {
public:
    SpeechDispatcher();
    ~SpeechDispatcher() override;

    void Say(const std::vector<SpokenLine>& message) override;
    void Stop() override;

private:
    void Run();
    bool Connect();

    std::mutex mutex_;
    std::condition_variable wake_;
    // What to do next: a message to say, or an empty one to stop.
    std::optional<std::vector<SpokenLine>> next_;
    bool quitting_ = false;
    SPDConnection* connection_ = nullptr;  // the thread's own
    // A service that could not be reached is tried again now and then (it
    // may be installed or started later), and the failure told once.
    std::optional<std::chrono::steady_clock::time_point> lastFailure_;
    bool failureTold_ = false;
    std::thread thread_;
};

}  // namespace kotoba
