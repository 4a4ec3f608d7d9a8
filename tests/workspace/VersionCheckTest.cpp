/*
 * Tests the update check: how Conv_Version reads a version text, how Check_Version classifies a
 * LocalHttpServer's canned reply, and how TVersion_Check delivers its answer. Check_Version gives
 * Newer only for a version above 1.012, which the cases treat as the program's own; a readable
 * reply that is not newer, or has no version at all, gives Not_Newer. A closed port, a bad
 * address, a non-200 status or a silent server give No_Answer instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"
#include "support/EventLoop.h"
#include "support/LocalHttpServer.h"
#include "workspace/UVersionCheck.h"

namespace {
// The same time-out goes into both time-out fields of the service.
TVersion_Service Local_Service(const std::string& host, int timeoutMs = 2000)
{
    return TVersion_Service{host, timeoutMs, timeoutMs};
}
} // namespace

struct ConvCase {
    const char* text;
    int value;
};

class ConvVersion : public testing::TestWithParam<ConvCase> {};

TEST_P(ConvVersion, ReadsTheDigitsAroundThePoint)
{
    EXPECT_EQ(Conv_Version(GetParam().text), GetParam().value) << GetParam().text;
}

// The value is the digit before the point times 1000 plus the first three digits after it, e.g.
// "VER. 1.013" gives 1000 + 13 = 1013; a fourth digit is ignored, fewer than three or a missing
// blank give -1.
INSTANTIATE_TEST_SUITE_P(Cases, ConvVersion,
                         testing::Values(ConvCase{"VER. 1.013", 1013}, ConvCase{"1.012", 1012},
                                         ConvCase{"ver.   2.345  ", 2345}, ConvCase{"VER. 1.0123", 1012},
                                         ConvCase{"VER. 1.0", -1}, ConvCase{"VER.1.013", -1},
                                         ConvCase{"VER. a.bcd", -1}, ConvCase{"VER. -.012", -1},
                                         ConvCase{"", -1}, ConvCase{"É 1.013", 1013},
                                         ConvCase{"VER. é.012", -1}));

struct ReplyCase {
    const char* name;
    const char* status;
    const char* body;
    TVersion_Answer answer;
};

class VersionReply : public testing::TestWithParam<ReplyCase> {};

TEST_P(VersionReply, OnlyANewerVersionCounts)
{
    // The server answers each request with the given status line and body.
    LocalHttpServer server(Http_Reply(GetParam().status, GetParam().body));
    EXPECT_EQ(Check_Version(Local_Service(server.Host())), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionReply,
    testing::Values(ReplyCase{"Newer", "200 OK", "VER. 1.013", TVersion_Answer::Newer},
                    ReplyCase{"NewerWithBlanks", "200 OK", "  VER. 2.000\r\n", TVersion_Answer::Newer},
                    ReplyCase{"Same", "200 OK", "VER. 1.012", TVersion_Answer::Not_Newer},
                    ReplyCase{"SameLowerCase", "200 OK", "ver. 1.012", TVersion_Answer::Not_Newer},
                    ReplyCase{"Older", "200 OK", "VER. 1.011", TVersion_Answer::Not_Newer},
                    ReplyCase{"NoInformation", "200 OK", "VER. 0.000", TVersion_Answer::Not_Newer},
                    ReplyCase{"NoInformationLowerCase", "200 OK", " ver. 0.000 ", TVersion_Answer::Not_Newer},
                    ReplyCase{"Empty", "200 OK", "", TVersion_Answer::Not_Newer},
                    ReplyCase{"Short", "200 OK", "VER. 1.0", TVersion_Answer::Not_Newer},
                    ReplyCase{"NotFound", "404 Not Found", "VER. 9.999", TVersion_Answer::No_Answer}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(VersionCheck, AsksForTheUpdateCodeLikeTheMainWindowsClient)
{
    LocalHttpServer server(Http_Reply("200 OK", "VER. 1.013"));
    ASSERT_EQ(Check_Version(Local_Service(server.Host())), TVersion_Answer::Newer);
    // The request is compared byte for byte, including the HTTP/1.0 line, the Host header with its
    // port, and the Accept and User-Agent headers.
    EXPECT_EQ(server.Last_Request(),
              "GET /home/download/GetversionSW.asp?nomesw=CF30628 HTTP/1.0\r\nHost: 127.0.0.1:" +
                  std::to_string(server.Port()) +
                  "\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"
                  "\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n\r\n");
}

TEST(VersionCheck, NoServiceMeansNoNewerVersion)
{
    // Closed_Local_Port gives a local port nothing listens on.
    EXPECT_EQ(Check_Version(Local_Service("http://127.0.0.1:" + std::to_string(Closed_Local_Port()))),
              TVersion_Answer::No_Answer);
    EXPECT_EQ(Check_Version(Local_Service("not an address")), TVersion_Answer::No_Answer);
}

// A service that could not be asked is told apart from one that knows of no newer version.
TEST(VersionCheck, TellsAServiceThatCouldNotBeAskedFromOneWithoutNews)
{
    LocalHttpServer missing(Http_Reply("404 Not Found", "VER. 9.999"));
    LocalHttpServer none(Http_Reply("200 OK", "VER. 0.000"));
    LocalHttpServer same(Http_Reply("200 OK", "VER. 1.012"));
    const std::pair<std::string, TVersion_Answer> cases[] = {
        {"http://127.0.0.1:" + std::to_string(Closed_Local_Port()), TVersion_Answer::No_Answer},
        {"not an address", TVersion_Answer::No_Answer},
        {missing.Host(), TVersion_Answer::No_Answer},
        {none.Host(), TVersion_Answer::Not_Newer},
        {same.Host(), TVersion_Answer::Not_Newer},
    };
    for (const auto& [host, expected] : cases)
        EXPECT_EQ(Check_Version(Local_Service(host)), expected) << host;
}

TEST(VersionCheck, SilentServiceEndsWithinTheTimeOuts)
{
    // With nullopt the server never replies, so only the 200 ms time-outs can end the check, well
    // under the two-second bound.
    LocalHttpServer server(std::nullopt);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Check_Version(Local_Service(server.Host(), 200)), TVersion_Answer::No_Answer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// The check runs beside the GUI thread and hands its answer over through the event loop,
// which the program has from its start, so a window never waits for the service.
class VersionCheckTask : public testing::Test {
protected:
    // Sets up the event loop that TVersion_Check posts its answer through.
    void SetUp() override { Application->Initialize(); }
};

TEST_F(VersionCheckTask, AnswersOnTheGuiThroughTheEventLoop)
{
    LocalHttpServer server(Http_Reply("200 OK", "VER. 1.013"));
    std::vector<std::pair<TVersion_Answer, std::thread::id>> answers;
    TVersion_Check check(
        [&answers](TVersion_Answer answer) { answers.emplace_back(answer, std::this_thread::get_id()); },
        Local_Service(server.Host()));
    // The constructor starts the check, but the callback cannot have run yet, since only the event
    // loop calls it.
    EXPECT_TRUE(answers.empty()) << "only the event loop delivers the answer";
    EXPECT_FALSE(check.Answered());
    // Pumps the loop until the answer arrives; the recorded thread id proves the callback ran on
    // this test's thread.
    ASSERT_TRUE(Run_Loop_Until([&check] { return check.Answered(); }));
    EXPECT_EQ(answers, (std::vector<std::pair<TVersion_Answer, std::thread::id>>{
                           {TVersion_Answer::Newer, std::this_thread::get_id()}}));
}

TEST_F(VersionCheckTask, FreeingItDropsTheAnswer)
{
    LocalHttpServer silent(std::nullopt);
    int answers = 0;
    {
        // A 60-second time-out keeps the check pending; the wait ensures the request really went
        // out before the check is freed at the end of the block.
        TVersion_Check check([&answers](TVersion_Answer) { ++answers; }, Local_Service(silent.Host(), 60000));
        ASSERT_TRUE(Run_Loop_Until([&silent] { return !silent.Last_Request().empty(); }));
    }
    // Any answer still queued would be delivered here, yet none arrives.
    Application->ProcessMessages();
    EXPECT_EQ(answers, 0);
}
