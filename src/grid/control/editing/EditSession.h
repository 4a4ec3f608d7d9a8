#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/HeldCell.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"
#include "grid/foundation/model/ValueHold.h"
#include "grid/foundation/model/GridEnums.h"

// How an edit ended.
enum class TEditEnd {
    Accepted,  // the value is taken, the focus stays on the cell
    Cancelled, // the cell gets back the text from before editing
    MovedOn,   // the value is taken and the focus moves (a key, a click, a focus loss)
    Refused,   // the application refused the value: the editor opens again on the decided text
};

// One edit of a cell, in the text editor or a special one: what it edits, what Escape
// brings back, whether its value still awaits the application's verdict, and the one way
// it ends. Ending runs the steps the way it ended calls for, once: a second end that the
// first one's steps set off (hiding the editor moves the focus, whose loss ends the edit)
// does nothing.
class TEditSession {
public:
    // The steps of an end, each optional. Store reads the editor's value into the cell,
    // Close hides the editor, Restore puts the text back that the cell keeps (TextBefore
    // on a cancel, the decided text on a refusal), Done announces the end, or opens the
    // editor again after a refusal.
    struct TSteps {
        std::function<void()> Store = nullptr;
        std::function<void()> Close = nullptr;
        std::function<void()> Restore = nullptr;
        std::function<void()> Done = nullptr;
    };

    // Holds the session as validating for a scope: no editor opens and the cell is not
    // written from an editor meanwhile.
    [[nodiscard]] TValueHold<bool> HoldValidating() { return {FValidating, true}; }
    // Holds the session as loading an editor with its cell's text for a scope: the text it
    // takes is no typing, so it is neither announced nor written back.
    [[nodiscard]] TValueHold<bool> HoldLoading() { return {FLoading, true}; }
    // Holds the session as handing the focus back to the grid after an end for a scope:
    // the grid's arrival is no entering.
    [[nodiscard]] TValueHold<bool> HoldRefocus() { return {FRefocusing, true}; }
    // Holds the session as closing an editor of its own window for a scope: the focus that
    // arrives at the grid meanwhile comes from that editor, and the grid leaves it alone.
    [[nodiscard]] TValueHold<bool> HoldFocusFromEditor() { return {FFocusFromEditor, true}; }
    // Holds the session as writing the user's input into its cell for a scope (the cell
    // follows the typing, or takes a special editor's value): that write is what Escape gives
    // up, never a text Escape brings back.
    [[nodiscard]] TValueHold<bool> HoldEscapableWrite() { return {FWritingInput, true}; }

    // The current cell's text as the focus found it: what Escape brings back. A refused
    // value that reopens the editor does not replace it.
    void Keep(std::string TextBefore);
    // Someone else than the edit (the program) wrote Text into Cell while the edit was open:
    // when that is the edited cell, Text is what Escape brings back from here on, since
    // Escape gives up the user's typing only. The edit's own writes (loading, following the
    // input, validating, ending) are no such writes. True when Text was taken as the edited
    // cell's.
    bool ProgramWrote(TStoredCell Cell, std::string Text);
    // Opens the edit of Cell in an editor of Kind; its value awaits a verdict from here on.
    void Begin(TEditorType Kind, TStoredCell Cell = NoCell);
    // What the editor gives back once it holds the cell's value, before the user touched
    // it: an editor may read a text its own way (round a number, clamp a position, fall
    // back to the first item of a list), and giving that back is no change.
    void TakeLoadedValue(std::optional<std::string> ReadBack);
    // The application accepted the editor's value Judged as Accepted, which the edited cell
    // now holds: an editor of this edit that stores Judged there afterwards, as it closes,
    // stores Accepted, so that what the application changed is kept.
    void Accept(std::string Judged, std::string Accepted);
    // What an editor storing Value into Cell stores: the application's form of it when it
    // accepted Value for the edited cell of the edit still open or ending, else Value itself.
    std::string AsAccepted(TStoredCell Cell, const std::string& Value) const;
    // Whether an editor that now gives back ReadBack changed its cell. Every end and every
    // editor's exit asks this before the cell is written: an editor that gives back what
    // it was loaded with, or no value at all (it shows an error), changed nothing. An edit
    // whose loaded value is not known changes its cell with any value. An editor opened
    // again on a refused value keeps the loaded value of the edit's start.
    bool Changes(const std::optional<std::string>& ReadBack) const;
    // The cell edited last, by its stored row: what an end stores belongs there, wherever
    // the rows went meanwhile.
    TStoredCell Cell() const { return FCell.Cell().value_or(NoCell); }
    // The stored rows or the real columns changed: the edited cell goes where Change takes
    // it, or, when its row or column is gone, the session keeps no cell.
    void Follow(const TRenumbering& Change) { FCell.Follow(Change); }
    // From here on the session follows its cell through every renumbering Lines tells, and
    // has its edit ended (EndBeforeReplaced) as the contents are about to be replaced as a
    // whole: a load or Clear leaves no cell to follow, so the value goes into its own old
    // cell first, and nothing of the edit (neither its value nor the text Escape would bring
    // back) reaches the new contents.
    void Hear(TRenumberingNotice& Lines, TContentsNotice& Contents, std::function<void()> EndBeforeReplaced)
    {
        FFollowing = Lines.Listen([this](const TRenumbering& Change) { Follow(Change); });
        FEndingBeforeReplaced = Contents.Listen(std::move(EndBeforeReplaced));
    }
    static constexpr TStoredCell NoCell{TRealCol(-1), TRealRow(-1)};
    // Open from Begin until an end starts.
    bool Open() const { return FOpen; }
    // Open in a special editor (any but the text editor, whose edit the grid may resume
    // as it moves the editor along with its cell).
    bool SpecialEditorOpen() const;
    // An end's steps are running.
    bool Ending() const { return FEnding; }
    // The value is being validated (or the cell written) and no editor may store over it.
    bool Validating() const { return FValidating; }
    bool Loading() const { return FLoading; }
    bool Refocusing() const { return FRefocusing; }
    bool FocusFromEditor() const { return FFocusFromEditor; }
    // The value was edited and awaits the application's verdict.
    bool AwaitsVerdict() const { return FAwaitsVerdict; }
    // The value needs no verdict any more: it was decided, or nothing will be stored.
    void Settle() { FAwaitsVerdict = false; }
    // The last end was not a refusal.
    bool LastAccepted() const { return FLastEnd != TEditEnd::Refused; }
    // A cancelling end is running (Escape, Ctrl+Z over typing, a change of the lines over a
    // refused value): whatever way it was asked for, the editor closes without being read
    // back, so that nothing of the given-up value reaches the cell or the history.
    bool GivingUp() const { return FEnding && FLastEnd == TEditEnd::Cancelled; }
    // The edit goes on over a value the application refused: the cell shows that value,
    // which is neither the text from before the edit nor what Escape brings back.
    bool RefusedValuePending() const { return FOpen && FAwaitsVerdict && !LastAccepted(); }
    TEditorType Kind() const { return FKind; }
    const std::string& TextBefore() const { return FTextBefore; }
    // False, running nothing, when no edit is open; a refusal ends an edit whose editor
    // closed already, as long as its value is validated. A refused edit goes on: open when
    // its editor was, and Done opens the editor again otherwise.
    bool End(TEditEnd How, const TSteps& Steps);

private:
    TEditorType FKind = edNormal;
    THeldCell FCell;
    std::string FTextBefore;
    std::optional<std::string> FLoadedValue;
    bool FLoadedValueKnown = false;
    // The editor's value the application accepted, and its form of it.
    std::optional<std::pair<std::string, std::string>> FAccepted;
    TEditEnd FLastEnd = TEditEnd::Accepted;
    bool FOpen = false;
    bool FEnding = false;
    bool FValidating = false;
    bool FLoading = false;
    bool FRefocusing = false;
    bool FFocusFromEditor = false;
    bool FWritingInput = false;
    bool FAwaitsVerdict = false;
    bool FReopening = false;
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FEndingBeforeReplaced;
};
