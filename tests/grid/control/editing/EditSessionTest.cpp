#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "grid/control/columns/ColumnRemap.h"
#include "grid/control/editing/EditSession.h"
#include "grid/control/editing/EditorKinds.h"

namespace {

// The steps of an end, recorded in the order they ran.
struct Recorder {
    std::string log;
    TEditSession::TSteps Steps()
    {
        return {[this] { log += "store "; }, [this] { log += "close "; }, [this] { log += "restore "; },
                [this] { log += "done"; }};
    }
};

TEST(EditSessionTest, EachWayOfEndingRunsItsSteps)
{
    const struct {
        TEditEnd how;
        const char* steps;
    } cases[] = {{TEditEnd::Accepted, "store close done"},
                 {TEditEnd::MovedOn, "store close done"},
                 {TEditEnd::Cancelled, "close restore done"}};
    for (const auto& c : cases) {
        TEditSession session;
        Recorder recorder;
        session.Keep("1,234.50");
        session.Begin(edSpinEdit);
        EXPECT_TRUE(session.Open());
        EXPECT_TRUE(session.End(c.how, recorder.Steps()));
        EXPECT_EQ(recorder.log, c.steps);
        EXPECT_FALSE(session.Open());
        EXPECT_EQ(session.TextBefore(), "1,234.50");
    }
}

// Closing an editor moves the focus, and its loss ends the edit once more: that second end,
// and any end without an open edit, runs nothing.
TEST(EditSessionTest, AnEndSetOffByTheEndRunsNothing)
{
    TEditSession session;
    EXPECT_FALSE(session.End(TEditEnd::Accepted, {}));
    session.Keep("X");
    session.Begin(edComboList);
    std::string log;
    bool nested = true;
    session.End(TEditEnd::Cancelled, {.Close = [&] {
                                          EXPECT_TRUE(session.Ending());
                                          nested = session.End(TEditEnd::MovedOn, {.Store = [&] { log += "store"; }});
                                      }});
    EXPECT_FALSE(nested);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(session.Ending());
}

TEST(EditSessionTest, AStepThatThrowsLeavesTheSessionEnded)
{
    TEditSession session;
    session.Keep("a");
    session.Begin(edEditBtn);
    EXPECT_THROW(session.End(TEditEnd::Accepted, {.Store = [] { throw 1; }}), int);
    EXPECT_FALSE(session.Open());
    EXPECT_FALSE(session.Ending());
}

// A refused value ends the edit too, also after its editor closed while the value is
// validated; the editor opens again in Done as an edit still awaiting its verdict, and the
// reopened editor's cell text does not replace what Escape brings back.
TEST(EditSessionTest, ARefusalClosesRestoresAndReopens)
{
    TEditSession session;
    session.Keep("old");
    session.Begin(edEditBtn);
    Recorder recorder;
    EXPECT_TRUE(session.End(TEditEnd::MovedOn, recorder.Steps()));
    EXPECT_TRUE(session.AwaitsVerdict());
    EXPECT_FALSE(session.End(TEditEnd::Refused, {})) << "nothing is validated";
    session.Settle();
    const auto validating = session.HoldValidating();
    std::string log;
    EXPECT_TRUE(session.End(TEditEnd::Refused, {.Store = [&] { log += "store "; },
                                                .Close = [&] { log += "close "; },
                                                .Restore = [&] { log += "restore "; },
                                                .Done = [&] {
                                                    EXPECT_FALSE(session.Validating());
                                                    EXPECT_FALSE(session.Ending());
                                                    session.Keep("refused");
                                                    session.Begin(edEditBtn);
                                                    log += "reopen";
                                                }}));
    EXPECT_EQ(log, "close restore reopen");
    EXPECT_TRUE(session.Validating()) << "the validation goes on after the reopen";
    EXPECT_TRUE(session.Open());
    EXPECT_TRUE(session.AwaitsVerdict());
    EXPECT_FALSE(session.LastAccepted());
    EXPECT_EQ(session.TextBefore(), "old");
    session.End(TEditEnd::Cancelled, {});
    EXPECT_TRUE(session.LastAccepted());
    EXPECT_FALSE(session.AwaitsVerdict()) << "a cancelled value needs no verdict";
}

// An editor changed its cell when it gives back another value than it gave back once loaded;
// no value changes nothing; a value the loading is not known for is a change.
TEST(EditSessionTest, AnEditorChangesItsCellOnlyByAValueOtherThanTheLoadedOne)
{
    const std::optional<std::string> none;
    const struct {
        const char* what;
        bool loadedKnown;
        std::optional<std::string> loaded, now;
        bool changes;
    } cases[] = {
        {"the loaded value", true, "1234.57", "1234.57", false},
        {"another value", true, "1234.57", "5.00", true},
        {"an emptied value", true, "note", "", true},
        {"no value", true, "2", none, false},
        {"a value after none was loaded", true, none, "5", true},
        {"a value without a loaded one", false, none, "note", true},
        {"no value without a loaded one", false, none, none, false},
    };
    for (const auto& c : cases) {
        TEditSession session;
        session.Begin(edCalculatorDropDown);
        if (c.loadedKnown) session.TakeLoadedValue(c.loaded);
        EXPECT_EQ(session.Changes(c.now), c.changes) << c.what;
    }
}

// An editor opened again on a refused value still compares with the value of the edit's
// start, so that leaving it on the refused value is a change; a new edit starts afresh.
TEST(EditSessionTest, AnEditorOpenedAgainOnARefusedValueKeepsTheLoadedValue)
{
    TEditSession session;
    session.Keep("5");
    session.Begin(edTrackbarDropDown);
    session.TakeLoadedValue("5");
    const auto validating = session.HoldValidating();
    session.End(TEditEnd::Refused, {.Done = [&] {
                                        session.Begin(edTrackbarDropDown);
                                        session.TakeLoadedValue("9");
                                    }});
    EXPECT_TRUE(session.Changes("9"));
    EXPECT_FALSE(session.Changes("5"));
    session.End(TEditEnd::Accepted, {});
    session.Begin(edTrackbarDropDown);
    EXPECT_TRUE(session.Changes("5")) << "a new edit knows no loaded value yet";
}

// The edited cell keeps its column through a change of the real columns, and a removed
// column takes the cell out of the grid; an edit without a cell stays without one.
TEST(EditSessionTest, TheEditedCellFollowsItsColumn)
{
    const struct {
        const char* what;
        TColumnRemap remap;
        int col; // where real column 2 goes
    } cases[] = {
        {"inserted left of it", TColumnRemap::Inserted(1, 2), 4},
        {"inserted right of it", TColumnRemap::Inserted(3, 1), 2},
        {"removed left of it", TColumnRemap::Removed(0, 2), 0},
        {"removed with it", TColumnRemap::Removed(1, 2), -1},
        {"moved from the left past it", TColumnRemap::Moved(1, 4), 1},
        {"moved itself", TColumnRemap::Moved(2, 0), 0},
        {"swapped with another", TColumnRemap::Swapped(5, 2), 5},
        {"swapped elsewhere", TColumnRemap::Swapped(0, 1), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEditSession session;
        session.Begin(edNormal, {TRealCol(2), TRealRow(7)});
        session.Follow(c.remap.Renumbering());
        EXPECT_EQ(session.Cell().Col, TRealCol(c.col));
        EXPECT_EQ(session.Cell().Row, TRealRow(c.col < 0 ? -1 : 7)) << "a cell whose column went is no cell";
    }
    TEditSession cellless;
    cellless.Begin(edNormal);
    cellless.Follow(TRenumbering::Inserted(TRealCol(0), 3));
    EXPECT_EQ(cellless.Cell().Col, TRealCol(-1));
}

TEST(EditSessionTest, TheEditedCellFollowsItsRowOrIsGoneWithIt)
{
    const struct {
        const char* what;
        TRenumbering change;
        int row; // where stored row 7 goes; -1: gone
    } cases[] = {
        {"rows inserted above", TRenumbering::Inserted(TRealRow(2), 3), 10},
        {"rows removed around", TRenumbering::Removed({TRealRow(1), TRealRow(8)}), 6},
        {"its row removed", TRenumbering::Removed({TRealRow(7)}), -1},
        {"moved with its block", TRenumbering::Moved(TRealRow(6), 2, TRealRow(1)), 2},
        {"swapped", TRenumbering::Swapped(TRealRow(7), TRealRow(0)), 0},
        {"cut below", TRenumbering::CutFrom(TRealRow(8)), 7},
        {"cut at it", TRenumbering::CutFrom(TRealRow(7)), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEditSession session;
        session.Begin(edNormal, {TRealCol(2), TRealRow(7)});
        session.Follow(c.change);
        EXPECT_EQ(session.Cell().Row, TRealRow(c.row));
        EXPECT_EQ(session.Cell().Col, TRealCol(c.row < 0 ? -1 : 2));
    }
}

TEST(EditSessionTest, OnlyASpecialEditorHoldsTheEditExclusively)
{
    const struct {
        TEditorType kind;
        bool special;
    } cases[] = {{edNormal, false}, {edPassword, false}, {edSpinEdit, true}, {edCustom, true}};
    for (const auto& c : cases) {
        TEditSession session;
        session.Begin(c.kind);
        EXPECT_EQ(session.SpecialEditorOpen(), c.special) << static_cast<int>(c.kind);
        session.End(TEditEnd::Accepted, {});
        EXPECT_FALSE(session.SpecialEditorOpen());
    }
}

// Each state the grid's handlers ask about holds for its scope only, also nested.
TEST(EditSessionTest, EachHeldStateLastsForItsScope)
{
    using THold = TValueHold<bool> (TEditSession::*)();
    using TState = bool (TEditSession::*)() const;
    const struct {
        const char* what;
        THold hold;
        TState state;
    } cases[] = {{"validating", &TEditSession::HoldValidating, &TEditSession::Validating},
                 {"loading", &TEditSession::HoldLoading, &TEditSession::Loading},
                 {"refocusing", &TEditSession::HoldRefocus, &TEditSession::Refocusing},
                 {"focus from an editor", &TEditSession::HoldFocusFromEditor, &TEditSession::FocusFromEditor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEditSession session;
        EXPECT_FALSE((session.*c.state)());
        {
            const auto outer = (session.*c.hold)();
            {
                const auto inner = (session.*c.hold)();
                EXPECT_TRUE((session.*c.state)());
            }
            EXPECT_TRUE((session.*c.state)());
        }
        EXPECT_FALSE((session.*c.state)());
    }
}

TEST(EditorKindsTest, EveryKindHasItsFamily)
{
    using enum TEditorFamily;
    const struct {
        TEditorType kind;
        TEditorFamily family;
        bool followed;
    } cases[] = {
        {edNormal, Text, true},          {edPassword, Text, true},
        {edValidChars, Text, true},      {edPositiveFloat, Text, true},
        {edSpinEdit, Spin, true},        {edDateSpinEdit, Spin, true},
        {edComboEdit, Combo, false},     {edComboList, Combo, false},
        {edEditBtn, EditBtn, true},      {edMaskEditBtn, EditBtn, true},
        {edUnitEditBtn, UnitEditBtn, false}, {edFloatUnitEditBtn, UnitEditBtn, false},
        {edCheckBox, CheckBox, false},   {edButton, Button, false},
        {edTimeEdit, DatePicker, false}, {edDateTimeEdit, DateTimePicker, false},
        {edRichEdit, RichEdit, false},   {edCustom, Custom, false},
        {edMemoDropDown, DropDown, false}, {edExtGridDropDown, DropDown, false},
        {edDataCheckBox, None, false},   {edNone, None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(EditorKindOf(c.kind).Family, c.family);
        EXPECT_EQ(EditorKindOf(c.kind).FollowedWhileTyped, c.followed);
    }
}

// A program's write is the edited cell's text from then on only where it lands in that cell
// while the edit is open and not writing the cell itself.
TEST(EditSessionTest, AProgramsWriteIsTakenInTheEditedCellAlone)
{
    const TStoredCell edited{TRealCol(2), TRealRow(5)};
    const struct {
        const char* what;
        TStoredCell cell;
        bool open;
        bool own; // the edit writes the user's input itself
        bool taken;
    } cases[] = {
        {"the edited cell", edited, true, false, true},
        {"another row", {TRealCol(2), TRealRow(6)}, true, false, false},
        {"another column", {TRealCol(3), TRealRow(5)}, true, false, false},
        {"no edit open", edited, false, false, false},
        {"the edit's own write", edited, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEditSession session;
        session.Keep("before");
        session.Begin(edNormal, edited);
        if (!c.open) session.End(TEditEnd::Cancelled, {});
        bool taken = false;
        if (c.own) {
            const auto input = session.HoldEscapableWrite();
            taken = session.ProgramWrote(c.cell, "written");
        } else {
            taken = session.ProgramWrote(c.cell, "written");
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(session.TextBefore(), c.taken ? "written" : "before");
    }
}

// The value the application accepted in its own form is what an editor storing the value it
// gave stores as it closes: in the edited cell, for the value judged, and while that edit is
// open or ending; a value typed since, another cell and a later edit store their own.
TEST(EditSessionTest, AnEditorStoresTheValueAsTheApplicationAcceptedIt)
{
    const TStoredCell edited{TRealCol(2), TRealRow(5)};
    TEditSession session;
    session.Begin(edSpinEdit, edited);
    EXPECT_EQ(session.AsAccepted(edited, "7"), "7") << "nothing accepted yet";
    session.Accept("7", "007");
    EXPECT_EQ(session.AsAccepted(edited, "7"), "007");
    EXPECT_EQ(session.AsAccepted(edited, "8"), "8") << "a value typed since";
    EXPECT_EQ(session.AsAccepted({TRealCol(2), TRealRow(6)}, "7"), "7") << "another cell";
    std::string stored;
    session.End(TEditEnd::MovedOn, {.Store = [&] { stored = session.AsAccepted(edited, "7"); }});
    EXPECT_EQ(stored, "007") << "as the edit ends";
    EXPECT_EQ(session.AsAccepted(edited, "7"), "7") << "once it ended";
    session.Begin(edSpinEdit, edited);
    EXPECT_EQ(session.AsAccepted(edited, "7"), "7") << "a new edit";
}

} // namespace
