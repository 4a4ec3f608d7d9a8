/*
 * Builds a document table from the grid, with each cell's save text and shown horizontal
 * alignment, and writes it into a .docx file. Save starts from a new or existing document and
 * places the table at its start. Append loads the existing file and places the table at a
 * bookmark, or else at the end.
 */
#include "grid/exchange/office/DocumentExchange.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/exchange/BusyCursor.h"
#include "platform/os/FileSystem.h"

namespace {
TDocxAlign DocxAlignOf(TAlignment Align)
{
    switch (Align) {
    case taRightJustify:
        return TDocxAlign::Right;
    case taCenter:
        return TDocxAlign::Center;
    default:
        return TDocxAlign::Left;
    }
}
} // namespace

TDocxTable TDocumentExchange::GridTable()
{
    TDocxTable table;
    // The export notifications bracket the walk, with one before it, one per row carrying its
    // number from 1, and one after it.
    FGrid.ExportNotification(0, 0);
    for (int r = 0; r < FGrid.RowCount(); ++r) {
        FGrid.ExportNotification(5, r + 1);
        auto& row = table.emplace_back();
        for (int c = 0; c < FGrid.ColCount(); ++c) {
            TDocxCell cell;
            // The save text takes the column's real index, while the alignment takes the shown
            // column c.
            FGrid.SaveCell(FGrid.RealColIndex(c), r, cell.Text);
            TAlignment horizontal = taLeftJustify;
            TVAlignment vertical{};
            // The alignment the cell is shown with: its own, the number rule's, the event's.
            FGrid.GetCellAlignmentEx(c, r, horizontal, vertical);
            cell.Align = DocxAlignOf(horizontal);
            row.push_back(cell);
        }
    }
    FGrid.ExportNotification(2, 0);
    return table;
}

void TDocumentExchange::Write(TDocxDocument& Document, const std::string& FileName,
                              const std::string* Bookmark)
{
    // The grid's text always goes in as the document's first paragraph, wherever the table goes.
    Document.InsertParagraphAtStart(FGrid.Text());
    const TDocxTable table = GridTable();
    // A null bookmark, as Save passes, means the start; an empty or unknown name means the end.
    if (!Bookmark)
        Document.InsertTableAtStart(table);
    else if (!Bookmark->empty() && Document.HasBookmark(*Bookmark))
        Document.InsertTableAtBookmark(table, *Bookmark);
    else
        Document.AppendTable(table);
    Document.SaveToFile(FileName);
}

void TDocumentExchange::Save(const std::string& FileName, bool CreateNew)
{
    TBusyCursor busy;
    TDocxDocument document =
        (!CreateNew && FileExists(FileName)) ? TDocxDocument::LoadFromFile(FileName) : TDocxDocument();
    Write(document, FileName, nullptr);
}

void TDocumentExchange::Append(const std::string& FileName, const std::string& Bookmark)
{
    TBusyCursor busy;
    // Load errors are raised before the file is written.
    TDocxDocument document = TDocxDocument::LoadFromFile(FileName);
    Write(document, FileName, &Bookmark);
}
