#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"
#include "platform/ui/Graphics.h"

class TRowSpace;

// The grid's grouping: the rows are sorted on a column, each run of equal values gets a
// header row that heads it as a node, and the column leaves the grid; UnGroup gives every
// row its value back in the column, and the columns stand as they stood before. It owns what
// the column was (caption, footer, width, hidden or not, the fixed columns around it) and the
// place it comes back to, each group's value by its header row, and the rule that keeps the
// header rows where Group put them, and reaches the grid only through its row space.
// The header row shows its group's value, but that text is only shown: columns moved, opened,
// swapped or hidden take it elsewhere, and the value UnGroup gives is the grouping's own,
// which follows its header row through every renumbering. The same holds for a subgroup:
// its value and the column it came from are the grouping's own, and follow the rows and
// columns that change until SubUnGroup gives them back.
// Group and UnGroup are no steps of the undo history: they leave every step recorded before
// whole. The grouped column is set aside, not removed, for whoever keeps its cells, so the
// history's entries of it wait for its return and an undo after UnGroup writes every cell
// of its step. An undo or redo while the rows stand grouped writes its cells of the column
// here (SetAsideText), and UnGroup gives them back.
class TRowGrouping {
public:
    // GroupedColumn is the grid's column grouped on: while the rows stand grouped it is the
    // place the column comes back to, following the columns that change meanwhile (Lines).
    // The grouping ends its groups as the contents they were made of are replaced (Contents).
    TRowGrouping(TRowSpace& Rows, TRenumberingNotice& Lines, TContentsNotice& Contents, int& GroupedColumn);

    void Group(int ColIndex);
    void UnGroup();
    void SubGroup(int ColIndex);
    void SubUnGroup(int ColIndex);
    // The grouped contents were replaced (a load, Clear): the groups end with them, and the
    // column comes back, its normal cells empty, for the new contents to fill as they define.
    void Forget();
    bool Grouping() const { return FGrouping; }
    // A cell of the grouped column, written while the column is out of the grid: the row
    // keeps the text as its own, which UnGroup gives it in place of its group's value, and
    // the caption and footer come back as written. The row stays in its group meanwhile, as
    // a text typed into the column would not move it either once it is back. False while no
    // column is set aside, and for a group's header row, which holds no cell of the column.
    bool SetAsideText(TRealRow Row, const std::string& Value);

    // Whether a header row of a group stands among the shown rows First..Last. Such a row
    // neither moves, nor is passed by a row that moves, nor goes while the rows stand
    // grouped: the rows after it are its group's, and a header moved or gone would give them
    // another group's value. Refusing is the one rule every way of moving and removing rows
    // shares; UnGroup ends the groups first for whoever wants the rows elsewhere.
    bool HeadsAGroup(TDisplRow First, TDisplRow Last) const;
    // The same of the stored rows from First up to End, shown or not.
    bool HeadsAGroup(TRealRow First, TRealRow End) const;
    // Whether the stored row is a group's header row, which no removal takes.
    bool IsGroupHeader(TRealRow Row) const;
    // While the rows stand grouped, the real column the grouped column comes back to, and its
    // texts by stored row as UnGroup gives them back: its caption in the first fixed row, each
    // row its group's value or the text the history gave it, the group and summary rows nothing.
    std::optional<TRealCol> ColumnAside() const;
    std::vector<std::string> ColumnAsideTexts() const;
    // The width the column comes back with.
    int ColumnAsideWidth() const { return FWidth; }
    // While rows stand subgrouped on the real column Col, its texts by stored row as
    // SubUnGroup gives them back: each row in view under a subgroup its subgroup's value,
    // which the row's cell holds none of meanwhile, every other row its cell's text. Empty for
    // a column no subgroup came from.
    std::vector<std::string> SubGroupedTexts(TRealCol Col) const;
    // The same texts of the stored rows Rows alone (ascending), as rows about to leave the
    // grid keep them: a row that comes back after UnGroup holds its value again.
    std::vector<std::string> ColumnAsideTexts(const std::vector<TRealRow>& Rows) const;
    // The library grid moves a row's place before it tells of the move, and the cells follow
    // only then: a move this rule refuses is taken back by the library's move the other way
    // (Refused), which moves no cell either (TakingBack).
    enum class TLibraryRowMove { Stands, Refused, TakingBack };
    TLibraryRowMove HearLibraryRowMove(TDisplRow From, TDisplRow To);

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
    // The column comes back at its place, as it stood, with its caption and footer.
    void PutColumnBack(TRealCol Column);
    // The group rows and the set-aside column follow the rows and columns that change.
    void Follow(const TRenumbering& Change);
    // A subgroup's value, and the real column it came from, -1 once that went.
    struct TSubHeader {
        std::string Value;
        int Column;
    };
    // The stored row heads a subgroup of the value Value on the real column Column.
    void MarkSubHeader(TRealRow Row, std::string Value, TRealCol Column);
    // The subgroup the stored row heads, or nothing.
    const TSubHeader* SubHeaderAt(TRealRow Row) const;
    // The real columns some subgroup came from.
    std::set<int> SubGroupColumns() const;
    void ForgetSubGroups();
    void ForgetOwnTexts();

    TRowSpace& FRows;
    int& FGroupedColumn;
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FForgetting;
    // By stored row: 0, or for a group's header row 1 + the index of its value in FValues.
    std::vector<int> FHeaderOf;
    std::vector<std::string> FValues;
    // By stored row: 0, or for a subgroup's header row 1 + the index of its subgroup in
    // FSubHeaders.
    std::vector<int> FSubHeaderOf;
    std::vector<TSubHeader> FSubHeaders;
    // By stored row: 0, or 1 + the index in FOwnTexts of the text SetAsideText gave the row.
    std::vector<int> FOwnTextOf;
    std::vector<std::string> FOwnTexts;
    // The text SetAsideText gave the stored row, or none: the row then takes its group's value.
    const std::string* OwnTextOf(TRealRow Row) const;
    // The value of the group the stored header row heads.
    const std::string& HeaderValue(TRealRow Header) const;
    // The value of the group whose header stands nearest at or above the stored row; none
    // above the first header.
    const std::string& GroupValueAt(TRealRow Row) const;
    // The stored row's text of the set-aside column in a group of the value Value: its own
    // text, or the value; nothing for a header or summary row.
    std::string AsideTextOf(TRealRow Row, const std::string& Value) const;
    bool FGrouping = false;
    bool FTakingBack = false;
    // The grouped column as it was: its width, its texts in every fixed row above (by display
    // row) and in every fixed footer (the last the grid's last row), the floating footer's
    // calculation of it, whether it was hidden, and the grid's fixed columns, which its
    // leaving may have lowered.
    int FWidth = 0;
    std::vector<std::string> FCaptions;
    std::vector<std::string> FFooters;
    TColumnCalcType FFooterCalc = acNONE;
    bool FHidden = false;
    int FFixedCols = 0;
};
