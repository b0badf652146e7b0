#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/errors.h"

namespace kotoba {

Phrase FailureReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return Phrase::Of(KOTOBA_TEXT("GameError", "アクセスが拒否されました。"));
    case ENOSPC:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ディスクに空きがありません。"));
    case EDQUOT:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ディスクの使用量の上限を超えています。"));
    case EROFS:
        return Phrase::Of(KOTOBA_TEXT("GameError", "読み取り専用の場所です。"));
    case ENOENT:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ファイルまたはフォルダが見つかりません。"));
    case EISDIR:
        return Phrase::Of(KOTOBA_TEXT("GameError", "フォルダです。"));
    case ENOTDIR:
        return Phrase::Of(KOTOBA_TEXT("GameError", "途中にフォルダでないものがあります。"));
    case ELOOP:
        return Phrase::Of(KOTOBA_TEXT("GameError", "シンボリックリンクがループしています。"));
    case ENAMETOOLONG:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ファイルの名前が長すぎます。"));
    case ENXIO:
    case ENODEV:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ファイルの先のパイプや装置が使えない状態です。"));
    case EAGAIN:
        return Phrase::Of(KOTOBA_TEXT("GameError", "今は読み書きできません。しばらくしてからやり直してください。"));
    case EIO:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ディスクの読み書きでエラーが起きました。"));
    case EFBIG:
    case EOVERFLOW:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ファイルが大きすぎます。"));
    case EBUSY:
    case ETXTBSY:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ほかのプログラムが使用中です。"));
    case EMFILE:
    case ENFILE:
        return Phrase::Of(KOTOBA_TEXT("GameError", "開いているファイルが多すぎます。"));
    case ENOMEM:
        return Phrase::Of(KOTOBA_TEXT("GameError", "メモリが足りません。"));
    case EEXIST:
        return Phrase::Of(KOTOBA_TEXT("GameError", "同じ名前のものがすでにあります。"));
    case EMLINK:
        return Phrase::Of(KOTOBA_TEXT("GameError", "リンクの数が多すぎます。"));
    case ESTALE:
        return Phrase::Of(KOTOBA_TEXT("GameError", "ネットワーク上のファイルが見つからなくなりました。"));
    case EINVAL:
        return Phrase::Of(KOTOBA_TEXT("GameError", "この種類のファイルは扱えません。"));
    default:
        return Phrase::SystemErrorIn(KOTOBA_TEXT("GameError", "システムのエラーです (%1)。"), error);
    }
}

namespace {

constexpr GameText kCannotOpen = KOTOBA_TEXT("GameError", "ファイル \"%1\" を開けません。");
constexpr GameText kCannotRead = KOTOBA_TEXT("GameError", "ファイル \"%1\" を読み込めません。");
constexpr GameText kCannotWrite = KOTOBA_TEXT("GameError", "ファイル \"%1\" に書き込めません。");
constexpr GameText kCannotCreate = KOTOBA_TEXT("GameError", "ファイル \"%1\" を作成できません。");
constexpr GameText kCannotCreateFolder = KOTOBA_TEXT("GameError", "フォルダ \"%1\" を作成できません。");

[[noreturn]] void Fail(GameText what, const std::string& path, int error)
{
    throw GameError({Phrase::Of(what, {path}), FailureReason(error)});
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

// Writes all of `bytes`; 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(put);
    }
    return 0;
}

// The file a chain of symbolic links ends at, or `path` itself. A link's
// relative target is taken from the link's own folder, as the system does.
std::string FollowLinks(const std::string& path)
{
    std::string target = path;
    // The system's own limit: a longer chain is a loop.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            Fail(kCannotWrite, path, errno);
        link.resize(static_cast<std::size_t>(length));
        const auto slash = target.rfind('/');
        if (link.starts_with('/') || slash == std::string::npos)
            target = link;
        else
            target = target.substr(0, slash + 1) + link;
    }
    Fail(kCannotWrite, path, ELOOP);
}

// Opens a new file beside `target` under a name nobody else has taken; the
// system applies the umask to `mode` as for any new file. Returns the
// descriptor, or -1 with errno set.
int CreateBeside(const std::string& target, mode_t mode, std::string& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::uint64_t counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ULL);
        name = target + ".";
        for (int i = 0; i < 6; ++i) {
            name += kLetters[mix % (sizeof kLetters - 1)];
            mix /= sizeof kLetters - 1;
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes the bytes over the file itself. Takes over `fd`, which is open for
// writing at the file's start. A regular file first gets room for all of
// them, so that a full disk fails the save before any old byte is lost; the
// bytes then go over the old ones and the file is cut to their length.
void WriteInPlace(int fd, const std::string& path, std::string_view bytes, bool regular)
{
    FileDescriptor file(fd);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        Fail(kCannotWrite, path, errno);
    if (regular && !bytes.empty()) {
        // A file system that cannot reserve room (EOPNOTSUPP) is written all the same.
        const int error = ::posix_fallocate(file.get(), 0, static_cast<off_t>(bytes.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            Fail(kCannotWrite, path, error);
    }
    if (const int error = WriteAll(file.get(), bytes); error != 0)
        Fail(kCannotWrite, path, error);
    if (regular && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        Fail(kCannotWrite, path, errno);
    // Devices and pipes have nothing to flush to disk.
    if (regular && ::fsync(file.get()) != 0)
        Fail(kCannotWrite, path, errno);
    if (::close(file.release()) != 0)
        Fail(kCannotWrite, path, errno);
}

}  // namespace

std::string ReadFileBytes(const std::string& path, std::size_t limit)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        Fail(kCannotOpen, path, errno);
    // Read straight into the string, sized for a regular file's whole length
    // (and a byte more, to see its end), so that a long file is not copied
    // as it grows.
    struct stat info {};
    std::size_t expected = 65536;
    if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode))
        expected = std::max<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, 4096);
    std::string bytes;
    std::size_t size = 0;
    while (size < limit) {
        if (bytes.size() == size)
            bytes.resize(std::min(limit, std::max(expected, size * 2)));
        const ssize_t got = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(kCannotRead, path, errno);
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

void ReadFilePieces(const std::string& path, const std::function<void(std::string_view)>& take)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        Fail(kCannotOpen, path, errno);
    // Small enough to stay in the processor's cache while it is read.
    std::vector<char> piece(256 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.get(), piece.data(), piece.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(kCannotRead, path, errno);
        }
        if (got == 0)
            return;
        take(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
}

void ReplaceFileBytes(const std::string& path, std::string_view bytes)
{
    // A player who keeps the file elsewhere and links to it expects that
    // file to change, and the link to stay.
    const std::string target = FollowLinks(path);

    // What an in-place write would be refused (a read-only file, a folder in
    // the file's place) is refused here too: the rename below could replace
    // a file the player has made read-only, as long as its folder is writable.
    FileDescriptor old(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat oldInfo {};
    if (old.get() < 0) {
        if (errno != ENOENT)
            Fail(kCannotWrite, path, errno);
    } else if (::fstat(old.get(), &oldInfo) != 0) {
        Fail(kCannotWrite, path, errno);
    } else if (!S_ISREG(oldInfo.st_mode)) {
        // A device or a pipe (a link to /dev/null, say) takes the bytes;
        // replacing it would put a plain file in its place.
        WriteInPlace(old.release(), path, bytes, false);
        return;
    } else if (oldInfo.st_nlink > 1) {
        // A file with more names than one (a hard link the player made)
        // must stay one file: a replacement would leave the other names
        // with the old bytes.
        WriteInPlace(old.release(), path, bytes, true);
        return;
    }
    const bool exists = old.get() >= 0;

    // A new file is made as creat would make it; a replacement starts private
    // and takes the old file's owner and mode before anyone can see it.
    std::string temporary;
    FileDescriptor file(CreateBeside(target, exists ? 0600 : 0666, temporary));
    if (file.get() < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            // The file may be written but its folder not: the file itself is
            // all there is to write to.
            WriteInPlace(old.release(), path, bytes, true);
            return;
        }
        Fail(kCannotCreate, path, error);
    }

    const auto discard = [&](int error) {
        ::close(file.release());
        ::unlink(temporary.c_str());
        Fail(kCannotWrite, path, error);
    };
    if (exists) {
        struct stat made {};
        if (::fstat(file.get(), &made) != 0)
            discard(errno);
        if (made.st_uid != oldInfo.st_uid || made.st_gid != oldInfo.st_gid) {
            if (::fchown(file.get(), oldInfo.st_uid, oldInfo.st_gid) != 0) {
                if (errno != EPERM)
                    discard(errno);
                // A file shared with others (say, through its group) must not
                // become ours alone: it keeps its owner by being written in place.
                ::close(file.release());
                ::unlink(temporary.c_str());
                WriteInPlace(old.release(), path, bytes, true);
                return;
            }
        }
        if (::fchmod(file.get(), oldInfo.st_mode & 07777) != 0)
            discard(errno);
    }
    const int written = WriteAll(file.get(), bytes);
    if (written != 0)
        discard(written);
    if (::fsync(file.get()) != 0)
        discard(errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(kCannotWrite, path, error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(kCannotCreate, path, error);
    }
}

void AppendLines(const std::string& path, std::string_view lines, std::string_view header,
                 std::string_view tornLineEnd)
{
    // O_NONBLOCK: a pipe that nobody reads fails at once (ENXIO) instead of
    // holding the writer forever; writes block again below.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), kFlags | O_CREAT, 0666);
        if (fd < 0)
            Fail(kCannotCreate, path, errno);
    }
    if (fd < 0)
        Fail(kCannotWrite, path, errno);
    FileDescriptor file(fd);
    const int flags = ::fcntl(file.get(), F_GETFL);
    struct stat info {};
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(file.get(), &info) != 0)
        Fail(kCannotWrite, path, errno);
    const bool regular = S_ISREG(info.st_mode);

    std::string bytes;
    if (regular && info.st_size == 0) {
        bytes = header;
    } else if (regular) {
        // The last byte tells whether the last line was ended. A log the
        // player may write but not read is appended to as it is.
        FileDescriptor reader(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        char last = '\n';
        if (reader.get() >= 0 && ::pread(reader.get(), &last, 1, info.st_size - 1) == 1 && last != '\n')
            bytes = tornLineEnd;
    }
    bytes += lines;
    if (bytes.empty())
        return;

    if (regular) {
        // Reserved past the end without growing the file: a reader sees no
        // hole, and a full disk fails here, before any byte is added. A file
        // system that cannot reserve room is written all the same.
        if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, info.st_size, static_cast<off_t>(bytes.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL)
            Fail(kCannotWrite, path, errno);
    }
    // One write, so that lines appended by another copy of the game at the
    // same moment never run into these.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put >= 0) {
            written += static_cast<std::size_t>(put);
            continue;
        }
        if (errno == EINTR)
            continue;
        const int error = errno;
        // What part of the lines went in is taken back, unless something
        // was appended after it meanwhile: the file ends as it did.
        const off_t end = ::lseek(file.get(), 0, SEEK_CUR);
        struct stat now {};
        if (regular && written > 0 && end >= 0 && ::fstat(file.get(), &now) == 0 && now.st_size == end)
            static_cast<void>(::ftruncate(file.get(), end - static_cast<off_t>(written)));
        Fail(kCannotWrite, path, error);
    }
    // Devices and pipes have nothing to flush to disk.
    if (regular && ::fsync(file.get()) != 0)
        Fail(kCannotWrite, path, errno);
    if (::close(file.release()) != 0)
        Fail(kCannotWrite, path, errno);
}

void CreateFileIfMissing(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        Fail(kCannotCreate, path, errno);
}

void CreateFolder(const std::string& path)
{
    const auto fail = [&](int error) {
        throw GameError({Phrase::Of(kCannotCreateFolder, {path}), FailureReason(error)});
    };
    if (path.empty())
        fail(ENOENT);
    // Each step from the top down, so that the error is the one of the
    // first folder that could not be made.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string step = path.substr(0, end);
        if (!step.empty() && step.back() != '/' && ::mkdir(step.c_str(), 0700) != 0) {
            const int error = errno;
            struct stat info {};
            if (error != EEXIST)
                fail(error);
            if (::stat(step.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                fail(ENOTDIR);
        }
        if (end == std::string::npos)
            return;
    }
}

}  // namespace kotoba
