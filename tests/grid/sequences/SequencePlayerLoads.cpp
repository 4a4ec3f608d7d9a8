#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SequencePlayer.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// The contents replaced or added to by the program: loads of a file, into a grouped grid or
// into one whose lines are out of view, Clear() and ClearAll(), and the CSV's rows inserted.

namespace seqdriver {

using seqmodel::TGridModel;
using seqmodel::TRow;
using seqmodel::TRowOut;

namespace {

// The table every loaded file holds, fixed cells with it: texts no other action writes.
constexpr int kFileCols = 6, kFileRows = 12;
std::string FileText(int Col, int Row) { return "L" + std::to_string(Col) + "r" + std::to_string(Row); }

enum class TFileKind { Csv, GridText, Workbook };

// The files, written once by the test: a CSV and the grid's text format by hand, the workbook
// by openpyxl; without openpyxl there is no workbook, and a CSV is loaded instead.
class TLoadedFiles {
public:
    TLoadedFiles()
    {
        std::string csv, text = std::to_string(kFileCols) + "," + std::to_string(kFileRows) + "\r\n";
        for (int r = 0; r < kFileRows; ++r)
            for (int c = 0; c < kFileCols; ++c) {
                csv += (c > 0 ? "," : "") + FileText(c, r) + (c == kFileCols - 1 ? "\r\n" : "");
                text += std::to_string(c) + "," + std::to_string(r) + "," + FileText(c, r) + "\r\n";
            }
        WriteTestFile(Path(TFileKind::Csv), csv);
        WriteTestFile(Path(TFileKind::GridText), text);
        if (PythonModuleAvailable("openpyxl"))
            FWorkbook = RunPython("import sys, openpyxl\n"
                                  "book = openpyxl.Workbook()\n"
                                  "for r in range(" + std::to_string(kFileRows) + "):\n"
                                  "    book.active.append([\"L%dr%d\" % (c, r) for c in range(" +
                                      std::to_string(kFileCols) + ")])\n"
                                  "book.save(sys.argv[1])\n",
                                  Path(TFileKind::Workbook))
                            .empty();
    }
    std::string Path(TFileKind Kind) const
    {
        static const char* const names[] = {"table.csv", "table.txt", "table.xlsx"};
        return FFolder.File(names[static_cast<int>(Kind)]);
    }
    bool HasWorkbook() const { return FWorkbook; }
    // The workbook under a name of its own, as a colleague's newer copy: read again from
    // the file it read, the grid gives each of the sheet's columns back to the column that
    // took it, wherever the user moved that since (the workbook line places tests show it),
    // which this model leaves out: from another file the sheet fills the shown columns in
    // order. The caller removes the copy once read.
    std::string WorkbookCopy() const
    {
        const std::string copy = FFolder.File("table-" + std::to_string(++FCopies) + ".xlsx");
        std::filesystem::copy_file(Path(TFileKind::Workbook), copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

private:
    TempDir FFolder;
    bool FWorkbook = false;
    mutable int FCopies = 0;
};

const TLoadedFiles& LoadedFiles()
{
    static const TLoadedFiles files;
    return files;
}

bool HoldsLock(const TRow& Row) { return std::find(Row.Locked.begin(), Row.Locked.end(), true) != Row.Locked.end(); }

// The stored columns after the file's fields landed in the shown ones, from the first on: the
// hidden columns stay where they are, and the grid grows shown columns at its end for fields
// it has no column for.
std::vector<bool> HiddenColsAfterLoad(const TGridModel& Old)
{
    std::vector<bool> hidden = Old.HiddenCols;
    hidden.resize(hidden.size() + static_cast<size_t>(std::max(kFileCols - Old.ShownColCount(), 0)), false);
    return hidden;
}

} // namespace

// Played where no merged block stands, the file's fields find a shown column each (the grouped
// column among them when it comes back shown), and no lock stands unless Clear() comes first:
// a load leaves a lock where it stood.
bool TPlayer::Loads(const TStep& Step) const
{
    const int comesBack = FModel.GroupedCol >= 0 && !FModel.GroupedColHidden ? 1 : 0;
    return FModel.Blocks.empty() && FModel.ShownColCount() + comesBack <= kFileCols &&
           (Step.D % 2 == 1 || std::none_of(FModel.Rows.begin(), FModel.Rows.end(), HoldsLock));
}

// A load replaces the contents: the grid holds the file's table, every row of it in view, and
// nothing else. The rows that were out of view went with the contents, and the nodes with
// them; no merged block or lock is left, and the history is empty. The file's fields land in
// the shown columns; a hidden column, which the file does not carry, is empty in every loaded
// normal row, and keeps its captions in the fixed rows and the footers, wherever the footers
// stand now, but where Clear() emptied them. The filter's settings and which columns are
// hidden stay the program's. With the default save settings a file holds the whole grid,
// footers among its lines: every kind gives the grid the file's size.
void TPlayer::LoadFile(const TStep& Step)
{
    const bool clears = Step.D % 2 == 1;
    TFileKind kind = static_cast<TFileKind>(Step.C % 3);
    if (kind == TFileKind::Workbook && !LoadedFiles().HasWorkbook()) kind = TFileKind::Csv;
    if (clears) FGrid->Clear();
    const std::string path = LoadedFiles().Path(kind);
    switch (kind) {
    case TFileKind::Csv: FGrid->LoadFromCSV(path, 0); break;
    case TFileKind::GridText: FGrid->LoadFromFile(path); break;
    case TFileKind::Workbook: {
        const std::string copy = LoadedFiles().WorkbookCopy();
        FGrid->LoadFromXLS(copy);
        std::filesystem::remove(copy);
        break;
    }
    }
    GroupsEndWithContents();
    // The floating footer's calculation is the program's and stays, but for a Clear() before
    // the load, which takes it. A file whose last line holds a text of its own where the
    // footer sums a column the file carries is no footer the grid wrote: its lines are all
    // records, and the footers come below them with the captions they had.
    const int summed = clears ? -1 : FModel.SummedCol;
    const bool footersBelow = summed >= 0 && FModel.Footers > 0 && !FModel.HiddenCols[static_cast<size_t>(summed)];
    const int records = footersBelow ? kFileRows : kFileRows - FModel.Footers;
    const std::vector<bool> hidden = HiddenColsAfterLoad(FModel);
    TGridModel loaded(static_cast<int>(hidden.size()), records + FModel.Footers, FModel.FixedCols, FModel.FixedRows,
                      FModel.Footers);
    loaded.HiddenCols = hidden;
    loaded.FilterActive = FModel.FilterActive;
    loaded.FilterLevels = FModel.FilterLevels;
    loaded.FilterCol = FModel.FilterCol;
    loaded.SummedCol = summed;
    // The display row whose captions a loaded row keeps: a fixed row its own, a footer the
    // footer's that stood at its place from the end; -1 for none.
    const auto captionsOf = [&](int Row) {
        if (clears) return -1;
        if (Row < FModel.FixedRows) return Row;
        const int fromEnd = loaded.TotalRows() - Row;
        return fromEnd <= FModel.Footers ? FModel.ShownRowCount() - fromEnd : -1;
    };
    for (int r = 0; r < loaded.TotalRows(); ++r)
        for (int c = 0, field = 0; c < loaded.TotalCols(); ++c)
            if (r >= kFileRows)
                loaded.Text(c, r) = c < FModel.TotalCols() ? FModel.Text(c, FModel.RealRow(captionsOf(r))) : "";
            else if (!hidden[static_cast<size_t>(c)])
                loaded.Text(c, r) = FileText(field++, r);
            else if (captionsOf(r) >= 0 && c < FModel.TotalCols())
                loaded.Text(c, r) = FModel.Text(c, FModel.RealRow(captionsOf(r)));
            else
                loaded.Text(c, r).clear();
    FModel = std::move(loaded);
}

// The rows grouped on a column, then the file loaded (LoadFile), then the rows grouped and
// ungrouped again. Group's sort leaves no order to the model's reading while rows are out of
// view: the action plays on grids whose lines are all in view.
void TPlayer::LoadGrouped(const TStep& Step)
{
    int displCol = 0;
    if (!PickShownCol(Step.A, displCol) || FModel.ShownColCount() != FModel.TotalCols() ||
        FModel.ShownRowCount() != FModel.TotalRows())
        return;
    if (!Loads(Step)) return;
    const int grouped = FModel.RealCol(displCol);
    FGrid->Group(grouped);
    LoadFile(Step);
    GroupAndUnGroup({TAction::GroupAndUnGroup, Step.B, 0, 0, 0});
}

// Clear() empties every cell of the rows in view, the fixed ones too, in every column, with
// its lock; the nodes in view go, their rows in view again, and the history with the contents
// it kept. The rows out of view keep what they hold, a node's row its node with its rows
// under it; ClearAll() empties their cells as well. A merged block would lose its place by a
// rule of its own: the action waits for none to stand.
bool TPlayer::ClearContents(const TStep& Step)
{
    if (!FModel.Blocks.empty()) return false;
    const bool all = Step.A % 2 == 1;
    if (all)
        FGrid->ClearAll();
    else
        FGrid->Clear();
    GroupsEndWithContents();
    FModel.ForgetHistory();
    // The clear takes the cells' properties with their texts, the footer cell's calculation
    // among them: nothing sums into the footer until a column is summed again.
    FModel.SummedCol = -1;
    for (int r = 0; r < FModel.TotalRows(); ++r)
        if (FModel.Rows[static_cast<size_t>(r)].Out == TRowOut::Shown) FModel.RemoveNode(r);
    for (TRow& row : FModel.Rows) {
        if (!all && row.Out != TRowOut::Shown) continue;
        for (std::string& text : row.Cells) text.clear();
        row.Locked.assign(row.Locked.size(), false);
    }
    return true;
}

// The file's first lines, one to three of them, come in as new rows in view below the last
// normal row, above the footers, their fields in the shown columns from the first on: the
// fixed column takes the file's first field. Neither the rows nor their texts are the user's:
// the history keeps its steps, each with its own rows.
void TPlayer::InsertCsv(const TStep& Step)
{
    const int lines = 1 + static_cast<int>(Step.A % 3);
    if (FModel.TotalRows() + lines > 20 || FModel.ShownColCount() > kFileCols) return;
    FGrid->InsertFromCSV(LoadedFiles().Path(TFileKind::Csv), lines);
    for (int c = FModel.ShownColCount(); c < kFileCols; ++c) FModel.InsertCol(FModel.TotalCols());
    const int anchor = FModel.Footers > 0 ? FModel.RealRow(FModel.ShownRowCount() - FModel.Footers) : FModel.TotalRows();
    const std::vector<int> rows = FModel.InsertRowsBefore(lines, anchor);
    for (int r = 0; r < lines; ++r)
        for (int field = 0; field < kFileCols; ++field)
            FModel.Text(FModel.RealCol(field), rows[static_cast<size_t>(r)]) = FileText(field, r);
}

} // namespace seqdriver
