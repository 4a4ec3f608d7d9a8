#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../GridOnForm.h"
#include "platform/rtl/Ticks.h"
#include "platform/ui/Messages.h"
#include "support/TestFiles.h"

namespace {

// The clock moves 5 ms each time it is read, so that a small file takes as long to read as
// a large one does.
class GridTextLoadPacingTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetTickSource([this] { return Ticks += 5; });
    }
    void TearDown() override
    {
        SetTickSource(nullptr);
        GridOnForm::TearDown();
    }
    uint64_t Ticks = 0;
    TempDir dir;
};

// A message that waits while a long file is read reaches its window during the read, not
// only after it, and the progress moves on to its end.
TEST_F(GridTextLoadPacingTest, TheWindowGetsItsMessagesWhileAFileLoads)
{
    constexpr int cols = 10, rows = 500;
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) grid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    const std::string file = dir.File("grid.txt");
    grid->SaveToFile(file, false);
    grid->SetRowCount(1);

    const UINT waiting = RegisterWindowMessage("GridTextLoadPacingTest");
    int received = 0, receivedAtTheEnd = -1, lastProgress = -1;
    form.WindowProc = [&](TMessage& Message) {
        if (Message.Msg == waiting) ++received;
        form.WndProc(Message);
    };
    grid->OnFileProgress = [&](TObject*, int16_t Progress) {
        lastProgress = Progress;
        if (Progress == 100) receivedAtTheEnd = received;
    };
    PostMessage(&form, waiting, 0, 0);
    grid->LoadFromFile(file);
    form.WindowProc = nullptr;

    EXPECT_EQ(receivedAtTheEnd, 1);
    EXPECT_EQ(lastProgress, 100);
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(grid->Cells(cols - 1, rows - 1), std::to_string(cols - 1) + "," + std::to_string(rows - 1));
}

} // namespace
