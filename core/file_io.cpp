#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/errors.h"

namespace kotoba {
namespace {

std::string Reason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "アクセスが拒否されました。";
    case ENOSPC:
        return "ディスクに空きがありません。";
    case EROFS:
        return "読み取り専用の場所です。";
    case ENOENT:
        return "ファイルまたはフォルダが見つかりません。";
    case EISDIR:
        return "フォルダです。";
    default:
        return std::strerror(error);
    }
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw GameError("ファイル \"" + path + "\" " + what + "\n" + Reason(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}  // namespace

std::string ReadFileBytes(const std::string& path, std::size_t limit)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        Fail("を開けません。", path, errno);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t got = ::read(file.get(), buffer, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail("を読み込めません。", path, errno);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

void ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0)
        Fail("を作成できません。", path, errno);
    ::fchmod(file.get(), 0644);

    const auto discard = [&](int error) {
        ::close(file.release());
        ::unlink(temporary.c_str());
        Fail("に書き込めません。", path, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            discard(errno);
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(file.get()) != 0)
        discard(errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("に書き込めません。", path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("を作成できません。", path, error);
    }
}

void CreateFileIfMissing(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        Fail("を作成できません。", path, errno);
}

}  // namespace kotoba
