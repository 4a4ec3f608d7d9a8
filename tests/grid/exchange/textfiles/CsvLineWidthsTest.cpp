#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "grid/exchange/textfiles/CsvLineWidths.h"

// Named, not anonymous: the unity build joins this file with others.
namespace csv_line_widths {

// The fields of the lines a read put into stored rows 0..4.
const std::vector<int> kRead = {3, 3, 1, 4, 2};

// Each row's width follows the row through every renumbering; a row opened since holds none.
class CsvLineWidthsTest : public testing::Test {
protected:
    void ReadLines()
    {
        for (size_t r = 0; r < kRead.size(); ++r)
            widths.Read(TRealRow(static_cast<int>(r)), kRead[r]);
    }
    // The widths of stored rows 0..Rows-1.
    std::vector<std::optional<int>> Widths(int Rows) const
    {
        std::vector<std::optional<int>> all;
        for (int r = 0; r < Rows; ++r)
            all.push_back(widths.FieldsRead(TRealRow(r)));
        return all;
    }

    TRenumberingNotice lines;
    TContentsNotice contents;
    TCsvLineWidths widths{lines, contents};
};

TEST_F(CsvLineWidthsTest, EachRowKeepsItsLinesWidthWhereverItGoes)
{
    const struct {
        const char* Name;
        TRenumbering Change;
        std::vector<std::optional<int>> Widths;
    } cases[] = {
        {"a row inserted", TRenumbering::Inserted(TRealRow(2), 1), {3, 3, 0, 1, 4, 2, 0}},
        {"rows inserted before some", TRenumbering::Inserted({TRealRow(0), TRealRow(3), TRealRow(3)}),
         {0, 3, 3, 1, 0, 0, 4, 2}},
        {"rows removed", TRenumbering::Removed({TRealRow(1), TRealRow(2)}), {3, 4, 2, 0}},
        {"a row moved down", TRenumbering::Moved(TRealRow(0), 1, TRealRow(3)), {3, 1, 4, 3, 2, 0}},
        {"two rows swapped", TRenumbering::Swapped(TRealRow(1), TRealRow(3)), {3, 4, 1, 3, 2, 0}},
        {"the rows sorted", TRenumbering::Reordered({4, 3, 2, 1, 0}), {2, 4, 1, 3, 3, 0}},
        {"the rows cut", TRenumbering::CutFrom(TRealRow(2)), {3, 3, 0, 0, 0}},
        {"a column inserted", TRenumbering::Inserted(TRealCol(0), 1), {3, 3, 1, 4, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        contents.Send();
        ReadLines();
        lines.Send(c.Change);
        EXPECT_EQ(Widths(static_cast<int>(c.Widths.size())), c.Widths);
    }
}

// Contents no CSV read gave hold no widths at all, which a writer tells from a row the user
// inserted among the lines read.
TEST_F(CsvLineWidthsTest, ContentsNotReadFromACsvFileHoldNone)
{
    EXPECT_EQ(widths.FieldsRead(TRealRow(0)), std::nullopt);
    ReadLines();
    EXPECT_EQ(widths.FieldsRead(TRealRow(7)), 0);
    contents.Send();
    EXPECT_EQ(widths.FieldsRead(TRealRow(0)), std::nullopt);
    lines.Send(TRenumbering::Inserted(TRealRow(0), 1));
    EXPECT_EQ(widths.FieldsRead(TRealRow(1)), std::nullopt);
}

} // namespace csv_line_widths
