#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "platform/QtRuntime.h"
#include "platform/ui/Forms.h"

namespace {
// The write end of the pipe through which a request wakes the event loop: a signal handler
// may do next to nothing, so the close itself runs in the loop, like any other event.
int gRequestWrite = -1;

void Request_Termination(int)
{
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(gRequestWrite, &byte, 1);
    errno = saved;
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
        char bytes[16];
        while (read(requestRead, bytes, sizeof bytes) > 0) {
        }
        // One close is enough: a request that comes while it runs (say, while its error box
        // is open) must not start it again.
        notifier->setEnabled(false);
        GuardedCall([this] {
            if (mainForm_)
                mainForm_->Close();
            else
                Terminate();
        });
    });
    struct sigaction action = {};
    action.sa_handler = Request_Termination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
