#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TXMLDocument;

// What a number format shows a cell's number as.
enum class TNumberShown : uint8_t {
    Number,
    DateTime, // the days since 30 December 1899, as the grid's date values
    Percent,  // the number a hundred times, with a percent sign: 0.125 as "12.5%"
    Text,     // what is typed, as typed: the cell holds texts ("@")
};

// What a number format shows a cell's number as, and whether its digits stand grouped.
struct TNumberFormatShows {
    TNumberShown Shown = TNumberShown::Number;
    // A separator between digit placeholders ("#,##0", "#,##0.0%"): the number's whole part
    // with the thousands separator between every three digits.
    bool GroupsThousands = false;
};

// What a number format code shows: a date or time ("yyyy-mm-dd", "h:mm"), a percentage
// ("0.0%"), a text ("@"), or the number ("0.00", "General"), its thousands grouped or not.
TNumberFormatShows NumberFormatShows(const std::string& Code);

// The cell styles of a workbook by what their number formats show a number as.
class TSheetNumberStyles {
public:
    TSheetNumberStyles() = default;
    // From the workbook's styles part.
    explicit TSheetNumberStyles(const TXMLDocument& Styles);
    bool IsDate(int StyleIndex) const { return Shown(StyleIndex) == TNumberShown::DateTime; }
    bool IsPercent(int StyleIndex) const { return Shown(StyleIndex) == TNumberShown::Percent; }
    bool IsText(int StyleIndex) const { return Shown(StyleIndex) == TNumberShown::Text; }
    bool GroupsThousands(int StyleIndex) const { return Format(StyleIndex).GroupsThousands; }

private:
    TNumberShown Shown(int StyleIndex) const { return Format(StyleIndex).Shown; }
    TNumberFormatShows Format(int StyleIndex) const;
    std::vector<TNumberFormatShows> FFormats; // by style index
};

// What a sheet's numbers are told by: what the workbook's styles show them as, and the days
// between the workbook's first day and the grid's (a workbook of the 1904 date system counts
// its dates from 1 January 1904).
struct TSheetNumberFormats {
    TSheetNumberStyles Styles;
    double DateBase = 0;
};
