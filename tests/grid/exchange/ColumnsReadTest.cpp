#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "grid/exchange/ColumnsRead.h"

// Named, not anonymous: the unity build joins this file with others.
namespace columns_read {

class ColumnsReadTest : public testing::Test {
protected:
    void SetUp() override { columns.Took({TRealCol(0), TRealCol(2), TRealCol(3)}); }

    // The column each field stands in, -1 for one gone or set aside.
    std::vector<int> Fields() const
    {
        std::vector<int> fields;
        for (int f = 0; f < columns.FieldCount(); ++f) {
            int at = -1;
            for (const TRealCol col : columns.Columns())
                if (columns.FieldOf(col) == f) at = col.Index();
            fields.push_back(at);
        }
        return fields;
    }

    TRenumberingNotice lines;
    TContentsNotice contents;
    TColumnsRead columns{lines, contents};
};

// A file of three fields read into columns 0, 2 and 3 (column 1 was hidden and took none).
TEST_F(ColumnsReadTest, EachFieldFollowsItsColumn)
{
    const struct {
        const char* Name;
        TRenumbering Change;
        std::vector<int> Fields;
    } cases[] = {
        {"inserted before the second", TRenumbering::Inserted(TRealCol(1), 2), {0, 4, 5}},
        {"inserted past the last", TRenumbering::Inserted(TRealCol(4), 1), {0, 2, 3}},
        {"the second removed", TRenumbering::Removed(TRealCol(2), 1), {0, -1, 2}},
        {"the one that took no field removed", TRenumbering::Removed(TRealCol(1), 1), {0, 1, 2}},
        {"the last moved to the front", TRenumbering::Moved(TRealCol(3), TRealCol(0)), {1, 3, 0}},
        {"two swapped", TRenumbering::Swapped(TRealCol(0), TRealCol(2)), {2, 0, 3}},
        {"cut after the first", TRenumbering::CutFrom(TRealCol(1)), {0, -1, -1}},
        {"rows inserted", TRenumbering::Inserted(TRealRow(0), 3), {0, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        lines.Send(c.Change);
        EXPECT_EQ(Fields(), c.Fields);
        EXPECT_EQ(columns.FieldCount(), 3) << "a field gone is still the file's";
    }
}

// The grouping takes a column out and puts it back elsewhere after renumbering the others.
TEST_F(ColumnsReadTest, TheColumnSetAsideIsTheSameFieldWhereItComesBack)
{
    lines.Send(TRenumbering::SetAside(TRealCol(2)));
    lines.Send(TRenumbering::Removed(TRealCol(2), 1));
    EXPECT_EQ(Fields(), (std::vector<int>{0, -1, 2}));
    EXPECT_EQ(columns.FieldOf(std::nullopt), 1);
    lines.Send(TRenumbering::Inserted(TRealCol(0), 1));
    lines.Send(TRenumbering::PutBack(TRealCol(0)));
    EXPECT_EQ(Fields(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(columns.FieldOf(std::nullopt), std::nullopt);
}

TEST_F(ColumnsReadTest, ReplacedContentsForgetTheFields)
{
    contents.Send();
    EXPECT_EQ(columns.FieldCount(), 0);
    EXPECT_TRUE(columns.Columns().empty());
}

} // namespace columns_read
