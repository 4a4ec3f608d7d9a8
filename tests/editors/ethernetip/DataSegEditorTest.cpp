/*
 * Tests the EtherNet/IP Data Segment editor. The fixture opens it from the scan list window: it
 * writes a rules file, double clicks row 1's Data Segment cell and lets a callback drive the modal
 * editor, then returns that cell's text. The other tests drive FEtherNetIP_Data_Seg directly. They
 * point TC at a local TTargetConfig, call FormShow or Check_Value, and set TC back to nullptr
 * before the config goes out of scope.
 */
#include <gtest/gtest.h>

#include "support/ScanListHarness.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/GridCombo.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/xml/XMLDoc.h"

namespace {

class DataSegEditor : public testing::Test {
protected:
    // The harness persists across every Edit_Row_1 call in one test, so its message log grows and
    // callers count only the messages shown since a recorded size.
    TScanListHarness h;

    // Shows the scan list, double clicks the Data Segment cell of row 1 with Edit answering
    // the editor, and returns the cell afterwards.
    std::string Edit_Row_1(std::function<void(TFEtherNetIP_Data_Seg&)> Edit, bool PressOk = false)
    {
        // Rewriting the file on each call starts every edit from the same configuration, even
        // inside a loop.
        WriteTestFile(h.File, Rules_File_With_Configuration);
        std::string segment;
        h.Show([&](TFEtherNetIP_Master_Access& w) {
            // Runs in place of the modal loop when the editor is shown; the cast holds because the
            // editor is the only form shown modally here.
            h.dialogs.OnModal([&](TCustomForm& form) { Edit(static_cast<TFEtherNetIP_Data_Seg&>(form)); });
            w.ECG->SetRow(1);
            w.ECG->SetCol(Col_Data_Segment);
            const TRect cell = w.ECG->CellRect(Col_Data_Segment, 1);
            // An empty rectangle means the cell is scrolled out of view, and a double click at its
            // centre would then miss it.
            ASSERT_FALSE(cell.IsEmpty()) << "the cell is in view";
            SendDoubleClick(w.ECG, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
            // The editor works on a copy of the row's configuration, which it drops once ShowModal
            // returns.
            EXPECT_EQ(FEtherNetIP_Data_Seg->TC, nullptr) << "the copy is gone after the showing";
            // The cell is read after the editor closes but before any OK on the scan list, so it
            // shows what the editor wrote back.
            segment = w.ECG->Cells(Col_Data_Segment, 1);
            // PressOk saves the scan list, which the tests that read the file back need.
            if (PressOk) w.Btn_OK->Click();
        });
        return segment;
    }

    // Returns only the texts shown after the first Count messages; an empty result means no
    // message was shown.
    std::vector<std::string> Messages_Since(size_t Count) const
    {
        std::vector<std::string> texts;
        for (size_t m = Count; m < h.dialogs.Messages().size(); ++m)
            texts.push_back(h.dialogs.Messages()[m].Text);
        return texts;
    }
};

// Column 0 is included, so each row starts with its parameter number.
std::vector<std::string> Grid_Row(const TExtStringGrid& Grid, int Row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < Grid.ColCount(); ++c)
        cells.push_back(Grid.Cells(c, Row));
    return cells;
}

// Name and the 2-byte size are fixed; only the range varies, and every other field keeps its
// default.
TTC_ParamObj Ranged(int64_t Min, int64_t Max)
{
    TTC_ParamObj param;
    param.Name = "Level";
    param.DataSizeByte = 2;
    param.Min = Min;
    param.Max = Max;
    return param;
}
} // namespace

TEST_F(DataSegEditor, RefusesAValueOutOfRangeThenWritesTheEditedSegment)
{
    const std::string segment = Edit_Row_1(
        [&](TFEtherNetIP_Data_Seg& e) {
            TExtStringGrid& grid = *e.ESG_DataSeg;
            // Row 1 is the 2-byte Speed with range 0 to 1000; row 2 is the 1-byte enumerated Mode
            // showing Off.
            EXPECT_EQ(Grid_Row(grid, 1),
                      (std::vector<std::string>{"1", "Speed", "2", "199", "0", "0", "0", "1000", ""}));
            EXPECT_EQ(Grid_Row(grid, 2),
                      (std::vector<std::string>{"2", "Mode", "1", "198", "Off", "0", "0", "9", "0"}));
            // 1001 is one above Speed's maximum, so OK must be refused with the window left open.
            grid.SetCells(4, 1, "1001");
            const size_t before = h.dialogs.Messages().size();
            e.Btn_OK->Click();
            EXPECT_EQ(Messages_Since(before),
                      (std::vector<std::string>{"Param Number 1. The Value must be between 0 and 1000"}));
            EXPECT_EQ(e.ModalResult(), mrNone);
            grid.SetCells(4, 1, "0x10");
            // Item index 1 picks Fast, the second entry; the SetCells that follows puts in the
            // text the list would leave in the cell.
            grid.OnComboChange(&grid, 4, 2, 1, "Fast");
            EXPECT_EQ(grid.Cells(8, 2), "5") << "the picked value shows at once";
            grid.SetCells(4, 2, "Fast");
            e.Btn_OK->Click();
        },
        true);
    // 0x10 is 16, written in 2 bytes low first as 0x10,0x00, and Fast's value 5 in Mode's 1 byte
    // as 0x05.
    EXPECT_EQ(segment, "0x10,0x00,0x05");
    TXMLDocument xml;
    xml.LoadFromFile(h.File);
    const TXMLNode row = xml.DocumentElement().FirstChild();
    EXPECT_EQ(row.Attribute("DataSegment"), "0x10,0x00,0x05");
    const TXMLNode params = row.FindNode("TargetCong").FindNode("ParamObjects");
    // The parameter values are saved as decimal: 16 for the typed 0x10 and 5 for Fast.
    EXPECT_EQ(params.ChildNodes()[0].Attribute("Value"), "16");
    EXPECT_EQ(params.ChildNodes()[1].Attribute("Value"), "5");
}

// OK refused: once the user has closed the message, the focus is on the value it names, so
// the keys the user goes on typing edit the table. Left on OK, Return, Right and Return
// reached Cancel and dropped every value typed.
TEST_F(DataSegEditor, AfterARefusalTheKeysGoToTheValueTheMessageNames)
{
    const std::string segment = Edit_Row_1([&](TFEtherNetIP_Data_Seg& e) {
        TExtStringGrid& grid = *e.ESG_DataSeg;
        const auto type_value = [&grid](int Row, const std::string& Text) {
            const TRect cell = grid.CellRect(4, Row);
            SendClick(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
            SendText(Text);
            SendKey(VK_RETURN);
            Application->ProcessMessages();
        };
        type_value(1, "1001");
        ASSERT_EQ(grid.Cells(4, 1), "1001");
        const TRect mode = grid.CellRect(4, 2);
        // Focus is moved to row 2 before OK, so the refusal itself must bring focus back to row
        // 1's value.
        SendClick(&grid, (mode.Left + mode.Right) / 2, (mode.Top + mode.Bottom) / 2);
        const size_t before = h.dialogs.Messages().size();
        SendClick(e.Btn_OK, 10, 10);
        EXPECT_EQ(Messages_Since(before),
                  (std::vector<std::string>{"Param Number 1. The Value must be between 0 and 1000"}));
        EXPECT_EQ(e.ActiveControl(), &grid);
        EXPECT_EQ(grid.Col(), 4);
        EXPECT_EQ(grid.Row(), 1);
        // If focus had stayed on the buttons, these keys would reach Cancel; here the window must
        // stay open with 1001 kept.
        SendKey(VK_RETURN);
        SendKey(VK_RIGHT);
        SendKey(VK_RETURN);
        Application->ProcessMessages();
        EXPECT_EQ(e.ModalResult(), mrNone);
        EXPECT_EQ(grid.Cells(4, 1), "1001");
        type_value(1, "0x10");
        SendClick(e.Btn_OK, 10, 10);
        EXPECT_EQ(e.ModalResult(), mrOk);
    });
    // Row 1 becomes 0x10,0x00, and row 2 is still Off, whose value 0 is written as 0x00.
    EXPECT_EQ(segment, "0x10,0x00,0x00");
}

// Blanks typed around a value are read as every rule window reads them: the number is taken,
// not refused.
TEST_F(DataSegEditor, BlanksAroundATypedValueAreReadAsTheNumber)
{
    // Each spelling must give 16. F2, End and one Backspace clear row 1's existing
    // single-character value "0" before typing.
    for (const char* typed : {"16", "16 ", " 16", "  16  ", "0x10 "}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        const size_t before = h.dialogs.Messages().size();
        const std::string segment = Edit_Row_1([&](TFEtherNetIP_Data_Seg& e) {
            TExtStringGrid& grid = *e.ESG_DataSeg;
            const TRect cell = grid.CellRect(4, 1);
            SendClick(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
            SendKey(VK_F2);
            SendKey(VK_END);
            SendKey(VK_BACK);
            SendText(typed);
            SendKey(VK_RETURN);
            Application->ProcessMessages();
            // The cell keeps the blanks as typed; only the reading of the number ignores them.
            ASSERT_EQ(grid.Cells(4, 1), typed);
            SendClick(e.Btn_OK, 10, 10);
            EXPECT_EQ(e.ModalResult(), mrOk);
        });
        EXPECT_EQ(Messages_Since(before), std::vector<std::string>{});
        EXPECT_EQ(segment, "0x10,0x00,0x00");
    }
}

// Both ways must move from Off to Fast, the next entry in the list.
TEST_F(DataSegEditor, PicksAnEnumeratedValueFromItsListByKeys)
{
    // Typing the entry's first letter, or the arrow key in the opened list.
    const std::function<void()> picks[] = {[] { SendText("F"); }, [] { SendKey(VK_DOWN); }};
    for (const auto& pick : picks) {
        const std::string segment = Edit_Row_1(
            [&pick](TFEtherNetIP_Data_Seg& e) {
                TExtStringGrid& grid = *e.ESG_DataSeg;
                const auto open = [&grid](int Row) {
                    const TRect cell = grid.CellRect(4, Row);
                    SendClick(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
                    SendKey(VK_F2);
                    Application->ProcessMessages();
                };
                open(2);
                // One combo serves every row, so its list must be refilled for each cell it opens
                // on.
                TGridCombo& combo = *grid.EditCombo();
                ASSERT_EQ(grid.ActiveEditControl(), &combo);
                EXPECT_EQ(combo.Items()->Text(), "Off\r\nFast\r\n");
                EXPECT_EQ(combo.ItemIndex(), 0) << "the cell's entry is picked";
                pick();
                SendKey(VK_RETURN);
                Application->ProcessMessages();
                EXPECT_EQ(grid.Cells(4, 2), "Fast");
                // A value that is no enumeration is typed; the list of the row before is gone.
                open(1);
                // Row 1 is not enumerated, so the list left from row 2 must be emptied.
                EXPECT_EQ(combo.Items()->Count(), 0);
                SendText("12");
                SendKey(VK_RETURN);
                Application->ProcessMessages();
                SendClick(e.Btn_OK, 10, 10);
            },
            true);
        // 12 is 0x0C in Speed's 2 bytes, 0x0C,0x00, and Fast is 0x05.
        EXPECT_EQ(segment, "0x0C,0x00,0x05");
    }
    // The count covers both runs, because the harness persists across the loop.
    EXPECT_EQ(h.dialogs.Messages().size(), 0u);
}

TEST_F(DataSegEditor, KeepsAnEnumeratedValueThatNoEntryDescribes)
{
    TTargetConfig config;
    config.ListParamObject = {Ranged(0, 10)};
    TTC_ParamObj& param = config.ListParamObject[0];
    param.Enum = true;
    param.Default = 1;
    param.Value = 7;
    // Value 7 matches no entry, and the only entry is 1, the default.
    param.ListEnum = {{1, "One"}};
    TFEtherNetIP_Data_Seg& editor = *FEtherNetIP_Data_Seg;
    editor.TC = &config;
    editor.FormShow();
    // No entry describes 7, so the cell is blank.
    EXPECT_EQ(editor.ESG_DataSeg->Cells(4, 1), "");
    EXPECT_TRUE(editor.Check_Value());
    // Check_Value accepts the blank cell and keeps the stored 7, not the default.
    EXPECT_EQ(param.Value, 7) << "not the default";
    editor.TC = nullptr;
}

TEST_F(DataSegEditor, CancelKeepsTheRowAsItWas)
{
    const std::string segment = Edit_Row_1([](TFEtherNetIP_Data_Seg& e) {
        e.ESG_DataSeg->SetCells(4, 1, "7");
        // These edits are made in the editor's copy, so Cancel must leave both the cell and the
        // stored configuration at zero.
        e.ESG_DataSeg->OnComboChange(e.ESG_DataSeg, 4, 2, 1, "Fast");
        e.Btn_Cancel->Click();
    });
    EXPECT_EQ(segment, "0x00,0x00,0x00");
    // ArrTargetConf[0] is row 1's configuration; its data string must match the unchanged cell.
    EXPECT_EQ(h.window->ArrTargetConf[0]->GetConfigStrData(), "0x00,0x00,0x00");
}

// Escape in a value's editor drops the typed value; Escape in the grid then leaves as Cancel
// does, and Return there stays with the cells.
TEST_F(DataSegEditor, EscapeLeavesAsCancelDoes)
{
    TModalResult afterReturn = mrNone, afterEscape = mrNone;
    const std::string segment = Edit_Row_1([&](TFEtherNetIP_Data_Seg& e) {
        TExtStringGrid& grid = *e.ESG_DataSeg;
        const TRect cell = grid.CellRect(4, 1);
        SendClick(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        SendText("7");
        // This Escape only drops the typed 7 in the cell editor.
        SendKey(VK_ESCAPE);
        EXPECT_EQ(e.ModalResult(), mrNone) << "Escape in the editor closed the window";
        // Return here leaves the window open, so the next Escape must not cancel it; only the last
        // Escape, left in the grid, cancels.
        SendKey(VK_RETURN);
        SendKey(VK_ESCAPE);
        afterReturn = e.ModalResult();
        SendKey(VK_ESCAPE);
        afterEscape = e.ModalResult();
    });
    EXPECT_EQ(afterReturn, mrNone);
    EXPECT_EQ(afterEscape, mrCancel);
    EXPECT_EQ(segment, "0x00,0x00,0x00");
}

TEST_F(DataSegEditor, AcceptsOnlyValuesWithinTheirParametersRange)
{
    struct Case {
        int64_t Min, Max;
        const char* Text;
        std::string Refusal; // "" when the value passes
        int64_t Value;       // taken when it passes
    };
    // Both bounds are inclusive and 0x10 is read as 16. Value is 0 in every refused case because a
    // refused text leaves the parameter's Value at its default 0.
    const Case cases[] = {
        {-5, 1000, "-5", "", -5},
        {-5, 1000, "1000", "", 1000},
        {-5, 1000, "0x10", "", 16},
        {-5, 1000, "-6", "Param Number 1. The Value must be between -5 and 1000", 0},
        {-5, 1000, "1001", "Param Number 1. The Value must be between -5 and 1000", 0},
        // Blanks around a number are read as every rule window reads them; within it they are no number.
        {-5, 1000, "16 ", "", 16},
        {-5, 1000, " 16 ", "", 16},
        {-5, 1000, "1 6", "Param Number 1. The Value must be between -5 and 1000", 0},
        {-5, 1000, "fast", "Param Number 1. The Value must be between -5 and 1000", 0},
        // A parameter whose file leaves the maximum out has the maximum 0.
        {0, 0, "1", "Param Number 1. The Value must be between 0 and 0", 0},
    };
    TFEtherNetIP_Data_Seg& editor = *FEtherNetIP_Data_Seg;
    for (const Case& c : cases) {
        TTargetConfig config;
        config.ListParamObject = {Ranged(c.Min, c.Max)};
        editor.TC = &config;
        editor.FormShow();
        editor.ESG_DataSeg->SetCells(4, 1, c.Text);
        const size_t before = h.dialogs.Messages().size();
        // Check_Value returns true exactly when no message is shown.
        EXPECT_EQ(editor.Check_Value(), c.Refusal.empty()) << c.Text;
        EXPECT_EQ(Messages_Since(before),
                  c.Refusal.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Refusal})
            << c.Text;
        EXPECT_EQ(config.ListParamObject[0].Value, c.Value) << c.Text;
        editor.TC = nullptr;
    }
}

TEST_F(DataSegEditor, OffersAPickListOnlyForEnumeratedValues)
{
    TTargetConfig config;
    config.ListParamObject = {Ranged(0, 10), Ranged(0, 10)};
    config.ListParamObject[1].Enum = true;
    TFEtherNetIP_Data_Seg& editor = *FEtherNetIP_Data_Seg;
    editor.TC = &config;
    editor.FormShow();
    struct Case {
        int Col, Row;
        TEditorType Expected;
    };
    // The handler starts from edSpinEdit, so the column 1 case shows only that cells outside the
    // value column are not turned into a text editor or a list.
    const Case cases[] = {{4, 1, edNormal}, {4, 2, edComboList}, {1, 2, edSpinEdit}};
    for (const Case& c : cases) {
        TEditorType editorType = edSpinEdit;
        editor.ESG_DataSeg->OnGetEditorType(editor.ESG_DataSeg, c.Col, c.Row, editorType);
        EXPECT_EQ(editorType, c.Expected) << c.Col << "," << c.Row;
    }
    editor.TC = nullptr;
}

TEST_F(DataSegEditor, AConfigurationWithoutParametersShowsOneEmptyRowAndClosesAtOnce)
{
    TTargetConfig config;
    TFEtherNetIP_Data_Seg& editor = *FEtherNetIP_Data_Seg;
    editor.ESG_DataSeg->SetCells(4, 1, "left over");
    editor.TC = &config;
    h.dialogs.OnModal([](TCustomForm& form) {
        auto& e = static_cast<TFEtherNetIP_Data_Seg&>(form);
        // Two rows are the header plus one blank parameter row; the "left over" text must be
        // cleared when the editor is shown.
        EXPECT_EQ(e.ESG_DataSeg->RowCount(), 2);
        EXPECT_EQ(Grid_Row(*e.ESG_DataSeg, 1), std::vector<std::string>(9, ""));
        e.Btn_OK->Click();
    });
    EXPECT_EQ(editor.ShowModal(), mrOk);
    editor.TC = nullptr;
}

TEST(DataSegCopy, SharesNothingWithItsSource)
{
    TTargetConfig source;
    source.Format = "Assem1";
    source.ListParamObject = {Ranged(0, 9)};
    source.ListParamObject[0].ListEnum = {{1, "One"}};
    source.ListParamObject[0].EnumString.Add("One");
    // CopyTargetConf returns an owned copy; each change below is made to the copy alone, and the
    // source must keep its old values.
    const std::unique_ptr<TTargetConfig> copy = TFEtherNetIP_Data_Seg::CopyTargetConf(source);
    copy->ListParamObject[0].Value = 7;
    copy->ListParamObject[0].ListEnum[0].Description = "Two";
    copy->ListParamObject[0].EnumString.Put(0, "Two");
    EXPECT_EQ(source.ListParamObject[0].Value, 0);
    EXPECT_EQ(source.ListParamObject[0].ListEnum[0].Description, "One");
    EXPECT_EQ(source.ListParamObject[0].EnumString[0], "One");
    EXPECT_EQ(copy->Format, "Assem1");
}
