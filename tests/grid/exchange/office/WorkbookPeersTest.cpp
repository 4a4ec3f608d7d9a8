#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../../GridOnForm.h"
#include "OfficePeers.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// Texts that are only blanks, tabs or line breaks, that look like the format's own escapes,
// and a byte of another code page that reached a cell.
const std::vector<std::string> kMarkTexts{
    "   ", "\t\t", "\r\n", "\n", "_x0041_", "_x005F_", "id_x12AB\r\n", "caf\xE9", "G\xC3\xB6\xC3\x9F" "e",
};

// A grid shape the workbook must carry: how the grid is made, and how the grid that reads the
// workbook back is made before it reads (its fixed cells, footers and hidden columns).
struct TWorkbookShape {
    const char* Name;
    std::function<void(TExtStringGrid&)> Shape;
    std::function<void(TExtStringGrid&)> Fill;
};

void TitledShape(TExtStringGrid& Grid)
{
    Grid.SetColCount(5);
    Grid.SetRowCount(4);
    Grid.SetFixedCols(1);
    Grid.SetFixedRows(1);
}

void SparseShape(TExtStringGrid& Grid)
{
    Grid.SetColCount(6);
    Grid.SetRowCount(12);
    Grid.SetFixedCols(1);
    Grid.SetFixedRows(1);
    Grid.SetFixedFooters(1);
}

const TWorkbookShape kWorkbookShapes[] = {
    {"titles over an empty indicator column", TitledShape,
     [](TExtStringGrid& Grid) {
         for (int c = 1; c < 5; ++c)
             Grid.SetCells(c, 0, "Title" + std::to_string(c));
         for (int r = 1; r < 4; ++r)
             for (int c = 1; c < 5; ++c)
                 Grid.SetCells(c, r, kMarkTexts[(r * 4 + c) % kMarkTexts.size()]);
     }},
    {"sparse, with a footer", SparseShape,
     [](TExtStringGrid& Grid) {
         for (int r = 2; r < 9; ++r)
             for (int c = 2; c < 5; ++c)
                 Grid.SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
     }},
    {"sparse, fixed cells not saved",
     [](TExtStringGrid& Grid) {
         SparseShape(Grid);
         Grid.SaveFixedCells = false;
     },
     [](TExtStringGrid& Grid) {
         for (int r = 2; r < 9; ++r)
             for (int c = 2; c < 5; ++c)
                 Grid.SetCells(c, r, kMarkTexts[(r + c) % kMarkTexts.size()]);
     }},
    {"a hidden column",
     [](TExtStringGrid& Grid) {
         TitledShape(Grid);
         Grid.HideColumn(2);
     },
     [](TExtStringGrid& Grid) {
         for (int r = 0; r < 4; ++r)
             for (int c = 0; c < 5; ++c)
                 Grid.SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
     }},
};

// What a cell holds after the round trip: the text, with each byte that begins no UTF-8
// sequence replaced by U+FFFD, as every workbook the grid writes is UTF-8.
std::string AsWritten(const std::string& Text)
{
    return Text == "caf\xE9" ? "caf\xEF\xBF\xBD" : Text;
}

class WorkbookPeersTest : public GridOnForm {
protected:
    // Writes each shape's workbook, has Resave save them all again into a folder of its own,
    // and reads each back into a grid of the same shape: every stored cell, shown or hidden,
    // comes back at its place, beyond the grid read back only empty cells were written.
    void CheckRoundTrip(const std::function<std::string(const std::vector<std::string>&, const std::string&)>& Resave,
                        const std::function<std::string(const std::string&)>& Expected)
    {
        std::vector<std::string> files;
        std::vector<std::unique_ptr<TExtStringGrid>> written;
        for (const TWorkbookShape& shape : kWorkbookShapes) {
            auto& g = written.emplace_back(std::make_unique<TExtStringGrid>(&form));
            shape.Shape(*g);
            shape.Fill(*g);
            files.push_back(dir.File("g" + std::to_string(files.size()) + ".xlsx"));
            g->SaveToXLS(files.back(), true);
        }
        const std::string out = dir.File("resaved");
        WriteTestFile(out + "/.keep", "");
        const std::string said = Resave(files, out);
        for (size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(kWorkbookShapes[i].Name);
            const std::string resaved = out + "/g" + std::to_string(i) + ".xlsx";
            TExtStringGrid read(&form);
            kWorkbookShapes[i].Shape(read);
            ASSERT_NO_THROW(read.LoadFromXLS(resaved)) << said;
            const TExtStringGrid& g = *written[i];
            EXPECT_EQ(read.FixedCols(), g.FixedCols());
            EXPECT_EQ(read.FixedRows(), g.FixedRows());
            // The sheet holds the shown columns; the hidden ones keep the cells they had.
            for (int r = 0; r < std::max(g.RowCount(), read.RowCount()); ++r) {
                for (int c = 0; c < std::max(g.ColCount(), read.ColCount()); ++c) {
                    const bool inRead = r < read.RowCount() && c < read.ColCount();
                    const bool inWritten = r < g.RowCount() && c < g.ColCount();
                    EXPECT_EQ(inRead ? read.Cells(read.RealColIndex(c), r) : "",
                              inWritten ? Expected(g.Cells(g.RealColIndex(c), r)) : "")
                        << "shown column " << c << ", row " << r;
                }
                std::set<int> hidden;
                for (int c = 0; c < read.TotalColCount(); ++c)
                    hidden.insert(c);
                for (int c = 0; c < read.ColCount(); ++c)
                    hidden.erase(read.RealColIndex(c));
                for (int c : hidden)
                    EXPECT_EQ(read.Cells(c, r), "") << "hidden column " << c << ", row " << r;
            }
        }
    }

    TempDir dir;
};

TEST_F(WorkbookPeersTest, TheGridsWorkbookComesBackAfterOpenpyxlSavedIt)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    CheckRoundTrip(ResavedByOpenpyxl, AsWritten);
}

TEST_F(WorkbookPeersTest, TheGridsWorkbookComesBackAfterLibreOfficeSavedIt)
{
    if (!SofficeAvailable()) GTEST_SKIP() << "LibreOffice is not installed";
    // LibreOffice keeps a line break as a line feed alone.
    CheckRoundTrip([](const std::vector<std::string>& Files,
                      const std::string& Out) { return ConvertedBySoffice(Files, "xlsx", Out); },
                   [](const std::string& Text) {
                       std::string kept = AsWritten(Text);
                       for (size_t at; (at = kept.find("\r\n")) != std::string::npos;)
                           kept.erase(at, 1);
                       return kept;
                   });
}

// The grid's own workbook, read back as the grid wrote it, keeps its counts too: the empty
// rows and columns that end its save area.
TEST_F(WorkbookPeersTest, TheGridsOwnWorkbookComesBackWhole)
{
    CheckRoundTrip([](const std::vector<std::string>& Files, const std::string& Out) {
        for (const std::string& file : Files)
            WriteTestFile(Out + file.substr(file.rfind('/')), ReadTestFile(file));
        return std::string();
    }, AsWritten);
}

} // namespace
