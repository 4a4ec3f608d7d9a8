#include <gtest/gtest.h>

#include <string>

#include "PlacedTable.h"
#include "grid/exchange/office/SheetCarriedElements.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "platform/xml/XMLPullReader.h"

namespace {

// The worksheet's children that follow the lines, as the write appends them.
std::string Carried(const std::string& Worksheet, const TSheetLineMoves& Moves)
{
    TXMLPullReader reader(Worksheet, "The sheet", 100);
    const TSheetCarriedElements carried(Moves);
    std::string out;
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;)
        if (token == TXMLPullReader::TToken::StartElement && reader.Depth() == 2 && carried.Follows(reader.Name()))
            carried.Append(out, reader);
    return out;
}

const char* const kWorksheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
    "<cols><col min=\"1\" max=\"1\" width=\"5\"/><col min=\"2\" max=\"3\" width=\"9\" customWidth=\"1\"/>"
    "<col min=\"4\" max=\"16384\" hidden=\"1\"/></cols><sheetData/>"
    "<autoFilter ref=\"A1:D6\"><filterColumn colId=\"0\"><filters><filter val=\"x\"/></filters></filterColumn></autoFilter>"
    "<mergeCells count=\"3\"><mergeCell ref=\"C3:D5\"/><mergeCell ref=\"A4:D4\"/><mergeCell ref=\"A5:B5\"/></mergeCells>"
    "<conditionalFormatting sqref=\"A4 C5:C6\"><cfRule type=\"expression\" priority=\"1\"><formula>1</formula></cfRule>"
    "</conditionalFormatting><conditionalFormatting sqref=\"B2\"><cfRule type=\"expression\" priority=\"2\"/>"
    "</conditionalFormatting>"
    "<dataValidations count=\"2\"><dataValidation sqref=\"A2\"><formula1>0</formula1></dataValidation>"
    "<dataValidation sqref=\"B2\"/></dataValidations>"
    "<hyperlinks><hyperlink ref=\"B5\" display=\"gone\"/></hyperlinks></worksheet>";

// Row 4 deleted and column B removed: a merge keeps what stays of it, unless that is one
// cell; a list keeps the areas that stay, and counts its items; a column's width goes with
// the column, and the column inserted in the place of the last takes none.
TEST(SheetCarriedElementsTest, WhatTheLinesCarryFollowsThemAndWhatIsGoneIsLeftOut)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3, 5, 6, 0}, 5, {1, 3, 4, 0}, 4), 2, "Data");
    EXPECT_EQ(Carried(kWorksheet, moves),
              "<cols><col min=\"1\" max=\"1\" width=\"5\"/><col min=\"2\" max=\"2\" width=\"9\" customWidth=\"1\"/>"
              "<col min=\"3\" max=\"3\" hidden=\"1\"/><col min=\"5\" max=\"16384\" hidden=\"1\"/></cols>"
              "<autoFilter ref=\"A1:C5\"><filterColumn colId=\"0\"><filters><filter val=\"x\"/></filters>"
              "</filterColumn></autoFilter>"
              "<mergeCells count=\"1\"><mergeCell ref=\"B3:C4\"/></mergeCells>"
              "<conditionalFormatting sqref=\"B4:B5\"><cfRule type=\"expression\" priority=\"1\"><formula>1</formula>"
              "</cfRule></conditionalFormatting>"
              "<dataValidations count=\"1\"><dataValidation sqref=\"A2\"><formula1>0</formula1></dataValidation>"
              "</dataValidations>");
}

// Rows moved alone leave the columns' list as it was written; a write that moves nothing
// follows with none.
TEST(SheetCarriedElementsTest, OnlyTheLinesThatMoveAreFollowed)
{
    const TSheetLineMoves rows(TPlacedTable({3, 2}, 2, {1, 2}, 2), 2, "Data");
    EXPECT_FALSE(TSheetCarriedElements(rows).Follows("cols"));
    EXPECT_TRUE(TSheetCarriedElements(rows).Follows("mergeCells"));
    const TSheetLineMoves none(TPlacedTable({2, 3}, 2, {1, 2}, 2), 2, "Data");
    for (const char* name : {"cols", "mergeCells", "hyperlinks", "conditionalFormatting", "dataValidations", "autoFilter"})
        EXPECT_FALSE(TSheetCarriedElements(none).Follows(name)) << name;
}

} // namespace
