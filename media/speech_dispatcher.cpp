/*
 * A worker thread alone talks to the service; Say only fills a one-message slot under the mutex
 * and wakes it. The worker empties the slot, connects if need be, cancels earlier speech and
 * queues the new lines. The destructor sets a flag, then joins, so a connect or send under way is
 * finished first.
 */
#include "media/speech_dispatcher.h"

#include <cstdlib>
#include <iostream>

namespace kotoba {

// thread_ is the last member, so what Run uses is initialized before it starts.
SpeechDispatcher::SpeechDispatcher() : thread_([this] { Run(); }) {}

SpeechDispatcher::~SpeechDispatcher()
{
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SpeechDispatcher::Say(const std::vector<SpokenLine>& message)
{
    {
        std::lock_guard lock(mutex_);
        next_ = message;
    }
    wake_.notify_one();
}

void SpeechDispatcher::Stop()
{
    Say({});
}

bool SpeechDispatcher::Connect()
{
    if (connection_)
        return true;
    constexpr auto kRetryAfter = std::chrono::seconds(10);
    // After a failure at 0 s, a message at 9 s is dropped without a try; one at 10 s tries again.
    if (lastFailure_ && std::chrono::steady_clock::now() - *lastFailure_ < kRetryAfter)
        return false;
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    if (address) {
        std::free(error);
        error = nullptr;
        // Started on demand, as for any other client, when not running yet.
        connection_ = spd_open2("kotobamazeccha", "game", nullptr, SPD_MODE_THREADED, address, 1, &error);
        SPDConnectionAddress__free(address);
    }
    if (!connection_) {
        lastFailure_ = std::chrono::steady_clock::now();
        if (!failureTold_)
            std::cerr << "kotobamazeccha: 読み上げの機能 (speech-dispatcher) につながりません"
                      << (error ? std::string(": ") + error : std::string()) << "\n";
        failureTold_ = true;
        std::free(error);
        return false;
    }
    lastFailure_.reset();
    return true;
}

void SpeechDispatcher::Run()
{
    for (;;) {
        std::vector<SpokenLine> message;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || next_; });
            if (quitting_)
                break;
            message = std::move(*next_);
            // A moved-from optional still holds a value: without the reset the next wait would end
            // at once.
            next_.reset();
        }
        if (!Connect())
            continue;
        // Cuts off only what this game said, never the screen reader.
        spd_cancel(connection_);
        // An empty message from Stop skips this loop, leaving just the cancel.
        for (const SpokenLine& line : message) {
            spd_set_language(connection_, line.language.c_str());
            // Queued one after another, unlike text, which the next text cuts.
            spd_say(connection_, SPD_MESSAGE, line.text.c_str());
        }
    }
    if (connection_) {
        spd_cancel(connection_);
        spd_close(connection_);
    }
}

}  // namespace kotoba
