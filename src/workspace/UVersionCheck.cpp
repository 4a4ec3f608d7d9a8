/*
 * Asks the maker's version service, over HTTP, for the newest version of the product code and
 * turns the reply into a verdict, either blocking or on a worker thread. Ask_Newest_Version yields
 * a reply body only for a 2xx status, and Check_Version compares that body with
 * SW_Update_Version_Const through Conv_Version. TVersion_Check starts a TWorker at construction.
 * The worker runs Check_Version with its own Terminated flag as the cancel test, then hands the
 * answer to the GUI thread, where it sets answered_ and calls done_ unless closing_ is set.
 */
#include "workspace/UVersionCheck.h"

#include <exception>
#include <optional>

#include "platform/net/HttpClient.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Threads.h"
#include "workspace/UComon.h"

const std::string SW_Update_Version_Const = "1.012";
const std::string Version_Service_Path = "/home/download/GetversionSW.asp";

namespace {
// The request headers of the main window's HTTP client.
const char* const Accept_Header = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const char* const User_Agent_Header = "Mozilla/3.0 (compatible; Indy Library)";
const std::string No_Information = "VER. 0.000";

// The body of a successful reply; none on any failure.
std::optional<std::string> Ask_Newest_Version(const TVersion_Service& service,
                                              const std::function<bool()>& cancelled)
{
    THttpRequest request;
    request.URL = service.Host + Version_Service_Path + "?nomesw=" + SW_Update_Code_Const;
    request.Headers = {{"Accept", Accept_Header}, {"User-Agent", User_Agent_Header}};
    request.ConnectTimeoutMs = service.ConnectTimeoutMs;
    request.ReadTimeoutMs = service.ReadTimeoutMs;
    request.Cancelled = cancelled;
    try {
        const THttpResponse response = HttpGet(request);
        // A non-2xx status and any exception from HttpGet, such as a time-out or a cancel, both
        // give nullopt, which Check_Version reports as No_Answer.
        if (response.StatusCode >= 200 && response.StatusCode < 300) return response.Body;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool Is_Decimal_Digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

int Conv_Version(const std::string& Ver_str)
{
    // For "VER. 1.013" the blank is at 4, so the version is "1.013" and the digits are "1" plus
    // "013", giving 1013. The second character is not checked, and fewer than five characters give
    // -1.
    const int blank = Pos(" ", Ver_str);
    const std::string version = Trim(blank > 0 ? Copy(Ver_str, blank + 1, Length(Ver_str)) : Ver_str);
    if (Length(version) < 5) return -1;
    const std::string digits = Copy(version, 1, 1) + Copy(version, 3, 3);
    return Is_Decimal_Digits(digits) && digits.size() == 4 ? StrToInt(digits) : -1;
}

TVersion_Answer Check_Version(const TVersion_Service& service, const std::function<bool()>& cancelled)
{
    const std::optional<std::string> body = Ask_Newest_Version(service, cancelled);
    if (!body) return TVersion_Answer::No_Answer;
    const std::string reply = Trim(*body);
    // Uppercasing lets "ver. 0.000" also mean no information.
    if (reply.empty() || UpperCase(reply) == No_Information) return TVersion_Answer::Not_Newer;
    const int own = Conv_Version(SW_Update_Version_Const);
    const int newest = Conv_Version(reply);
    // A reply that does not parse counts as Not_Newer, not No_Answer.
    return own != -1 && newest != -1 && newest > own ? TVersion_Answer::Newer : TVersion_Answer::Not_Newer;
}

class TVersion_Check::TWorker : public TThread {
public:
    TWorker(TVersion_Check& owner, TVersion_Service service) : owner_(owner), service_(std::move(service)) {}
    ~TWorker() override
    {
        // Terminate makes the cancel callback true, so a running request ends early; WaitFor then
        // blocks until Execute returns.
        Terminate();
        WaitFor();
    }

protected:
    void Execute() override
    {
        const TVersion_Answer answer = Check_Version(service_, [this] { return Terminated(); });
        Synchronize([this, answer] {
            // A freeing owner may still see the answer run while it waits for the worker.
            if (owner_.closing_) return;
            owner_.answered_ = true;
            owner_.done_(answer);
        });
    }

private:
    TVersion_Check& owner_;
    const TVersion_Service service_;
};

TVersion_Check::TVersion_Check(std::function<void(TVersion_Answer)> done, TVersion_Service service)
    : done_(std::move(done)), worker_(std::make_unique<TWorker>(*this, std::move(service)))
{
    worker_->Start();
}

TVersion_Check::~TVersion_Check()
{
    // Set before the reset, because the reset waits for the worker, and a queued answer may still
    // run during that wait.
    closing_ = true;
    worker_.reset();
}
