#pragma once
#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Types.h"

// What a format that writes the cells' looks beside their texts (the HTML export) needs of
// the grid, apart from TExchangeCells so that the formats that carry texts only see none of
// it. The grid's adapter of TExchangeCells provides it too (control/exchange/).
//
// Places are display places, as the grid's painter takes them.
class TExchangeLooks {
public:
    // A cell's look as the painter gives it, unselected, with the cell's own settings and
    // events at its real column.
    struct TCellLook {
        TColor Background;
        TAlignment HAlign;
        TVAlignment VAlign;
        bool WordWrap;
    };
    // A cell's graphic: a node, or the picture it shows (null when it shows none).
    struct TCellPicture {
        bool Node;
        const TGraphic* Picture;
    };

    virtual ~TExchangeLooks() = default;

    // The look of the cell at Place; its font is written into Font (the grid's GetVisualProperties).
    virtual TCellLook CellLook(TSelectedCell Place, TFont& Font) const = 0;
    // Whether a cell is painted as a fixed one (the grid's IsFixed), and in what colour (FixedColor).
    virtual bool IsFixed(int ACol, int ARow) const = 0;
    virtual TColor FixedColor() const = 0;
    // The graphic of a cell (the grid's GetCellGraphic).
    virtual TCellPicture CellPicture(int ACol, int ARow) const = 0;
};
