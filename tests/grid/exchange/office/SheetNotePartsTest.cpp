#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PlacedTable.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "grid/exchange/office/SheetNoteParts.h"

namespace {

// Row 4 deleted and column B removed.
const TSheetLineMoves& Moves()
{
    static const TSheetLineMoves moves(TPlacedTable({2, 3, 5, 6, 0}, 5, {1, 3, 4, 0}, 4), 2, "Data");
    return moves;
}

// A note's shape as the spreadsheet programs write it, on the cell of Row and Column (from 0),
// its box from the column before to two after and from the row before to three below.
std::string NoteShape(const std::string& Id, int Row, int Column)
{
    return "<v:shape id=\"" + Id + "\" type=\"#_x0000_t202\" style='position:absolute;\r\n"
           "  margin-left:59.25pt;visibility:hidden' fillcolor=\"#ffffe1\" o:insetmode=\"auto\">\r\n"
           "  <v:textbox style='mso-direction-alt:auto'>\r\n   <div style='text-align:left'></div>\r\n"
           "  </v:textbox>\r\n  <x:ClientData ObjectType=\"Note\">\r\n   <x:MoveWithCells/>\r\n"
           "   <x:Anchor>" + std::to_string(Column + 1) + ", 15, " + std::to_string(Row - 1) + ", 10, " +
           std::to_string(Column + 3) + ", 15, " + std::to_string(Row + 3) + ", 4</x:Anchor>\r\n"
           "   <x:Row>" + std::to_string(Row) + "</x:Row>\r\n   <x:Column>" + std::to_string(Column) +
           "</x:Column>\r\n  </x:ClientData>\r\n </v:shape>";
}

std::string Drawing(const std::string& Shapes)
{
    return "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\"\r\n xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n <o:shapelayout v:ext=\"edit\">\r\n"
           "  <o:idmap v:ext=\"edit\" data=\"1\"/>\r\n </o:shapelayout><v:shapetype id=\"_x0000_t202\" "
           "coordsize=\"21600,21600\" o:spt=\"202\"\r\n  path=\"m,l,21600r21600,l21600,xe\">\r\n"
           "  <v:stroke joinstyle=\"miter\"/>\r\n </v:shapetype>" + Shapes + "</xml>";
}

// A button's shape, which is anchored to cells but belongs to no note.
const char* const kButton = "<v:shape id=\"_x0000_s2049\" type=\"#_x0000_t201\"><x:ClientData ObjectType=\"Button\">"
                            "<x:Anchor>1, 0, 8, 0, 2, 0, 9, 0</x:Anchor></x:ClientData></v:shape>";

// The note on C5 goes to B4 with its box, the one on A4 is gone with its row, the one on A2
// and the button stay, every byte around them kept.
TEST(SheetNotePartsTest, EachNotesShapeGoesWithItsCell)
{
    const std::string drawing =
        Drawing(NoteShape("_x0000_s1025", 4, 2) + NoteShape("_x0000_s1026", 3, 0) + kButton + NoteShape("_x0000_s1027", 1, 0));
    EXPECT_EQ(TSheetNoteParts::DrawingFollowing(drawing, Moves()),
              Drawing(NoteShape("_x0000_s1025", 3, 1) + kButton + NoteShape("_x0000_s1027", 1, 0)));
}

TEST(SheetNotePartsTest, EachNoteNamesTheCellItsCellGoesTo)
{
    const std::string comments =
        "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors><author>me</author>"
        "</authors><commentList><comment ref=\"C5\" authorId=\"0\"><text><t>moved</t></text></comment>"
        "<comment ref=\"A4\" authorId=\"0\"><text><t>gone</t></text></comment>"
        "<comment ref=\"A2\" authorId=\"0\"><text><r><t xml:space=\"preserve\">kept &amp; </t></r></text></comment>"
        "</commentList></comments>";
    const std::string expected = std::regex_replace(
        std::regex_replace(comments, std::regex("<comment ref=\"A4\".*?</comment>"), ""), std::regex("\"C5\""), "\"B4\"");
    EXPECT_EQ(TSheetNoteParts::CommentsFollowing(comments, "The comments", Moves()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + expected);
}

} // namespace
