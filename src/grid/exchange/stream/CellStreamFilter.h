#pragma once
#include <functional>
#include <string>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/foundation/model/CellAddress.h"
#include "platform/ui/Types.h"

class TExchangeCells;
class TExchangeWholeCells;
class TMemoryStream;

// Whether a user's paste or drop may write the cell the stream places at Cell; the grid's
// gate of a user's writes, which stays the grid's own.
using TCellWriteGate = std::function<bool(TShownCell Cell)>;

// The binary cell stream: whole cells, their texts with their properties and graphics, with
// the widths and heights of their columns and rows, as records (CellStreamRecords). A stream
// that cannot be read raises EReadError and changes nothing.
class TCellStreamFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::CellStream;

    // WriterID tells the streams of the writing grid from those of another one.
    TCellStreamFilter(TExchangeCells& Cells, TExchangeWholeCells& WholeCells, int WriterID)
        : FCells(Cells), FWholeCells(WholeCells), FWriterID(WriterID)
    {
    }

    // The rectangle's columns are shown ones: its records carry the display column, its cells
    // are read from the real one.
    void SaveRect(const TRect& R, TMemoryStream& Stream);
    // The save area; with SaveHiddenCells the hidden columns too, the columns taken as real
    // ones, as the text files keep them.
    void SaveArea(TMemoryStream& Stream);
    // Reads the stream as SaveArea wrote it: a stream of a whole grid gives the grid its
    // size, widths and heights first, and with SaveHiddenCells the columns are real ones.
    void LoadSaveArea(TMemoryStream& Stream);
    // Places the stream's first cell at Point, in shown columns; a stream of a whole grid
    // does not resize this one. With MayWrite only the cells it lets through take theirs.
    void LoadAt(TPoint Point, TMemoryStream& Stream, const TCellWriteGate& MayWrite = {});
    // Hands Each the text of every cell LoadAt would place from Point, with the shown cell
    // it lands on, inside the grid or not, and places none; the stream's position stays.
    using TTextLanding = std::function<void(TPoint Cell, const std::string& Text)>;
    void ForEachText(TPoint Point, TMemoryStream& Stream, const TTextLanding& Each);

private:
    // A column the stream carries: the index its records give it and the column it is read from.
    struct TStreamedCol {
        int Index;
        TRealCol Col;
    };
    // The records of the cells of Cols over the display rows Top..Bottom; GridCols is what
    // the columns count against to be the whole grid.
    void WriteCells(const std::vector<TStreamedCol>& Cols, int Top, int Bottom, int GridCols, TMemoryStream& Stream);
    // Reads the stream once to check it, then again to place its cells.
    void Read(TPoint Point, TMemoryStream& Stream, bool AsSaveArea, const TCellWriteGate& MayWrite);
    // Without Apply only reads, so that a damaged stream is found before any cell changes.
    // Landed hears each cell's text and place as it is read.
    void ReadRecords(TPoint Point, TMemoryStream& Stream, bool AsSaveArea, bool Apply, const TCellWriteGate& MayWrite,
                     const TTextLanding& Landed = {});

    TExchangeCells& FCells;
    TExchangeWholeCells& FWholeCells;
    const int FWriterID;
};
