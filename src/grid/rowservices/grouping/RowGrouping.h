#pragma once
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"
#include "platform/ui/Graphics.h"

class TRowSpace;

// The grid's grouping: the rows are sorted on a column, each run of equal values gets a
// header row that heads it as a node, and the column leaves the grid; UnGroup gives every
// row its value back in the column, and the columns stand as they stood before. It owns what
// the column was (caption, footer, width, hidden or not, the fixed columns around it) while
// the rows are grouped, and reaches the grid only through its row space.
// Group and UnGroup are no steps of the undo history: they leave every step recorded before
// whole. The grouped column is set aside, not removed, for whoever keeps its cells, so the
// history's entries of it wait for its return and an undo after UnGroup writes every cell
// of its step.
class TRowGrouping {
public:
    // GroupedColumn is the grid's column grouped on; the grouping forgets its groups as the
    // contents they were made of are replaced (Contents).
    TRowGrouping(TRowSpace& Rows, TContentsNotice& Contents, int& GroupedColumn)
        : FRows(Rows), FForgetting(Contents.Listen([this, &GroupedColumn] { Forget(GroupedColumn); }))
    {
    }

    // GroupedColumn is the grid's column grouped on, -1 for none; each member keeps it.
    void Group(int ColIndex, int& GroupedColumn);
    void UnGroup(int& GroupedColumn);
    void SubGroup(int ColIndex, int GroupedColumn);
    void SubUnGroup(int ColIndex);
    // The grouped contents were replaced (a load, Clear): the column they were grouped on went
    // with them, and an UnGroup would put it back into the new contents and take their rows
    // for group rows.
    void Forget(int& GroupedColumn);
    bool Grouping() const { return FGrouping; }

    // A subheader's value stands in the column after the subgrouped one, or in the column
    // itself when it is the last of the ColCount shown ones.
    static TRealCol SubGroupValueCol(TRealCol ASubGroupedCol, int ColCount);

private:
    // The stored row where the fixed footers begin, or the end of the rows.
    TRealRow NormalRowsEnd() const;
    void ColorGroupRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor);
    // One cell from the cell From to the row's last column, in the colours of its kind of row.
    void MergeGroupRow(TShownCell From, TColor Color, TColor ColorTo, TColor TextColor);
    // Header colours on the row, or on one cell from From on with MergeHeader.
    void LookAsGroupHeader(TShownCell From);
    // Marks the row as a summary row, in the summary colours.
    void MakeSummaryRow(TRealRow Row);
    // Header's value and looks, its node over the rows before End, and with Summary the
    // summary row at End.
    void MakeGroup(TRealRow Header, TRealRow End, TRealCol ValueCol, const std::string& Value);
    // The column comes back where it stood, as it stood.
    void PutColumnBack(TRealCol Column);

    TRowSpace& FRows;
    TContentsNotice::TSubscription FForgetting;
    bool FGrouping = false;
    // The grouped column as it was: its width, caption and footer, whether it was hidden,
    // and the grid's fixed columns, which its leaving may have lowered.
    int FWidth = 0;
    std::string FCaption;
    std::string FFooter;
    bool FHidden = false;
    int FFixedCols = 0;
};
