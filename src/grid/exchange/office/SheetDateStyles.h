#pragma once
#include <optional>
#include <string>
#include <vector>

class TXMLDocument;

// The cell styles of a workbook that show numbers as dates or times: such a cell holds the
// days since 30 December 1899, as the grid's date values do.
class TSheetDateStyles {
public:
    TSheetDateStyles() = default;
    // From the workbook's styles part.
    explicit TSheetDateStyles(const TXMLDocument& Styles);
    bool IsDate(int StyleIndex) const;

private:
    std::vector<bool> FDateStyles;
};

// Whether a number format code shows a date or a time ("yyyy-mm-dd", "h:mm"; not "0.00").
bool IsDateFormatCode(const std::string& Code);
// The value as the grid shows dates: the short date, the long time, or both.
std::string DateTimeCellText(double Serial);
// The value of a text the grid shows so (see DateTimeCellText), or of a day written as ISO
// 8601 writes it, with its time of day after a blank or a "T" ("2026-12-15",
// "2026-12-15 08:30", "2026-12-15T08:30:00"); none for any other text ("2026-13-45").
std::optional<double> DateTimeOfCellText(const std::string& Text);

// What a sheet's dates are told by: the workbook's date styles, and the days between the
// workbook's first day and the grid's (a workbook of the 1904 date system counts its dates
// from 1 January 1904).
struct TSheetDates {
    TSheetDateStyles Styles;
    double Base = 0;
};
