#include "core/background_file_writer.h"

#include <algorithm>
#include <exception>

#include "core/file_io.h"

namespace kotoba {

BackgroundFileWriter::BackgroundFileWriter(Outcome outcome, WriteFile write, AppendFile append)
    : outcome_(std::move(outcome)),
      write_(write ? std::move(write) : WriteFile(&ReplaceFileBytes)),
      append_(append ? std::move(append) : AppendFile(&AppendLines))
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
    Hand({std::move(path), std::move(bytes), false, {}, {}});
}

void BackgroundFileWriter::Append(std::string path, std::string lines, std::string header, std::string tornLineEnd)
{
    Hand({std::move(path), std::move(lines), true, std::move(header), std::move(tornLineEnd)});
}

void BackgroundFileWriter::Hand(Job job)
{
    {
        std::lock_guard lock(mutex_);
        const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& waiting) {
            return waiting.path == job.path && waiting.append == job.append;
        });
        if (same == waiting_.end())
            waiting_.push_back(std::move(job));
        else if (job.append)
            same->bytes += job.bytes;
        else
            same->bytes = std::move(job.bytes);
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

bool BackgroundFileWriter::Idle()
{
    std::lock_guard lock(mutex_);
    return waiting_.empty() && !writing_;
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
        if (job.append) {
            if (const auto failed = unappended_.find(job.path); failed != unappended_.end()) {
                job.bytes.insert(0, failed->second);
                unappended_.erase(failed);
            }
        }
        writing_ = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            if (job.append)
                append_(job.path, job.bytes, job.header, job.tornLineEnd);
            else
                write_(job.path, job.bytes);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (failure && job.append) {
            lock.lock();
            unappended_[job.path] = std::move(job.bytes);
            lock.unlock();
        }
        if (outcome_)
            outcome_(job.path, failure);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace kotoba
