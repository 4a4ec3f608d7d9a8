#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(TEST_DATA_DIR) / ".." / ".." / "src";

// The project's headers a file includes, found as the build finds them: beside the file or
// from the source root. Headers of the system and the libraries are left out.
std::vector<fs::path> ProjectIncludes(const fs::path& File)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> found;
    std::ifstream in(File);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, match, include)) continue;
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

// The file formats stand below the grid control: they reach the grid through the narrow
// interfaces beside the model, so none of their files may include a header of the control,
// directly or through another header.
TEST(ExchangeIncludes, NoFileOfTheFormatsReachesTheControl)
{
    const fs::path control = fs::weakly_canonical(kSources / "grid" / "control");
    const fs::path exchange = fs::weakly_canonical(kSources / "grid" / "exchange");
    ASSERT_TRUE(fs::is_directory(control));
    ASSERT_TRUE(fs::is_directory(exchange));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(exchange)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        ++files;
        for (const auto& [header, chain] : ReachedHeaders(entry.path())) {
            const std::string relative = fs::relative(header, control).string();
            EXPECT_TRUE(relative.rfind("..", 0) == 0) << fs::relative(entry.path(), exchange).string() << ": " << chain;
        }
    }
    EXPECT_GT(files, 20);
}

} // namespace
