/*
 * Checks the extended grid's hook methods: the grid's own answers when no handler is set, the
 * order in which each On… event receives column and row, and handlers that change answers. It also
 * covers how GetCellColor combines the active-cell look, a cell's own colours and pictures, the
 * brush colour of new cell properties, date pickers reporting through OnEditChange and
 * OnDateTimeChange under a German locale, and the entries of the column filter drop-down. Each
 * test calls the grid's method directly, with no painting or input in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "../../Locale.h"
#include "../../GridOnForm.h"
#include "grid/control/settings/BackGround.h"
#include "grid/foundation/model/Bands.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/DateTimePicker.h"

namespace {

using ExtGridCellHooksTest = GridOnForm;

// With no handlers: check values are "Y" and "N", no combo or spin edit, CanAddRow leaves its flag
// true, and DoRatingChange allows the change.
TEST_F(ExtGridCellHooksTest, WithoutHandlersTheGridGivesItsOwnAnswers)
{
    std::string checkTrue, checkFalse;
    grid->GetCheckTrue(2, 3, checkTrue);
    grid->GetCheckFalse(2, 3, checkFalse);
    EXPECT_EQ(checkTrue, "Y");
    EXPECT_EQ(checkFalse, "N");
    EXPECT_FALSE(grid->HasCombo(2, 3));
    EXPECT_FALSE(grid->HasSpinEdit(2, 3));
    bool canAdd = true;
    grid->CanAddRow(canAdd);
    EXPECT_TRUE(canAdd);
    double rate = 2.5;
    EXPECT_TRUE(grid->DoRatingChange(2, 3, rate));
}

// Opens the painter's question whether cells have borders of their own.
class TBorderProbeGrid : public TExtStringGrid {
public:
    using TExtStringGrid::HasCustomCellBorders;
    using TExtStringGrid::TExtStringGrid;
};

// HasCustomCellBorders is protected; the probe subclass exposes it. Assigning any border handler,
// even an empty one, is enough to make it true.
TEST_F(ExtGridCellHooksTest, CellsHaveTheirOwnBordersOnlyWithABorderHandler)
{
    TBorderProbeGrid probe(&form);
    EXPECT_FALSE(probe.HasCustomCellBorders());
    probe.OnGetCellBorder = [](TObject*, int, int, TPen*, TCellBorders&) {};
    EXPECT_TRUE(probe.HasCustomCellBorders());
}

// Every event reports the two indexes in the order it received them; the grid is asked
// about real column 3, row 6.
TEST_F(ExtGridCellHooksTest, EventsReceiveRowAndColumnInTheirOwnOrder)
{
    // note stores the two indexes exactly as the handler got them. Each case asks about column 3,
    // row 6, so a row-first event records (6,3) and a column-first one (3,6). DoComboCloseUp is
    // called with (6,3) and reports them in that order.
    std::pair<int, int> seen;
    auto note = [&seen](int first, int second) { seen = {first, second}; };
    TPen pen;
    TBrush brush;
    TFont font;
    const struct {
        const char* name;
        std::function<void()> assign;
        std::function<void()> ask;
        bool rowFirst;
    } cases[] = {
        {"OnGridHint", [&] { grid->OnGridHint = [&](TObject*, int a, int b, std::string&) { note(a, b); }; },
         [&] {
             std::string h, w;
             grid->GetCellHint(3, 6, h, w);
         },
         true},
        {"OnGetCellColor",
         [&] {
             grid->OnGetCellColor = [&](TObject*, int a, int b, TGridDrawState, TBrush*, TFont*) {
                 note(a, b);
             };
         },
         [&] { grid->GetCellColor(3, 6, {}, &brush, &font); }, true},
        {"OnGetCellBorder",
         [&] { grid->OnGetCellBorder = [&](TObject*, int a, int b, TPen*, TCellBorders&) { note(a, b); }; },
         [&] {
             TCellBorders borders;
             grid->GetCellBorder(3, 6, &pen, borders);
         },
         true},
        {"OnGetAlignment",
         [&] {
             grid->OnGetAlignment = [&](TObject*, int a, int b, TAlignment&, TVAlignment&) { note(a, b); };
         },
         [&] {
             TAlignment h = taLeftJustify;
             TVAlignment v = vtaTop;
             grid->GetCellAlignment(3, 6, h, v);
         },
         true},
        {"OnIsPasswordCell",
         [&] { grid->OnIsPasswordCell = [&](TObject*, int a, int b, bool&) { note(a, b); }; },
         [&] {
             bool p = false;
             grid->IsPasswordCell(3, 6, p);
         },
         true},
        {"OnGetEditorType",
         [&] { grid->OnGetEditorType = [&](TObject*, int a, int b, TEditorType&) { note(a, b); }; },
         [&] {
             TEditorType e = edNormal;
             grid->GetCellEditor(3, 6, e);
         },
         false},
        {"OnHasComboBox", [&] { grid->OnHasComboBox = [&](TObject*, int a, int b, bool&) { note(a, b); }; },
         [&] { grid->HasCombo(3, 6); }, false},
        {"OnHasSpinEdit", [&] { grid->OnHasSpinEdit = [&](TObject*, int a, int b, bool&) { note(a, b); }; },
         [&] { grid->HasSpinEdit(3, 6); }, false},
        {"OnGetWordWrap", [&] { grid->OnGetWordWrap = [&](TObject*, int a, int b, bool&) { note(a, b); }; },
         [&] {
             bool w = true;
             grid->GetCellWordWrap(3, 6, w);
         },
         false},
        {"OnGetCheckTrue",
         [&] { grid->OnGetCheckTrue = [&](TObject*, int a, int b, std::string&) { note(a, b); }; },
         [&] {
             std::string v;
             grid->GetCheckTrue(3, 6, v);
         },
         false},
        {"OnButtonClick", [&] { grid->OnButtonClick = [&](TObject*, int a, int b) { note(a, b); }; },
         [&] { grid->DoButtonClick(3, 6); }, false},
        {"OnComboCloseUp", [&] { grid->OnComboCloseUp = [&](TObject*, int a, int b) { note(a, b); }; },
         [&] { grid->DoComboCloseUp(6, 3); }, true},
        {"OnCheckBoxChange",
         [&] { grid->OnCheckBoxChange = [&](TObject*, int a, int b, bool) { note(a, b); }; },
         [&] { grid->DoCheckBoxChange(3, 6, true); }, false},
    };
    // Handlers stay assigned from case to case, but each ask fires only its own event. Resetting
    // seen to (-1,-1) makes a handler that never fires fail the check.
    for (const auto& c : cases) {
        seen = {-1, -1};
        c.assign();
        c.ask();
        EXPECT_EQ(seen, c.rowFirst ? std::make_pair(6, 3) : std::make_pair(3, 6)) << c.name;
    }
}

// A wide hint from OnGridWideHint replaces the plain hint text.
TEST_F(ExtGridCellHooksTest, HandlersChangeTheAnswers)
{
    grid->OnGridWideHint = [](TObject*, int, int, std::string& wide) { wide = "wide"; };
    std::string hint = "plain", wide;
    grid->GetCellHint(1, 1, hint, wide);
    EXPECT_EQ(hint, "wide");

    grid->OnHasSpinEdit = [](TObject*, int, int, bool& has) { has = true; };
    EXPECT_TRUE(grid->HasSpinEdit(2, 2));
    // Column 0 is fixed, so the spin-edit answer is false even though the handler says true.
    EXPECT_FALSE(grid->HasSpinEdit(0, 2)) << "a fixed cell never shows spin buttons";

    // The rating handler can both change the rate and refuse it: DoRatingChange returns the
    // refusal, and the changed rate comes back through the reference.
    grid->OnRatingChange = [](TObject*, int, int, double& rate, bool& allow) {
        rate = 4;
        allow = false;
    };
    double rate = 2;
    EXPECT_FALSE(grid->DoRatingChange(1, 1, rate));
    EXPECT_EQ(rate, 4);
}

// With ActiveCellShow on, the column header (2,0) and row header (0,3) of the focused cell get the
// active-cell brush and font colour before OnGetCellColor sees them. Other headers and the focused
// cell itself keep the colours passed in.
TEST_F(ExtGridCellHooksTest, CurrentCellHeadersTakeTheActiveCellLookBeforeTheEvent)
{
    grid->ActiveCellShow = true;
    grid->ActiveCellColor = clYellow;
    grid->ActiveCellFont()->SetColor(clMaroon);
    grid->FocusCell(2, 3);
    TColor brushSeen = clNone, fontSeen = clNone;
    grid->OnGetCellColor = [&](TObject*, int, int, TGridDrawState, TBrush* brush, TFont* font) {
        brushSeen = brush->Color();
        fontSeen = font->Color();
    };
    const struct {
        int col, row;
        bool header;
    } cases[] = {{2, 0, true}, {0, 3, true}, {3, 0, false}, {0, 4, false}, {2, 3, false}};
    for (const auto& c : cases) {
        TBrush brush;
        brush.SetColor(clWhite);
        TFont font;
        font.SetColor(clBlack);
        grid->GetCellColor(c.col, c.row, {}, &brush, &font);
        EXPECT_EQ(brushSeen, c.header ? clYellow : clWhite) << c.col << "," << c.row;
        EXPECT_EQ(fontSeen, c.header ? clMaroon : clBlack) << c.col << "," << c.row;
    }
}

// A cell's own brush and font colours replace those passed in. Once the cell holds a graphic
// object, its brush colour is no longer applied and the brush stays white.
TEST_F(ExtGridCellHooksTest, ACellsOwnColoursShowUnlessItHoldsAPicture)
{
    TCellProperties* props = grid->GetCellProperties(2, 2);
    props->SetBrushColor(clLime);
    props->FontColor = clRed;
    TBrush brush;
    TFont font;
    grid->GetCellColor(2, 2, {}, &brush, &font);
    EXPECT_EQ(brush.Color(), clLime);
    EXPECT_EQ(font.Color(), clRed);

    TObject picture;
    props->GraphicObject = &picture;
    brush.SetColor(clWhite);
    grid->GetCellColor(2, 2, {}, &brush, &font);
    EXPECT_EQ(brush.Color(), clWhite);
    // The pointer is cleared so the properties no longer refer to the local object once the test
    // ends.
    props->GraphicObject = nullptr;
}

// A new property record takes the grid's Color only for a normal cell. Fixed (0,2), selected (3,5)
// and, with bands active, (2,3) start with clNone.
TEST_F(ExtGridCellHooksTest, NewCellPropertiesNeverTakeFixedBandOrSelectionColours)
{
    grid->SetSelection(TGridRect{3, 5, 3, 5});
    EXPECT_EQ(grid->GetCellProperties(0, 2)->BrushColor(), clNone) << "fixed";
    EXPECT_EQ(grid->GetCellProperties(3, 5)->BrushColor(), clNone) << "selected";
    EXPECT_EQ(grid->GetCellProperties(2, 2)->BrushColor(), grid->Color()) << "normal";
    grid->Bands()->SetActive(true);
    EXPECT_EQ(grid->GetCellProperties(2, 3)->BrushColor(), clNone) << "banded";
}

// The German locale fixes the formats checked below: day.month.year for the date and 24-hour time.
TEST_F(ExtGridCellHooksTest, DatePickersReportTheirValueForTheCurrentCell)
{
    LocaleScope scope(kGerman);
    TDateTimePicker picker(&form);
    picker.SetDateTime(EncodeDate(2024, 3, 7) + EncodeTime(13, 45, 30, 0));
    grid->FocusCell(2, 3);
    std::vector<std::string> texts;
    grid->OnEditChange = [&](TObject*, int col, int row, const std::string& value) {
        texts.push_back(std::to_string(col) + "," + std::to_string(row) + " " + value);
    };
    // DatePickerChange reports the picker's text for the focused cell (2,3) through OnEditChange,
    // as a date and, after switching to the time kind, as a time.
    grid->DatePickerChange(picker);
    picker.SetKind(dtkTime);
    grid->DatePickerChange(picker);
    EXPECT_EQ(texts, (std::vector<std::string>{"2,3 07.03.2024", "2,3 13:45:30"}));

    TDateTime seen = 0;
    grid->OnDateTimeChange = [&](TObject*, int, int, TDateTime value) { seen = value; };
    // DateTimePickerChange passes the picker's value itself, not text, to OnDateTimeChange.
    grid->DateTimePickerChange(picker);
    EXPECT_DOUBLE_EQ(seen, picker.DateTime());
}

// Column 1 of four normal rows: a one-word text twice, a two-word text once, and a hidden row.
class ExtGridColumnFilterTest : public GridOnForm {
protected:
    // FilterDropDownAuto lets GetColumnFilter fill the list from the column's own values. Row 2
    // has spaces around a two-word text, and row 4, holding gamma, is hidden.
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->FilterDropDownAuto = true;
        grid->SetRowCount(5);
        grid->SetCells(1, 1, "beta");
        grid->SetCells(1, 2, " alpha one ");
        grid->SetCells(1, 3, "beta");
        grid->SetCells(1, 4, "gamma");
        grid->HideRow(4);
    }
    std::vector<std::string> Entries() const { return grid->FilterEntries()->Items(); }
};

// The list starts with the clear entry, followed by each trimmed value once, sorted. A two-word
// value is listed as name="value", and the hidden row's gamma is included.
TEST_F(ExtGridColumnFilterTest, OffersEachValueOnceSortedAfterTheClearEntry)
{
    EXPECT_TRUE(grid->GetColumnFilter(1));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"(All)", "alpha one=\"alpha one\"", "beta", "gamma"}));
    // With no clear entry and FilterIncremental on, the list has no clear entry and drops gamma,
    // offering only the values of shown rows.
    grid->FilterDropDownClear.clear();
    grid->FilterIncremental = true;
    grid->GetColumnFilter(1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"alpha one=\"alpha one\"", "beta"}));
}

// A fixed column yields no filter and an empty list; once the event adds an entry, GetColumnFilter
// returns true with exactly that entry.
TEST_F(ExtGridColumnFilterTest, FixedColumnsOfferOnlyWhatTheEventAdds)
{
    EXPECT_FALSE(grid->GetColumnFilter(0));
    EXPECT_TRUE(Entries().empty());
    grid->OnGetColumnFilter = [](TObject*, int column, TStringList* filter) {
        if (column == 0) filter->Add("mine");
    };
    EXPECT_TRUE(grid->GetColumnFilter(0));
    EXPECT_EQ(Entries(), std::vector<std::string>{"mine"});
}

} // namespace
