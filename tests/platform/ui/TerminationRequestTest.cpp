#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "platform/ui/Forms.h"
#include "support/BoundedChild.h"
#include "support/EventLoop.h"

namespace {

// A main form whose user keeps the unsaved changes once, the system asking the program to end
// by Signal sent to itself: twice, and once more while the first close asks its question.
// Returns "closed" when the second request ends the program, else what went wrong.
std::string RefusedOnceThenAccepted(int Signal)
{
    TForm* form = nullptr;
    Application->CreateForm(form);
    int queries = 0;
    form->OnCloseQuery = [&](TObject*, bool& CanClose) {
        ++queries;
        if (queries == 1) raise(Signal);
        CanClose = queries > 1;
    };
    form->Show();
    Application->CloseOnTerminationRequest();
    raise(Signal);
    if (!Run_Loop_Until([&] { return queries > 0; })) return "the first request did not close the form";
    for (int turn = 0; turn < 3; ++turn)
        Application->ProcessMessages();
    if (queries != 1) return "a request that came while the close ran started it again";
    if (Application->Terminated()) return "a refused close ended the program";
    raise(Signal);
    if (!Run_Loop_Until([&] { return queries > 1; })) return "the request after the refused close was lost";
    return Application->Terminated() ? "closed" : "the accepted close did not end the program";
}

// Each run is a forked child: an ended application and the handler of the signals would
// outlast the test in this process.
TEST(TerminationRequest, ARequestAfterARefusedCloseAsksAgain)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        const TChildOutcome outcome =
            RunInBoundedChild([signal] { return RefusedOnceThenAccepted(signal); }, size_t{1} << 30, 40);
        ASSERT_TRUE(outcome.Finished) << strsignal(signal) << ": " << outcome.Failure;
        EXPECT_EQ(outcome.Result, "closed") << strsignal(signal);
    }
}

} // namespace
