#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/ExtGridError.h"
#include "platform/os/FileSystem.h"
#include "support/TestFiles.h"

namespace {

// A text file save of the grid, in ANSI or in Unicode, and what a reader makes of the file:
// the cell texts the grid's own reader gives back, or the file's text for the layout that is
// never read.
struct TAnsiTextSave {
    const char* Name;
    std::function<void(TExtStringGrid&, const std::string&, bool Unicode)> Save;
    std::function<std::string(TExtStringGrid&, const std::string&)> ReadBack;
};

// The saved cell's text, as the grid reads the file back into the display cell [2, 3].
std::string LoadedCellOfAnsiSave(TExtStringGrid& Grid, const std::function<void()>& Load)
{
    Grid.SetCells(2, 3, "old");
    Load();
    return Grid.Cells(2, 3);
}

const std::vector<TAnsiTextSave>& AnsiTextSaves()
{
    using G = TExtStringGrid;
    using F = const std::string&;
    static const std::vector<TAnsiTextSave> saves = {
        {"SaveToFile", [](G& g, F f, bool u) { g.SaveToFile(f, u); },
         [](G& g, F f) { return LoadedCellOfAnsiSave(g, [&] { g.LoadFromFile(f); }); }},
        {"SaveToASCII", [](G& g, F f, bool u) { g.SaveToASCII(f, u); },
         [](G&, F f) { return DecodeTextBytes(ReadTestFile(f)); }},
        {"SaveToCSV", [](G& g, F f, bool u) { g.SaveToCSV(f, u); },
         [](G& g, F f) { return LoadedCellOfAnsiSave(g, [&] { g.LoadFromCSV(f, 0); }); }},
    };
    return saves;
}

class AnsiTextSaveTest : public GridOnForm {
protected:
    // A grid of 4 x 5 cells under a fixed row and column, Text in the display cell [2, 3]:
    // contents of the program's own, not those a read back of an earlier case gave, so that
    // the file saved is not the file the contents were read from, which keeps its coding.
    void FillWith(const std::string& Text)
    {
        grid->Clear();
        grid->SetColCount(4);
        grid->SetRowCount(5);
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                grid->SetCells(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
        grid->SetCells(2, 3, Text);
    }

    TempDir dir;
};

// A text Windows-1252 cannot hold refuses an ANSI save before the file is touched, naming the
// cell: written as "?", it would be lost for every reader while the save reported success.
// A Unicode save of the same text keeps it.
TEST_F(AnsiTextSaveTest, AnAnsiSaveRefusesACellWindows1252CannotHold)
{
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"Greek", "\xCE\xA9 ohm"},
        {"CJK", "\xE6\xBC\xA2\xE5\xAD\x97"},
        {"emoji", "x \xF0\x9F\x98\x80"},
        {"beside text 1252 holds", "Zo\xC3\xAB \xE2\x82\xAC 5 \xCE\xA9"},
    };
    for (const TAnsiTextSave& save : AnsiTextSaves())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(save.Name) + ", " + c.Name);
            FillWith(c.Text);
            const std::string file = dir.File("old.txt");
            const std::string old = "kept bytes\r\n\xEB\x80\r\n";
            WriteTestFile(file, old);
            try {
                save.Save(*grid, file, false);
                ADD_FAILURE() << "not refused";
            } catch (const EExtGridError& e) {
                EXPECT_NE(std::string(e.what()).find("cell [2, 3]"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("Windows-1252"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            }
            EXPECT_EQ(ReadTestFile(file), old);
            EXPECT_EQ(FindFiles(dir.Path(), "*").size(), 1u) << "no temporary file left";

            save.Save(*grid, file, true);
            const std::string read = save.ReadBack(*grid, file);
            EXPECT_NE(read.find(c.Text), std::string::npos) << read;
        }
}

// What Windows-1252 holds goes into the ANSI file in its one-byte form and comes back.
TEST_F(AnsiTextSaveTest, AnAnsiSaveWritesWhatWindows1252Holds)
{
    const std::string text = "Zo\xC3\xAB \xE2\x82\xAC 5";
    for (const TAnsiTextSave& save : AnsiTextSaves()) {
        SCOPED_TRACE(save.Name);
        FillWith(text);
        const std::string file = dir.File("held.txt");
        save.Save(*grid, file, false);
        EXPECT_NE(ReadTestFile(file).find("Zo\xEB \x80 5"), std::string::npos);
        const std::string read = save.ReadBack(*grid, file);
        EXPECT_NE(read.find(text), std::string::npos) << read;
    }
}

} // namespace
