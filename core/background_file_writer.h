#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace kotoba {

// Writes files on a thread of its own, so that a synced write (which may take
// tens of milliseconds on a slow disk) never holds up the game. Writes are
// done in the order they were handed in, one at a time; a write still waiting
// when a newer one for the same file comes is replaced by it, in its place, so
// a later save is never overtaken by an earlier one and no stale bytes are
// written after fresh ones.
class BackgroundFileWriter {
public:
    // How a write went: `failure` is null when it succeeded, else what the
    // write threw (a GameError the window tells in the player's language).
    // Called on the writer's thread, in the order of the writes.
    using Outcome = std::function<void(const std::string& path, std::exception_ptr failure)>;
    // Writes `bytes` to `path`, throwing on failure; ReplaceFileBytes unless
    // replaced (tests slow it down or make it fail).
    using WriteFile = std::function<void(const std::string& path, std::string_view bytes)>;

    explicit BackgroundFileWriter(Outcome outcome, WriteFile write = {});
    // Writes what is waiting, then ends the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands the bytes over and returns at once. The thread starts with the
    // first write.
    void Write(std::string path, std::string bytes);
    // Returns when everything handed over has been written (or has failed).
    void WaitUntilWritten();

private:
    struct Job {
        std::string path;
        std::string bytes;
    };
    void Run();

    Outcome outcome_;
    WriteFile write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kotoba
