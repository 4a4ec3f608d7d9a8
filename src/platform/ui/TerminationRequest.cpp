#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/QtRuntime.h"
#include "platform/ui/Forms.h"

namespace {
// The write end of the pipe through which a request wakes the event loop: a signal handler
// may do next to nothing, so the close itself runs in the loop, like any other event. The
// handler may run on any thread, at any point of the one that sets it.
std::atomic<int> gRequestWrite = -1;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only read a lock-free atomic");

void Request_Termination(int)
{
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(gRequestWrite.load(std::memory_order_relaxed), &byte, 1);
    errno = saved;
}

void DropRequests(int RequestRead)
{
    char bytes[16];
    while (read(RequestRead, bytes, sizeof bytes) > 0) {
    }
}
} // namespace

void TApplication::CloseOnTerminationRequest()
{
    if (gRequestWrite >= 0) return;
    EnsureQtApplication();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    gRequestWrite = ends[1];
    const int requestRead = ends[0];
    // Owned by the application object, which lives until the process ends.
    auto* notifier = new QSocketNotifier(requestRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, notifier, requestRead] {
        // One close at a time: a request that comes while it runs (say, while its error box or
        // the main form's question about unsaved changes is open) is answered by it and must
        // not start it again.
        notifier->setEnabled(false);
        GuardedCall([this] {
            if (mainForm_)
                mainForm_->Close();
            else
                Terminate();
        });
        DropRequests(requestRead);
        // A close the main form refused leaves the program running, and the next request
        // asks again.
        if (!terminated_) notifier->setEnabled(true);
    });
    struct sigaction action = {};
    action.sa_handler = Request_Termination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
