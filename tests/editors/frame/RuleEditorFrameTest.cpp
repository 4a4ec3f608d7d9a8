/*
 * Drives the rule editor frame through the SDO server window and checks five behaviours: what
 * loading a partial or damaged file leaves in the grids, copy and paste across shows and tabs,
 * deleting a row, OK refusing a gap in a table and writing when there is none, and where Enter
 * moves the cursor. The fixture's harness h gives every test its window and file. Tests either
 * call Show with a callback, or call ShowModal with TFakeDialogs whose OnModal callback runs while
 * the window is up. Afterwards the messages the window showed are read back and compared.
 */
#include <gtest/gtest.h>

#include "support/RuleWindowHarness.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Input.h"
#include "workspace/UComon.h"

// The frame every rule editor shares, seen through one of its windows.
namespace {
using Window = TFSet_SDO_Server_Access;

class RuleEditorFrame : public testing::Test {
protected:
    // Reads rows 1 to Count of grid Table, each as its cells. A Count of 0 gives an empty vector.
    std::vector<std::vector<std::string>> First_Rows(const Window& w, int Table, int Count) const
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r <= Count; ++r)
            rows.push_back(Row_Cells(*w.Grids[Table], r));
        return rows;
    }

    // Each TEST_F gets its own harness, so no file or window state carries over between tests.
    TRuleWindowHarness<Window> h{File_SDO_Server_CANopen, "SDO_Server_CANopen.xml"};
};

// Row_A and Row_C are SDO rows. Cells_A and Cells_C below hold the same rows as grid cells: Index,
// SubIndex, NByte, Address_B1 to Address_B4, Mnemonic.
const std::string Row_A =
    R"(<row Index="0x2000" SubIndex="1" NByte="1" Address_B1="0" Address_B2="" Address_B3="" Address_B4="" Mnemonic="a"/>)";
const std::string Row_C =
    R"(<row Index="0x2002" SubIndex="1" NByte="1" Address_B1="2" Address_B2="" Address_B3="" Address_B4="" Mnemonic="c"/>)";
// Count of 0 or less gives an empty string.
std::string Repeat(const std::string& Text, int Count)
{
    std::string out;
    for (int i = 0; i < Count; ++i)
        out += Text;
    return out;
}

const std::vector<std::string> Cells_A{"0x2000", "1", "1", "0", "", "", "", "a"};
const std::vector<std::string> Cells_C{"0x2002", "1", "1", "2", "", "", "", "c"};
} // namespace

TEST_F(RuleEditorFrame, AFileThatFailsPartWayLosesNothingItHolds)
{
    struct Case {
        const char* Name;
        std::string Xml;
        std::vector<std::vector<std::string>> Read; // rows 1 to 3 of the read table
        std::string Message;                        // part of the one message shown; "" for none
    };
    // This row has no NByte attribute. Its other cells are still read, with NByte left blank, and
    // Row_C after it still lands in row 3.
    const std::string missing =
        R"(<row Index="0x2001" SubIndex="2" Address_B1="1" Address_B2="" Address_B3="" Address_B4="" Mnemonic="b"/>)";
    // With 501 rows against a table of 500, the first three grid rows all hold Row_A. The message
    // gives both counts. A cut-off file keeps the rows read before the cut, and its message names
    // the file.
    const Case cases[] = {
        {"an attribute missing",
         "<SDO_Server_CANopen><SDO_Read>" + Row_A + missing + Row_C +
             "</SDO_Read><SDO_Write/></SDO_Server_CANopen>",
         {Cells_A, {"0x2001", "2", "", "1", "", "", "", "b"}, Cells_C},
         "row 2 has no NByte"},
        {"no write section",
         "<SDO_Server_CANopen><SDO_Read>" + Row_A + "</SDO_Read></SDO_Server_CANopen>",
         {Cells_A, {"", "", "", "", "", "", "", ""}, {"", "", "", "", "", "", "", ""}},
         ""},
        {"a comment among the rows",
         "<SDO_Server_CANopen><SDO_Read>" + Row_A + "<!-- note -->" + Row_C +
             "</SDO_Read><SDO_Write/></SDO_Server_CANopen>",
         {Cells_A, Cells_C, {"", "", "", "", "", "", "", ""}},
         ""},
        {"more rows than the table holds",
         "<SDO_Server_CANopen><SDO_Read>" + Repeat(Row_A, 500) + Row_C +
             "</SDO_Read><SDO_Write/></SDO_Server_CANopen>",
         {Cells_A, Cells_A, Cells_A},
         "SDO_Read holds 501 rows, and the window 500"},
        {"cut off",
         "<SDO_Server_CANopen><SDO_Read>" + Row_A + Row_C + "<row Index=\"0x20",
         {Cells_A, Cells_C, {"", "", "", "", "", "", "", ""}},
         "SDO_Server_CANopen.xml"},
    };
    for (const Case& c : cases) {
        WriteTestFile(h.File, c.Xml);
        TFakeDialogs answers;
        answers.OnModal([&](TCustomForm& shown) {
            auto& w = static_cast<Window&>(shown);
            EXPECT_EQ(First_Rows(w, 0, 3), c.Read) << c.Name;
            // No case has a row in SDO_Write, so the write grid stays empty in every case.
            EXPECT_EQ(Row_Cells(*w.Grids[1], 1)[0], "") << c.Name;
        });
        EXPECT_EQ(h.window->ShowModal(), mrCancel);
        // When Message is non-empty, exactly one message must be shown, and it must contain
        // Message.
        const auto shown = TRuleWindowHarness<Window>::Texts(answers);
        if (c.Message.empty()) {
            EXPECT_TRUE(shown.empty()) << c.Name;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.Name;
            EXPECT_NE(shown[0].find(c.Message), std::string::npos) << c.Name << ": " << shown[0];
        }
        EXPECT_EQ(ReadTestFile(h.File), c.Xml) << c.Name;
    }
}

TEST_F(RuleEditorFrame, AStaleCopyFlagNeverLetsAnotherRowBePasted)
{
    h.Show([](Window& w) {
        Go_To(w, 0, 1);
        // This copy sets the copy flag during the first show. The second show loads a cut-off file
        // and then pastes.
        w.Btn_CopyRowClick();
    });
    // The next show fails part-way; the flag of the earlier show must not survive it.
    WriteTestFile(h.File, "<SDO_Server_CANopen><SDO_Read><row");
    TFakeDialogs answers;
    answers.OnModal([](TCustomForm& shown) {
        auto& w = static_cast<Window&>(shown);
        Go_To(w, 0, 2);
        w.Btn_PasteRowClick();
    });
    h.window->ShowModal();
    const auto shown = TRuleWindowHarness<Window>::Texts(answers);
    // The first message reports the cut-off file. The second shows that the paste was refused, not
    // filled from the earlier copy.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Error!!! Copy a valid row before Paste it");
}

// A row copied from table 0 and pasted into table 1 leaves table 1 empty. The same row pasted into
// table 0 row 2 succeeds. Only the cross-tab paste produces a message.
TEST_F(RuleEditorFrame, CopyRowInOneTabAndPasteRowInTheOtherIsRefused)
{
    h.Show([](Window& w) {
        Fill_Row(Go_To(w, 0, 1), 1, Cells_A);
        w.Btn_CopyRowClick();
        Go_To(w, 1, 1);
        w.Btn_PasteRowClick();
        EXPECT_EQ(Row_Cells(*w.Grids[1], 1)[0], "");
        Go_To(w, 0, 2);
        w.Btn_PasteRowClick();
        EXPECT_EQ(Row_Cells(*w.Grids[0], 2), Cells_A);
    });
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Error!!! Copy a valid row before Paste it"});
}

TEST_F(RuleEditorFrame, DeleteRowAsksAndMovesTheRowsUp)
{
    // Answering Yes lets the delete go ahead. The question names row 1, and row 2 moves up to take
    // its place.
    h.dialogs.AnswerMessage(mrYes);
    h.Show([](Window& w) {
        TExtColumnGrid& grid = Go_To(w, 1, 1);
        Fill_Row(grid, 1, Cells_A);
        Fill_Row(grid, 2, Cells_C);
        w.Btn_DelRow_Click();
        EXPECT_EQ(Row_Cells(grid, 1), Cells_C);
        EXPECT_EQ(Row_Cells(grid, 2)[0], "");
    });
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Are you sure to delete the Row number 1"});
}

TEST_F(RuleEditorFrame, OkRefusesARowsGapAndWritesTheRowsWithoutOneCancelKeepsTheFile)
{
    TModalResult result = mrNone;
    // The file ends at the first blank key: the row after the gap would be lost.
    EXPECT_EQ(h.Ok_Messages(
                  [](Window& w) {
                      Fill_Row(*w.Grids[0], 1, Cells_A);
                      Fill_Row(*w.Grids[0], 3, Cells_C);
                  },
                  &result),
              std::vector<std::string>{"Error row 2" + Lang_Table[2299]});
    // The refused OK leaves no file at all, since the file did not exist before.
    EXPECT_NE(result, mrOk);
    EXPECT_FALSE(FileExists(h.File));

    h.Ok_Messages([](Window& w) { Fill_Row(*w.Grids[0], 1, Cells_A); }, &result);
    EXPECT_EQ(result, mrOk);
    const std::string written = ReadTestFile(h.File);
    // The written file holds only row 1. The empty SDO_Write section is kept, and the version
    // comment is added at the end.
    EXPECT_EQ(written, "<SDO_Server_CANopen><SDO_Read>" + Row_A +
                           "</SDO_Read><SDO_Write/></SDO_Server_CANopen><!--SW_VERSION = 1.002-->");

    // Cancel after an edit keeps the written file, and the next show reads Row_A back.
    EXPECT_EQ(h.Show([](Window& w) { Fill_Row(*w.Grids[0], 1, Cells_C); }), mrCancel);
    EXPECT_EQ(ReadTestFile(h.File), written);
    h.Show([](Window& w) { EXPECT_EQ(Row_Cells(*w.Grids[0], 1), Cells_A); });
}

TEST_F(RuleEditorFrame, EnterInTheGridJumpsWithTheOption)
{
    struct Case {
        uint8_t Option;
        int Col, Row;
        int NewCol, NewRow;
    };
    // With option 1, Enter on column 8 of row 500 wraps to column 1, row 1, and Enter on column 2
    // moves to column 3. With option 0 the cursor stays where it was.
    const Case cases[] = {{1, 8, 500, 1, 1}, {1, 2, 7, 3, 7}, {0, 2, 7, 2, 7}};
    for (const Case& c : cases) {
        Opt_Jump_Field_Tables = c.Option;
        h.Show([&](Window& w) {
            TExtColumnGrid& grid = Go_To(w, 1, c.Row);
            grid.SetCol(c.Col);
            PressKey(VK_RETURN, {}, &grid);
            EXPECT_EQ(grid.Col(), c.NewCol) << int(c.Option) << " " << c.Col << "," << c.Row;
            EXPECT_EQ(grid.Row(), c.NewRow) << int(c.Option) << " " << c.Col << "," << c.Row;
        });
    }
    // Opt_Jump_Field_Tables is reset so tests that run later see the default option.
    Opt_Jump_Field_Tables = 0;
}
