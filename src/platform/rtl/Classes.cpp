/*
 * Keeps a list of strings that can be sorted and compared with or without case, and reads and
 * writes it as lines, comma text or files. A sorted list stays in Compare's order through Add,
 * SetText, SetCommaText and a change of the case flag, which all insert by Find or re-sort, and
 * Find's binary search depends on that order. Index checks go through CheckIndex, and the changes
 * that alter the items end by calling Changed, directly or through Sort.
 */
#include "platform/rtl/Classes.h"

#include <algorithm>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"

void TStringList::CheckIndex(int index) const
{
    // Valid indices run from 0 to Count() - 1, so an empty list accepts none.
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::operator[](int index) const
{
    CheckIndex(index);
    return items_[index];
}

TStringList& TStringList::operator=(const TStringList& other)
{
    // Self-assignment returns at once, so Changed is not called when nothing alters.
    if (this == &other) return *this;
    items_ = other.items_;
    sorted_ = other.sorted_;
    caseSensitive_ = other.caseSensitive_;
    Changed();
    return *this;
}

void TStringList::Clear()
{
    items_.clear();
    Changed();
}

void TStringList::Put(int index, const std::string& s)
{
    CheckIndex(index);
    items_[index] = s;
    Changed();
}

int TStringList::Compare(const std::string& a, const std::string& b) const
{
    return caseSensitive_ ? a.compare(b) : AnsiCompareText(a, b);
}

// A binary search over items that must already be in Compare's order. On a match hi still moves
// left, so lo ends at the first equal item, or else where s would be inserted. For
// {"a","b","b","c"} and "b": mid 1 matches and hi becomes 0; mid 0 is smaller and lo becomes 1;
// the result is index 1 and true.
bool TStringList::Find(const std::string& s, int& index) const
{
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = Compare(items_[mid], s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) found = true;
        }
    }
    index = lo;
    return found;
}

int TStringList::Add(const std::string& s)
{
    int index = Count();
    // In a sorted list Find gives the insertion point, which puts a duplicate before its equal
    // items; an unsorted list appends.
    if (sorted_) Find(s, index);
    items_.insert(items_.begin() + index, s);
    Changed();
    return index;
}

void TStringList::Insert(int index, const std::string& s)
{
    // Unlike CheckIndex, Count() itself is accepted, which appends.
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Exchange(int a, int b)
{
    CheckIndex(a);
    CheckIndex(b);
    std::swap(items_[a], items_[b]);
    Changed();
}

int TStringList::IndexOf(const std::string& s) const
{
    // A sorted list finds the first equal item by binary search, and an unsorted one scans from
    // the front; both give -1 when nothing compares equal.
    if (sorted_) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[i], s) == 0) return i;
    return -1;
}

void TStringList::SetSorted(bool sorted)
{
    // Only switching on sorts; switching off keeps the current order.
    if (sorted && !sorted_) {
        sorted_ = true;
        Sort();
    }
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    caseSensitive_ = caseSensitive;
    // Compare changes with the flag, so a sorted list is re-sorted at once, or Find would search a
    // list that is out of order.
    if (sorted_) Sort();
}

void TStringList::Sort()
{
    // Stable, so items that compare equal, such as "a" and "A" without case sensitivity, keep
    // their relative order.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
    Changed();
}

std::string TStringList::Text() const
{
    std::string out;
    // Every line, the last one included, ends with CR LF, so an empty list gives an empty text.
    for (const auto& line : items_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void TStringList::SetText(const std::string& text)
{
    items_.clear();
    for (const std::string_view line : SplitLines(text))
        items_.emplace_back(line);
    if (sorted_) Sort();
    Changed();
}

void TStringList::SetCommaText(const std::string& text)
{
    items_.clear();
    // blank is false past the end, so the loops that skip blanks stop at the end of the text.
    const auto blank = [&](size_t i) { return i < text.size() && IsTrimmed(text[i]); };
    size_t i = 0;
    while (blank(i)) ++i;
    while (i < text.size()) {
        std::string item;
        // A quoted item runs to its closing quote, a doubled quote inside standing for one; an
        // unterminated quote takes the rest of the text.
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    item += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    item += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            // An unquoted item ends at a blank or a comma, so "a b" gives two items.
            const size_t start = i;
            while (i < text.size() && !blank(i) && text[i] != ',') ++i;
            item = text.substr(start, i - start);
        }
        items_.push_back(item);
        while (blank(i)) ++i;
        // A comma with nothing after it adds an empty last item, and a comma right after another
        // gives an empty item on the next pass: "a,,b" gives "a", "" and "b".
        if (i < text.size() && text[i] == ',') {
            if (i + 1 == text.size()) items_.push_back("");
            do ++i;
            while (blank(i));
        }
    }
    if (sorted_) Sort();
    Changed();
}

void TStringList::LoadFromFile(const std::string& path)
{
    // The bytes are first turned into UTF-8 according to their mark or content, then split into
    // lines.
    SetText(DecodeTextFile(ReadFileBytes(path)));
}

void TStringList::SaveToFile(const std::string& path, TTextEncoding encoding) const
{
    const std::string text = Text();
    // Only ANSI is converted, with characters Windows-1252 lacks becoming "?"; every other
    // encoding writes the UTF-8 text as it is.
    WriteFileBytes(path, encoding == TTextEncoding::ANSI ? Utf8ToWin1252(text) : text);
}
