#include "grid/exchange/html/HtmlNumbering.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/os/FileSystem.h"

namespace {

// Numbers above this are no name an export wrote, and are passed over: a table numbering on
// from any number up to it has room left for all its classes and pictures.
constexpr long long kHighestNumberCountedOn = std::numeric_limits<long long>::max() / 2;

// The highest number written between Prefix and Suffix anywhere in Text, or -1.
long long HighestBetween(const std::string& Text, const std::string& Prefix, const std::string& Suffix)
{
    long long highest = -1;
    for (size_t at = Text.find(Prefix); at != std::string::npos; at = Text.find(Prefix, at + 1)) {
        const size_t first = at + Prefix.size();
        size_t end = first;
        while (end < Text.size() && std::isdigit(static_cast<unsigned char>(Text[end]))) ++end;
        if (end == first || Text.compare(end, Suffix.size(), Suffix) != 0) continue;
        long long value = 0;
        if (std::from_chars(Text.data() + first, Text.data() + end, value).ec == std::errc() &&
            value <= kHighestNumberCountedOn)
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
// restyles none of them, wherever they stand. Pictures need no such count: each export's
// take names that no file of the folder has.
void THtmlNumberingScan::AddUnread(size_t PageBytes)
{
    constexpr size_t kFewestBytesOfAClass = 8;
    FLastStyle = std::max(FLastStyle, static_cast<long long>(PageBytes / kFewestBytesOfAClass));
}

THtmlNumbering THtmlNumberingScan::After(const std::string& ImagesFolder) const
{
    long long lastPicture = FLastPicture;
    for (const TSearchRec& file : FindFiles(ImagesFolder, "img*.jpg"))
        lastPicture = std::max(lastPicture, HighestBetween(file.Name, "img", ".jpg"));
    return {FLastStyle + 1, std::max(lastPicture, 0LL) + 1};
}
