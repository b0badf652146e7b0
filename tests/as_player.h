#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>
#include <string>

// Root may write any file, so what a player's permissions allow is only seen
// in a process that is no longer root. The player is the unprivileged
// "nobody" user and group.
inline constexpr uid_t kPlayerUid = 65534;
inline constexpr gid_t kPlayerGid = 65534;

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Turns this process (a forked child) into the player's: its user and group,
// with no supplementary groups. False when root could not be left.
inline bool BecomePlayer()
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kPlayerGid, kPlayerGid, kPlayerGid) == 0 &&
           ::setresuid(kPlayerUid, kPlayerUid, kPlayerUid) == 0 && ::geteuid() != 0;
}

// Hands a file or folder to the player. An ordinary user running the tests
// is the player already and owns what it made.
inline void GiveToPlayer(const std::string& path)
{
    if (RunningAsRoot() && ::lchown(path.c_str(), kPlayerUid, kPlayerGid) != 0)
        throw std::runtime_error("cannot give " + path + " to the player");
}

struct PlayerOutcome {
    bool done = false;    // the action returned normally
    std::string error;    // what it threw, when it threw
    std::string problem;  // the child could not become the player, or died
};

// Runs `action` in a forked child with the umask `mask`; when the tests run
// as root the child first drops to the player's user and group, with no
// supplementary groups.
template <class Action>
PlayerOutcome RunAsPlayer(mode_t mask, Action action)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {false, "", "no pipe"};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {false, "", "no fork"};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        const auto report = [&](const std::string& text, int code) {
            [[maybe_unused]] const ssize_t put = ::write(pipeEnds[1], text.data(), text.size());
            ::_exit(code);
        };
        if (RunningAsRoot() && !BecomePlayer())
            report("could not drop root", 3);
        ::umask(mask);
        try {
            action();
        } catch (const std::exception& error) {
            report(error.what(), 1);
        }
        report("", 0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        return {false, "", "the child died"};
    switch (WEXITSTATUS(status)) {
    case 0:
        return {true, "", ""};
    case 1:
        return {false, text, ""};
    default:
        return {false, "", text.empty() ? "the child failed" : text};
    }
}
