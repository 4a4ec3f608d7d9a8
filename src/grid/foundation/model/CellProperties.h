#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "grid/foundation/model/ColumnIndex.h"
#include "grid/foundation/model/GridEnums.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

class TCellProperties;

// What the cell-properties objects and the merge rules need of their grid. The base grid
// provides it; the rules never reach a cell outside 0..TotalColCount - 1 x 0..RowCount - 1.
class TCellPropsStore {
public:
    virtual ~TCellPropsStore() = default;
    // The properties object of a cell, or nullptr when it has none or lies outside the
    // grid. Never creates one.
    virtual TCellProperties* StoredCellProperties(int ACol, int ARow) const = 0;
    // The properties object of a cell inside the grid, created with the grid's defaults
    // when missing.
    virtual TCellProperties* GetCellProperties(int ACol, int ARow) = 0;
    // Columns including the hidden ones.
    virtual int TotalColCount() const = 0;
    // Where a real column is shown, or nothing while it is hidden; and the real column shown
    // at a display column. A store without hidden columns shows each column at its index.
    virtual std::optional<TDisplCol> ShownColumnOf(TRealCol ARealCol) const { return TDisplCol(ARealCol.Index()); }
    virtual TRealCol StoredColumnAt(TDisplCol ADisplCol) const { return TRealCol(ADisplCol.Index()); }
    virtual int GridColCount() const = 0;
    virtual int GridRowCount() const = 0;
    virtual void RepaintCell(int ACol, int ARow) = 0;
    // A store that keeps the node levels of its rows itself: the level of the row whose cell
    // in column 0 holds Props, and its writer (false, writing nothing, where Props stand in no
    // such cell). A store that keeps none leaves each properties object its own.
    virtual std::optional<int> NodeLevelOfRowHolding(const TCellProperties& /*Props*/) const { return std::nullopt; }
    virtual bool SetNodeLevelOfRowHolding(const TCellProperties& /*Props*/, int /*Level*/) { return false; }

    // Whether a cell may be part of a merged block: a cell was merged (or read or copied
    // merged) since the cells last lost every property. A store that never merged a cell
    // has no block for a change of its lines to follow, and is not walked for one.
    bool MayHoldMergedBlocks() const { return FMergedBlocksMade; }
    void NoteMergedBlock() { FMergedBlocksMade = true; }
    // Every cell lost its properties, and with them every block.
    void ForgetMergedBlocks() { FMergedBlocksMade = false; }

private:
    bool FMergedBlocksMade = false;
};

// The node level of a cell's properties, read and assigned as a number (NodeLevel). Where
// the grid keeps the levels of its rows itself, the properties of a row's cell in column 0
// read and write the level there, so that the row keeps one level wherever it goes; any
// other properties keep a level of their own.
class TCellNodeLevel {
public:
    explicit TCellNodeLevel(const TCellProperties& Props, int ACol, int ARow)
        : FProps(Props), FAskedCol(ACol), FAskedRow(ARow)
    {
    }
    TCellNodeLevel(const TCellNodeLevel&) = delete;
    operator int() const;
    TCellNodeLevel& operator=(int Level);
    TCellNodeLevel& operator=(const TCellNodeLevel& Other) { return *this = static_cast<int>(Other); }

    // The cell the properties were last asked for at: where the store looks for them first.
    void NoteAskedAt(int ACol, int ARow) const
    {
        FAskedCol = ACol;
        FAskedRow = ARow;
    }
    int AskedCol() const { return FAskedCol; }
    int AskedRow() const { return FAskedRow; }

private:
    const TCellProperties& FProps;
    int FOwn = 0;
    mutable int FAskedCol;
    mutable int FAskedRow;
};

// The optional settings of one cell, kept in the cell's object slot and owned by the grid.
// A merged block is encoded in its cells: the top-left (base) cell holds IsBaseCell and
// the block's size less one in CellSpanX and CellSpanY, every other cell of the block its
// offset from the base cell. A single cell holds -1 in both spans.
class TCellProperties : public TPersistent {
public:
    TCellProperties(TCellPropsStore* AOwner, int ACol, int ARow);
    ~TCellProperties() override;

    // Copies the settings and the merge encoding, without repainting; leaves the owner,
    // the graphic object, BrushColorTo, GradientDirection, the calculation and the paint
    // cycle as they are.
    void Assign(const TPersistent& Source) override;

    TCellPropsStore* OwnerGrid() const { return FOwnerGrid; }
    int OwnerCol() const { return FOwnerCol; }
    int OwnerRow() const { return FOwnerRow; }
    // The base cell of (ACol, ARow) as this object's merge values place it.
    TPoint BaseCell(int ACol, int ARow) const;

    // The writers of these repaint the owner cell.
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);
    TColor BrushColorTo() const { return FBrushColorTo; }
    void SetBrushColorTo(TColor Value);
    TVAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TVAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    uintptr_t CellObject = 0;
    TObject* GraphicObject = nullptr; // a TCellGraphic is freed with the properties
    TBrushStyle BrushStyle = bsSolid;
    int FontSize = 0;
    TColor FontColor = clNone;
    TFontStyles FontStyle;
    int CellSpanY = -1;
    int CellSpanX = -1;
    int BorderWidth = 0;
    TColor BorderColor = clBlack;
    TAlignment Alignment = taLeftJustify;
    // The paint cycle in which the block of this base cell was last painted.
    int PaintID = 0;
    bool IsBaseCell = true;
    TColumnCalcType CalcType = acNONE;
    TObject* CalcObject = nullptr;
    TEditorType Editor = edNormal;
    std::string FontName;
    bool ReadOnly = false;
    TCellGradientDirection GradientDirection = GradientVertical;
    TControl* Control = nullptr;
    TCellNodeLevel NodeLevel;

private:
    void Repaint();

    TCellPropsStore* FOwnerGrid;
    int FOwnerCol;
    int FOwnerRow;
    TColor FBrushColor = clNone;
    TColor FBrushColorTo = clNone;
    TVAlignment FVAlignment = vtaTop;
    bool FWordWrap = true;
};
