// Times the configurator's heavy operations on the largest inputs it accepts, and the
// grid's operations beside their peers (vantrel_bench --help lists the measures).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AppendFigures.h"
#include "BenchTable.h"
#include "GridFigures.h"
#include "GridMemory.h"
#include "PackageFigures.h"
#include "SettingsFigures.h"
#include "WorkbookFigures.h"
#include "app/window/UCreate_Windows.h"
#include "artefacts/descriptions/UEds.h"
#include "artefacts/image/USaveBincc.h"
#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Client_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "editors/ethernetip/EdsImport.h"
#include "editors/ethernetip/ScanListColumns.h"
#include "editors/frame/RuleFileContent.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/foundation/model/BaseGrid.h"
#include "platform/ui/Forms.h"
#include "platform/rtl/Classes.h"
#include "platform/ui/Input.h"
#include "workspace/UComon.h"
#include "workspace/UProjects.h"

namespace {
// The first run finds the files uncached, as a user meets them: it is counted and shown.
void Time(const std::string& what, int runs, const std::function<void()>& work)
{
    // The table is static, so every call of Time adds its row to the same table, which is made on
    // the first call with this title and this note on how the runs were made.
    static TFigureTable table("The configurator's heavy operations", "one process, each operation's runs one after another");
    // Every run's milliseconds are kept in the order they ran, the first one included.
    TRuns times;
    for (int i = 0; i < runs; ++i)
        times.push_back(MillisecondsOf(work));
    table.Alone(what, 0, times);
}

// Returns the path of the biggest .eds file in the fixtures' eds-eip folder, or an empty string
// when there is none: with files of 10 KB and 40 KB the 40 KB one wins. A folder that cannot be
// opened sets ec and ends the loop at once, so it also yields an empty string and main skips the
// import.
std::string LargestFixture()
{
    // The fixtures the build found, so that a worktree away from them times the same file.
    const std::filesystem::path dir = std::filesystem::path(VANTREL_FIXTURES) / "eds-eip";
    std::string largest;
    // Starting at 0 with a strict comparison means an empty .eds file is never chosen, and of two
    // files of the same size the first found is kept.
    std::uintmax_t size = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".eds" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path().string();
        }
    return largest;
}

// Joins count copies of text, e.g. Repeat("ab", 3) is "ababab"; a count of zero or less gives an
// empty string.
std::string Repeat(const std::string& text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Comma-separated decimal values that wrap at 256: ByteList(3) is "0,1,2", and the value at index
// 256 is 0 again.
std::string ByteList(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        // The comma goes before every value but the first, so the list never ends in a comma.
        if (i > 0) list += ',';
        list += std::to_string(i % 256);
    }
    return list;
}

void WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the text byte for byte, with no newline translation, and replaces
    // whatever the file held before.
    std::ofstream(path, std::ios::binary) << text;
}

// A rule file whose every table holds Row as many times as its window holds rows: a file
// with more counts as damaged, and its image would be built from what the window keeps.
std::string FullRuleFile(const TRuleFileShape& Shape, const std::string& Row)
{
    // Wraps Content in a pair of tags: element("a", "x") gives "<a>x</a>".
    const auto element = [](const std::string& Name, const std::string& Content) {
        return '<' + Name + '>' + Content + "</" + Name + '>';
    };
    std::string tables;
    for (const TRuleFileTable& table : Shape.Tables)
        tables += table.Section ? element(table.Section, Repeat(Row, table.Rows)) : Repeat(Row, table.Rows);
    return element(Shape.Root, tables);
}

// The largest project the image's tables allow: every rule table full and every target
// with full electronic keys and data segments.
void WriteLargestImageProject()
{
    // Adjacent raw literals join into one literal, so the leading space of the second piece is
    // what keeps the attributes apart.
    WriteFile(File_SDO_Server_CANopen,
              FullRuleFile(SDO_Server_File_Shape(), R"(<row Index="0x2000" SubIndex="1" NByte="4" Address_B1="7")"
                                                    R"( Address_B2="8" Address_B3="9" Address_B4="10"/>)"));
    WriteFile(File_SDO_Client_CANopen,
              FullRuleFile(SDO_Client_File_Shape(), R"(<row Device_ID="2" Index="0x2000" SubIndex="1" NByte="1")"
                                                    R"( Poll_Time="5" Address_B1="7" On_Change="Y"/>)"));
    WriteFile(File_PDO_CANopen, FullRuleFile(PDO_File_Shape(), R"(<row COB-ID="0x201" Dimension="1" Address_B1="7")"
                                                               R"( TimeOut="0" Send_Time="0" On_Change="N"/>)"));
    // Each scan-list target carries an electronic key of 97 values and a data segment of 510, both
    // made by ByteList and both enabled.
    const std::string target = R"(<row Enable="Y" IP_Address="10.0.0.1" Num_Input="1" EnableElectronicKey="Y")"
                               R"( EnableDataSegment="Y" ElectronicKey=")" +
                               ByteList(97) + R"(" DataSegment=")" + ByteList(510) + "\"/>";
    // This file has no sections: the targets sit directly under one root element.
    WriteFile(File_EtherNetIP_Master_Rules,
              "<EtherNetIP_Master_Access>" + Repeat(target, Scan_List_Targets) + "</EtherNetIP_Master_Access>");
}
// A full repaint and a one-row scroll of a full-screen grid: a scroll shifts the painted
// cells and paints the new row only, so it must cost a small part of a full repaint.
void TimeGridPainting()
{
    TForm form(nullptr);
    form.AfterConstruction();
    form.SetClientSize(1600, 1000);
    auto* grid = new TBaseGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 1600, 1000);
    grid->SetColCount(30);
    // The grid has 5000 rows, but only the first 200 get text below; the rest are empty.
    grid->SetRowCount(5000);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 30; ++c)
            grid->SetCells(c, r, "Cell " + std::to_string(c) + "." + std::to_string(r));
    form.Show();
    // Handling the messages the showing queued first keeps that work out of the first timed
    // repaint.
    Application->ProcessMessages();
    Time("grid 1600 x 1000: full repaint", 20, [&] { grid->Repaint(); });
    // step turns back at the ends: the top row climbs one at a time up to 150, then falls back to
    // the first non-fixed row, then climbs again, so every run moves exactly one row.
    int step = 1;
    Time("grid 1600 x 1000: scroll by one row", 100, [&] {
        if (grid->TopRow() >= 150) step = -1;
        if (grid->TopRow() <= grid->FixedRows()) step = 1;
        grid->SetTopRow(grid->TopRow() + step);
        // Update paints what the scroll invalidated now, inside the timed run rather than after
        // it.
        grid->Update();
    });
    // A key that moves the current cell below the last row shown scrolls by one row.
    grid->SetRow(grid->TopRow() + grid->VisibleRowCount() - 1);
    Time("grid 1600 x 1000: down key that scrolls", 100, [&] {
        // Once the current cell reaches the last row it jumps back to the first non-fixed row, so
        // every later key still has a row to move down to.
        if (grid->Row() >= grid->RowCount() - 1) grid->SetRow(grid->FixedRows());
        PressKey(VK_DOWN, {}, grid);
        grid->Update();
    });
}

// The rule editor with the most rows, opened on a file that fills both its tables.
void TimeRuleEditorOpening()
{
    const TRuleFileShape shape = SDO_Server_File_Shape();
    WriteFile(File_SDO_Server_CANopen,
              FullRuleFile(shape, R"(<row Index="0x2000" SubIndex="1" NByte="4" Address_B1="7" Address_B2="8")"
                                  R"( Address_B3="9" Address_B4="10" Mnemonic="Speed of the second axis"/>)"));
    TComponent owner(nullptr);
    // The window is built once and owned by owner. Each run below only shows it, handles the
    // queued messages and hides it again, ready for the next show.
    auto* window = new TFSet_SDO_Server_Access(&owner);
    window->AfterConstruction();
    // The label reads the row counts of Tables[0] and Tables[1], so the shape must have at least
    // two tables.
    Time("open the SDO server editor (" + std::to_string(shape.Tables[0].Rows) + " + " +
             std::to_string(shape.Tables[1].Rows) + " rows)",
         10, [&] {
        window->Show();
        Application->ProcessMessages();
        window->Hide();
    });
}

// A full repaint of a window that shows 60 rows of 20 columns whose cells all hold markup:
// every visible cell passes the markup renderer.
void TimeMarkupGridPainting()
{
    // The grid is sized from these cell sizes: 20 × 64 + 4 by 60 × 22 + 4, that is 1284 × 1324
    // pixels for 60 rows of 20 columns.
    constexpr int cols = 20, rows = 60, colWidth = 64, rowHeight = 22;
    TForm form(nullptr);
    form.SetClientSize(cols * colWidth + 8, rows * rowHeight + 8);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, cols * colWidth + 4, rows * rowHeight + 4);
    grid->SetColCount(cols);
    // Only the first 60 of the 1000 rows get markup; those are the rows the window shows.
    grid->SetRowCount(1000);
    grid->SetDefaultColWidth(colWidth);
    grid->SetDefaultRowHeight(rowHeight);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid->SetCells(c, r,
                           "<b>" + std::to_string(r) + "</b>.<font color=\"clRed\">" + std::to_string(c) +
                               "</font>");
    form.Show();
    TBitmap canvas;
    canvas.SetSize(grid->Width(), grid->Height());
    // The grid paints into an offscreen bitmap of its own size, and only that painting is timed.
    Time("paint a 60 x 20 window of markup cells", 20, [&] { grid->PaintTo(canvas.Canvas(), 0, 0); });
}

// Typing in a cell's text editor costs what the editor and its cell cost, whatever the
// number of rows: the two row counts must print about the same time.
void TimeTypingInACell()
{
    // Each row count gets its own form, which is destroyed at the end of its pass, so the two
    // passes share nothing but the static figure table.
    for (const int rows : {500, 50000}) {
        TForm form(nullptr);
        form.AfterConstruction();
        form.SetClientSize(800, 600);
        auto* grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 800, 600);
        grid->SetColCount(10);
        grid->SetRowCount(rows);
        // goEditing is what lets the F2 below open the cell's text editor.
        grid->SetOptions(grid->Options() + goEditing);
        form.Show();
        grid->SetFocus();
        // The current cell is column 1 of the middle row, 250 or 25,000, so both counts type far
        // from either end of the grid.
        grid->MoveCurrentCell(1, rows / 2);
        grid->Lookup = true;
        grid->LookupItems()->Add("Alpha");
        grid->LookupItems()->Add("Beta");
        // The editor opens once here and stays open across all 200 runs, which measure only the
        // keys typed into it.
        SendKey(VK_F2);
        // "B" completes to "Beta"; two Backspaces take the completion and the letter away.
        Time("cell editor: 3 keys with lookup, " + std::to_string(rows) + " rows", 200, [&] {
            SendText("B");
            SendKey(VK_BACK);
            SendKey(VK_BACK);
        });
        // Escape closes the editor, so that the lookup and sizing settings below are changed with
        // no editor open.
        SendKey(VK_ESCAPE);
        // Each run is one key: a letter, then the Backspace that takes it away again, while
        // the column and the wrapping row follow the typed text.
        grid->Lookup = false;
        grid->SetWordWrap(true);
        grid->SizeWhileTyping()->Width = true;
        grid->SizeWhileTyping()->Height = true;
        SendKey(VK_F2);
        // typed alternates, so runs type "w" and Backspace by turns; 400 runs make 200 of each and
        // leave the cell as it began.
        bool typed = false;
        Time("cell editor: 1 key, sizing to it, " + std::to_string(rows) + " rows", 400, [&] {
            if (typed)
                SendKey(VK_BACK);
            else
                SendText("w");
            typed = !typed;
        });
        SendKey(VK_ESCAPE);
    }
}
// The grid's measures, each run alone in a process by --exchange, so that each finds the
// memory of none before it.
struct TGridMeasure {
    // Compared exactly with the first command-line argument.
    const char* Option;
    // Receives the row sizes from SizesFor and this program's path, which the measures use to
    // start processes of their own.
    void (*Run)(const std::vector<int>& Sizes, const std::string& Self);
    const char* What;
};

// This order is both the order --exchange runs the measures in and the order the usage text lists
// them. Lambdas without captures convert to the plain function pointer Run expects; --memory and
// --widths use Sizes.back(), so Sizes must not be empty.
const TGridMeasure kGridMeasures[] = {
    {"--group", TimeGrouping, "Group and UnGroup, one group per 4 rows, beside the same work on plain vectors"},
    {"--undo", TimeUndoOfPaste,
     "undo and redo of a 100,000-cell paste on a shown grid, beside the paste and the same undo not shown"},
    {"--filter", TimeFilter, "numeric and wildcard filter beside QSortFilterProxyModel over QStandardItemModel"},
    {"--sort", TimeGridSort, "numeric and text sort beside std::stable_sort of (key, row) pairs doing the same work"},
    {"--paste", TimePasteBesideSplit, "a 100,000-cell paste beside splitting the same text into rows of QString"},
    {"--sparse-sort", TimeSparseSort,
     "sort of numeric columns with empty and text cells, numbers from 1 on or of both signs, beside std::stable_sort"},
    {"--insert-paste", TimeInsertingPaste, "10,000 lines pasted as new rows beside the same lines written over rows, and its undo"},
    {"--row-move", TimeRowMove,
     "a tenth of the rows moved into another grid, and each undo, beside an inserting paste plus a removal"},
    {"--row-drag", TimeRowDrag,
     "a tenth of the rows dragged over rows of their own grid, and its undo, beside a paste over them plus a removal"},
    {"--grow-paste", TimeGrowingPaste, "Ctrl+V growing a filtered grid beside the same lines written on plain vectors"},
    {"--unit-sort", TimeUnitSort,
     "sort of a numeric column with decimal commas and counts with their unit, beside std::stable_sort"},
    {"--csv", TimeCsv, "CSV load into a new grid and CSV save beside python's csv"},
    {"--textfile", TimeGridTextFile, "the grid text file's load and save beside the grid's CSV of the same cells"},
    {"--fixed", TimeFixedWidth, "fixed-width save beside python writing the same lines"},
    {"--append", [](const std::vector<int>&, const std::string& Self) { TimeCsvAppend(Self); },
     "CSV append of 10,000 rows to a 1 MB and a 100 MB file, and to a 100 MB UTF-8 one, beside python csv"},
    {"--memory", [](const std::vector<int>& Sizes, const std::string& Self) { TableMemoryPerCell(Sizes.back(), Self); },
     "memory per cell of a CSV in a new grid at 10,000, 100,000 and N rows, beside rows of QString"},
    {"--workbook", [](const std::vector<int>&, const std::string& Self) { TimeWorkbooks(Self); },
     "workbook load and save at 100,000 and 1,000,000 cells (grid's, openpyxl's, LibreOffice's) beside openpyxl"},
    {"--sheet-round-trip", [](const std::vector<int>&, const std::string& Self) { TimeSheetRoundTrip(Self); },
     "an openpyxl workbook read, one cell changed, saved into its sheet, 100,000 and 1,000,000 cells, beside openpyxl"},
    {"--widths", [](const std::vector<int>& Sizes, const std::string& Self) { TableMemoryOverWidths(Sizes.back(), Self); },
     "resident memory over CSV loads of 12 widths, N / 2 rows, freed in turn, beside rows of QString"},
    {"--settings", [](const std::vector<int>&, const std::string& Self) { TimeSettingsSave(Self); },
     "SavePrintSettings into a 1 MB and a 100 MB settings file beside python3 replacing the file once"},
};

// A linear search by exact match; null for any other option, which is how main tells a grid
// measure from anything else.
const TGridMeasure* FindMeasure(const std::string& Option)
{
    for (const TGridMeasure& measure : kGridMeasures)
        if (Option == measure.Option) return &measure;
    return nullptr;
}

void PrintUsage()
{
    std::printf("usage: vantrel_bench [eds-file]              the configurator's heavy operations\n"
                "       vantrel_bench --exchange [--rows N]   every grid measure below, each in a process of its own\n");
    for (const TGridMeasure& measure : kGridMeasures)
        std::printf("       vantrel_bench %-10s [--rows N]   %s\n", measure.Option, measure.What);
    std::printf("       vantrel_bench --packages              hostile documents and workbooks read, each in a bounded process\n"
                "       vantrel_bench --help                  this text\n"
                "Without an EDS file the largest EtherNet/IP fixture is imported. The grid measures work on tables of\n"
                "10 columns at 10,000, 100,000 and 1,000,000 rows, or at N rows alone (the memory measures at 10,000,\n"
                "100,000 and N, N = 1,000,000 unless asked; the widths at N / 2 rows). Every figure prints its first run\n"
                "and the median of all runs, the first counted, beside its peer made alike: where the grid's figure\n"
                "is made in fresh processes, so is its peer's; where the grid's runs follow one another in one\n"
                "process, its peer's do too, in a process of its own, as many. The ratio divides the figure by its\n"
                "peer, first run by first run and median by median; the growth per 10x divides a median by the same\n"
                "figure's median at the size before, taken to tenfold sizes. The bench pins nothing: to compare runs,\n"
                "pin it yourself, e.g. taskset -c 2,3 vantrel_bench --exchange.\n");
}

// The program's own file, for the measures that run in processes of their own.
std::string SelfPath(const char* Argv0)
{
    std::error_code ec;
    // /proc/self/exe names the running binary even when it was started through a relative path; if
    // the link cannot be read, argv[0] is used as given.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(Argv0) : self.string();
}

int RunGridMeasures(const std::vector<std::string>& Args, const std::string& Self)
{
    // Args[0] is the measure's option. The only forms accepted are the option alone or the option
    // followed by --rows N.
    const bool rowsAsked = Args.size() == 3 && Args[1] == "--rows";
    const int rows = rowsAsked ? std::atoi(Args[2].c_str()) : 0;
    // N below 1000 is refused, and so is a non-number, since atoi gives 0 for it: "--sort --rows
    // 500" prints the usage and exits with 2.
    if ((Args.size() != 1 && !rowsAsked) || (rowsAsked && rows < 1000)) {
        PrintUsage();
        return 2;
    }
    // A single measure runs here, in this process; without --rows it is given the sizes for 0
    // rows.
    if (const TGridMeasure* measure = FindMeasure(Args[0])) {
        measure->Run(SizesFor(rows), Self);
        return 0;
    }
    // Otherwise the option was --exchange: every measure is started again as a process of its own,
    // passing on the same --rows.
    const std::string rowsOption = rowsAsked ? " --rows " + std::to_string(rows) : "";
    int result = 0;
    // What each measure takes, so that the whole set can be kept to a reasonable time.
    for (const TGridMeasure& measure : kGridMeasures) {
        const double took = MillisecondsOf([&] {
            // A failing child sets the exit status to 1, but the remaining measures still run.
            if (std::system((Self + " " + measure.Option + rowsOption).c_str()) != 0) result = 1;
        });
        // The time is cut to whole seconds: 65,900 ms prints as "65 s".
        PrintNote(std::string(measure.Option) + " took " + std::to_string(static_cast<int>(took / 1000)) + " s");
    }
    return result;
}
}  // namespace

int main(int argc, char** argv)
{
    // Windows are created off screen unless a display is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program's own name is left out, so args[0] is the option.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string option = args.empty() ? "" : args[0];
    if (option == "--help" || option == "-h") {
        PrintUsage();
        return 0;
    }
    const bool gridMeasure = option == "--exchange" || FindMeasure(option);
    // Each mode that runs in a process of its own needs an exact argument count, except
    // --resident-of, which passes on whatever follows it. With a wrong count the option is
    // rejected below.
    const bool csvLoad = option == "--csv-load" && args.size() == 2;
    const bool workbookLoad = option == "--workbook-load" && args.size() == 2;
    const bool textLoad = option == "--text-load" && args.size() == 2;
    const bool saveOnce = option == "--save-once" && args.size() == 4;
    const bool appendOnce = option == "--append-once" && args.size() == 4;
    const bool sheetRoundTrip = option == "--sheet-round-trip-once" && args.size() == 3;
    const bool settingsSave = option == "--settings-save" && args.size() == 2;
    const bool side = option == "--side" && args.size() == 4;
    const bool packages = option == "--packages" && args.size() == 1;
    const bool packageRead = option == "--package-read" && args.size() == 3;
    const bool residentOf = option == "--resident-of";
    const bool ownProcess =
        csvLoad || workbookLoad || textLoad || saveOnce || appendOnce || sheetRoundTrip || settingsSave || side ||
        packages || packageRead || residentOf;
    // Any option starting with -- that is neither a grid measure nor a process mode is refused,
    // and so is more than one argument outside those modes; a single plain argument is taken as
    // the EDS file.
    if ((option.rfind("--", 0) == 0 && !gridMeasure && !ownProcess) || (!gridMeasure && !ownProcess && args.size() > 1)) {
        PrintUsage();
        return 2;
    }
    // Initialize runs before every mode, the one-shot child processes included.
    Application->Initialize();
    if (csvLoad) {
        LoadCsvOnce(args[1]);
        return 0;
    }
    if (workbookLoad) {
        LoadWorkbookOnce(args[1]);
        return 0;
    }
    if (textLoad) {
        LoadGridTextOnce(args[1]);
        return 0;
    }
    // SaveOnce's success becomes exit status 0, its failure 2.
    if (saveOnce) return SaveOnce(args[1], std::atoi(args[2].c_str()), args[3]) ? 0 : 2;
    if (appendOnce) {
        AppendCsvOnce(args[1], std::stoull(args[2]), args[3]);
        return 0;
    }
    if (sheetRoundTrip) {
        RoundTripSheetOnce(args[1], args[2]);
        return 0;
    }
    if (settingsSave) return SavePrintSettingsOnce(args[1]) ? 0 : 2;
    if (side) return PrintSideRuns(args[1], args[2], std::atoi(args[3].c_str()));
    if (packages) {
        TimeHostilePackages(SelfPath(argv[0]));
        return 0;
    }
    if (packageRead) {
        ReadPackageOnce(args[1], args[2]);
        return 0;
    }
    if (residentOf) return PrintResidentOf(std::vector<std::string>(args.begin() + 1, args.end()));
    if (gridMeasure) return RunGridMeasures(args, SelfPath(argv[0]));
    // An explicit file is checked below; the fixture path is not, and an empty one just skips the
    // import.
    const std::string eds = argc > 1 ? argv[1] : LargestFixture();
    std::error_code missing;
    if (argc > 1 && !std::filesystem::is_regular_file(eds, missing)) {
        std::fprintf(stderr, "vantrel_bench: no such file: %s\n", eds.c_str());
        PrintUsage();
        return 2;
    }
    if (!eds.empty()) {
        // %ju matches the std::uintmax_t that file_size returns.
        std::printf("EDS file: %s (%ju bytes)\n", eds.c_str(), std::filesystem::file_size(eds));
        Time("import: connections and one target configuration", 20, [&] {
            // Each of the 20 runs builds a new import from the file, so nothing carries over from
            // one run to the next.
            const TEdsImport import(eds);
            // The user imports one connection: the first one that names a configuration.
            for (const TConnData& conn : import.Connections().List_Conn) {
                // Connections without a target configuration format are skipped, and the loop
                // stops after the first one that has one.
                if (conn.TargetConfFormat.empty()) continue;
                import.TargetConfigOf(conn);
                break;
            }
        });
    }

    const std::filesystem::path project = std::filesystem::temp_directory_path() / "vantrel-bench";
    std::filesystem::create_directories(project / "bin");
    // Project_Dir is set before Set_Files and before the files that WriteLargestImageProject
    // writes.
    Project_Dir = project.string();
    Set_Files();
    WriteLargestImageProject();
    // Each run times compiling the bank and saving it together.
    Time("build and write bank.bin (largest project)", 20, [] {
        Compile_Bank();
        Save_Bank();
    });
    // The largest PDO table the editor allows: 30 receive and 30 transmit PDOs of 8 bytes.
    std::filesystem::copy_file(std::filesystem::path(VANTREL_SOURCE_DIR) /
                                   "tests/artefacts/descriptions/eds/max_pdo/PDO_CANopen.xml",
                               File_PDO_CANopen, std::filesystem::copy_options::overwrite_existing);
    // This run uses the PDO file copied just above, which replaces the one
    // WriteLargestImageProject wrote.
    Time("write the CANopen EDS (30 + 30 PDOs)", 20, [&] { Create_EDS_File(Project_Dir + "/out.eds"); });

    const std::filesystem::path exeDir = project / "exe";
    std::filesystem::create_directories(exeDir);
    TComponent owner(nullptr);
    // Each run creates every window under owner and frees them all again, so no run starts with
    // windows left over from the one before.
    Time("start-up: create every window", 5, [&] {
        Create_Windows(&owner, exeDir.string());
        Free_Windows();
    });
    // The rule editor writes its file into the temporary project, so it has to run before the
    // project is removed on the next line.
    TimeRuleEditorOpening();
    std::filesystem::remove_all(project);

    // Painting a grid costs what its visible cells cost: the two row counts must print the
    // same time.
    TForm gridForm(nullptr);
    gridForm.SetClientSize(800, 600);
    // Both grids share one form; each is deleted at the end of its pass, so the second pass paints
    // only its own grid.
    for (const int rows : {1000, 100000}) {
        auto* grid = new TExtStringGrid(&gridForm);
        grid->SetParent(&gridForm);
        grid->SetBounds(0, 0, 800, 600);
        grid->SetColCount(20);
        grid->SetRowCount(rows);
        // The fill runs once only, since a second run would overwrite cells that already hold the
        // same text.
        Time("fill a grid of " + std::to_string(rows) + " x 20", 1, [&] {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < 20; ++c) grid->SetCells(c, r, std::to_string(r * 20 + c));
        });
        gridForm.Show();
        TBitmap canvas;
        canvas.SetSize(800, 600);
        Time("paint the visible cells of " + std::to_string(rows) + " rows", 20,
             [&] { grid->PaintTo(canvas.Canvas(), 0, 0); });
        delete grid;
    }
    TimeGridPainting();
    TimeMarkupGridPainting();
    TimeTypingInACell();
    // The exchange measures are not run from here: this line only tells the user how to get them.
    std::printf("The grid's sort, filter, grouping, undo, paste and file figures: vantrel_bench --exchange\n");
    return 0;
}
