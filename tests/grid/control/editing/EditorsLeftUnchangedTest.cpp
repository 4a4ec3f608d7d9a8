#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "grid/ColourImageList.h"
#include "grid/control/EditBoxLink.h"
#include "grid/MixedGridShapes.h"
#include "grid/UndoKeys.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/editors/GridSpin.h"
#include "grid/dropdown/celleditors/DropDownCellEditors.h"
#include "grid/dropdown/celleditors/GridDropDownEditors.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// An application's editor link that shows a number with two decimals, as a number editor may:
// it reads such a cell its own way, and gives back what it showed when left untouched.
class TRoundingLink : public TEditBoxLink {
public:
    using TEditBoxLink::TEditBoxLink;
    void SetEditorValue(const std::string& s) override
    {
        char* end = nullptr;
        const double value = std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0') {
            TEditBoxLink::SetEditorValue(s);
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", value);
        TEditBoxLink::SetEditorValue(text);
    }
};

// Every editor kind, opened on the cell showing "2,5" and left in every way a user leaves
// an editor, in grids of several shapes: an editor left without a change leaves the cell's
// text, its colour and image, the rows' flags and the undo history as they were; a change
// is written once, as one undo step.
class EditorsLeftUnchangedTest : public GridOnForm, public testing::WithParamInterface<TShapeCase> {
protected:
    // What an edit may touch, beside the texts of every stored cell.
    struct TGridState {
        TStoredCells Cells;
        TColor Colour = clNone;
        int Image = -1;
        std::vector<bool> RowsModified;
        bool GridModified = false;
        int UndoLevel = 0;
        int UndoEntries = 0;
    };

    struct TKindCase {
        const char* Name;
        TEditorType Kind;
        // Puts in place what the editor lists or the cell's graphic, after the cell got its text.
        std::function<void()> Prepare;
        // A text with which Change changes the cell, and the change, as a user makes it.
        const char* ChangedText;
        std::function<void()> Change;
    };

    struct TLeaveWay {
        const char* Name;
        std::function<void()> Leave;
        // The way takes the focus out of the grid, to another control of the form.
        bool LeavesTheGrid = false;
    };

    void SetUp() override
    {
        GridOnForm::SetUp();
        // The clock moves on a second at every reading, as a real one may between two: an
        // editor that reads it twice shows a change nobody made.
        SetClock([seconds = 0]() mutable {
            return EncodeDate(2026, 6, 15) + EncodeTime(12, 0, 0, 0) + ++seconds / 86400.0;
        });
        GetParam().Make(*grid);
        SetBeeper([] {});
        grid->SetOptions(grid->Options() + goEditing + goTabs);
        History = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(History);
        BindUndoKeys(form, History);
        Other = new TEdit(&form);
        Other->SetParent(&form);
        Other->SetBounds(0, 290, 100, 10);
        BoxLink = new TEditBoxLink(&form);
        RoundingLink = new TRoundingLink(&form);
        grid->SetGridImages(NewColourImageList(&form));
        grid->SetFocus();
        StandOn(*grid, "2,5");
        Home = {grid->Col(), grid->Row()};
    }
    void TearDown() override
    {
        SetBeeper(nullptr);
        SetClock({});
    }

    TDropDownCellEditors& DropDowns() { return DropDownCellEditors(*grid); }

    TGridState State() const
    {
        TGridState state;
        state.Cells = StoredCellsOf(*grid);
        state.Colour = grid->Colors(2, Home.Y);
        if (const TCellGraphic* graphic = grid->GetCellGraphic(2, Home.Y)) state.Image = graphic->CellIndex;
        for (int r = 0; r < grid->RowCount(); ++r)
            state.RowsModified.push_back(grid->RowModified(r));
        state.GridModified = grid->Modified();
        state.UndoLevel = History->Level();
        state.UndoEntries = History->Items().Count();
        return state;
    }

    void ExpectStateIs(const TGridState& Before, const std::string& Step) const
    {
        const TGridState now = State();
        ExpectStoredCellsAre(*grid, Before.Cells, Step);
        EXPECT_EQ(now.Colour, Before.Colour) << Step << ": the cell's colour";
        EXPECT_EQ(now.Image, Before.Image) << Step << ": the cell's image";
        EXPECT_EQ(now.RowsModified, Before.RowsModified) << Step << ": the rows' modified flags";
        EXPECT_EQ(now.GridModified, Before.GridModified) << Step << ": the grid's modified flag";
        EXPECT_EQ(now.UndoLevel, Before.UndoLevel) << Step << ": the undo level";
        EXPECT_EQ(now.UndoEntries, Before.UndoEntries) << Step << ": the undo entries";
    }

    // The home cell holds Text, a colour and nothing else; the history is empty.
    void PutHome(const std::string& Text)
    {
        grid->SetFocus();
        grid->MoveCurrentCell(Home.X, Home.Y);
        grid->RemoveImageIdx(2, Home.Y);
        grid->RemoveDataImage(2, Home.Y);
        grid->SetCells(2, Home.Y, Text);
        grid->SetColors(2, Home.Y, 0x008080);
        History->Reset();
    }

    // Some editors keep a key for themselves (Down steps a date or picks the next item, Enter
    // breaks a rich text's line): then the key was no way of leaving, and Escape leaves;
    // false. An editor the way of leaving opened on the next cell is closed without a change.
    // The focus taken to another control ends every editor, and leaves it there.
    bool LeftHome(const TLeaveWay& Way, const std::string& Step)
    {
        if (Way.LeavesTheGrid) {
            EXPECT_TRUE(Other->Focused()) << Step << ": the other control has the focus";
            EXPECT_FALSE(grid->IsEditMode()) << Step << ": the edit ended as the focus left";
            if (grid->IsEditMode()) grid->HideCellEdit();
            return true;
        }
        const bool kept = grid->IsEditMode() && grid->Col() == Home.X && grid->Row() == Home.Y;
        if (grid->IsEditMode()) SendKey(VK_ESCAPE);
        EXPECT_FALSE(grid->IsEditMode()) << Step << ": Escape ended the edit";
        if (grid->IsEditMode()) grid->HideCellEdit();
        return !kept;
    }
    void ClickBelowHome()
    {
        const TRect below = grid->CellRect(Home.X, Home.Y + 1);
        SendClick(grid, below.Left + 3, below.Top + 3);
    }

    void Open(const TKindCase& Case)
    {
        if (Case.Prepare) Case.Prepare();
        const TEditorType kind = Case.Kind;
        grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
        SendKey(VK_F2);
    }

    std::vector<TKindCase> Kinds()
    {
        const auto type = [](const char* Text) { return [Text] { SendText(Text); }; };
        const auto spinUp = [this] { grid->SpinEdit()->UpClick(grid->SpinEdit()); };
        const auto comboItems = [this] {
            grid->ClearComboString();
            for (const char* item : {"Alpha", "Bravo", "Charlie"})
                grid->AddComboString(item);
        };
        const auto detailItems = [this] {
            TDetailItems& items = *DropDowns().DetailPicker()->Items();
            if (items.Count() > 0) return;
            for (const char* item : {"Ohm", "Volt"})
                items.Add()->Caption = item;
        };
        const auto listItems = [](TExtMultiColumnDropDown& List, bool Filled) {
            List.Items()->Clear();
            List.Columns()->Clear();
            if (!Filled) return;
            List.Columns()->Add();
            for (const char* item : {"Apple", "Banana"})
                List.Items()->Add()->Text().Add(item);
        };
        const auto gridItems = [](TCustomExtGridDropDown& List, bool Filled) {
            List.Items()->Clear();
            List.Columns()->Clear();
            if (!Filled) return;
            List.Columns()->Add();
            for (const char* item : {"Alpha", "Bravo"})
                List.Items()->Add()->Text().Add(item);
        };
        const auto dataImage = [this] {
            DropDowns().ImagePicker();
            grid->AddDataImage(2, Home.Y, 1, haLeft, vaTop);
        };
        const auto imageIndex = [this](int Index) {
            return [this, Index] { grid->AddImageIdx(2, Home.Y, Index, haLeft, vaTop); };
        };
        const auto link = [this](TEditLink* Link) { return [this, Link] { grid->SetEditLink(Link); }; };
        // Up on a picker's first field changes it from any day and hour but the last ones,
        // where it stops: the pickers start from a fixed mid-month day and noon, not from
        // today and now.
        static const std::string midMonth = DateToStr(EncodeDate(2026, 6, 15));
        static const std::string midMonthNoon = midMonth + " 12:00:00";
        return {
            {"plain edit", edNormal, nullptr, "5", type("9")},
            {"numeric edit", edNumeric, nullptr, "5", type("9")},
            {"float edit", edFloat, nullptr, "5", type("9")},
            {"upper-case edit", edUpperCase, nullptr, "a", type("b")},
            {"spin", edSpinEdit, nullptr, "5", spinUp},
            {"float spin", edFloatSpinEdit, nullptr, "5", spinUp},
            {"time spin", edTimeSpinEdit, nullptr, "12:00:00", spinUp},
            {"date spin", edDateSpinEdit, nullptr, "", spinUp},
            {"editable combo", edComboEdit, comboItems, "Alpha", type("x")},
            {"list combo", edComboList, comboItems, "Alpha", [this] { grid->EditCombo()->SetItemIndex(1); }},
            {"edit with button", edEditBtn, nullptr, "5", type("9")},
            {"numeric edit with button", edNumericEditBtn, nullptr, "5", type("9")},
            {"float edit with button", edFloatEditBtn, nullptr, "5", type("9")},
            {"mask edit with button", edMaskEditBtn, nullptr, "5", type("9")},
            {"unit edit", edUnitEditBtn, nullptr, "5", type("9")},
            {"numeric unit edit", edNumericUnitEditBtn, nullptr, "5", type("9")},
            {"float unit edit", edFloatUnitEditBtn, nullptr, "5", type("9")},
            {"check box", edCheckBox, nullptr, nullptr, nullptr},
            {"button", edButton, nullptr, nullptr, nullptr},
            {"date picker", edDateEdit, nullptr, midMonth.c_str(), [] { SendKey(VK_UP); }},
            {"up-down date picker", edDateEditUpDown, nullptr, midMonth.c_str(), [] { SendKey(VK_UP); }},
            {"time picker", edTimeEdit, nullptr, "12:00:00", [] { SendKey(VK_UP); }},
            {"date and time picker", edDateTimeEdit, nullptr, midMonthNoon.c_str(), [] { SendKey(VK_UP); }},
            {"rich edit", edRichEdit, nullptr, "", type("9")},
            {"editor link", edCustom, link(BoxLink), "5", type("9")},
            {"editor link that rounds numbers", edCustom, link(RoundingLink), "5", type("9")},
            {"track bar drop-down", edTrackbarDropDown, nullptr, "5",
             [this] { DropDowns().TrackBar()->SetPosition(9); }},
            {"memo drop-down", edMemoDropDown, nullptr, "5", type("9")},
            {"calculator drop-down", edCalculatorDropDown, nullptr, "2", type("+3")},
            {"time picker drop-down", edTimePickerDropDown, nullptr, "12:00:00",
             [this] { DropDowns().TimePicker()->SetText("13:14:15"); }},
            {"detail drop-down", edDetailDropDown, detailItems, "Ohm",
             [this] { DropDowns().DetailPicker()->SetItemIndex(1); }},
            {"multi-column drop-down", edGridDropDown, [&] { listItems(*DropDowns().GridPicker(), true); }, "Apple",
             [this] { DropDowns().GridPicker()->SetItemIndex(1); }},
            {"multi-column drop-down with an empty list", edGridDropDown,
             [&] { listItems(*DropDowns().GridPicker(), false); }, nullptr, nullptr},
            {"grid drop-down", edExtGridDropDown, [&] { gridItems(*DropDowns().ExtGridPicker(), true); }, "Alpha",
             [this] { DropDowns().ExtGridPicker()->SetItemIndex(1); }},
            {"grid drop-down with an empty list", edExtGridDropDown,
             [&] { gridItems(*DropDowns().ExtGridPicker(), false); }, nullptr, nullptr},
            {"colour picker drop-down", edColorPickerDropDown,
             [this] {
                 if (DropDowns().ColorPicker()->Colors()->Count() == 0) DropDowns().ColorPicker()->AddDefaultColors();
             },
             "", [this] { DropDowns().ColorPicker()->SetSelectedColor(0x000080); }},
            {"image picker drop-down on a data image", edImagePickerDropDown, dataImage, "1",
             [this] { DropDowns().ImagePicker()->SetImageIndex(2); }},
            {"image picker drop-down on an image", edImagePickerDropDown, imageIndex(1), "Sensor",
             [this] { DropDowns().ImagePicker()->SetImageIndex(2); }},
            {"image picker drop-down on an image beyond the list", edImagePickerDropDown, imageIndex(7), nullptr,
             nullptr},
        };
    }

    std::vector<TLeaveWay> LeaveWays()
    {
        return {
            {"Enter", [] { SendKey(VK_RETURN); }},
            {"Tab", [] { SendKey(VK_TAB); }},
            {"Escape", [] { SendKey(VK_ESCAPE); }},
            {"Down", [] { SendKey(VK_DOWN); }},
            {"a click on another cell", [this] { ClickBelowHome(); }},
            {"a click on another control", [this] { SendClick(Other, 3, 3); }, true},
        };
    }

    TExtGridUndoRedo* History = nullptr;
    TEdit* Other = nullptr;
    TEditBoxLink* BoxLink = nullptr;
    TRoundingLink* RoundingLink = nullptr;
    TPoint Home;
};

// Texts that the editors read as they are, as numbers out of their range or rounded, or not
// at all.
const char* const CellTexts[] = {"note", "1234.5678", "0.001", "150", "7", ""};

TEST_P(EditorsLeftUnchangedTest, AnEditorLeftWithoutAChangeChangesNothing)
{
    for (const TKindCase& kind : Kinds())
        for (const char* text : CellTexts)
            for (const TLeaveWay& way : LeaveWays()) {
                const std::string step = std::string(kind.Name) + " on \"" + text + "\", left by " + way.Name;
                PutHome(text);
                if (kind.Prepare) kind.Prepare();
                const TGridState before = State();
                Open(kind);
                ASSERT_TRUE(grid->IsEditMode()) << step;
                way.Leave();
                LeftHome(way, step);
                ExpectStateIs(before, step);
            }
}

TEST_P(EditorsLeftUnchangedTest, AChangeIsWrittenAsOneUndoStep)
{
    for (const TKindCase& kind : Kinds()) {
        if (!kind.Change) continue;
        for (const TLeaveWay& way : LeaveWays()) {
            if (std::string(way.Name) == "Escape") continue;
            const std::string step = std::string(kind.Name) + ", left by " + way.Name;
            PutHome(kind.ChangedText);
            if (kind.Prepare) kind.Prepare();
            const TGridState before = State();
            Open(kind);
            ASSERT_TRUE(grid->IsEditMode()) << step;
            kind.Change();
            way.Leave();
            if (!LeftHome(way, step)) continue;
            const TGridState after = State();
            EXPECT_TRUE(after.Cells != before.Cells || after.Colour != before.Colour || after.Image != before.Image)
                << step << ": the change was written";
            grid->SetFocus();
            SendKey('Z', TShiftState{ssCtrl});
            ExpectStoredCellsAre(*grid, before.Cells, step + ", undone");
            EXPECT_FALSE(History->CanUndo()) << step << ": the change was one undo step";
        }
    }
}

// A list picker's list closed without a pick, by Escape, or over an empty list by Enter, is
// no change: the editor then left in any way leaves the cell and the history as they were,
// whether or not the list holds the cell's value.
TEST_P(EditorsLeftUnchangedTest, AListClosedWithoutAPickChangesNothing)
{
    std::string longText;
    while (longText.size() < 2290) longText += "a long note " + std::to_string(longText.size()) + " ";
    longText.resize(2290);
    const std::string texts[] = {"-5", longText, "one\r\ntwo", "<b>bold</b> text", "Banana", "", "150", "Alpha", "kept"};
    const struct {
        const char* name;
        std::function<void()> keys;
        bool emptyListsOnly;
    } closes[] = {
        {"Alt+Down, Escape", [] { SendKey(VK_DOWN, TShiftState{ssAlt}); SendKey(VK_ESCAPE); }, false},
        {"Alt+Down, Down, Enter", [] { SendKey(VK_DOWN, TShiftState{ssAlt}); SendKey(VK_DOWN); SendKey(VK_RETURN); },
         true},
    };
    for (const TKindCase& kind : Kinds()) {
        if (kind.Kind != edExtGridDropDown && kind.Kind != edGridDropDown && kind.Kind != edTrackbarDropDown)
            continue;
        const bool emptyList = std::string(kind.Name).find("empty list") != std::string::npos;
        for (const auto& close : closes) {
            if (close.emptyListsOnly && !emptyList) continue;
            for (const std::string& text : texts)
                for (const TLeaveWay& way : LeaveWays()) {
                    const std::string step = std::string(kind.Name) + " on \"" + text.substr(0, 20) + "\", " +
                                             close.name + ", left by " + way.Name;
                    PutHome(text);
                    if (kind.Prepare) kind.Prepare();
                    const TGridState before = State();
                    Open(kind);
                    ASSERT_TRUE(grid->IsEditMode()) << step;
                    close.keys();
                    way.Leave();
                    LeftHome(way, step);
                    ExpectStateIs(before, step);
                }
        }
    }
}

// An application that sees every exit (AlwaysValidate) judges the cell's own text when the
// editor changed nothing; the cell and the history stay as they were.
TEST_P(EditorsLeftUnchangedTest, AnUnchangedExitShowsTheApplicationTheCellsOwnText)
{
    grid->AlwaysValidate = true;
    std::vector<std::string> judged;
    grid->OnCellValidate = [&judged](TObject*, int, int, std::string& Value, bool&) { judged.push_back(Value); };
    for (const TKindCase& kind : Kinds()) {
        const TEditorType k = kind.Kind;
        if (k != edCalculatorDropDown && k != edTrackbarDropDown && k != edSpinEdit && k != edEditBtn) continue;
        const std::string step = std::string(kind.Name) + ", left by Enter";
        judged.clear();
        PutHome("1234.5678");
        const TGridState before = State();
        Open(kind);
        ASSERT_TRUE(grid->IsEditMode()) << step;
        SendKey(VK_RETURN);
        LeftHome(LeaveWays().front(), step);
        EXPECT_EQ(judged, std::vector<std::string>{"1234.5678"}) << step;
        ExpectStateIs(before, step);
    }
}

std::vector<TShapeCase> EditedShapes()
{
    std::vector<TShapeCase> shapes;
    for (const TGridShape shape :
         {TGridShape::Plain, TGridShape::HiddenColumnLeft, TGridShape::FilterActive, TGridShape::FixedFooter})
        shapes.push_back({GridShapeName(shape), [shape](TExtStringGrid& Grid) { FillInShape(Grid, shape); }});
    shapes.push_back(MixedShapeCases().front());
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, EditorsLeftUnchangedTest, testing::ValuesIn(EditedShapes()), ShapeCaseParamName);

} // namespace
