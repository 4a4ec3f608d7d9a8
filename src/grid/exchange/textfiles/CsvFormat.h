#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The end of the first run of an odd number of double quotes, or npos: there a quoted
// field whose opening quote is gone closes, as a run of an even number stands for quotes
// inside it.
size_t FirstOddQuoteRun(std::string_view Text);

// How fields of delimiter-separated text are written and read.
struct TCsvCoding {
    char Separator = ',';
    bool AlwaysQuotes = false;
    bool QuoteEmptyCells = true;
    // Empty fields as "^" and line breaks as "~", without quoting for line breaks.
    bool JavaCSV = false;
    // A field holding any of the characters that delimiter detection weighs is quoted, so
    // that a reader detecting the delimiter finds only the separator outside quotes.
    bool QuoteDelimiterCandidates = false;
};

// Whether the character is one that delimiter detection weighs.
bool IsDelimiterCandidate(char C);

// One field as written: quoted when it holds the separator, a double quote or a line break,
// or begins or ends with a blank (or always, when asked), doubled quotes inside. A line break
// is written as the Csv row of the format table says: as it is, inside the quotes.
std::string CsvField(const std::string& Text, const TCsvCoding& Coding);
// Appends CsvField(Text, Coding) to Out.
void AppendCsvField(std::string& Out, const std::string& Text, const TCsvCoding& Coding);

// The records of a text: a line ends at CR, LF or CR LF, but not inside a quoted field, so
// a field written with a line break in it stays whole. A quote opens a
// quoted field at the start of a field (blanks before it allowed); with Delimiter 0 any
// candidate delimiter starts a field. At most MaxRecords records are split off. The records
// are views into Text: a file of many records is split without a copy of each.
std::vector<std::string_view> SplitCsvRecords(std::string_view Text, char Delimiter, size_t MaxRecords = SIZE_MAX);

// How the text's first record ends: CR LF, LF or CR, a line break inside a quoted field being
// the field's own; empty where no record ends.
std::string_view FirstRecordEnd(std::string_view Text, char Delimiter);

// The delimiter of records split without one (Delimiter 0): the first candidate that every
// record holds equally often outside its quoted fields, past title lines that do not hold it;
// else the one the first two records that hold a candidate hold equally often, the most often
// of such, else the one either holds most often; 0 when no candidate stands in them.
char DetectCsvDelimiter(const std::vector<std::string_view>& Records);
// The same for two records.
char DetectCsvDelimiter(const std::string& FirstRecord, const std::string& SecondRecord);

// The fields of one record, their quotes and line-break coding undone.
std::vector<std::string> SplitCsvLine(std::string_view Line, char Delimiter, bool JavaCSV);
// The same into Fields, whose room a reader of many records uses again for each.
void SplitCsvLine(std::string_view Line, char Delimiter, bool JavaCSV, std::vector<std::string>& Fields);
