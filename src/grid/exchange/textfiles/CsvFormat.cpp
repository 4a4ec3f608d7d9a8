#include "grid/exchange/textfiles/CsvFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "grid/foundation/text/CsvText.h"
#include "grid/exchange/FormatCarriage.h"
#include "platform/rtl/NextChar.h"

namespace {

// The separators files part their fields with, in the order that decides between two that
// part every record alike. The characters "#", "@", "*", "-", "+" and "&" are no candidates,
// though a delimiter may be set to one: they stand inside ordinary values (a negative number,
// a date, an address, a phone number), so a file of one column of such values, or a comma file
// whose rows differ in length with a date in each, would be split at them, and no count tells
// such a file from one parted by them.
constexpr char kDelimiterCandidates[] = {',', ';', '\t', '|'};

} // namespace

bool IsDelimiterCandidate(char C)
{
    return std::find(std::begin(kDelimiterCandidates), std::end(kDelimiterCandidates), C) != std::end(kDelimiterCandidates);
}

namespace {

std::string DecodeLineBreaks(const std::string& Field, bool JavaCSV)
{
    if (JavaCSV && Field == "^") return {};
    return LineBreakMarksRead(JavaCSV ? TExchangeFormat::JavaCsv : TExchangeFormat::Csv, Field);
}

// Within a line, a field whose quotes never close still ends at a last character that is a quote.
size_t ClosingQuote(std::string_view Line)
{
    const size_t close = FirstOddQuoteRun(Line);
    if (close != std::string::npos) return close;
    return !Line.empty() && Line.back() == '"' ? Line.size() - 1 : std::string::npos;
}


// Whether the quote at At opens a quoted field: it starts the record or follows the
// delimiter, blanks between. With Delimiter 0 (while the delimiter is being detected) any
// candidate counts.
bool OpensQuotedField(std::string_view Text, size_t RecordStart, size_t At, char Delimiter)
{
    size_t i = At;
    while (i > RecordStart && Text[i - 1] == ' ')
        --i;
    if (i == RecordStart) return true;
    const char before = Text[i - 1];
    return Delimiter ? before == Delimiter : IsDelimiterCandidate(before);
}

// Calls Quoted(open, close) for each quoted field of the text and Break(at, length) for each
// line break outside them, until Break returns false. A quote that is never closed is an ordinary character, and so are
// all quotes after it: the text then reads line by line. Only quotes and line ends are
// looked at; the characters between them are passed in bulk.
template <class TQuoted, class TBreak>
void ScanCsvText(std::string_view Text, char Delimiter, TQuoted Quoted, TBreak Break)
{
    size_t recordStart = 0;
    bool quotesClose = true;
    TNextChar quote(Text, '"'), carriageReturn(Text, '\r'), lineFeed(Text, '\n');
    for (size_t i = 0; i < Text.size();) {
        i = std::min({quote.From(i), carriageReturn.From(i), lineFeed.From(i)});
        if (i >= Text.size()) break;
        const char c = Text[i];
        if (c == '"' && quotesClose && OpensQuotedField(Text, recordStart, i, Delimiter)) {
            const size_t close = FirstOddQuoteRun(Text.substr(i + 1));
            if (close != std::string::npos) {
                Quoted(i, i + 1 + close);
                i += close + 2;
                continue;
            }
            quotesClose = false;
        } else if (c == '\r' || c == '\n') {
            const size_t length = c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n' ? 2 : 1;
            if (!Break(i, length)) return;
            i += length;
            recordStart = i;
            continue;
        }
        ++i;
    }
}

constexpr size_t kCandidateCount = std::size(kDelimiterCandidates);
using TCandidateCounts = std::array<int, kCandidateCount>;

// How often each candidate stands in a record outside its quoted fields: what a field holds
// is not counted.
TCandidateCounts CandidateCounts(std::string_view Record)
{
    TCandidateCounts counts{};
    const auto count = [&](size_t From, size_t To) {
        for (size_t k = 0; k < kCandidateCount; ++k)
            counts[k] += static_cast<int>(std::count(Record.begin() + static_cast<std::ptrdiff_t>(From),
                                                     Record.begin() + static_cast<std::ptrdiff_t>(To),
                                                     kDelimiterCandidates[k]));
    };
    size_t from = 0;
    ScanCsvText(
        Record, 0,
        [&](size_t Open, size_t Close) {
            count(from, Open);
            from = Close + 1;
        },
        [](size_t, size_t) { return true; });
    count(std::min(from, Record.size()), Record.size());
    return counts;
}

// Whether the first Titles of Count records may be title lines, which a report puts above
// its table: only while the table is at least as long as they are, so that a column of plain
// values with a candidate in its last ones is no table.
bool TitleLines(size_t Titles, size_t Count) { return Count - Titles >= Titles; }

// The candidate that every record from its first holds equally often, or 0; the records
// before that first one must be title lines. Of such candidates the one with the fewest
// title lines wins, and among those a tab comes first: a cell's text hardly ever holds one,
// while a tab-separated table of numbers written with decimal commas holds as many commas on
// every line as tabs. The others follow in the candidates' order.
char ConsistentCandidate(const std::vector<TCandidateCounts>& Counts)
{
    const auto titleLines = [&](size_t k) -> std::optional<size_t> {
        const auto first = std::find_if(Counts.begin(), Counts.end(),
                                        [&](const TCandidateCounts& Record) { return Record[k] > 0; });
        const auto titles = static_cast<size_t>(first - Counts.begin());
        if (first == Counts.end() || !TitleLines(titles, Counts.size())) return std::nullopt;
        const int count = (*first)[k];
        if (!std::all_of(first, Counts.end(),
                         [&](const TCandidateCounts& Record) { return Record[k] == count; }))
            return std::nullopt;
        return titles;
    };
    const size_t tab = std::find(std::begin(kDelimiterCandidates), std::end(kDelimiterCandidates), '\t') -
                       std::begin(kDelimiterCandidates);
    std::vector<size_t> order = {tab};
    for (size_t k = 0; k < kCandidateCount; ++k)
        if (k != tab) order.push_back(k);
    char best = 0;
    size_t fewest = SIZE_MAX;
    for (const size_t k : order)
        if (const std::optional<size_t> titles = titleLines(k); titles && *titles < fewest) {
            best = kDelimiterCandidates[k];
            fewest = *titles;
        }
    return best;
}

// The candidate the first two records hold equally often, the most often of all such, or else
// the one either holds most often; 0 when none stands in them.
char MostFrequentCandidate(const TCandidateCounts& First, const TCandidateCounts& Second)
{
    char agreed = 0, frequent = 0;
    int agreedCount = 0, frequentCount = 0;
    for (size_t k = 0; k < kCandidateCount; ++k) {
        if (First[k] == Second[k] && First[k] > agreedCount) {
            agreed = kDelimiterCandidates[k];
            agreedCount = First[k];
        }
        if (std::max(First[k], Second[k]) > frequentCount) {
            frequent = kDelimiterCandidates[k];
            frequentCount = std::max(First[k], Second[k]);
        }
    }
    return agreed ? agreed : frequent;
}

} // namespace

// Bytes, not characters, as the quote is ASCII and texts can be long.
size_t FirstOddQuoteRun(std::string_view Text)
{
    for (size_t i = Text.find('"'); i != std::string::npos; i = Text.find('"', i)) {
        const size_t start = i;
        while (i < Text.size() && Text[i] == '"')
            ++i;
        if ((i - start) % 2 == 1) return i - 1;
    }
    return std::string::npos;
}

std::vector<std::string_view> SplitCsvRecords(std::string_view Text, char Delimiter, size_t MaxRecords)
{
    std::vector<std::string_view> records;
    size_t start = 0;
    // A split of the first few records stops after them, so that a large file is not scanned
    // to its end for them.
    bool done = false;
    ScanCsvText(
        Text, Delimiter, [](size_t, size_t) {},
        [&](size_t At, size_t Length) {
            records.push_back(Text.substr(start, At - start));
            start = At + Length;
            done = records.size() >= MaxRecords;
            return !done;
        });
    if (!done && start < Text.size()) records.push_back(Text.substr(start));
    return records;
}

std::string_view FirstRecordEnd(std::string_view Text, char Delimiter)
{
    std::string_view end;
    ScanCsvText(
        Text, Delimiter, [](size_t, size_t) {},
        [&](size_t At, size_t Length) {
            end = Text.substr(At, Length);
            return false;
        });
    return end;
}

// Most fields go out as they are, and most others only with their quotes doubled inside
// quotes: one pass over the field tells which. Empty fields, line breaks and a quote as the
// separator take the full coding.
void AppendCsvField(std::string& Out, const std::string& Text, const TCsvCoding& Coding)
{
    const char separator = Coding.Separator;
    bool quotes = false, separators = false, lineBreaks = false;
    for (const char c : Text) {
        quotes |= c == '"';
        separators |= c == separator || (Coding.QuoteDelimiterCandidates && IsDelimiterCandidate(c));
        lineBreaks |= c == '\r' || c == '\n';
    }
    if (Text.empty() || lineBreaks || separator == '"') {
        Out += CsvField(Text, Coding);
        return;
    }
    if (!Coding.AlwaysQuotes && !quotes && !separators && Text.front() != ' ' && Text.back() != ' ') {
        Out += Text;
        return;
    }
    Out += '"';
    if (!quotes)
        Out += Text;
    else
        for (const char c : Text) {
            Out += c;
            if (c == '"') Out += '"';
        }
    Out += '"';
}

std::string CsvField(const std::string& Text, const TCsvCoding& Coding)
{
    const char separator = Coding.Separator;
    std::string field = Text.find('"') == std::string::npos ? Text : DoubleQuoteChars(Text);
    bool quoted = false;
    // A reader drops blanks before a field and may trim them after it, but not inside quotes.
    const bool blankEnds = !Text.empty() && (Text.front() == ' ' || Text.back() == ' ');
    const bool candidates =
        Coding.QuoteDelimiterCandidates && std::any_of(Text.begin(), Text.end(), IsDelimiterCandidate);
    if (Coding.AlwaysQuotes || (field.find(separator) == std::string::npos && field.find('"') != std::string::npos) ||
        blankEnds || candidates) {
        field = "\"" + field + "\"";
        quoted = true;
    }
    if (Text.empty()) {
        if (Coding.JavaCSV)
            field = "^";
        else if (Coding.QuoteEmptyCells && !quoted)
            field = "\"\"";
    }
    if (field.find(separator) != std::string::npos || field.find_first_of("\r\n") != std::string::npos) {
        if (Coding.JavaCSV) {
            field = WithLineBreakMarks(TExchangeFormat::JavaCsv, field);
            // Line breaks need no quotes here, but a separator inside a field does.
            if (!quoted && field.find(separator) != std::string::npos) field = "\"" + field + "\"";
        } else {
            // The line breaks stay in the record, inside the quotes.
            field = WithLineBreakMarks(TExchangeFormat::Csv, field);
            if (!quoted) field = "\"" + field + "\"";
        }
    }
    return field;
}

// A candidate that gives every record the same number of fields splits the file as a table
// does, and that beats how often a candidate stands: a program that writes a field holding ";"
// without quotes (a spreadsheet program saving the grid's comma file does) puts the text's ";"
// in every record, as often as the delimiter or more. Of such candidates a tab wins, then the
// first in the candidates' order, the comma before all the others. The records are told apart
// by how many fields each candidate gives them, not by runs of the candidate of odd length:
// empty fields that a program writes unquoted make runs of the delimiter. Empty records (blank
// lines) give no count, and title lines above the table none either: a report's title alone
// would tell no candidate from another, and its file would read as one column.
char DetectCsvDelimiter(const std::vector<std::string_view>& Records)
{
    std::vector<TCandidateCounts> counts;
    counts.reserve(Records.size());
    for (const std::string_view record : Records)
        if (!record.empty()) counts.push_back(CandidateCounts(record));
    if (const char consistent = ConsistentCandidate(counts)) return consistent;
    // Else the first two records past the title lines decide, which here hold no candidate.
    const auto holdsOne = [](const TCandidateCounts& Record) {
        return std::any_of(Record.begin(), Record.end(), [](int Count) { return Count > 0; });
    };
    const auto first = std::find_if(counts.begin(), counts.end(), holdsOne);
    if (first == counts.end()) return 0;
    const auto from =
        TitleLines(static_cast<size_t>(first - counts.begin()), counts.size()) ? first : counts.begin();
    return MostFrequentCandidate(*from, from + 1 != counts.end() ? from[1] : TCandidateCounts{});
}

char DetectCsvDelimiter(const std::string& FirstRecord, const std::string& SecondRecord)
{
    return DetectCsvDelimiter(std::vector<std::string_view>{FirstRecord, SecondRecord});
}

std::vector<std::string> SplitCsvLine(std::string_view Line, char Delimiter, bool JavaCSV)
{
    std::vector<std::string> fields;
    SplitCsvLine(Line, Delimiter, JavaCSV, fields);
    return fields;
}

// Reads on from a position instead of cutting the line, so long lines cost no copies.
//
// The blanks a field begins with are its own, where dropping them as the grid once did would
// change what another program wrote: Python's csv module and LibreOffice write " lead"
// without quotes and read it back with its blank, as RFC 4180 has it. The grid's own writer
// quotes such a field, so its files read as before. Only blanks before a quote are passed
// over, since the quote opens the field there as it does where the records are split.
void SplitCsvLine(std::string_view Line, char Delimiter, bool JavaCSV, std::vector<std::string>& Fields)
{
    Fields.clear();
    if (Delimiter == 0) {
        Fields.push_back(DecodeLineBreaks(std::string(Line), JavaCSV));
        return;
    }
    size_t at = 0;
    const auto opensQuotedField = [&] {
        size_t text = at;
        while (Delimiter != ' ' && text < Line.size() && Line[text] == ' ')
            ++text;
        if (text == Line.size() || Line[text] != '"') return false;
        at = text;
        return true;
    };
    while (Line.find(Delimiter, at) != std::string::npos) {
        std::string field;
        if (opensQuotedField()) {
            ++at;
            const size_t close = ClosingQuote(Line.substr(at));
            if (close != std::string::npos) {
                field = CollapseDoubledChar('"', std::string(Line.substr(at, close)));
                at += close + 1;
                // What stands between the closing quote and the delimiter is the field's too,
                // as every reader of CSV takes it.
                field += Line.substr(at, Line.find(Delimiter, at) - at);
            }
        } else {
            field = std::string(Line.substr(at, Line.find(Delimiter, at) - at));
        }
        Fields.push_back(DecodeLineBreaks(std::move(field), JavaCSV));
        const size_t next = Line.find(Delimiter, at);
        at = next == std::string::npos ? Line.size() : next + 1;
    }
    if (at < Line.size()) {
        const bool quoted = opensQuotedField();
        std::string_view rest = Line.substr(at);
        std::string field;
        if (quoted) {
            rest.remove_prefix(1);
            const size_t close = ClosingQuote(rest);
            field = CollapseDoubledChar('"', std::string(rest.substr(0, close)));
            if (close != std::string::npos) field += rest.substr(close + 1);
        } else {
            field = std::string(rest);
        }
        Fields.push_back(DecodeLineBreaks(std::move(field), JavaCSV));
    }
}
