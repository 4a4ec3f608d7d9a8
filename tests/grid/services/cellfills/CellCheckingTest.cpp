/*
 * Tests a grid's hooks into a cell checker: corrections written back into cells, error marks drawn
 * but never stored, and date and time conversions of cell texts. Each checker is a local object
 * set on the grid's CellChecker pointer and cleared before the test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../GridOnForm.h"
#include "../../control/painting/DrawnMarkup.h"
#include "grid/foundation/model/CellChecker.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"

namespace {

// A checker that writes "teh" as "the".
class TSpellingChecker : public TExtStringGridCheck {
public:
    using TExtStringGridCheck::TExtStringGridCheck;
    // Only the exact text "teh" changes; anything else, tags included, comes back as it was.
    std::string Correct(int, int, const std::string& s) override { return s == "teh" ? "the" : s; }
    // Counts the StartCheck calls: one row check must make exactly one.
    void StartCheck() override { ++starts; }
    int starts = 0;
};

// A checker that marks "teh" as an error.
class TMarkingChecker : public TExtStringGridCheck {
public:
    using TExtStringGridCheck::TExtStringGridCheck;
    std::string MarkError(int, int, const std::string& s) override
    {
        const size_t at = s.find("teh");
        // Wraps only the first "teh"; at + 3 skips its three letters so the rest follows
        // unchanged.
        return at == std::string::npos ? s : s.substr(0, at) + "<e>teh</e>" + s.substr(at + 3);
    }
};

using CellCheckingTest = GridOnForm;

TEST_F(CellCheckingTest, CheckingCorrectsCellsAndTellsWhetherAllPassed)
{
    grid->SetCells(1, 1, "teh");
    grid->SetCells(2, 1, "<e>ok</e>");
    EXPECT_TRUE(grid->CheckCell(1, 1)) << "no checker: every check passes";
    EXPECT_EQ(grid->GridCells(1, 1), "teh");
    TSpellingChecker checker(nullptr);
    checker.UseCorrect = true;
    grid->CellChecker = &checker;
    // The row reports a failure because its "teh" needed correcting; the later grid check, with
    // nothing left to change, passes.
    EXPECT_FALSE(grid->CheckRow(false, 1));
    EXPECT_EQ(grid->GridCells(1, 1), "the");
    EXPECT_EQ(grid->GridCells(2, 1), "<e>ok</e>") << "no mark is kept in a text: a tag there is the user's";
    EXPECT_EQ(checker.starts, 1);
    EXPECT_TRUE(grid->CheckGrid(false));
    // The grid holds a raw pointer to the stack checker, so it is cleared before the checker goes
    // out of scope.
    grid->CellChecker = nullptr;
}

TEST_F(CellCheckingTest, DatesAndTimesAsCellTexts)
{
    const TDateTime date = EncodeDate(2020, 3, 15);
    grid->SetDates(1, 1, date);
    EXPECT_EQ(grid->Dates(1, 1), date);
    grid->SetTimes(1, 2, date + 0.5);
    // Times keeps only the fraction of the day, so date + 0.5 reads back as 0.5.
    EXPECT_NEAR(grid->Times(1, 2), 0.5, 1e-9);
    grid->ShowNullDates = false;
    // With ShowNullDates off, a zero date shows as empty text.
    grid->SetDates(1, 1, 0);
    EXPECT_EQ(grid->Cells(1, 1), "");
    grid->SetCells(1, 1, "no date");
    EXPECT_THROW(grid->Dates(1, 1), EConvertError);
    EXPECT_THROW(grid->Times(1, 1), EConvertError);
}

// An edit ended with the checker marking its errors: the cell holds what the user typed, tags
// of the user's own among it, the mark is drawn over it, and a copy carries the typed text.
TEST_F(CellCheckingTest, TheMarksOfAnEndedEditAreDrawnNotStored)
{
    TMarkingChecker checker(nullptr);
    checker.AutoMarkError = true;
    grid->CellChecker = &checker;
    grid->SetOptions(grid->Options() + goEditing);
    grid->Navigation()->AllowClipboardShortCuts = true;
    grid->SetFocus();
    grid->FocusCell(1, 1);
    SendText("teh & <x>");
    SendKey(VK_RETURN);
    EXPECT_EQ(grid->Cells(1, 1), "teh & <x>");
    // The mark shows only in the painted colour, not in the cell's text.
    EXPECT_TRUE(CellsDrawnIn(*grid, kDrawnMarkColor).contains({1, 1}));
    grid->SetSelection(TGridRect{1, 1, 1, 1});
    SendKey('C', {ssCtrl});
    EXPECT_EQ(Clipboard()->AsText(), "teh & <x>");
    grid->CellChecker = nullptr;
}

} // namespace
