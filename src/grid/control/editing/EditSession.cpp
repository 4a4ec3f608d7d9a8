/*
 * Tracks one cell edit through a set of flags. Begin opens the edit, and End runs the caller's
 * steps once, in the order that kind of end calls for. The scoped holds mark phases whose writes
 * to the cell are the edit's own. A refused end reopens the session with FReopening held, so Keep,
 * Begin and TakeLoadedValue keep their start-of-edit values.
 */
#include "grid/control/editing/EditSession.h"

#include <utility>

#include "grid/control/editing/EditorKinds.h"

void TEditSession::Keep(std::string TextBefore)
{
    // Reopening after a refusal must not replace the text Escape brings back.
    if (!FReopening) FTextBefore = std::move(TextBefore);
}

bool TEditSession::ProgramWrote(TStoredCell Cell, std::string Text)
{
    // Writes made outside an open edit, or during the edit's own phases, do not count as program
    // writes.
    if (!FOpen || FEnding || FValidating || FLoading || FWritingInput) return false;
    const std::optional<TStoredCell>& edited = FCell.Cell();
    if (!edited || edited->Col != Cell.Col || edited->Row != Cell.Row) return false;
    FTextBefore = std::move(Text);
    return true;
}

void TEditSession::Begin(TEditorType Kind, TStoredCell Cell)
{
    FKind = Kind;
    // A negative column or row, as in NoCell, leaves the session holding no cell.
    if (Cell.Col < TRealCol(0) || Cell.Row < TRealRow(0))
        FCell.Release();
    else
        FCell.Hold(Cell);
    FOpen = true;
    FAwaitsVerdict = true;
    FAccepted.reset();
    if (FReopening) return;
    FLoadedValue.reset();
    FLoadedValueKnown = false;
}

// An editor opened again on a refused value is compared with what the edit began with, so
// that the refused value still counts as a change.
void TEditSession::TakeLoadedValue(std::optional<std::string> ReadBack)
{
    if (FReopening) return;
    FLoadedValue = std::move(ReadBack);
    FLoadedValueKnown = true;
}

void TEditSession::Accept(std::string Judged, std::string Accepted)
{
    FAccepted.emplace(std::move(Judged), std::move(Accepted));
}

std::string TEditSession::AsAccepted(TStoredCell Cell, const std::string& Value) const
{
    const std::optional<TStoredCell>& edited = FCell.Cell();
    const bool editedCell = edited && edited->Col == Cell.Col && edited->Row == Cell.Row;
    // Only the exact judged value is replaced. For example, after Accept("1.5", "1,50"), storing
    // "1.5" into the edited cell stores "1,50", while "2" stays "2".
    if ((FOpen || FEnding) && editedCell && FAccepted && FAccepted->first == Value) return FAccepted->second;
    return Value;
}

bool TEditSession::Changes(const std::optional<std::string>& ReadBack) const
{
    if (!ReadBack) return false;
    // A recorded loaded value of none counts as a change against any value read back.
    return !FLoadedValueKnown || ReadBack != FLoadedValue;
}

bool TEditSession::SpecialEditorOpen() const
{
    return FOpen && EditorKindOf(FKind).Family != TEditorFamily::Text;
}

bool TEditSession::End(TEditEnd How, const TSteps& Steps)
{
    const bool refused = How == TEditEnd::Refused;
    // A refusal can arrive after the editor closed, as long as validation is still running.
    if (!FOpen && !(refused && FValidating)) return false;
    const bool editorWasOpen = FOpen;
    FOpen = false;
    FLastEnd = How;
    const auto run = [](const std::function<void()>& Step) {
        if (Step) Step();
    };
    {
        // FOpen is cleared first, so an End set off by these steps returns false. FEnding marks
        // the run of the steps for GivingUp and ProgramWrote.
        TValueHold<bool> ending(FEnding, true);
        const bool stores = How == TEditEnd::Accepted || How == TEditEnd::MovedOn;
        if (stores) run(Steps.Store);
        run(Steps.Close);
        if (!stores) run(Steps.Restore);
        if (How == TEditEnd::Cancelled) FAwaitsVerdict = false;
        if (!refused) run(Steps.Done);
    }
    if (refused) {
        // The edit goes on, in the editor still open or in one opened again on the kept
        // cell, as an edit the verdict is still due for.
        TValueHold<bool> editorsMayOpen(FValidating, false), reopening(FReopening, true);
        FOpen = editorWasOpen;
        FAwaitsVerdict = true;
        run(Steps.Done);
    }
    return true;
}
