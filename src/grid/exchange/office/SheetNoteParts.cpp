#include "grid/exchange/office/SheetNoteParts.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <utility>
#include <vector>

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/PartXmlText.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "platform/xml/XMLPullReader.h"

namespace {
// A tag of the drawing's text: where it starts and ends, its name without its prefix.
struct TDrawingTag {
    size_t At = 0, End = 0;
    std::string Name;
    bool Closing = false, Empty = false;
};

// The drawing's next tag from From, comments, declarations and instructions passed; false
// when there is none.
bool NextTag(const std::string& Text, size_t From, TDrawingTag& Tag)
{
    for (size_t at = Text.find('<', From); at != std::string::npos; at = Text.find('<', at + 1)) {
        if (Text.compare(at, 4, "<!--") == 0) {
            at = Text.find("-->", at);
            if (at == std::string::npos) return false;
            continue;
        }
        if (at + 1 < Text.size() && (Text[at + 1] == '!' || Text[at + 1] == '?')) continue;
        Tag.At = at;
        Tag.Closing = at + 1 < Text.size() && Text[at + 1] == '/';
        const size_t name = at + (Tag.Closing ? 2 : 1);
        const size_t nameEnd = std::min(Text.find_first_of(" \t\r\n/>", name), Text.size());
        const std::string qualified = Text.substr(name, nameEnd - name);
        Tag.Name = qualified.substr(qualified.find(':') + 1);
        // An attribute's value may hold ">".
        char quote = 0;
        size_t end = nameEnd;
        for (; end < Text.size() && (quote || Text[end] != '>'); ++end)
            if (Text[end] == '"' || Text[end] == '\'') quote = quote == Text[end] ? 0 : quote ? quote : Text[end];
        if (end == Text.size()) return false;
        Tag.Empty = Text[end - 1] == '/';
        Tag.End = end + 1;
        return true;
    }
    return false;
}

// A number of the drawing's, 0-based; -1 for any other text.
int DrawingNumber(const std::string& Text)
{
    size_t used = 0;
    try {
        const int number = std::stoi(Text, &used);
        return Text.find_first_not_of(" \t\r\n", used) == std::string::npos && number >= 0 ? number : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The texts of a note's shape that name where it stands, by where they lie in the drawing:
// the row and column of its cell, from 0, and its anchor, the corners of its box ("left
// column, offset, top row, offset, right column, offset, bottom row, offset").
struct TNoteShape {
    size_t At = std::string::npos, End = 0;
    std::pair<size_t, size_t> Row, Column, Anchor;

    bool IsNote() const { return Row.second > 0 && Column.second > 0; }
    std::string Text(const std::string& Drawing, const std::pair<size_t, size_t>& Span) const
    {
        return Drawing.substr(Span.first, Span.second - Span.first);
    }
    // The shape's text moved by Rows and Columns.
    std::string Moved(const std::string& Drawing, int Rows, int Columns) const
    {
        std::vector<std::pair<std::pair<size_t, size_t>, std::string>> texts = {
            {Row, std::to_string(DrawingNumber(Text(Drawing, Row)) + Rows)},
            {Column, std::to_string(DrawingNumber(Text(Drawing, Column)) + Columns)}};
        std::istringstream in(Anchor.second > 0 ? Text(Drawing, Anchor) : "");
        std::vector<int> corners;
        for (std::string corner; std::getline(in, corner, ',');)
            corners.push_back(DrawingNumber(corner));
        if (corners.size() == 8 && std::find(corners.begin(), corners.end(), -1) == corners.end()) {
            std::string anchor;
            for (size_t i = 0; i < corners.size(); ++i) {
                const int by = i == 0 || i == 4 ? Columns : i == 2 || i == 6 ? Rows : 0;
                anchor += (i ? ", " : "") + std::to_string(std::max(corners[i] + by, 0));
            }
            texts.push_back({Anchor, anchor});
        }
        std::sort(texts.begin(), texts.end());
        std::string shape;
        size_t copied = At;
        for (const auto& [span, text] : texts) {
            shape.append(Drawing, copied, span.first - copied);
            shape += text;
            copied = span.second;
        }
        return shape.append(Drawing, copied, End - copied);
    }
};
} // namespace

void TSheetNoteParts::Follow(const TSheetLineMoves& Moves)
{
    if (!Moves.Any()) return;
    const std::string comments = FPackage.RelatedPart(FSheetPart, "comments");
    std::vector<std::string> drawings;
    for (const TPackageRelation& relation : FPackage.Relations(FSheetPart))
        if (relation.Type.ends_with("/vmlDrawing") && FPackage.HasPart(relation.Target))
            drawings.push_back(relation.Target);
    std::vector<std::string> parts = drawings;
    if (!comments.empty() && FPackage.HasPart(comments)) parts.push_back(comments);
    FPackage.UnpackParts(parts);
    if (!comments.empty() && FPackage.HasPart(comments))
        FPackage.WriteText(comments, CommentsFollowing(FPackage.ReadText(comments), "The part " + comments, Moves));
    for (const std::string& drawing : drawings)
        FPackage.WriteText(drawing, DrawingFollowing(FPackage.ReadText(drawing), Moves));
}

std::string TSheetNoteParts::CommentsFollowing(const std::string& Part, const std::string& Subject,
                                               const TSheetLineMoves& Moves)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    TXMLPullReader reader(Part, Subject, TOfficePackage::kMaxStreamDepth);
    if (reader.Next() != TXMLPullReader::TToken::StartElement) return Part;
    AppendElement(out, reader, reader.Attributes(), [&](std::string& Out, TXMLPullReader& Note) {
        if (Note.Depth() != 3 || Note.Name() != "comment") return false;
        TPartAttributes attributes = Note.Attributes();
        for (auto& [attribute, value] : attributes)
            if (attribute == "ref") value = Moves.AreaOf(value);
        if (AttributeOf(attributes, "ref").empty())
            SkipElement(Note);
        else
            AppendElement(Out, Note, attributes);
        return true;
    });
    return out;
}

// The drawing is taken as text, not through an XML reader: only the numbers of the notes'
// shapes change, and every other byte stays as the spreadsheet program wrote it.
std::string TSheetNoteParts::DrawingFollowing(const std::string& Drawing, const TSheetLineMoves& Moves)
{
    std::string out;
    size_t copied = 0;
    TNoteShape shape;
    std::pair<size_t, size_t>* text = nullptr; // of the note's place that the tag just read starts
    for (TDrawingTag tag; NextTag(Drawing, tag.End, tag);) {
        if (text) *text = {text->first, tag.At};
        text = nullptr;
        if (tag.Name == "shape" && !tag.Closing && !tag.Empty && shape.At == std::string::npos) {
            shape = {};
            shape.At = tag.At;
        } else if (shape.At != std::string::npos && !tag.Closing && !tag.Empty) {
            text = tag.Name == "Row" ? &shape.Row : tag.Name == "Column" ? &shape.Column : tag.Name == "Anchor" ? &shape.Anchor : nullptr;
            if (text) text->first = tag.End;
        } else if (tag.Name == "shape" && tag.Closing && shape.At != std::string::npos) {
            shape.End = tag.End;
            const int row = shape.IsNote() ? DrawingNumber(shape.Text(Drawing, shape.Row)) + 1 : 0;
            const int column = shape.IsNote() ? DrawingNumber(shape.Text(Drawing, shape.Column)) + 1 : 0;
            const int rowGoes = Moves.RowOf(row), columnGoes = Moves.ColumnOf(column);
            if (row > 0 && column > 0 && (rowGoes != row || columnGoes != column)) {
                out.append(Drawing, copied, shape.At - copied);
                copied = shape.End;
                if (rowGoes > 0 && columnGoes > 0) out += shape.Moved(Drawing, rowGoes - row, columnGoes - column);
            }
            shape.At = std::string::npos;
        }
    }
    return out.append(Drawing, copied, std::string::npos);
}
