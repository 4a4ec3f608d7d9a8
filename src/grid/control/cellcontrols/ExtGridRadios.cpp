/*
 * Handles two kinds of radio controls kept as cell graphics. A radio button (ctRadioButton) holds
 * one boolean per cell. A column of them acts as one group only through SetRadioButtonColumnIndex
 * and ToggleCheckBoxColumn, which uncheck the column's other buttons. A radio group (ctRadio)
 * holds a caption list in one cell. Its choice is kept either in CellIndex or, when CellIndex is
 * -1, as the cell text naming a caption. GetRadioIdx and SelectNextRadio read both forms, and
 * SelectNextRadio keeps whichever form the group already uses.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/ControlLook.h"

// The radio buttons of a column (one checked per column when set through the column
// operations) and the radio groups held in one cell.

namespace {

// A caption matches the cell text exactly, case included; -1 when none does.
int ExactIndexOf(const TStringList& Captions, const std::string& Text)
{
    for (int i = 0; i < Captions.Count(); ++i)
        if (Captions[i] == Text) return i;
    return -1;
}

} // namespace

void TExtStringGrid::AddRadioButton(int ACol, int ARow, bool State)
{
    CheckCheckBoxCell({TRealCol(ACol), TDisplRow(ARow)});
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetRadioButton(State, true, haBeforeText, CheckBoxVAlign());
}

void TExtStringGrid::RemoveRadioButton(int ACol, int ARow)
{
    RemoveCellGraphicOfType(ACol, ARow, ctRadioButton);
}

bool TExtStringGrid::HasRadioButton(int ACol, int ARow) const
{
    return HasCellTypeIn(ACol, ARow, {ctRadioButton});
}

void TExtStringGrid::AddRadioButtonColumn(int ACol)
{
    // Fixed rows are skipped, so header rows never get buttons from the column calls.
    for (int r = FixedRows(); r < RowCount(); ++r)
        AddRadioButton(ACol, r, false);
}

void TExtStringGrid::RemoveRadioButtonColumn(int ACol)
{
    for (int r = FixedRows(); r < RowCount(); ++r)
        RemoveRadioButton(ACol, r);
}

bool TExtStringGrid::IsRadioButtonChecked(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && graphic->CellType == ctRadioButton && graphic->CellBoolean;
}

bool TExtStringGrid::SetRadioButtonState(int ACol, int ARow, bool State)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = BaseCellGraphic(cell);
    if (!graphic || graphic->CellType != ctRadioButton) return false;
    if (graphic->CellBoolean != State) {
        graphic->CellBoolean = State;
        RepaintGraphicCell(cell);
    }
    return true;
}

void TExtStringGrid::SetRadioButtonColumnIndex(int ACol, int Index)
{
    // Index is a row number: Index 3 checks row 3 and unchecks the rest. An Index that is a fixed
    // row or past the last row unchecks every button.
    for (int r = FixedRows(); r < RowCount(); ++r)
        SetRadioButtonState(ACol, r, r == Index);
}

int TExtStringGrid::GetRadioButtonColumnIndex(int ACol) const
{
    // Gives the topmost checked row, or -1 when none is checked.
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (IsRadioButtonChecked(ACol, r)) return r;
    return -1;
}

bool TExtStringGrid::ToggleCheckBoxColumn(int ACol, int ARow, bool FromUser)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || graphic->CellType != ctRadioButton) return false;
    if (!UserMayToggle(cell, FromUser, ControlLook()->CheckAlwaysActive)) return false;
    // A checked button stays checked and still reports success, so a click never empties the
    // column's choice.
    if (graphic->CellBoolean) return true;
    graphic->CellBoolean = true;
    RepaintGraphicCell(cell);
    // Unlike the column setters, this scan also covers fixed rows, so a checked button there is
    // cleared too.
    for (int r = 0; r < RowCount(); ++r) {
        TCellGraphic* other = r == ARow ? nullptr : GetCellGraphic(ACol, r);
        if (!other || other->CellType != ctRadioButton || !other->CellBoolean) continue;
        other->CellBoolean = false;
        RepaintGraphicCell({TRealCol(ACol), TDisplRow(r)});
    }
    return true;
}

void TExtStringGrid::AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, TStringList* sl)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRadio;
    // The graphic keeps the caller's list pointer, not a copy.
    graphic->CellStrings = sl;
    // CellAngle holds the caption count as it is now; captions added to the list later are not
    // counted in it.
    graphic->CellAngle = sl ? sl->Count() : 0;
    graphic->CellBoolean = DirRadio != 0;
    graphic->CellIndex = IdxRadio;
    graphic->CellTransparent = true;
    graphic->CellHAlign = haBeforeText;
    graphic->CellVAlign = CheckBoxVAlign();
}

TStringList* TExtStringGrid::CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio)
{
    auto* captions = new TStringList();
    AddRadio(ACol, ARow, DirRadio, IdxRadio, captions);
    // Confirms the list really ended up in the cell's group; if no graphic could be made, the new
    // list is deleted and nullptr is returned.
    TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctRadio);
    if (!graphic || graphic->CellStrings != captions) {
        delete captions;
        return nullptr;
    }
    // Only lists made here get CellCreated; lists handed to AddRadio do not.
    graphic->CellCreated = true;
    return captions;
}

bool TExtStringGrid::GetRadioIdx(int ACol, int ARow, int& IdxRadio) const
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return false;
    // Text form applies only to a group whose CellIndex is -1 and that has captions.
    const bool storesText = graphic->CellType == ctRadio && graphic->CellIndex == -1 && graphic->CellStrings;
    // A group that stores its choice as the cell text reads the option its text names, so
    // that the index and the text never say different options.
    IdxRadio = storesText ? ExactIndexOf(*graphic->CellStrings, Cells(ACol, ARow)) : graphic->CellIndex;
    // IdxRadio is written even for other graphic kinds, as their CellIndex, but the result says
    // whether the cell is a radio group.
    return graphic->CellType == ctRadio;
}

bool TExtStringGrid::SetRadioIdx(int ACol, int ARow, int IdxRadio)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    // Only a radio group's index is written: in other kinds the slot holds sizes or colours.
    TCellGraphic* graphic = GraphicOfType(cell, ctRadio);
    if (!graphic) return false;
    graphic->CellIndex = IdxRadio;
    // Setting -1 also empties the cell text, which switches the group to the text form.
    if (IdxRadio == -1) SetCells(ACol, ARow, "");
    RepaintGraphicCell(cell);
    return true;
}

TStringList* TExtStringGrid::GetRadioStrings(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && graphic->CellType == ctRadio ? graphic->CellStrings : nullptr;
}

void TExtStringGrid::SelectNextRadio(int ACol, int ARow, bool FromUser)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = GraphicOfType(cell, ctRadio);
    if (!graphic || !graphic->CellStrings || graphic->CellStrings->Count() == 0) return;
    const auto selectNext = [&] {
        const TStringList& captions = *graphic->CellStrings;
        const int current =
            graphic->CellIndex >= 0 ? graphic->CellIndex : ExactIndexOf(captions, Cells(ACol, ARow));
        // Wraps around: with 3 captions, current 2 gives 0. Text matching no caption gives current
        // -1, so the first caption is chosen.
        const int next = (current + 1) % captions.Count();
        // A group that stores its choice as text keeps doing so: its text is its choice.
        if (graphic->CellIndex >= 0) graphic->CellIndex = next;
        // CellVar always receives the new choice, whichever form the group stores it in.
        graphic->CellVar = next;
        SetCells(ACol, ARow, captions[next]);
    };
    // The program's choice asks no lock and is no step of the user's history.
    if (FromUser)
        UserWrites().Click(cell, ControlLook()->RadioAlwaysActive, selectNext);
    else
        selectNext();
}
