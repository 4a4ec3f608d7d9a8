#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kGrid = fs::weakly_canonical(fs::path(TEST_DATA_DIR) / ".." / ".." / "src" / "grid");
const fs::path kSources = kGrid.parent_path();

// A wing of the grid and the wings above it, none of whose headers it may reach.
struct TWingRule {
    const char* Wing;
    std::vector<const char*> Above;
};

// The model stands below everything; the row services and the file formats stand below the
// control and reach the grid through the narrow interfaces beside the model; the services and
// the drop-downs include the grid's class.
const TWingRule kRules[] = {
    {"foundation", {"control", "rowservices", "exchange", "services", "dropdown"}},
    {"rowservices", {"control", "services", "dropdown"}},
    {"exchange", {"control", "services", "dropdown"}},
};

// The project's headers a file includes, found as the build finds them: beside the file or
// from the source root. Headers of the system and the libraries are left out. Each file is
// read once: the wings reach the same headers over and over.
const std::vector<fs::path>& ProjectIncludes(const fs::path& File)
{
    static std::map<fs::path, std::vector<fs::path>> read;
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const auto [known, first] = read.try_emplace(File);
    std::vector<fs::path>& found = known->second;
    if (!first) return found;
    std::ifstream in(File);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (line.find("include") == std::string::npos || !std::regex_search(line, match, include)) continue;
        for (const fs::path& candidate : {File.parent_path() / match[1].str(), kSources / match[1].str()})
            if (fs::exists(candidate)) {
                found.push_back(fs::weakly_canonical(candidate));
                break;
            }
    }
    return found;
}

// For every header a file reaches through its includes, the chain of includes that leads there.
std::map<fs::path, std::string> ReachedHeaders(const fs::path& File)
{
    std::map<fs::path, std::string> reached;
    std::vector<std::pair<fs::path, std::string>> open = {{File, File.filename().string()}};
    while (!open.empty()) {
        const auto [file, chain] = open.back();
        open.pop_back();
        for (const fs::path& header : ProjectIncludes(file))
            if (reached.emplace(header, chain + " -> " + header.filename().string()).second)
                open.emplace_back(header, reached[header]);
    }
    return reached;
}

bool Within(const fs::path& File, const fs::path& Folder)
{
    const std::string relative = fs::relative(File, Folder).string();
    return !relative.empty() && relative.rfind("..", 0) != 0;
}

// Directly or through another header, no file of a wing includes a header of a wing above it.
TEST(WingIncludes, NoFileReachesAWingAboveItsOwn)
{
    for (const TWingRule& rule : kRules) {
        const fs::path wing = kGrid / rule.Wing;
        ASSERT_TRUE(fs::is_directory(wing)) << wing;
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(wing)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            ++files;
            for (const auto& [header, chain] : ReachedHeaders(entry.path()))
                for (const char* above : rule.Above) {
                    ASSERT_TRUE(fs::is_directory(kGrid / above)) << above;
                    EXPECT_FALSE(Within(header, kGrid / above))
                        << rule.Wing << "/" << fs::relative(entry.path(), wing).string() << " reaches " << above
                        << "/: " << chain;
                }
        }
        EXPECT_GT(files, 20) << rule.Wing;
    }
}

} // namespace
