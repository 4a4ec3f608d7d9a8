#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../GridShapes.h"
#include "../../RowSpaceChecks.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

using TStoredRow = std::vector<std::string>;

// A click on the header of a column of numbers orders the shown rows by their values, ties
// by the next column, in every shape of the grid: long lists of rows, many of them tying,
// with numbers written in several ways. The expected order comes from the values read by
// the C library, not from the grid.
class NumericHeaderSortTest : public ShapedGridTest {
protected:
    static constexpr int kNumberCol = 2;
    static constexpr int kTieCol = 3;
    static constexpr int kLastTieCol = 4;
    static constexpr int kMoreRows = 150;

    // Column 2 of every stored row below the fixed one gets a number, most of them shared
    // by several rows; column 3 one of a few texts, so that rows tie there too; column 4 a
    // text no other row holds, which settles the ties.
    void FillNumbers(const std::vector<std::string>& Numbers)
    {
        grid->SetRowCount(grid->RowCount() + kMoreRows);
        unsigned seed = 29;
        for (int r = 1; r < grid->TotalRowCount(); ++r) {
            seed = seed * 1103515245u + 12345u;
            grid->SetAllGridCells(kNumberCol, r, Numbers[(seed >> 16) % Numbers.size()]);
            seed = seed * 1103515245u + 12345u;
            grid->SetAllGridCells(kTieCol, r, "t" + std::to_string((seed >> 16) % 3));
            grid->SetAllGridCells(kLastTieCol, r, "u" + std::to_string(r));
        }
        grid->SortSettings()->SetShow(true);
    }

    void ClickNumberHeader()
    {
        const TRect header = grid->CellRect(grid->DisplColIndex(kNumberCol), 0);
        SendClick(grid, (header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2, mbLeft, {});
    }

    TStoredRow StoredRow(int RealRow) const
    {
        TStoredRow row;
        for (int c = 0; c < grid->TotalColCount(); ++c)
            row.push_back(grid->AllGridCells(c, RealRow));
        return row;
    }
    // The shown rows from the first normal one to the last before the footers, top down.
    std::vector<TStoredRow> NormalShownRows() const
    {
        std::vector<TStoredRow> rows;
        for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters; ++r)
            rows.push_back(StoredRow(grid->RealRowIndex(r)));
        return rows;
    }
    // Every other stored row, fixed, footer or out of the grid, in real order.
    std::vector<TStoredRow> OtherRows() const
    {
        std::vector<bool> normalShown(static_cast<size_t>(grid->TotalRowCount()));
        for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters; ++r)
            normalShown[static_cast<size_t>(grid->RealRowIndex(r))] = true;
        std::vector<TStoredRow> rows;
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            if (!normalShown[static_cast<size_t>(r)]) rows.push_back(StoredRow(r));
        return rows;
    }
    // The rows in the order a stable sort by value, then by the tie columns' texts, gives.
    static std::vector<TStoredRow> Ordered(std::vector<TStoredRow> Rows, bool Ascending)
    {
        std::stable_sort(Rows.begin(), Rows.end(), [&](const TStoredRow& A, const TStoredRow& B) {
            const double a = std::strtod(A[kNumberCol].c_str(), nullptr);
            const double b = std::strtod(B[kNumberCol].c_str(), nullptr);
            if (a != b) return Ascending ? a < b : b < a;
            for (const int col : {kTieCol, kLastTieCol})
                if (A[col] != B[col]) return Ascending ? A[col] < B[col] : B[col] < A[col];
            return false;
        });
        return Rows;
    }
};

TEST_P(NumericHeaderSortTest, ClicksOrderTheShownRowsByValueAndLeaveEveryOtherRowWhole)
{
    const struct {
        const char* Name;
        std::vector<std::string> Numbers;
    } columns[] = {
        {"whole numbers", {"10", "9", "0", "123456", "7", "65536", "1000000", "42"}},
        {"signs, fractions and exponents",
         {"10", "-3", "2.5", "1e2", "-0", "0", "007", "1.5E-3", "-12.25", "-1e3", "99.999", "4294967296"}},
    };
    for (const auto& column : columns) {
        SCOPED_TRACE(column.Name);
        grid->SetParent(nullptr);
        SetUp();
        FillNumbers(column.Numbers);
        // A node sorts the rows below it only while it is open, and nothing else moves.
        const bool rowsMove = GetParam() != TGridShape::ContractedNode;
        const std::vector<TStoredRow> shown = NormalShownRows();
        std::vector<TStoredRow> others = OtherRows();
        std::sort(others.begin(), others.end());
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(ascending ? "ascending" : "descending");
            ClickNumberHeader();
            ExpectRowsConsistent(*grid, "sorted");
            EXPECT_EQ(NormalShownRows(), rowsMove ? Ordered(shown, ascending) : shown);
            std::vector<TStoredRow> othersNow = OtherRows();
            std::sort(othersNow.begin(), othersNow.end());
            EXPECT_EQ(othersNow, others);
        }
    }
}

// A user's column of numbers has empty cells, and a few texts. A number and another cell
// compare as numbers, whichever comes first, an empty cell and a text that starts with no
// digit read as 0; two texts compare byte by byte. With every number above 0: ascending, the
// empty cells first, then the texts by their bytes, then the numbers by value, each part
// keeping its order (Full off); descending the other way round. With blanks placed last, the
// empty cells go last either way. Texts that start above the digits, as "n/a" does, once
// left the numbers around them out of order: the text's compare put it above them while
// theirs put them above it.
TEST_P(NumericHeaderSortTest, EmptyAndTextCellsAmongNumbersTakeThePlacesTheirCompareGives)
{
    const std::vector<std::string> numbers = {"10",     "9",   "2.5", "1e2", "007",
                                              "123456", "0.5", "42",  "10",  "3"};
    const std::vector<std::string> texts = {"#N/A", "(none)", "#N/A", "*", "n/a", "unknown", "N/A"};
    const auto rank = [](const std::string& Text) {
        return Text.empty() ? 0 : std::isdigit(static_cast<unsigned char>(Text[0])) ? 2 : 1;
    };
    for (const bool withTexts : {false, true})
        for (const bool blanksLast : {false, true}) {
            SCOPED_TRACE(std::string(withTexts ? "empty and text cells" : "empty cells") +
                         (blanksLast ? ", blanks last" : ", blanks as keys"));
            grid->SetParent(nullptr);
            SetUp();
            FillNumbers(numbers);
            grid->SetRowCount(grid->RowCount() + 1000);
            // About one cell in a hundred empty and one a text.
            unsigned seed = 5;
            for (int r = 1; r < grid->TotalRowCount() - grid->FixedFooters; ++r) {
                seed = seed * 1103515245u + 12345u;
                const unsigned pick = (seed >> 16) % 100;
                grid->SetAllGridCells(kNumberCol, r,
                                      pick == 0                ? std::string()
                                      : pick == 1 && withTexts ? texts[(seed >> 8) % texts.size()]
                                                               : numbers[(seed >> 4) % numbers.size()]);
                grid->SetAllGridCells(kTieCol, r, "t" + std::to_string(r));
            }
            grid->SortSettings()->Full = false;
            grid->SortSettings()->IgnoreBlanks = blanksLast;
            grid->SortSettings()->BlankPos = blLast;
            const bool rowsMove = GetParam() != TGridShape::ContractedNode;
            for (const bool ascending : {true, false}) {
                SCOPED_TRACE(ascending ? "ascending" : "descending");
                std::vector<TStoredRow> expected = NormalShownRows();
                std::stable_sort(
                    expected.begin(), expected.end(), [&](const TStoredRow& A, const TStoredRow& B) {
                        const std::string& a = A[kNumberCol];
                        const std::string& b = B[kNumberCol];
                        if (blanksLast && a.empty() != b.empty()) return b.empty();
                        if (rank(a) != rank(b)) return ascending ? rank(a) < rank(b) : rank(b) < rank(a);
                        if (rank(a) == 1) return ascending ? a < b : b < a;
                        const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
                        return ascending ? x < y : y < x;
                    });
                if (!rowsMove) expected = NormalShownRows();
                ClickNumberHeader();
                ExpectRowsConsistent(*grid, "sorted");
                EXPECT_EQ(NormalShownRows(), expected);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NumericHeaderSortTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
