#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../MixedGridShapes.h"
#include "../RowSpaceChecks.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/IntList.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "support/TestFiles.h"

namespace {

// Distinct widths, so that a width placed at the wrong column shows.
void PutInShape(TExtStringGrid& Grid, const TShapeCase& Shape)
{
    Shape.Make(Grid);
    for (int c = 0; c < Grid.TotalColCount(); ++c)
        Grid.SetAllColWidths(c, 40 + 3 * c);
}

// What the grid shows of its store: the counts and which rows and columns are out. With
// Loaded, as a load into the grid leaves it: the rows out of view are gone.
std::string ShapeFacts(const TExtStringGrid& Grid, bool Loaded = false)
{
    const int storedRows = Loaded ? Grid.RowCount() : Grid.TotalRowCount();
    std::string shape = std::to_string(Grid.ColCount()) + "x" + std::to_string(Grid.RowCount()) + " of " +
                        std::to_string(Grid.TotalColCount()) + "x" + std::to_string(storedRows) +
                        " fixed " + std::to_string(Grid.FixedCols()) + "," +
                        std::to_string(Grid.FixedRows()) + "," + std::to_string(Grid.FixedFooters) +
                        " hidden columns";
    for (int c = 0; c < Grid.TotalColCount(); ++c)
        if (Grid.IsHiddenColumn(c)) shape += " " + std::to_string(c);
    shape += " widths";
    for (int c = 0; c < Grid.TotalColCount(); ++c)
        shape += " " + std::to_string(Grid.AllColWidths(c));
    shape += " hidden rows";
    for (int r = 0; r < storedRows; ++r)
        if (!Loaded && Grid.IsHiddenRow(r)) shape += " " + std::to_string(r);
    return shape;
}

// Which stored cells a format carries, from the grid that writes it.
enum class TCarriedCols { SaveArea, ShownSaveArea };

// What a format keeps of a cell's text, as the test states it.
enum class TKeptLines {
    Whole,
    // Every CR LF, lone CR and lone LF, and every Mark of the text's own, comes back as CR LF.
    AsCrLf,
    // Every line break comes back as it was, but every Mark of the text's own as CR LF.
    MarkAsCrLf,
    // The text before its first line break.
    FirstLine,
};

// What a format does with the characters beyond Windows-1252.
enum class TBeyondAnsi {
    Kept,
    // A save of a text that holds one is refused and leaves the file as it was; the test then
    // saves what the code page holds of the text, "?" for the rest (SaveAsTheFormatAllows).
    Refused,
};

struct TKept {
    TKeptLines Lines = TKeptLines::Whole;
    char Mark = 0;
    TBeyondAnsi BeyondAnsi = TBeyondAnsi::Kept;
    // Blanks at the ends are lost.
    bool Trimmed = false;
};

struct TOwnFormat {
    const char* Name;
    // The rule, as the test checks it: the cells of the save area's rows (shown rows only: no
    // format carries a row out of the grid) and of these columns come back; every other cell
    // keeps what the grid held when the file was read, but for what the load replaces
    // (AfterLoad).
    TCarriedCols Cols;
    // False for a format that sizes the grid by the cells it holds and cannot tell an area
    // without cells from one empty row; the test leaves such an area out for it.
    bool CarriesEmptyArea;
    // What the format keeps of a text.
    TKept Kept;
    std::function<void(TExtStringGrid&, TMemoryStream&, const std::string&File)> Save, Load;
};

// The rows of the save area: every format, the workbook too, leaves the footers to the
// reader unless the fixed rows are saved.
bool RowCarried(const TExtStringGrid& Grid, int DisplRow)
{
    return DisplRow >= Grid.SaveStartRow() && DisplRow <= Grid.SaveEndRow();
}

// The save area's shown columns, or with SaveHiddenCells its real columns from its first
// column, the hidden ones among them.
bool ColCarried(const TExtStringGrid& Grid, TCarriedCols Cols, int RealCol)
{
    if (Cols == TCarriedCols::SaveArea && Grid.SaveHiddenCells)
        return RealCol >= Grid.SaveStartCol() && RealCol <= Grid.SaveEndColWithHidden();
    if (Grid.IsHiddenColumn(RealCol)) return false;
    const int shown = Grid.DisplColIndex(RealCol);
    return shown >= Grid.SaveStartCol() &&
           shown <= (Cols == TCarriedCols::SaveArea ? Grid.SaveEndCol() : Grid.ColCount() - 1);
}

// A load replaces the contents: the rows out of view go with them, and a hidden column the
// file does not carry loses its texts in the normal rows. Expected holds, by stored row of
// the grid before the load, what each of its cells holds afterwards by the other rules.
TStoredCells AfterLoad(const TExtStringGrid& Grid, TCarriedCols Cols, const TStoredCells& Expected)
{
    TStoredCells rows;
    for (int r = 0; r < Grid.TotalRowCount(); ++r) {
        if (Grid.IsHiddenRow(r)) continue;
        const int shown = Grid.DisplRowIndex(r);
        const bool normal = shown >= Grid.FixedRows() && shown < Grid.RowCount() - Grid.FixedFooters;
        rows.push_back(Expected[static_cast<size_t>(r)]);
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            if (normal && Grid.IsHiddenColumn(c) && !ColCarried(Grid, Cols, c)) rows.back()[static_cast<size_t>(c)].clear();
    }
    return rows;
}

const std::vector<TOwnFormat>& OwnFormats()
{
    using G = TExtStringGrid;
    using S = TMemoryStream;
    using F = const std::string&;
    static const std::vector<TOwnFormat> formats = {
        {"cell stream", TCarriedCols::SaveArea, true, {},
         [](G& g, S& s, F) { g.SaveToBinStream(s); },
         [](G& g, S& s, F) {
             s.SetPosition(0);
             g.LoadFromBinStream(s);
         }},
        {"cell stream file", TCarriedCols::SaveArea, true, {},
         [](G& g, S&, F f) { g.SaveToBinFile(f); }, [](G& g, S&, F f) { g.LoadFromBinFile(f); }},
        {"grid text file", TCarriedCols::SaveArea, true, {},
         [](G& g, S&, F f) { g.SaveToFile(f, true); }, [](G& g, S&, F f) { g.LoadFromFile(f); }},
        {"grid text file, ANSI", TCarriedCols::SaveArea, true, {TKeptLines::Whole, 0, TBeyondAnsi::Refused},
         [](G& g, S&, F f) { g.SaveToFile(f, false); }, [](G& g, S&, F f) { g.LoadFromFile(f); }},
        // The stream form never carries hidden columns.
        {"grid text stream", TCarriedCols::ShownSaveArea, true, {},
         [](G& g, S& s, F) { g.SaveToStream(s); },
         [](G& g, S& s, F) {
             s.SetPosition(0);
             g.LoadFromStream(s);
         }},
        {"CSV", TCarriedCols::SaveArea, true, {TKeptLines::MarkAsCrLf, '\x0B'},
         [](G& g, S&, F f) { g.SaveToCSV(f, true); }, [](G& g, S&, F f) { g.LoadFromCSV(f, 0); }},
        // Read back at the field starts that the written widths give.
        {"fixed width", TCarriedCols::SaveArea, true, {TKeptLines::FirstLine, 0, TBeyondAnsi::Refused, true},
         [](G& g, S& s, F f) {
             TIntList widths(0, 0);
             g.SaveToFixed(f, widths);
             std::string starts = "1";
             for (int i = 0, at = 1; i < widths.Count(); ++i)
                 starts += "," + std::to_string(at += widths.Items(i));
             s.Write(starts.data(), starts.size());
         },
         [](G& g, S& s, F f) {
             TIntList starts(0, 0);
             std::istringstream list(s.Bytes());
             for (std::string start; std::getline(list, start, ',');)
                 starts.Add(std::stoi(start));
             g.LoadFromFixed(f, starts, true, -1);
         }},
        {"XML", TCarriedCols::SaveArea, true, {},
         [](G& g, S&, F f) { g.SaveToXML(f, "rows", "row", nullptr, true); },
         [](G& g, S&, F f) { g.LoadFromXML(f, false, false); }},
        // A workbook never holds a hidden column;
        // an empty sheet reads as its one empty cell.
        {"workbook", TCarriedCols::ShownSaveArea, false, {},
         [](G& g, S&, F f) { g.SaveToXLS(f, true); }, [](G& g, S&, F f) { g.LoadFromXLS(f); }},
    };
    return formats;
}

class OwnFileRoundTripTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    TempDir dir;
};

// The grid's own file, read back into the grid that wrote it with the same settings, gives
// every cell the file carries its place again, and every other cell of the rows in view keeps
// what the grid held when the file was read, but for a hidden column's texts in the normal
// rows; the rows out of view go with the contents the load replaces, and the grid keeps its
// shape otherwise.
TEST_P(OwnFileRoundTripTest, EveryStoredCellComesBackInPlace)
{
    for (const TOwnFormat& format : OwnFormats())
        for (const bool fixedCells : {true, false})
            for (const bool hiddenCells : {false, true}) {
                SCOPED_TRACE(std::string(format.Name) + (fixedCells ? ", SaveFixedCells" : "") +
                             (hiddenCells ? ", SaveHiddenCells" : ""));
                auto* g = new TExtStringGrid(&form);
                g->SetParent(&form);
                PutInShape(*g, GetParam());
                g->SaveFixedCells = fixedCells;
                g->SaveHiddenCells = hiddenCells;
                if (!format.CarriesEmptyArea && g->SaveStartRow() >= g->RowCount()) {
                    delete g;
                    continue;
                }
                const TStoredCells written = StoredCellsOf(*g);
                const std::string shape = ShapeFacts(*g, true);
                TStoredCells expected = written;
                for (int r = 0; r < g->TotalRowCount(); ++r)
                    for (int c = 0; c < g->TotalColCount(); ++c) {
                        const bool carried = !g->IsHiddenRow(r) &&
                                             RowCarried(*g, g->DisplRowIndex(r)) &&
                                             ColCarried(*g, format.Cols, c);
                        if (!carried)
                            expected[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                                "kept " + written[static_cast<size_t>(r)][static_cast<size_t>(c)];
                    }
                expected = AfterLoad(*g, format.Cols, expected);

                TMemoryStream stream;
                const std::string file = dir.File("own");
                format.Save(*g, stream, file);
                for (int r = 0; r < g->TotalRowCount(); ++r)
                    for (int c = 0; c < g->TotalColCount(); ++c)
                        g->SetAllGridCells(c, r,
                                           "kept " + written[static_cast<size_t>(r)][static_cast<size_t>(c)]);
                format.Load(*g, stream, file);

                ExpectRowsConsistent(*g, "read back");
                EXPECT_EQ(ShapeFacts(*g), shape);
                EXPECT_EQ(StoredCellsOf(*g), expected);
                delete g;
            }
}

// Texts that hold what formats differ on: every character 0-31, every kind of line break,
// tabs beside line breaks, a leading escape character, NUL, non-ASCII and emoji, and a text
// that looks like a workbook's character escape.
const std::vector<std::string>& TrickyTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> list = {
            "l1\r\nl2", "\r", "a\rb", "a\nb", "\n\n", "x\t\r\ny\t", "\t\n\t\r", "\x1B" "lead", std::string("a\0b", 3),
            std::string(1, '\0'), "Gr\xC3\xB6\xC3\x9F" "e", "\xF0\x9F\x98\x80 emoji", "_x0041_", "\r\n\r\n\v",
        };
        std::string controls;
        for (char c = 0; c < 32; ++c)
            controls += c;
        list.push_back(controls);
        return list;
    }();
    return texts;
}

// Every stored cell gets a tricky text followed by its own address, so that a text that
// lands in another cell shows.
void FillTricky(TExtStringGrid& Grid)
{
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            Grid.SetAllGridCells(c, r,
                                 TrickyTexts()[static_cast<size_t>(r * 7 + c) % TrickyTexts().size()] + "|" +
                                     ShapedCellText(c, r));
}

// A grid without texts in its header row, its first column and its last three rows.
void MakeSparse(TExtStringGrid& Grid)
{
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            if (r == 0 || c == 0 || r >= Grid.TotalRowCount() - 3) Grid.SetAllGridCells(c, r, "");
}

void SetAllStoredCells(TExtStringGrid& Grid, const std::function<std::string(int, int)>& Text)
{
    for (int r = 0; r < Grid.TotalRowCount(); ++r)
        for (int c = 0; c < Grid.TotalColCount(); ++c)
            Grid.SetAllGridCells(c, r, Text(c, r));
}

// What a text comes back as, by what the format keeps of it.
std::string CarriedBy(const TKept& kept, const std::string& Text)
{
    std::string text;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        const bool mark = kept.Mark && c == kept.Mark;
        const bool lineBreak = c == '\r' || c == '\n' || mark;
        if (!lineBreak || kept.Lines == TKeptLines::Whole || (kept.Lines == TKeptLines::MarkAsCrLf && !mark)) {
            text += c;
            continue;
        }
        if (kept.Lines == TKeptLines::FirstLine) break;
        text += "\r\n";
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    }
    if (kept.BeyondAnsi != TBeyondAnsi::Kept) text = Win1252ToUtf8(Utf8ToWin1252(text));
    if (kept.Trimmed) text = Trim(text);
    return text;
}

// Saves the grid as the format does. A format that refuses what Windows-1252 cannot hold
// refuses a grid whose carried cells hold such a text in what the format writes of them, and
// leaves the file that was there as it was; the grid's texts then become what the code page
// holds of them, "?" for the rest, and are saved, for the test to read back what the format
// can carry.
void SaveAsTheFormatAllows(const TOwnFormat& Format, TExtStringGrid& Grid, TMemoryStream& Stream,
                           const std::string& File, const std::function<bool(int RealCol, int RealRow)>& Carried)
{
    if (Format.Kept.BeyondAnsi == TBeyondAnsi::Refused) {
        const auto inAnsi = [](const std::string& Text) { return Win1252ToUtf8(Utf8ToWin1252(Text)); };
        const TKept writtenPart{Format.Kept.Lines, Format.Kept.Mark};
        bool beyond = false;
        for (int r = 0; r < Grid.TotalRowCount(); ++r)
            for (int c = 0; c < Grid.TotalColCount(); ++c) {
                const std::string written = CarriedBy(writtenPart, Grid.AllGridCells(c, r));
                beyond = beyond || (Carried(c, r) && inAnsi(written) != written);
            }
        const std::string old = "the file before the save\r\n";
        WriteTestFile(File, old);
        if (beyond) {
            EXPECT_THROW(Format.Save(Grid, Stream, File), EExtGridError);
        }
        EXPECT_EQ(ReadTestFile(File), old);
        SetAllStoredCells(Grid, [&](int c, int r) { return inAnsi(Grid.AllGridCells(c, r)); });
    }
    Format.Save(Grid, Stream, File);
}

// Every format the grid writes and reads, over tricky texts in full and sparse grids, with
// every combination of SaveFixedCells, SaveHiddenCells and Multilinecells, read into the grid
// that wrote it, into a fresh grid of the same layout and into one that shows other data:
// every carried cell holds what the format's table says it carries of the written text,
// at its address, every other cell keeps what it held but for what a load replaces
// (AfterLoad), and the grid keeps its shape but for the rows out of view.
TEST_P(OwnFileRoundTripTest, EveryTextComesBackAsItsFormatCarriesIt)
{
    enum class TTarget { Writer, Fresh, OtherData };
    for (const TOwnFormat& format : OwnFormats())
        for (int settings = 0; settings < 8; ++settings)
            for (const bool sparse : {false, true}) {
                const bool fixedCells = settings & 1, hiddenCells = settings & 2, multiline = settings & 4;
                const auto make = [&](TExtStringGrid& Grid) {
                    PutInShape(Grid, GetParam());
                    Grid.SaveFixedCells = fixedCells;
                    Grid.SaveHiddenCells = hiddenCells;
                    Grid.Multilinecells = multiline;
                };
                std::unique_ptr<TExtStringGrid> writer = std::make_unique<TExtStringGrid>(&form);
                writer->SetParent(&form);
                make(*writer);
                if (!format.CarriesEmptyArea && writer->SaveStartRow() >= writer->RowCount()) continue;
                FillTricky(*writer);
                if (sparse) MakeSparse(*writer);
                const TStoredCells written = StoredCellsOf(*writer);
                const std::string shape = ShapeFacts(*writer, true);
                TMemoryStream stream;
                const std::string file = dir.File("own");
                SaveAsTheFormatAllows(format, *writer, stream, file, [&](int c, int r) {
                    return !writer->IsHiddenRow(r) && RowCarried(*writer, writer->DisplRowIndex(r)) &&
                           ColCarried(*writer, format.Cols, c);
                });

                for (const TTarget target : {TTarget::Writer, TTarget::Fresh, TTarget::OtherData}) {
                    SCOPED_TRACE(std::string(format.Name) + (fixedCells ? ", SaveFixedCells" : "") +
                                 (hiddenCells ? ", SaveHiddenCells" : "") + (multiline ? ", Multilinecells" : "") +
                                 (sparse ? ", sparse" : "") +
                                 (target == TTarget::Writer ? ", into the writer"
                                  : target == TTarget::Fresh ? ", into a fresh grid"
                                                             : ", into a grid with other data"));
                    std::unique_ptr<TExtStringGrid> other;
                    if (target != TTarget::Writer) {
                        other = std::make_unique<TExtStringGrid>(&form);
                        other->SetParent(&form);
                        make(*other);
                        SetAllStoredCells(*other, [&](int c, int r) {
                            return target == TTarget::Fresh ? std::string() : "other " + ShapedCellText(c, r);
                        });
                    }
                    TExtStringGrid& g = other ? *other : *writer;
                    TStoredCells expected = StoredCellsOf(g);
                    for (int r = 0; r < g.TotalRowCount(); ++r)
                        for (int c = 0; c < g.TotalColCount(); ++c)
                            if (!g.IsHiddenRow(r) && RowCarried(g, g.DisplRowIndex(r)) &&
                                ColCarried(g, format.Cols, c))
                                expected[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                                    CarriedBy(format.Kept, written[static_cast<size_t>(r)][static_cast<size_t>(c)]);
                    expected = AfterLoad(g, format.Cols, expected);
                    format.Load(g, stream, file);
                    EXPECT_EQ(ShapeFacts(g), shape);
                    ExpectStoredCellsAre(g, expected, "read back");
                }
            }
}

// A file that leaves its empty cells out, read into a grid full of other texts: the reader
// empties the old texts there itself, so that the load handler sees the file's cells alone,
// and every cell the file carries holds what the writer held, empty or not.
TEST_P(OwnFileRoundTripTest, CellsTheFileLeavesOutAreEmptiedWithoutTheLoadHandler)
{
    for (const std::string name : {"grid text file", "grid text stream"}) {
        SCOPED_TRACE(name);
        const TOwnFormat& format =
            *std::find_if(OwnFormats().begin(), OwnFormats().end(),
                          [&](const TOwnFormat& Format) { return Format.Name == name; });
        TExtStringGrid writer(&form), reader(&form);
        for (TExtStringGrid* grid : {&writer, &reader}) {
            grid->SetParent(&form);
            PutInShape(*grid, GetParam());
        }
        // Every other cell empty, so that a row of two cells or more keeps some in the file.
        SetAllStoredCells(writer,
                          [](int c, int r) { return (c + r) % 2 ? std::string() : ShapedCellText(c, r); });
        SetAllStoredCells(reader, [](int c, int r) { return "old " + ShapedCellText(c, r); });
        TStoredCells expected = StoredCellsOf(reader);
        int fileCells = 0;
        for (int r = 0; r < reader.TotalRowCount(); ++r)
            for (int c = 0; c < reader.TotalColCount(); ++c)
                if (!reader.IsHiddenRow(r) && RowCarried(reader, reader.DisplRowIndex(r)) &&
                    ColCarried(reader, format.Cols, c)) {
                    const std::string written = writer.AllGridCells(c, r);
                    expected[static_cast<size_t>(r)][static_cast<size_t>(c)] = written;
                    fileCells += written.empty() ? 0 : 1;
                }
        expected = AfterLoad(reader, format.Cols, expected);
        TMemoryStream stream;
        const std::string file = dir.File("own");
        format.Save(writer, stream, file);
        int loads = 0;
        reader.OnLoadCell = [&](TObject*, int, int, std::string&) { ++loads; };
        format.Load(reader, stream, file);
        EXPECT_EQ(loads, fileCells);
        ExpectStoredCellsAre(reader, expected, "read back");
    }
}

class OwnFileWholeTextTest : public GridOnForm {
protected:
    TempDir dir;
};

// Texts that are nothing but blanks, tabs or line breaks, texts that look like a format's own
// marks, and texts that came from a file as invalid UTF-8, each alone in its cell: every
// format gives back what its table says it carries of each, in its own cell.
TEST_F(OwnFileWholeTextTest, BlankTextsMarkLookalikesAndRepairedBytesComeBackAsCarried)
{
    // A text file marked as UTF-8 whose bytes are damaged gives the grid the replacement
    // character, which every format then carries.
    const std::string damaged = dir.File("damaged.csv");
    WriteTestFile(damaged, "\xEF\xBB\xBF" "caf\xE9\r\n\xC3(x\r\n");
    TExtStringGrid source(&form);
    source.SetFixedRows(0);
    source.Delimiter = '\t';
    source.LoadFromCSV(damaged, 0);
    const std::string replacement = "\xEF\xBF\xBD";
    ASSERT_EQ(source.Cells(0, 0), "caf" + replacement);
    ASSERT_EQ(source.Cells(0, 1), replacement + "(x");
    std::vector<std::string> texts = {
        " ",     "   ",      "\t",       "\t\t ", "\n",       "\r",       "\r\n",         "\n\n",
        " \r\n ", "\t\n\t",  "$amp;",    "a $amp; b", "_x0041_", "_x005F_", "_x005F_x0041_", "&#13;",
        "&amp;", "\"\"",     "\"",       "\"\"\"\"", "^",        "~",        "\x0B",          "&lt;x&gt;",
        source.Cells(0, 0), source.Cells(0, 1),
    };
    for (const TOwnFormat& format : OwnFormats()) {
        SCOPED_TRACE(format.Name);
        TExtStringGrid g(&form);
        g.SetParent(&form);
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        g.SetColCount(2);
        g.SetRowCount(static_cast<int>(texts.size()));
        TStoredCells expected(texts.size());
        for (size_t r = 0; r < texts.size(); ++r) {
            g.SetCells(0, static_cast<int>(r), texts[r]);
            g.SetCells(1, static_cast<int>(r), "end");
            expected[r] = {CarriedBy(format.Kept, texts[r]), "end"};
        }
        TMemoryStream stream;
        const std::string file = dir.File("whole");
        SaveAsTheFormatAllows(format, g, stream, file, [](int, int) { return true; });
        for (int r = 0; r < g.RowCount(); ++r)
            g.SetCells(0, r, "old");
        format.Load(g, stream, file);
        ExpectStoredCellsAre(g, expected, "read back");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnFileRoundTripTest, testing::ValuesIn(AllShapeCases()), ShapeCaseParamName);

} // namespace
