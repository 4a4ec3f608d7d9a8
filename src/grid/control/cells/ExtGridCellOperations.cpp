/*
 * Per-cell operations of the grid: combo selection by text or index, rotated text kept as an angle
 * on a cell graphic, and the conversion a cell's text goes through when it is saved or loaded.
 * Saving reads the stored or formatted text, turns an empty check box into its true or false text,
 * strips markup or RTF as the save flags ask, and then hands the result to OnSaveCell; loading
 * lets OnLoadCell change the text before it is stored.
 */
#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlControlTags.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/foundation/text/CellText.h"
#include "platform/ui/RichTextFormat.h"

// A string not in the list leaves ComboIdx unchanged and returns false.
bool TExtStringGrid::SetComboSelectionString(const std::string& s)
{
    const int index = FComboItems->IndexOf(s);
    if (index < 0) return false;
    ComboIdx = index;
    return true;
}

// Both ask the editor-property hook first, so that the application can fill the list for
// the cell.
int TExtStringGrid::ComboIndex(int ACol, int ARow)
{
    GetEditorProp(ACol, ARow, nullptr);
    return FComboItems->IndexOf(Cells(ACol, ARow));
}

void TExtStringGrid::SetComboIndex(int ACol, int ARow, int Value)
{
    GetEditorProp(ACol, ARow, nullptr);
    // Value goes to Strings unchecked, so it must be an index into the list the hook has just
    // filled.
    SetCells(ACol, ARow, FComboItems->Strings(Value));
}

void TExtStringGrid::AddRotated(int ACol, int ARow, int AAngle, const std::string& s)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->SetAngle(AAngle);
    SetCells(ACol, ARow, s);
}

void TExtStringGrid::SetRotated(int ACol, int ARow, int AAngle)
{
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    // An existing graphic is reused so only its angle changes; if none exists and none can be
    // created, the cell stays as it was.
    if (!graphic) graphic = CreateCellGraphic(ACol, ARow);
    if (graphic) graphic->SetAngle(AAngle);
}

bool TExtStringGrid::IsRotated(int ACol, int ARow, int& aAngle) const
{
    // Only a ctRotated graphic counts, and aAngle is left untouched when the cell has none.
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctRotated);
    if (graphic) aAngle = graphic->CellAngle;
    return graphic != nullptr;
}

// A footer saved with the cells holds their figures, not those of cells changed since.
void TExtStringGrid::SaveCell(int ACol, int ARow, std::string& Value)
{
    SettleFooter();
    // With SaveVirtCells the text is saved as it is shown, formatted, instead of as it is stored.
    Value = SaveVirtCells ? GetFormattedCell(ACol, ARow) : GridCells(ACol, ARow);
    // A check box cell without text saves the text of its state; any state other than cbChecked
    // takes the false text.
    if (Value.empty() && HasCellTypeIn(ACol, ARow, {ctCheckBox, ctTriStateCheckBox})) {
        TCheckBoxState state = cbUnchecked;
        GetCheckBoxState(ACol, ARow, state);
        if (state == cbChecked)
            GetCheckTrue(ACol, ARow, Value);
        else
            GetCheckFalse(ACol, ARow, Value);
    }
    // The type is read after the check box step, so a replacement text is classified too.
    const int type = GetTextType(Value, true);
    if (!SaveWithHTML && type == ttMarkup) Value = HtmlToPlainText(Value);
    if (type == ttRichText) {
        // Kept RTF only loses its CR and LF characters, which RTF readers ignore between control
        // words.
        if (SaveWithRTF) {
            std::erase(Value, '\r');
            std::erase(Value, '\n');
        } else {
            Value = RtfPlainText(Value);
        }
    }
    if (OnSaveCell) OnSaveCell(this, ACol, ARow, Value);
}

void TExtStringGrid::LoadCell(int ACol, int ARow, const std::string& Value)
{
    std::string text = Value;
    // The hook edits a copy, and the result is stored raw through SetGridCells.
    if (OnLoadCell) OnLoadCell(this, ACol, ARow, text);
    SetGridCells(ACol, ARow, text);
}
