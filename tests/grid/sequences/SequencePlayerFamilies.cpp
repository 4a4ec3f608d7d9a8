#include <algorithm>
#include <string>
#include <vector>

#include "SequencePlayer.h"
#include "grid/dropdown/celleditors/DropDownCellEditors.h"
#include "grid/dropdown/celleditors/GridDropDownEditors.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Loads into a grouped grid, grouping with a history, the list pickers left by Escape and the
// current cell chosen by a click.

namespace seqdriver {

using seqmodel::TGridModel;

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

private:
    TempDir FFolder;
    bool FWorkbook = false;
};

const TLoadedFiles& LoadedFiles()
{
    static const TLoadedFiles files;
    return files;
}

// The pickers' lists, as an application fills them.
void FillPickers(TExtStringGrid& Grid)
{
    TDropDownCellEditors& editors = DropDownCellEditors(Grid);
    editors.GridPicker()->Columns()->Add();
    editors.ExtGridPicker()->Columns()->Add();
    for (const char* text : {"Apple", "Banana"}) {
        editors.GridPicker()->Items()->Add()->Text().Add(text);
        editors.ExtGridPicker()->Items()->Add()->Text().Add(text);
    }
}

} // namespace

// The rows grouped on a column, the grid emptied by Clear() or not, then the file loaded: a
// load replaces the contents. The grid holds the file's table: no group, node, merged block or
// lock of Clear() is left, and the history is empty. With the default save settings a file
// holds the whole grid, footers among its lines: every kind gives the grid the file's size.
// Then the rows are grouped and ungrouped again.
// A load sets the counts of the shown lines only: hidden, filtered and contracted lines stay
// out with their cells, and a lock a load leaves without Clear() stays on the row where
// Group's sort put it. The model follows neither, so the action plays on grids whose lines
// are all in view, and on locked cells only after Clear().
void TPlayer::LoadGrouped(const TStep& Step)
{
    int displCol = 0;
    const bool clears = Step.D % 2 == 1;
    const auto locked = [](const seqmodel::TRow& Row) {
        return std::find(Row.Locked.begin(), Row.Locked.end(), true) != Row.Locked.end();
    };
    if (!PickShownCol(Step.A, displCol) || !FModel.Blocks.empty() || FModel.TotalCols() > kFileCols + 1 ||
        FModel.ShownColCount() != FModel.TotalCols() || FModel.ShownRowCount() != FModel.TotalRows() ||
        (!clears && std::any_of(FModel.Rows.begin(), FModel.Rows.end(), locked)))
        return;
    TFileKind kind = static_cast<TFileKind>(Step.C % 3);
    if (kind == TFileKind::Workbook && !LoadedFiles().HasWorkbook()) kind = TFileKind::Csv;
    FGrid->Group(FModel.RealCol(displCol));
    if (clears) FGrid->Clear();
    const std::string path = LoadedFiles().Path(kind);
    switch (kind) {
    case TFileKind::Csv: FGrid->LoadFromCSV(path, 0); break;
    case TFileKind::GridText: FGrid->LoadFromFile(path); break;
    case TFileKind::Workbook: FGrid->LoadFromXLS(path); break;
    }
    TGridModel loaded(kFileCols, kFileRows, FModel.FixedCols, FModel.FixedRows, FModel.Footers);
    for (int r = 0; r < kFileRows; ++r)
        for (int c = 0; c < kFileCols; ++c) loaded.Text(c, r) = FileText(c, r);
    FModel = std::move(loaded);
    GroupAndUnGroup({TAction::GroupAndUnGroup, Step.B, 0, 0, 0});
}

// A step recorded before the grouping undoes whole after it.
void TPlayer::GroupThenUndo(const TStep& Step)
{
    if (!GroupAndUnGroup(Step)) return;
    SendKey('Z', TShiftState{ssCtrl});
    FModel.Undo();
}

// F2 opens the picker on a cell that is not locked, Alt+Down its list, and Escape leaves the
// list; Enter, Tab or a click on another cell then leaves the editor: the cell keeps its text,
// and the history stays as it was.
void TPlayer::PickerEscape(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row) ||
        FModel.Locked(FModel.RealCol(col), FModel.RealRow(row)))
        return;
    static const TEditorType kinds[] = {edExtGridDropDown, edGridDropDown, edTrackbarDropDown};
    const TEditorType kind = kinds[Step.C % 3];
    int elseCol = 0, elseRow = 0;
    const bool clicks = Step.D % 3 == 2;
    if (clicks && (!PickShownCol(Step.D / 3, elseCol) || !PickRow(Step.B / 3, elseRow) ||
                   TouchesMergedBlock(elseCol, elseRow, elseCol, elseRow) || (elseCol == col && elseRow == row)))
        return;
    if (DropDownCellEditors(*FGrid).GridPicker()->Items()->Count() == 0) FillPickers(*FGrid);
    StandOn(col, row);
    FGrid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& Editor) { Editor = kind; };
    SendKey(VK_F2);
    SendKey(VK_DOWN, TShiftState{ssAlt});
    SendKey(VK_ESCAPE);
    if (!clicks) {
        SendKey(Step.D % 3 == 0 ? VK_RETURN : VK_TAB);
    } else if (OnScreen(elseCol, elseRow)) {
        const TRect cell = FGrid->CellRect(elseCol, elseRow);
        SendClick(FGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    }
    LeaveEditor();
    FGrid->OnGetEditorType = nullptr;
    FGrid->SetFocus();
}

// A shown cell clicked with the mouse becomes the current one; the text typed goes over it,
// or after its own by F2, and Enter ends the edit.
void TPlayer::ClickType(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row) || !OnScreen(col, row)) return;
    const bool byF2 = Step.C % 2 == 1;
    const std::string text = NewText();
    const std::string edited = (byF2 ? FModel.Text(FModel.RealCol(col), FModel.RealRow(row)) : "") + text;
    const TRect cell = FGrid->CellRect(col, row);
    SendClick(FGrid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    if (byF2) SendKey(VK_F2);
    SendText(text);
    SendKey(VK_RETURN);
    // Enter on a locked cell is refused and leaves the editor open.
    LeaveEditor();
    TypedInto(col, row, edited);
}

} // namespace seqdriver
