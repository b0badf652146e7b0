#include "core/background_file_writer.h"

#include <algorithm>
#include <exception>

#include "core/file_io.h"

namespace kotoba {

BackgroundFileWriter::BackgroundFileWriter(Outcome outcome, WriteFile write)
    : outcome_(std::move(outcome)), write_(write ? std::move(write) : WriteFile(&ReplaceFileBytes))
{
}

BackgroundFileWriter::~BackgroundFileWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundFileWriter::Write(std::string path, std::string bytes)
{
    {
        std::lock_guard lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& job) { return job.path == path; });
        if (same != waiting_.end())
            same->bytes = std::move(bytes);
        else
            waiting_.push_back({std::move(path), std::move(bytes)});
        if (!thread_.joinable())
            thread_ = std::thread(&BackgroundFileWriter::Run, this);
    }
    changed_.notify_all();
}

void BackgroundFileWriter::WaitUntilWritten()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void BackgroundFileWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;  // stopping, with everything written
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            write_(job.path, job.bytes);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (outcome_)
            outcome_(job.path, failure);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace kotoba
