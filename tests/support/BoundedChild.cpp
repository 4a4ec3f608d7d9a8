#include "support/BoundedChild.h"

#include <csignal>
#include <exception>
#include <fstream>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOUNDED_CHILD_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BOUNDED_CHILD_UNDER_ASAN 1
#endif

namespace {
// The address sanitizer reserves far more address space than the work uses, so under it the
// child runs without the bound and only the time limits it.
#ifndef BOUNDED_CHILD_UNDER_ASAN
size_t AddressSpaceInUse()
{
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void LimitAddressSpace(size_t Extra)
{
    const rlim_t limit = AddressSpaceInUse() + Extra;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
}
#else
void LimitAddressSpace(size_t) {}
#endif

// A child that is stuck waiting (a lost wake-up, a read that never ends) uses no processor time,
// so the clock still ends it, but only this many times later than its processor time would.
constexpr unsigned kClockSecondsPerCpuSecond = 10;

unsigned ClockPeriod = 0;
volatile sig_atomic_t CpuMillisecondsAtLastAlarm = 0;

sig_atomic_t CpuMillisecondsUsed()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<sig_atomic_t>(used.tv_sec * 1000 + used.tv_nsec / 1000000);
}

// A child that worked since the last alarm is waiting for a core of a busy machine, not stuck:
// its processor time bounds it, and the clock looks again a period later. One that did not
// work is ended by the alarm itself.
void OnAlarm(int)
{
    const sig_atomic_t used = CpuMillisecondsUsed();
    if (used - CpuMillisecondsAtLastAlarm >= 10) {
        CpuMillisecondsAtLastAlarm = used;
        alarm(ClockPeriod);
        return;
    }
    signal(SIGALRM, SIG_DFL);
    raise(SIGALRM);
}

// The soft limit stops the child with SIGXCPU, whose core file nobody wants; the hard one, a
// second later, kills a child that handles SIGXCPU.
void LimitTime(unsigned CpuSeconds)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit bound{CpuSeconds, rlim_t{CpuSeconds} + 1};
    setrlimit(RLIMIT_CPU, &bound);
    ClockPeriod = CpuSeconds * kClockSecondsPerCpuSecond;
    CpuMillisecondsAtLastAlarm = CpuMillisecondsUsed();
    signal(SIGALRM, OnAlarm);
    alarm(ClockPeriod);
}

double CpuSecondsUsed(const rusage& Usage)
{
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(Usage.ru_utime) + seconds(Usage.ru_stime);
}

void WriteAll(int Fd, const std::string& Text)
{
    for (size_t done = 0; done < Text.size();) {
        const ssize_t written = write(Fd, Text.data() + done, Text.size() - done);
        if (written <= 0) return;
        done += static_cast<size_t>(written);
    }
}
} // namespace

TChildOutcome RunInBoundedChild(const std::function<std::string()>& Work, size_t ExtraMemory,
                                unsigned CpuSeconds)
{
    TChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0) {
        outcome.Failure = "no pipe";
        return outcome;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        outcome.Failure = "no child process";
        return outcome;
    }
    if (child == 0) {
        close(fds[0]);
        LimitTime(CpuSeconds);
        LimitAddressSpace(ExtraMemory);
        std::string result;
        try {
            result = Work();
        } catch (const std::bad_alloc&) {
            result = "out of memory";
        } catch (const std::exception& e) {
            result = std::string("unexpected exception: ") + e.what();
        }
        WriteAll(fds[1], result);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        outcome.Result.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        outcome.Finished = true;
    } else if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU || (signal == SIGKILL && CpuSecondsUsed(usage) >= CpuSeconds))
            outcome.Failure = "ran out of its processor time";
        else if (signal == SIGALRM)
            outcome.Failure = "still waiting after " + std::to_string(CpuSeconds * kClockSecondsPerCpuSecond) + " s";
        else
            outcome.Failure = "killed by signal " + std::to_string(signal);
    } else {
        outcome.Failure = "exited with " + std::to_string(WEXITSTATUS(status));
    }
    return outcome;
}
