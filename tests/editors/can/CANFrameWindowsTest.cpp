/*
 * Drives the receive and transmit CAN frame windows through TRuleWindowHarness and the shared case
 * helpers: the checks OK makes on each enabled frame, the golden files OK writes and their reload,
 * loading rows with missing attributes or a comment among them, hints, and copying, pasting,
 * deleting and inserting rows. Received and Sent are valid rows in each window's column order; the
 * cases change one or two cells with With_Cell and expect at most one message. The transmit window
 * keeps a hidden OnCMD column, counted in its 17 columns and carried by copy and paste.
 */
#include <gtest/gtest.h>

#include "editors/can/UReceiveCAN.h"
#include "editors/can/UTransmitCAN.h"
#include "editors/RuleWindowCases.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/Input.h"
#include "platform/xml/XMLDoc.h"
#include "workspace/UComon.h"

namespace {
using Receive_Harness = TRuleWindowHarness<TFReceiveCAN>;
using Transmit_Harness = TRuleWindowHarness<TFTransmitCAN>;

// The frame type picks the CobID range: 0 to 2047 for 11 bits, 0 to 0x1FFFFFFF for 29 bits.
const std::string A11 = "2.0A (11 bits)";
const std::string B29 = "2.0B (29 bits)";

// Enable, CobID, Type, Dimension, TimeOut, Byte1 to Byte8, Mnemonic.
const std::vector<std::string> Received{"Y", "0x181", A11, "8", "100", "0",    "1",
                                        "2", "3",     "4", "5", "6",   "1499", "In"};
// Enable, CobID, Type, Dimension, OnChange, OnCMD (hidden), OnTimer, Time, Byte1 to Byte8, Mnemonic.
const std::vector<std::string> Sent{"Y",  "$201", A11,  "8",  "Y",  "N",  "Y",    "250", "0",
                                    "10", "20",   "30", "40", "50", "60", "None", "Out"};

// Byte numbers count from 1, Byte1 being column 6 of a received frame and column 9 of a sent one.
std::string Byte_Error(int Row, int Byte)
{
    return "Error row " + std::to_string(Row) + "!! Byte" + std::to_string(Byte) +
           " must be between 0 and 1499 or None";
}
} // namespace

TEST(CANReceiveWindow, ChecksTheEnabledFramesUpToTheFirstBlankCobID)
{
    Receive_Harness h{File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"};
    const std::string row1 = "Error row 1!! ";
    // With Dimension 2 a Byte3 of 5000 lies past the frame and is not checked, while Dimension 3
    // makes it fail; a byte is 0 to 1499 or exactly None, surrounding spaces allowed, so "none"
    // fails. In the last case the blank CobID in row 2 stops the check, so row 3's Dimension 0 is
    // never reported.
    Expect_Rule_Checks(
        h,
        {
            {0, {With_Cell(Received, 2, "2047")}, ""},
            {0, {With_Cell(Received, 2, "2048")}, row1 + "CobID must be between 0 and 2047"},
            {0, {With_Cell(With_Cell(Received, 2, "2048"), 3, B29)}, ""},
            {0, {With_Cell(With_Cell(Received, 2, "0x1FFFFFFF"), 3, B29)}, ""},
            {0,
             {With_Cell(With_Cell(Received, 2, "0x20000000"), 3, B29)},
             row1 + "CobID must be between 0x00000000 and 0x1FFFFFFF"},
            // A type the list does not hold counts as 29 bits.
            {0, {With_Cell(With_Cell(Received, 2, "4096"), 3, "")}, ""},
            {0, {With_Cell(Received, 2, "-1")}, row1 + "CobID must be between 0 and 2047"},
            {0, {With_Cell(Received, 4, "0")}, row1 + "Dimension must be between 1 and 8"},
            {0, {With_Cell(Received, 4, "9")}, row1 + "Dimension must be between 1 and 8"},
            {0, {With_Cell(Received, 5, "100000000")}, ""},
            {0,
             {With_Cell(Received, 5, "100000001")},
             row1 + "TimeOut must be between 0 and 100000000 milliseconds"},
            {0, {With_Cell(With_Cell(Received, 4, "2"), 8, "5000")}, ""},
            {0, {With_Cell(With_Cell(Received, 4, "3"), 8, "5000")}, Byte_Error(1, 3)},
            {0, {With_Cell(With_Cell(Received, 6, "None"), 7, "")}, ""},
            {0, {With_Cell(Received, 6, "none")}, Byte_Error(1, 1)},
            {0, {With_Cell(Received, 13, "1500")}, Byte_Error(1, 8)},
            {0, {With_Cell(Received, 7, " 16 ")}, ""},
            // Disabled frames are saved unchecked; a blank CobID ends the table
            // even when its row is disabled.
            {0,
             {With_Cell(With_Cell(Received, 1, "N"), 2, "9999"), With_Cell(Received, 1, "n"),
              With_Cell(Received, 4, "0")},
             "Error row 3!! Dimension must be between 1 and 8"},
            {0,
             {Received, With_Cell(With_Cell(Received, 1, "N"), 2, " "), With_Cell(Received, 4, "0")},
             "Error row 2" + Lang_Table[1499]},
        });
}

TEST(CANTransmitWindow, ChecksTheTimeOnlyForFramesOnATimer)
{
    Transmit_Harness h{File_CAN_Send_Frames, "CAN_Send_Frames.xml"};
    const std::string row1 = "Error row 1!! ";
    // Time, column 8, is checked only when OnTimer, column 7, is Y, so with N even letters pass.
    // 0x800 is 2048, one past the 11-bit range. Sent's Byte8 is None, so 5000 there fails at
    // Dimension 8 but passes at 7. A disabled row 1 is skipped and row 2's faulty Byte1 is named
    // with its row.
    Expect_Rule_Checks(
        h, {
               {0, {Sent}, ""},
               {0, {With_Cell(With_Cell(Sent, 7, "N"), 8, "letters")}, ""},
               {0, {With_Cell(Sent, 8, "")}, row1 + "Time must be between 0 and 100000000 milliseconds"},
               {0,
                {With_Cell(Sent, 8, "100000001")},
                row1 + "Time must be between 0 and 100000000 milliseconds"},
               {0, {With_Cell(Sent, 2, "0x800")}, row1 + "CobID must be between 0 and 2047"},
               {0,
                {With_Cell(With_Cell(Sent, 2, "0x20000000"), 3, B29)},
                row1 + "CobID must be between 0x00000000 and 0x1FFFFFFF"},
               {0, {With_Cell(Sent, 4, "")}, row1 + "Dimension must be between 1 and 8"},
               {0, {With_Cell(With_Cell(Sent, 4, "7"), 16, "5000")}, ""},
               {0, {With_Cell(Sent, 16, "5000")}, Byte_Error(1, 8)},
               {0, {With_Cell(Sent, 1, "N"), With_Cell(Sent, 9, "x")}, Byte_Error(2, 1)},
           });
}

TEST(CANReceiveWindow, WritesTheGoldenFileAndReadsItBack)
{
    Receive_Harness h{File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"};
    // The second row is disabled, 29-bit and has a Mnemonic with a non-ASCII letter; the third
    // sends one byte with Byte1 None. Reloading must give back every cell as filled.
    Expect_Golden_And_Reload(
        h,
        {{Received, With_Cell(With_Cell(With_Cell(Received, 1, "N"), 3, B29), 14, "Température"),
          With_Cell(With_Cell(Received, 4, "1"), 6, "None")}},
        "can/golden/CAN_Rec_Frames.xml");
}

TEST(CANTransmitWindow, WritesTheGoldenFileAndReadsItBack)
{
    Transmit_Harness h{File_CAN_Send_Frames, "CAN_Send_Frames.xml"};
    // The hidden OnCMD column is written "N" whatever it held.
    const auto onCommand = With_Cell(With_Cell(With_Cell(Sent, 6, "Y"), 5, "N"), 17, "Vitesse moteur");
    // Reloaded lists the same rows, with the second row's OnCMD back as N.
    Expect_Golden_And_Reload(
        h, {{Sent, onCommand, With_Cell(With_Cell(Sent, 1, "N"), 3, B29)}}, "can/golden/CAN_Send_Frames.xml",
        {{Sent, With_Cell(onCommand, 6, "N"), With_Cell(With_Cell(Sent, 1, "N"), 3, B29)}});
}

TEST(CANReceiveWindow, ReadsMissingAttributesAsTheirDefaultsAndPassesOverComments)
{
    Receive_Harness h{File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"};
    // Row 1 gives only COBID and Dim; row 2 only COBID and Enable.
    const auto shown = Show_File<TFReceiveCAN>(
        h,
        R"(<Receive_Frames><row COBID="5" Dim="1"/><!-- kept for later --><row COBID="6" Enable="N"/></Receive_Frames>)",
        [](TFReceiveCAN& w) {
            const std::vector<std::string> empty(8, "");
            // Enable Y, CobID 5, an empty Type, Dimension 1 and TimeOut 0, then eight empty bytes
            // and an empty Mnemonic.
            std::vector<std::string> first{"Y", "5", "", "1", "0"};
            first.insert(first.end(), empty.begin(), empty.end());
            first.push_back("");
            EXPECT_EQ(All_Cells(*w.Grids[0], 1), first);
            // A comment holds no frame: the frames after it stay in the table, so the
            // next OK keeps them.
            EXPECT_EQ(w.Grids[0]->Cells(2, 2), "6");
            EXPECT_EQ(w.Grids[0]->Cells(1, 2), "N");
        });
    // Missing attributes show no message.
    EXPECT_TRUE(shown.empty());
}

// A comment holds no frame, as in the receive window: the frames after it stay in the table,
// and OK keeps them in the file, which was whole and is replaced without a copy.
TEST(CANTransmitWindow, CompletesLoadedFramesAndPassesOverAComment)
{
    Transmit_Harness h{File_CAN_Send_Frames, "CAN_Send_Frames.xml"};
    const auto shown = Show_File<TFTransmitCAN>(
        h,
        R"(<Transmit_Frames><row COBID="1" Dim="1" OnCMD="Y"/><row COBID="2" OnTimer="Y"/>)"
        R"(<row COBID="3" OnTimer="Y" Time=""/><!-- note --><row COBID="4"/></Transmit_Frames>)",
        [](TFTransmitCAN& w) {
            const TExtColumnGrid& grid = *w.Grids[0];
            // Where the receive window leaves a missing Type empty, the transmit window fills 11
            // bits; OnCMD comes back N even where the file says Y, OnChange defaults to Y and
            // OnTimer to N.
            EXPECT_EQ(All_Cells(grid, 1), (std::vector<std::string>{"Y", "1", A11, "1", "Y", "N", "N", "", "",
                                                                    "", "", "", "", "", "", "", ""}));
            // A frame on a timer with no Time gets 0, while Time="" stays empty.
            EXPECT_EQ(grid.Cells(8, 2), "0");
            EXPECT_EQ(grid.Cells(8, 3), "");
            // Frame 4, after the comment, sits in row 4, and row 5 is empty.
            EXPECT_EQ(grid.Cells(2, 4), "4");
            EXPECT_EQ(grid.Cells(2, 5), "");
        });
    EXPECT_TRUE(shown.empty()) << shown.front();

    // Two disabled frames split by a comment; OK saves them without a message.
    const auto saved = Show_File<TFTransmitCAN>(
        h,
        R"(<Transmit_Frames><row Enable="N" COBID="1"/><!-- note --><row Enable="N" COBID="2"/>)"
        R"(</Transmit_Frames>)",
        [](TFTransmitCAN& w) {
            SendClick(w.Btn_OK, 5, 5);
            EXPECT_EQ(w.ModalResult(), mrOk);
        });
    EXPECT_TRUE(saved.empty()) << saved.front();
    TXMLDocument xml;
    xml.LoadFromFile(h.File);
    const TXMLNode root = xml.DocumentElement();
    // Both frames are written back, the one after the comment second.
    ASSERT_EQ(root.ChildNodes().Count(), 2);
    EXPECT_EQ(root.ChildNodes()[1].Attribute("COBID"), "2");
    EXPECT_FALSE(PathExists(h.File + ".damaged"));
}

TEST(CANTransmitWindow, HintsFollowTheRealColumnsAndRowsCopyTheHiddenOne)
{
    Transmit_Harness h{File_CAN_Send_Frames, "CAN_Send_Frames.xml"};
    h.Show([](TFTransmitCAN& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        // 17 columns, the hidden OnCMD among them.
        EXPECT_EQ(grid.ColCount(), 17);
        std::string hint;
        // With 0 first, GridHint gives the hint of the column in the last argument, Time for 7 and
        // the description for 16; with 3 first it gives an empty hint.
        w.GridHint(&grid, 0, 7, hint);
        EXPECT_EQ(hint, "Insert the Time in milliseconds between the sending of CAN frames, only if checked "
                        "the OnTimer Option");
        w.GridHint(&grid, 0, 16, hint);
        EXPECT_EQ(hint, "Insert a description of the CAN Frame");
        w.GridHint(&grid, 3, 7, hint);
        EXPECT_EQ(hint, "");

        Fill_Row(grid, 1, Sent);
        grid.SetRow(1);
        w.Btn_CopyRowClick();
        // The copied row holds all 17 cells, so pasting into row 2 brings the hidden column too.
        EXPECT_EQ(Copy_Row_Buffer.Count(), 17);
        grid.SetRow(2);
        w.Btn_PasteRowClick();
        EXPECT_EQ(All_Cells(grid, 2), Sent);
    });
    EXPECT_TRUE(h.Messages().empty());
}

// Copy_Row_Buffer is shared, yet the transmit window refuses a row copied in the receive window:
// the cell stays empty and only the refusal message is shown.
TEST(CANWindows, ARowCopiedInOneWindowIsNotPastedInTheOther)
{
    Receive_Harness receive{File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"};
    Transmit_Harness transmit{File_CAN_Send_Frames, "CAN_Send_Frames.xml"};
    receive.Show([](TFReceiveCAN& w) {
        Fill_Row(*w.Grids[0], 1, Received);
        w.Grids[0]->SetRow(1);
        w.Btn_CopyRowClick();
    });
    transmit.Show([](TFTransmitCAN& w) {
        w.Grids[0]->SetRow(1);
        w.Btn_PasteRowClick();
        EXPECT_EQ(w.Grids[0]->Cells(2, 1), "");
    });
    EXPECT_EQ(transmit.Messages(), std::vector<std::string>{"Error!!! Copy a valid row before Paste it"});
}

TEST(CANReceiveWindow, DeleteRowAsksWithTheRowNumberAndInsertRowEnablesTheNewRow)
{
    Receive_Harness h{File_CAN_Rec_Frames, "CAN_Rec_Frames.xml"};
    // Answers the delete confirmation with Yes in advance.
    h.dialogs.AnswerMessage(mrYes);
    h.Show([](TFReceiveCAN& w) {
        TExtColumnGrid& grid = *w.Grids[0];
        Fill_Row(grid, 512, Received);
        grid.SetRow(512);
        w.Btn_DelRow_Click();
        // All 14 cells of row 512 are emptied.
        EXPECT_EQ(All_Cells(grid, 512), std::vector<std::string>(14, ""));
        grid.SetRow(7);
        grid.SetCells(1, 7, "N");
        // Inserting at row 7 pushes the disabled row to row 8, and the new row 7 starts enabled.
        w.Btn_InsRowClick();
        EXPECT_EQ(grid.Cells(1, 7), "Y");
        EXPECT_EQ(grid.Cells(1, 8), "N");
    });
    EXPECT_EQ(h.Messages(), std::vector<std::string>{"Are you sure to delete the Row number 512"});
}
