#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

// The project's headers a file includes, found as the build finds them: a quoted name beside
// the file or from the source root, an angled one from the source root only. Headers of the
// system and the libraries are left out. Each file is read once: the wings reach the same
// headers over and over.
const std::vector<fs::path>& ProjectIncludes(const fs::path& File)
{
    static std::map<fs::path, std::vector<fs::path>> read;
    static const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    const auto [known, first] = read.try_emplace(File);
    std::vector<fs::path>& found = known->second;
    if (!first) return found;
    std::ifstream in(File);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (line.find("include") == std::string::npos || !std::regex_search(line, match, include)) continue;
        std::vector<fs::path> candidates = {kSources / match[2].str()};
        if (match[1].matched) candidates = {File.parent_path() / match[1].str(), kSources / match[1].str()};
        for (const fs::path& candidate : candidates)
            if (fs::is_regular_file(candidate)) {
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

// A library of the build: its folders under the source root and the libraries it stands on,
// directly or through another.
struct TLibrary {
    std::vector<fs::path> Folders;
    std::set<std::string> Below;
};

// The libraries as the build's layers declare them: vantrel_layer(name DIRS ... DEPS ...
// PRIVATE_DEPS ...), each standing on the libraries it names and on theirs; names that are no
// layer (Qt's, say) are left out.
std::map<std::string, TLibrary> Layers()
{
    std::ifstream in(kSources / "CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string cmake = text.str();
    static const std::regex layer(R"re(vantrel_layer\(([^)]*)\))re");
    std::map<std::string, TLibrary> layers;
    for (std::sregex_iterator call(cmake.begin(), cmake.end(), layer), end; call != end; ++call) {
        std::istringstream words((*call)[1].str());
        std::string name, word, part;
        words >> name;
        TLibrary& library = layers[name];
        while (words >> word) {
            if (word == "DIRS" || word == "DEPS" || word == "PRIVATE_DEPS") {
                part = word;
            } else if (part == "DIRS") {
                library.Folders.push_back(fs::weakly_canonical(kSources / word));
            } else if (layers.contains(word)) {
                // A layer names only layers declared before it, so theirs are complete.
                library.Below.insert(word);
                library.Below.insert(layers[word].Below.begin(), layers[word].Below.end());
            }
        }
    }
    return layers;
}

// Directly or through another header, no file of a library includes a header of a library it
// does not stand on: the libraries keep the build's layer order.
TEST(LibraryIncludes, NoFileReachesALibraryItsLayerDoesNotStandOn)
{
    const std::map<std::string, TLibrary> layers = Layers();
    ASSERT_GE(layers.size(), 7u);
    const auto libraryOf = [&](const fs::path& File) -> std::string {
        for (const auto& [name, library] : layers)
            for (const fs::path& folder : library.Folders)
                if (Within(File, folder)) return name;
        return "";
    };
    for (const auto& [name, library] : layers)
        for (const fs::path& folder : library.Folders) {
            ASSERT_TRUE(fs::is_directory(folder)) << name << ": " << folder;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                const std::string extension = entry.path().extension().string();
                if (extension != ".h" && extension != ".cpp") continue;
                for (const auto& [header, chain] : ReachedHeaders(entry.path())) {
                    const std::string reached = libraryOf(header);
                    EXPECT_TRUE(reached.empty() || reached == name || library.Below.contains(reached))
                        << fs::relative(entry.path(), kSources).string() << " of " << name << " reaches " << reached
                        << ": " << chain;
                }
            }
        }
}

} // namespace
