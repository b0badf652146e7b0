#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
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
// written after fresh ones. Lines appended to a file (a log) are never
// replaced: those still waiting go out together in one write, and lines whose
// append failed go first with the next lines for that file, so a disk that
// was full for a while loses nothing once it has room again. A file is either
// replaced or appended to, never both.
class BackgroundFileWriter {
public:
    // How a write went: `failure` is null when it succeeded, else what the
    // write threw (a GameError the window tells in the player's language).
    // Called on the writer's thread, in the order of the writes.
    using Outcome = std::function<void(const std::string& path, std::exception_ptr failure)>;
    // Writes `bytes` to `path`, throwing on failure; ReplaceFileBytes unless
    // replaced (tests slow it down or make it fail).
    using WriteFile = std::function<void(const std::string& path, std::string_view bytes)>;

    // Appends lines as AppendLines does, throwing on failure; AppendLines
    // unless replaced.
    using AppendFile = std::function<void(const std::string& path, std::string_view lines, std::string_view header,
                                          std::string_view tornLineEnd)>;

    explicit BackgroundFileWriter(Outcome outcome, WriteFile write = {}, AppendFile append = {});
    // Writes what is waiting, then ends the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands the bytes over and returns at once. The thread starts with the
    // first write.
    void Write(std::string path, std::string bytes);
    // Hands over whole lines to add at the end of `path` (see AppendLines
    // for `header` and `tornLineEnd`) and returns at once.
    void Append(std::string path, std::string lines, std::string header, std::string tornLineEnd);
    // Returns when everything handed over has been written (or has failed).
    void WaitUntilWritten();
    // Nothing is waiting or being written: the outcome of every write handed
    // over so far has been given.
    bool Idle();

private:
    struct Job {
        std::string path;
        std::string bytes;
        bool append = false;
        std::string header;       // of an append
        std::string tornLineEnd;  // of an append
    };
    void Run();
    void Hand(Job job);

    Outcome outcome_;
    WriteFile write_;
    AppendFile append_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::map<std::string, std::string> unappended_;  // by file: lines whose append failed
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kotoba
