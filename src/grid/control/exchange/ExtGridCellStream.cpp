// The grid's binary cell stream: the stream's filter writes and reads the cells, the grid
// keeps its identity, its node count and the gate of a user's writes.
#include <atomic>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/exchange/stream/CellStreamFilter.h"
#include "grid/foundation/model/CellProperties.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Streams.h"

int TExtStringGrid::StreamID() const
{
    static std::atomic<int> lastID{0};
    if (FStreamID == 0) FStreamID = ++lastID;
    return FStreamID;
}

void TExtStringGrid::SaveRectToBinStream(const TRect& R, TMemoryStream& Stream)
{
    TCellStreamFilter(FExchangeCells, FExchangeCells, StreamID()).SaveRect(R, Stream);
}

void TExtStringGrid::SaveToBinStream(TMemoryStream& Stream)
{
    TCellStreamFilter(FExchangeCells, FExchangeCells, StreamID()).SaveArea(Stream);
}

void TExtStringGrid::SaveToBinFile(const std::string& FileName)
{
    TMemoryStream stream;
    SaveToBinStream(stream);
    WriteFileBytes(FileName, stream.Bytes());
}

void TExtStringGrid::LoadAtPointFromBinStream(TPoint Point, TMemoryStream& Stream)
{
    ReadBinStream(Point, Stream, false);
}

void TExtStringGrid::LoadFromBinStream(TMemoryStream& Stream)
{
    ReadBinStream(TPoint{0, 0}, Stream, true);
    FNumNodes = 0;
    for (int r = FixedRows(); r < RowCount(); ++r) {
        const TCellProperties* props = StoredCellProperties(0, r);
        const auto* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
        if (graphic && graphic->CellType == ctNode) ++FNumNodes;
    }
    if (FNumNodes > 0) RepaintCol(0);
}

void TExtStringGrid::LoadFromBinFile(const std::string& FileName)
{
    TMemoryStream stream(ReadFileBytes(FileName));
    LoadFromBinStream(stream);
}

std::string TExtStringGrid::StoredWholeCell(TStoredCell Cell)
{
    if (!IsRowShown(Cell.Row) || IsHiddenColumn(Cell.Col.Index())) return {};
    const int col = ToDisplCol(Cell.Col).Index(), row = ShownRowOf(Cell.Row).Index();
    TMemoryStream stream;
    SaveRectToBinStream(TRect{col, row, col, row}, stream);
    return stream.Bytes();
}

// The saved cell replaces the cell's properties: one saved without any leaves the cell
// without any.
bool TExtStringGrid::SetStoredWholeCell(TStoredCell Cell, const std::string& Saved)
{
    if (!IsRowShown(Cell.Row) || IsHiddenColumn(Cell.Col.Index())) return false;
    const TShownCell shown{Cell.Col, ShownRowOf(Cell.Row)};
    FreeCellProperties(shown);
    TMemoryStream stream(Saved);
    ReadBinStream(TPoint{ToDisplCol(Cell.Col).Index(), shown.Row.Index()}, stream, false);
    return true;
}

void TExtStringGrid::ReadBinStream(TPoint Point, TMemoryStream& Stream, bool AsSaveArea, bool ForUser)
{
    TCellStreamFilter filter(FExchangeCells, FExchangeCells, StreamID());
    if (AsSaveArea) return filter.LoadSaveArea(Stream);
    // A locked cell keeps its text, look and lock: the user's paste has no say over it.
    const TCellWriteGate userWrites = [this](TShownCell Cell) {
        return IsNormalRow(Cell.Row) && !UserWrites().Locked(Cell);
    };
    filter.LoadAt(Point, Stream, ForUser ? userWrites : TCellWriteGate());
}
