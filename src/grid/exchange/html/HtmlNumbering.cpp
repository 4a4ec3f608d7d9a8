#include "grid/exchange/html/HtmlNumbering.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/os/FileSystem.h"

namespace {

// The highest number written between Prefix and Suffix anywhere in Text, or -1. A number
// too large for an int is no name the export wrote, and is passed over.
int HighestBetween(const std::string& Text, const std::string& Prefix, const std::string& Suffix)
{
    int highest = -1;
    for (size_t at = Text.find(Prefix); at != std::string::npos; at = Text.find(Prefix, at + 1)) {
        const size_t first = at + Prefix.size();
        size_t end = first;
        while (end < Text.size() && std::isdigit(static_cast<unsigned char>(Text[end]))) ++end;
        if (end == first || Text.compare(end, Suffix.size(), Suffix) != 0) continue;
        int value = 0;
        if (std::from_chars(Text.data() + first, Text.data() + end, value).ec == std::errc())
            highest = std::max(highest, value);
    }
    return highest;
}

} // namespace

void THtmlNumberingScan::Add(const std::string& Text)
{
    FLastStyle = std::max({FLastStyle, HighestBetween(Text, ".c", " {"), HighestBetween(Text, "class=\"c", "\"")});
    FLastPicture = std::max(FLastPicture, HighestBetween(Text, "images/img", ".jpg"));
}

// The grid numbers each table's classes on from the page's, and each class it defines takes
// at least 8 bytes of the page (".c0 {}" and a line end), so every class the grid wrote into
// a page is numbered below an eighth of the page's bytes: a table numbered from there
// restyles none of them, wherever they stand. Numbers stay far from where an int ends, for a
// table to count on from them. Pictures need no such count: each export's take names that
// no file of the folder has.
void THtmlNumberingScan::AddUnread(size_t PageBytes)
{
    constexpr size_t kFewestBytesOfAClass = 8;
    const size_t below =
        std::min(PageBytes / kFewestBytesOfAClass, size_t{std::numeric_limits<int>::max() / 2});
    FLastStyle = std::max(FLastStyle, static_cast<int>(below));
}

THtmlNumbering THtmlNumberingScan::After(const std::string& ImagesFolder) const
{
    int lastPicture = FLastPicture;
    for (const TSearchRec& file : FindFiles(ImagesFolder, "img*.jpg"))
        lastPicture = std::max(lastPicture, HighestBetween(file.Name, "img", ".jpg"));
    return {FLastStyle + 1, std::max(lastPicture, 0) + 1};
}
