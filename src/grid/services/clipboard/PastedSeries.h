#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The series two pasted texts begin: dates and times, decimals or whole numbers, each value
// written as the given texts are written. The pasted texts are the user's, so a value takes
// their shape (the decimals given, the leading zeros of a code, a time of day with the date,
// seconds where they were given) and never a format of the grid's own: the series never
// turns what the user gave into something else.
class TPastedSeries {
public:
    TPastedSeries(const std::string& First, const std::string& Second);

    // False when the texts are no pair of dates, decimals or whole numbers.
    bool IsSeries() const { return kind_ != TKind::None; }
    // Dates tell the cells they reach even when the application refuses a value.
    bool IsDates() const { return kind_ == TKind::Dates; }
    // The text of the K-th value, the first text's at 0; none where the series ends: from the
    // start when a text did not read as its kind, or past the calendar.
    std::optional<std::string> At(int K) const;

private:
    enum class TKind { None, Broken, Dates, Numbers };
    // A number as its texts write it: scaled by ten to the decimals given, the integer part
    // padded with zeros to the width a code gave it; whole numbers in hexadecimal after "0x"
    // where the texts were, in the case of their digits, and with a plus sign where one was.
    struct TNumberShape {
        int Decimals = 0;
        int Width = 0;
        bool Hex = false, Plus = false, LowerCase = false;
    };
    // A step of whole calendar months (a month, a year) from the first date, or, with both
    // dates at their months' ends, from month end to month end; else a plain step of time.
    enum class TCalendarStep { Time, Days, Months, MonthEnds };
    struct TDateShape {
        bool Date = false;
        bool Time = false;
        bool Seconds = false;
        bool TwoDigitHour = true;
    };

    bool ReadDates(const std::string& First, const std::string& Second);
    bool ReadNumbers(const std::string& First, const std::string& Second, bool Decimal);
    std::optional<std::string> DateAt(int K) const;
    std::string NumberAt(int K) const;

    TKind kind_ = TKind::None;
    // Numbers: the first value and the step, scaled.
    int64_t first_ = 0, step_ = 0;
    TNumberShape number_;
    // Dates: the first value in milliseconds of a continuous time line, the step likewise,
    // or in days or months for a calendar step.
    TCalendarStep calendar_ = TCalendarStep::Time;
    TDateShape date_;
};
