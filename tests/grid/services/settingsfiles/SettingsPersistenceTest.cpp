/*
 * Tests how a string grid keeps its column layout: as a column-states text of count, widths, order
 * and visibility separated by "#", and as widths and positions written to an INI file or a
 * registry store. The fixture builds a four-column, three-row grid whose cells hold "c,r" texts.
 * It also swaps in an empty registry store for each test and puts the earlier store back
 * afterwards. Most tests save from the fixture's grid and load into a fresh grid on the same form,
 * or into the same grid after changing it. Expected texts come from golden files. Other tests
 * check that reads leave settings files byte for byte as they were, and that each save writes the
 * file once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/services/settingsfiles/ColumnStates.h"
#include "platform/os/FileSystem.h"
#include "platform/os/IniFiles.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// Reads an expected output from the golden directory under TEST_DATA_DIR, so a change in the saved
// format shows as a text difference.
std::string Golden(const std::string& Name)
{
    return ReadTestFile(std::string(TEST_DATA_DIR) + "/services/settingsfiles/golden/" + Name);
}

// A grid whose loading a test finishes itself.
class TLoadableGrid : public TExtStringGrid {
public:
    using TExtStringGrid::Loaded;
    using TExtStringGrid::TExtStringGrid;
};

// Four columns 64, 80, 80 and 120 pixels wide holding "c,r" texts, and a place to keep them.
class SettingsPersistenceTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(3);
        const int widths[] = {64, 80, 80, 120};
        for (int c = 0; c < 4; ++c)
            grid->SetColWidths(c, widths[c]);
        FillCoordinates();
        // The store in use is kept before the empty one replaces it, so registry values written by
        // one test cannot be read by the next, and TearDown can restore it.
        savedRegistry = RegistryStore();
        SetRegistryStore(std::make_shared<TRegistryStore>());
    }
    void TearDown() override { SetRegistryStore(savedRegistry); }

    // Lists the widths only for the ColCount columns shown, so a hidden column's width never
    // appears here.
    std::vector<int> Widths() const
    {
        std::vector<int> w;
        for (int c = 0; c < grid->ColCount(); ++c)
            w.push_back(grid->ColWidths(c));
        return w;
    }
    // The real column shown at each display position, read from the cells of row 0.
    std::vector<std::string> HeaderRow() const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < grid->ColCount(); ++c)
            texts.push_back(grid->Cells(grid->RealColIndex(c), 0));
        return texts;
    }
    TExtStringGrid* NewGrid()
    {
        // A second grid on the same form, used to load what the fixture's grid saved.
        auto* other = new TExtStringGrid(&form);
        other->SetParent(&form);
        return other;
    }

    // Temporary directory holding the INI and text files the tests write.
    TempDir dir;
    std::shared_ptr<TRegistryStore> savedRegistry;
};

TEST_F(SettingsPersistenceTest, ColumnStatesRecordWidthsOrderAndHiddenColumns)
{
    // Before any change the text must match the plain layout of four visible columns in design
    // order.
    EXPECT_EQ(grid->ColumnStatesToString(), Golden("column_states_plain.txt"));

    grid->SetColumnOrder();
    // After this move the display order is 2, 0, 1, 3; the hide then takes the last column out of
    // view.
    grid->MoveColumn(2, 0);
    grid->HideColumn(3);
    const std::string saved = grid->ColumnStatesToString();
    EXPECT_EQ(saved, Golden("column_states_moved.txt"));

    // A fresh grid of another shape takes the whole layout back.
    TExtStringGrid* other = NewGrid();
    // The other grid starts with only two columns, yet the load gives it the saved total: ColCount
    // reports 3 because one of the four columns stays hidden.
    other->SetColCount(2);
    other->StringToColumnStates(saved);
    EXPECT_EQ(other->ColumnStatesToString(), saved);
    EXPECT_EQ(other->ColCount(), 3);
    EXPECT_TRUE(other->IsHiddenColumn(3));

    // The same grid, moved again in between, comes back to the saved arrangement.
    grid->UnHideColumnsAll();
    grid->MoveColumn(0, 3);
    grid->StringToColumnStates(saved);
    EXPECT_EQ(HeaderRow(), (std::vector<std::string>{"2,0", "0,0", "1,0"}));
    // Widths follow the restored order: column 2 is 80, column 0 is 64 and column 1 is 80, while
    // hidden column 3 is not listed.
    EXPECT_EQ(Widths(), (std::vector<int>{80, 64, 80}));
    EXPECT_TRUE(grid->IsHiddenColumn(3));
}

TEST_F(SettingsPersistenceTest, ABrokenColumnStatesTextChangesNothing)
{
    grid->HideColumn(1);
    const std::string before = grid->ColumnStatesToString();
    // Each case is either ignored without an error or refused with EConvertError. In both cases
    // the grid must keep the layout it had, so the whole text is checked before anything is
    // applied.
    const struct {
        const char* text;
        bool raises;
    } cases[] = {
        {"4,64,80", false},                                 // no "#": not a layout at all
        {"100000#64#0#1", true},                           // a count the other fields do not back
        {"4#64,80,80,120#0,1,2,3#1,1,1", true},            // too few visibility entries
        {"4#64,80#0,1,2,3#1,1,1,1", true},                 // too few widths
        {"4#64,x,80,120#0,1,2,3#1,1,1,1", true},           // a width that is no number
        {"4#64,80,80,120#0,1,1,3#1,1,1,1", true},          // an order naming a column twice
        {"4#64,80,80,120#0,1,2,9#1,1,1,1", true},          // an order naming no column
        {"4#64,80,80,120#0,1,2,3#0,0,0,0", true},          // every column hidden
        {"0###", true},                                    // no columns
        {"-3#1#0#1", true},                                // a negative count
        {"4#64,-80,80,120#0,1,2,3#1,1,1,1", true},         // a negative width
        {"4#64,80,80,120#0,1,2,3#1,1,1,1#more", true},     // a fifth field
    };
    for (const auto& c : cases) {
        if (c.raises)
            EXPECT_THROW(grid->StringToColumnStates(c.text), EConvertError) << c.text;
        else
            grid->StringToColumnStates(c.text);
        // Checked after both thrown and silent cases, so a text refused partway through cannot
        // leave half a layout behind.
        EXPECT_EQ(grid->ColumnStatesToString(), before) << c.text;
    }
}

TEST_F(SettingsPersistenceTest, SkippedOrderEntriesAndAStretchedGridLoad)
{
    // -1 entries are skipped; widths of hidden columns are not needed.
    grid->StringToColumnStates("3#50,60#-1,1,-1,0,2#1,0,1");
    // Dropping the -1 entries leaves the order 1, 0, 2. Only two widths are given because one of
    // the three named columns is hidden, and the fourth column keeps its 120 pixels.
    EXPECT_EQ(grid->ColCount(), 3) << "the fourth column, which the text does not name, stays";
    EXPECT_TRUE(grid->IsHiddenColumn(1));
    EXPECT_EQ(Widths(), (std::vector<int>{50, 60, 120}));
    EXPECT_EQ(grid->Cells(grid->RealColIndex(0), 1), "1,1");

    // Stretching is switched on before the load to show that a column-states text neither clears
    // it nor blocks its first width from being applied.
    grid->ColumnSize()->SetStretch(true);
    grid->StringToColumnStates("2#30,40#0,1#1,1");
    EXPECT_TRUE(grid->ColumnSize()->Stretch());
    EXPECT_EQ(grid->ColWidths(0), 30);
}

TEST_F(SettingsPersistenceTest, ColumnWidthsGoToTheIniFileAndComeBack)
{
    const std::string file = dir.File("grid.ini");
    grid->ColumnSize()->Location = clIniFile;
    grid->ColumnSize()->Key = file;
    grid->SaveColSizes();
    // With an empty Section the save does nothing at all, not even creating the file.
    EXPECT_FALSE(FileExists(file)) << "nothing happens without a section";

    grid->ColumnSize()->Section = "Widths";
    grid->SaveColSizes();
    EXPECT_EQ(ReadTestFile(file), Golden("col_sizes.ini"));

    TExtStringGrid* other = NewGrid();
    other->SetColCount(4);
    // Column 3 is set to 7 first, so only a real load can bring it back to 120.
    other->SetColWidths(3, 7);
    // Assign copies the location, key and section, so the other grid reads the same file.
    other->ColumnSize()->Assign(*grid->ColumnSize());
    other->LoadColSizes();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(other->ColWidths(c), grid->ColWidths(c)) << c;

    // A store without widths leaves them, and the load makes no file that was missing.
    const std::string empty = dir.File("none.ini");
    other->ColumnSize()->Key = empty;
    other->SetColWidths(0, 33);
    other->LoadColSizes();
    EXPECT_EQ(other->ColWidths(0), 33);
    // The load only reads: a missing file stays missing and leaves the widths as they were.
    EXPECT_FALSE(FileExists(empty));
}

TEST_F(SettingsPersistenceTest, ColumnWidthsInTheRegistryKeepAValueStoredAsText)
{
    grid->ColumnSize()->Key = "Software\\Vantrel\\Grid";
    grid->ColumnSize()->Section = "Cols";
    // The values live under Key followed by Section as a subkey.
    const std::string key = "Software\\Vantrel\\Grid\\Cols";
    // Col1 is stored as text beforehand. After the save, Col0 is a new 32-bit integer while Col1
    // keeps its text type and holds "80".
    RegistryStore()->WriteValue(HKEY_CURRENT_USER, key, "Col1", std::string("12"));
    grid->SaveColSizes();
    EXPECT_EQ(std::get<int32_t>(*RegistryStore()->ReadValue(HKEY_CURRENT_USER, key, "Col0")), 64);
    EXPECT_EQ(std::get<std::string>(*RegistryStore()->ReadValue(HKEY_CURRENT_USER, key, "Col1")), "80");

    grid->SetColWidths(0, 5);
    grid->SetColWidths(1, 5);
    // The load reads both kinds of value, bringing back 64 and 80 from the integer and the text.
    grid->LoadColSizes();
    EXPECT_EQ(Widths(), (std::vector<int>{64, 80, 80, 120}));
}

TEST_F(SettingsPersistenceTest, TheColumnSizeSaveFlagKeepsTheWidthsOverTheGridsLife)
{
    TExtStringGrid* first = NewGrid();
    first->SetColCount(3);
    // With Save set, the widths go to the registry store when the grid is deleted, with no
    // explicit save call.
    first->ColumnSize()->Save = true;
    first->ColumnSize()->Key = "Software\\Vantrel\\Life";
    first->ColumnSize()->Section = "S";
    first->SetColWidths(2, 99);
    delete first;

    auto* second = new TLoadableGrid(&form);
    second->SetColCount(3);
    second->ColumnSize()->Save = true;
    second->ColumnSize()->Key = "Software\\Vantrel\\Life";
    second->ColumnSize()->Section = "S";
    // Loaded is exposed by TLoadableGrid so the test can finish loading itself. That is where the
    // stored width 99 of column 2 is read back.
    second->Loaded();
    EXPECT_EQ(second->ColWidths(2), 99);
}

TEST_F(SettingsPersistenceTest, ColumnPositionsComeBackWithTheHiddenColumnsStillHidden)
{
    const std::string file = dir.File("pos.ini");
    // The same round trip runs against the INI file and the registry store.
    for (TColumnSizeLocation location : {clIniFile, clRegistry}) {
        grid->ColumnSize()->Location = location;
        grid->ColumnSize()->Key = location == clIniFile ? file : "Software\\Vantrel\\Pos";
        grid->ColumnSize()->Section = "P";
        grid->SetColumnOrder();
        // Moving column 3 to the front gives the saved positions 3, 0, 1, 2.
        grid->MoveColumn(3, 0);
        grid->SaveColPositions();

        TExtStringGrid* other = NewGrid();
        other->SetColCount(4);
        for (int c = 0; c < 4; ++c)
            other->SetCells(c, 0, std::to_string(c) + ",0");
        other->ColumnSize()->Assign(*grid->ColumnSize());
        // Column 1 is hidden before loading positions. The load must move it together with its
        // cells and keep it hidden, which the loop checks through the real column holding "1,0".
        other->HideColumn(1);
        other->LoadColPositions();
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(other->IsHiddenColumn(c), other->Cells(c, 0) == "1,0") << "real column " << c << ", " << location;
        other->UnHideColumnsAll();
        std::vector<std::string> shown;
        for (int c = 0; c < 4; ++c)
            shown.push_back(other->Cells(other->RealColIndex(c), 0));
        EXPECT_EQ(shown, (std::vector<std::string>{"3,0", "0,0", "1,0", "2,0"})) << location;
        // The order is reset so the second location starts from the same design order.
        grid->ResetColumnOrder();
    }
    // INI values are written with CRLF line ends, and Pos0 names the design column shown first.
    EXPECT_NE(ReadTestFile(file).find("Pos0=3\r\n"), std::string::npos) << ReadTestFile(file);

    // A store without "Pos0" leaves the order as it was.
    grid->ColumnSize()->Section = "Other";
    grid->SetColumnOrder();
    grid->MoveColumn(1, 2);
    grid->LoadColPositions();
    EXPECT_EQ(HeaderRow(), (std::vector<std::string>{"0,0", "2,0", "1,0", "3,0"}));
}


// Settings files saved by an editor with a UTF-8 byte-order mark, the grid's section first or
// after another program's: every read finds its values, and no read writes the file.
TEST_F(SettingsPersistenceTest, ReadsOfAFileWithAByteOrderMarkFindTheFirstSectionAndWriteNothing)
{
    // The grid's widths and positions in "Grid" and its print settings in "Print" share one file
    // with another program's section. Both section orders are tried, each behind the UTF-8
    // byte-order mark.
    const std::string grids = "[Grid]\r\nCol0=77\r\nPos0=2\r\nPos1=0\r\nPos2=1\r\nPos3=3\r\n"
                              "[Print]\r\nColumnSpacing=33\r\nTitleText=Plant\r\n";
    const std::string others = "[Other]\r\n; another program's\r\nkeep=1\r\n";
    const std::string mark = "\xEF\xBB\xBF";
    const std::string file = dir.File("settings.ini");
    for (const std::string& bytes : {mark + grids + others, mark + others + grids}) {
        SCOPED_TRACE(bytes);
        WriteTestFile(file, bytes);
        TExtStringGrid* other = NewGrid();
        other->SetColCount(4);
        for (int c = 0; c < 4; ++c)
            other->SetCells(c, 0, std::to_string(c) + ",0");
        other->ColumnSize()->Location = clIniFile;
        other->ColumnSize()->Key = file;
        other->ColumnSize()->Section = "Grid";

        other->LoadColSizes();
        EXPECT_EQ(other->ColWidths(0), 77);
        // The file is compared after each kind of load, since any of them could rewrite it.
        EXPECT_EQ(ReadTestFile(file), bytes) << "LoadColSizes";
        other->LoadColPositions();
        std::vector<std::string> shown;
        for (int c = 0; c < 4; ++c)
            shown.push_back(other->Cells(other->RealColIndex(c), 0));
        // Pos0..Pos3 = 2, 0, 1, 3 put design column 2 first.
        EXPECT_EQ(shown, (std::vector<std::string>{"2,0", "0,0", "1,0", "3,0"}));
        EXPECT_EQ(ReadTestFile(file), bytes) << "LoadColPositions";
        other->LoadPrintSettings(file, "Print");
        EXPECT_EQ(other->PrintSettings()->ColumnSpacing, 33);
        EXPECT_EQ(other->PrintSettings()->TitleText, "Plant");
        EXPECT_EQ(ReadTestFile(file), bytes) << "LoadPrintSettings";
        delete other;
    }
    // Saving writes only the grid's values: the mark and the other program's section stay.
    WriteTestFile(file, mark + others + grids);
    grid->ColumnSize()->Location = clIniFile;
    grid->ColumnSize()->Key = file;
    grid->ColumnSize()->Section = "Grid";
    grid->SaveColSizes();
    std::string expected = mark + others + grids;
    // Only Col0 changes in place. Col1..Col3 are added at the end of the Grid section, just before
    // "[Print]", and the Pos keys and the mark stay.
    expected.replace(expected.find("Col0=77"), 7, "Col0=64");
    expected.insert(expected.find("[Print]"), "Col1=80\r\nCol2=80\r\nCol3=120\r\n");
    EXPECT_EQ(ReadTestFile(file), expected);
}

// Each section Python's configparser reads, with its values as it reads them.
std::string ConfigParserReads(const std::string& File)
{
    // configparser lowercases keys, so the expected output names col0 rather than Col0.
    return RunPython("import configparser, sys\n"
                     "c = configparser.ConfigParser()\n"
                     "c.read(sys.argv[1], encoding=\"utf-8\")\n"
                     "for s in c.sections(): print(s, dict(c[s]))\n",
                     File);
}

// Another program's header with a comment after it: its widths load, and the save writes
// them under it, where configparser finds them.
TEST_F(SettingsPersistenceTest, ASectionHeaderWithACommentHoldsTheWidths)
{
    // The check rests on Python's configparser, so without Python the test is skipped rather than
    // failed.
    if (!PythonModuleAvailable("configparser")) GTEST_SKIP() << "python3 is not installed";
    const std::string file = dir.File("widths.ini");
    // The header carries a comment after the closing bracket. The load must still take Col0=10,
    // and the save must put Col1..Col3 into that same section.
    WriteTestFile(file, "[Grid]   ; widths\r\nCol0=10\r\n");
    grid->ColumnSize()->Location = clIniFile;
    grid->ColumnSize()->Key = file;
    grid->ColumnSize()->Section = "Grid";
    grid->LoadColSizes();
    EXPECT_EQ(Widths(), (std::vector<int>{10, 80, 80, 120}));
    grid->SetColWidths(1, 90);
    grid->SaveColSizes();
    EXPECT_EQ(ConfigParserReads(file), "Grid {'col0': '10', 'col1': '90', 'col2': '80', 'col3': '120'}\n");
}

// However many values a save holds, the file is written once: what goes to the disk is the
// new file, once.
TEST_F(SettingsPersistenceTest, EachSaveWritesTheFileOnce)
{
    const std::string file = dir.File("settings.ini");
    std::string others;
    // A hundred sections of over a hundred bytes each make a file large enough that a save writing
    // piece by piece would add up to more bytes than the file holds.
    for (int s = 0; s < 100; ++s)
        others += "[Program" + std::to_string(s) + "]\r\nkeep=" + std::string(100, 'k') + "\r\n";
    WriteTestFile(file, others);
    grid->SetColCount(12);
    grid->ColumnSize()->Location = clIniFile;
    grid->ColumnSize()->Key = file;
    grid->ColumnSize()->Section = "Grid";
    grid->SetColumnOrder();
    grid->MoveColumn(3, 0);
    const std::vector<std::pair<const char*, std::function<void()>>> saves = {
        {"SaveColSizes", [&] { grid->SaveColSizes(); }},
        {"SaveColPositions", [&] { grid->SaveColPositions(); }},
        {"SavePrintSettings", [&] { grid->SavePrintSettings(file, "Print"); }},
    };
    for (const auto& [name, save] : saves) {
        size_t bytes = 0;
        {
            // Every write in this scope goes through the counter. Only positive results are added,
            // so a failed write adds nothing.
            const TFileWriteOverride counting([&](int fd, const void* data, size_t count) -> long {
                const long written = ::write(fd, data, count);
                if (written > 0) bytes += static_cast<size_t>(written);
                return written;
            });
            // The inner block ends the override before ReadTestFile, so only the save's own writes
            // are counted.
            save();
        }
        const std::string written = ReadTestFile(file);
        // The bytes written equal the final file's size only when the file went to disk exactly
        // once.
        EXPECT_EQ(bytes, written.size()) << name;
        // The other programs' sections stay at the front, unchanged.
        EXPECT_EQ(written.substr(0, others.size()), others) << name;
    }
}

// Every real column's cells, in real order, and which of them are hidden.
struct TColumnsSeen {
    std::vector<std::vector<std::string>> Cells;
    std::vector<bool> Hidden;
    // The defaulted comparison compares both vectors, so a wrong cell and a wrong hidden flag each
    // make the test fail.
    bool operator==(const TColumnsSeen&) const = default;
};

TColumnsSeen ColumnsOf(const TExtStringGrid& Grid)
{
    TColumnsSeen seen;
    // Walks the real columns up to TotalColCount, hidden ones included, so a column lost or
    // duplicated by a load shows here.
    for (int c = 0; c < Grid.TotalColCount(); ++c) {
        std::vector<std::string> column;
        for (int r = 0; r < Grid.RowCount(); ++r)
            column.push_back(Grid.Cells(c, r));
        seen.Cells.push_back(column);
        seen.Hidden.push_back(Grid.IsHiddenColumn(c));
    }
    return seen;
}

TEST_F(SettingsPersistenceTest, AColumnStatesTextOfFewerColumnsKeepsTheOthersWithTheirCells)
{
    // Six columns; the last is hidden by the user, the text names the first three.
    grid->SetColCount(6);
    FillCoordinates();
    grid->SetColWidths(4, 44);
    grid->HideColumn(5);
    // The expected cells of a design column are "d,0" to "d,2", so each column can be found after
    // being moved.
    const auto column = [](int Design, bool Hidden) {
        std::vector<std::string> cells;
        for (int r = 0; r < 3; ++r)
            cells.push_back(std::to_string(Design) + "," + std::to_string(r));
        return std::pair{cells, Hidden};
    };
    const struct {
        const char* text;
        std::vector<std::pair<std::vector<std::string>, bool>> columns; // by real column after the load
        std::vector<int> widths;
    } cases[] = {
        {"3#50,60,70#0,1,2#1,1,1",
         {column(0, false), column(1, false), column(2, false), column(3, false), column(4, false), column(5, true)},
         {50, 60, 70, 120, 44}},
        {"3#50,60#2,0,1#1,0,1",
         {column(2, false), column(0, true), column(1, false), column(3, false), column(4, false), column(5, true)},
         {50, 60, 120, 44}},
    };
    for (const auto& c : cases) {
        grid->StringToColumnStates(c.text);
        TColumnsSeen expected;
        for (const auto& [cells, hidden] : c.columns) {
            expected.Cells.push_back(cells);
            expected.Hidden.push_back(hidden);
        }
        EXPECT_EQ(ColumnsOf(*grid), expected) << c.text;
        EXPECT_EQ(Widths(), c.widths) << c.text;
        // An empty text from CheckConsistency means the column bookkeeping agrees with the total
        // column count.
        EXPECT_EQ(grid->ColumnSpace().CheckConsistency(grid->TotalColCount()), "") << c.text;
    }
}

TEST_F(SettingsPersistenceTest, LoadedColumnPositionsKeepTheUsersHiddenColumnsHidden)
{
    const std::string file = dir.File("hidden.ini");
    grid->ColumnSize()->Location = clIniFile;
    grid->ColumnSize()->Key = file;
    grid->ColumnSize()->Section = "P";
    const struct {
        std::vector<int> order;
        std::vector<int> hidden; // design columns the user hid
    } cases[] = {{{3, 0, 1, 2}, {1}}, {{1, 2, 3, 0}, {0, 2}}, {{2, 3, 0, 1}, {3}}, {{0, 1, 2, 3}, {2}}};
    for (const auto& c : cases) {
        // Each case rewrites Pos0..Pos3. UpdateFile flushes them to disk before the load reads
        // them.
        TIniFile ini(file);
        for (size_t i = 0; i < c.order.size(); ++i)
            ini.WriteInteger("P", "Pos" + std::to_string(i), c.order[i]);
        ini.UpdateFile();
        grid->ResetColumnOrder();
        grid->SetColumnOrder();
        // The move comes first, so ColumnPosition must find each design column at its moved place
        // when the user hides it.
        grid->MoveColumn(0, 2); // moved before, and hidden after the move
        for (int design : c.hidden)
            grid->HideColumn(grid->ColumnPosition(design));
        grid->LoadColPositions();
        for (int real = 0; real < 4; ++real) {
            // stoi stops at the comma of "d,0", which leaves the design column number.
            const int design = std::stoi(grid->Cells(real, 0));
            EXPECT_EQ(grid->IsHiddenColumn(real),
                      std::find(c.hidden.begin(), c.hidden.end(), design) != c.hidden.end())
                << "real column " << real << " holds design column " << design;
            EXPECT_EQ(design, c.order[static_cast<size_t>(real)]);
        }
    }
}

} // namespace
