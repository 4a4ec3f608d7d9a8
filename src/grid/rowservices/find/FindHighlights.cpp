#include "grid/rowservices/find/FindHighlights.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "grid/foundation/markup/HtmlTextOps.h"

namespace {

// Whether Outer covers every cell Inner covers, whatever the grid's shape: a removal over
// it leaves nothing of Inner to draw, so that Inner need not be kept.
bool Within(const THighlightArea& Inner, const THighlightArea& Outer)
{
    if (Outer.Scope == THighlightArea::WholeGrid)
        return Outer.DoFixed || (Inner.Scope == THighlightArea::WholeGrid && !Inner.DoFixed);
    if (Inner.Scope != Outer.Scope || Inner.Col != Outer.Col || Inner.Row != Outer.Row) return false;
    return Outer.DoFixed || !Inner.DoFixed;
}

} // namespace

TFindHighlights::TFindHighlights(TFindCells& Cells, TRenumberingNotice& Notice,
                                 std::function<void(const THighlightArea&)> Redraw)
    : FCells(Cells), FRedraw(std::move(Redraw)),
      FFollowing(Notice.Listen([this](const TRenumbering& Change) { Follow(Change); }))
{
}

void TFindHighlights::Add(const std::string& Tag, const THighlightArea& Area, const std::string& Text,
                          bool DoCase)
{
    if (Text.empty()) return;
    Stand({TStanding::Occurrences, Tag, Area, Text, {}, DoCase});
}

void TFindHighlights::AddMarkup(const std::string& Tag, TStoredCell Cell, const std::string& Plain,
                                const std::string& Marked)
{
    Stand({TStanding::Markup, Tag, {THighlightArea::OneCell, Cell.Col, Cell.Row, true}, Plain, Marked, true});
}

void TFindHighlights::Stand(TStanding Standing)
{
    Standing.Serial = ++FSerial;
    const THighlightArea area = Standing.Area;
    if (area.Scope == THighlightArea::OneCell)
        FByCell[{Standing.Area.Col.Index(), Standing.Area.Row.Index()}].push_back(std::move(Standing));
    else
        FAreas.push_back(std::move(Standing));
    FRedraw(area);
}

// What a removal covers wholly goes; a removal that leaves nothing of its tag drawn is not
// kept either, so that the search bar, which takes its highlights away and puts them back
// at each key, keeps one standing and not one for each key.
void TFindHighlights::Remove(const std::string& Tag, const THighlightArea& Area)
{
    if (Area.Scope == THighlightArea::OneCell)
        RemoveFromCell(Tag, Area);
    else
        RemoveFromArea(Tag, Area);
    FRedraw(Area);
}

void TFindHighlights::RemoveFromCell(const std::string& Tag, const THighlightArea& Area)
{
    const TCellKey key{Area.Col.Index(), Area.Row.Index()};
    if (const auto found = FByCell.find(key); found != FByCell.end()) {
        std::erase_if(found->second, [&](const TStanding& S) { return S.Tag == Tag; });
        if (found->second.empty()) FByCell.erase(found);
    }
    const bool areaDraws = std::any_of(FAreas.begin(), FAreas.end(), [&](const TStanding& S) {
        return S.Tag == Tag && S.Kind != TStanding::Removal;
    });
    if (areaDraws) Stand({TStanding::Removal, Tag, Area, {}, {}, false});
}

void TFindHighlights::RemoveFromArea(const std::string& Tag, const THighlightArea& Area)
{
    std::erase_if(FAreas, [&](const TStanding& S) { return S.Tag == Tag && Within(S.Area, Area); });
    if (Area.Scope == THighlightArea::WholeGrid && Area.DoFixed) DropAll(Tag);
    if (Draws(Tag))
        Stand({TStanding::Removal, Tag, Area, {}, {}, false});
    else
        DropAll(Tag);
}

bool TFindHighlights::Draws(const std::string& Tag) const
{
    const auto draws = [&](const TStanding& S) { return S.Tag == Tag && S.Kind != TStanding::Removal; };
    return std::any_of(FAreas.begin(), FAreas.end(), draws) ||
           std::any_of(FByCell.begin(), FByCell.end(), [&](const auto& Cell) {
               return std::any_of(Cell.second.begin(), Cell.second.end(), draws);
           });
}

void TFindHighlights::DropAll(const std::string& Tag)
{
    const auto ofTag = [&](const TStanding& S) { return S.Tag == Tag; };
    std::erase_if(FAreas, ofTag);
    for (auto cell = FByCell.begin(); cell != FByCell.end();) {
        std::erase_if(cell->second, ofTag);
        cell = cell->second.empty() ? FByCell.erase(cell) : std::next(cell);
    }
}

void TFindHighlights::Forget()
{
    FAreas.clear();
    FByCell.clear();
}

// The fixed lines are those the grid has when it draws, so that a highlight without the
// fixed cells leaves out the rows and columns fixed by then.
bool TFindHighlights::Covers(const THighlightArea& Area, TShownCell Cell) const
{
    const auto normalRow = [&] {
        const int row = Cell.Row.Index();
        return row >= FCells.FixedRows() && row < FCells.RowCount() - FCells.FixedFooters();
    };
    const auto normalCol = [&] {
        const int col = FCells.ToDisplCol(Cell.Col).Index();
        return col >= FCells.FixedCols() && col < FCells.ColCount() - FCells.FixedRightCols();
    };
    switch (Area.Scope) {
    case THighlightArea::OneCell:
        return Cell.Col == Area.Col && FCells.ToRealRow(Cell.Row) == Area.Row;
    case THighlightArea::OneColumn:
        return Cell.Col == Area.Col && (Area.DoFixed || normalRow());
    case THighlightArea::OneRow:
        return FCells.ToRealRow(Cell.Row) == Area.Row && (Area.DoFixed || normalCol());
    case THighlightArea::WholeGrid:
        return Area.DoFixed || (normalRow() && normalCol());
    }
    return false;
}

// The markup made for one text goes first, as the cell checker made it; the occurrences
// of each highlight and mark standing over the cell are enclosed after it, in the order
// they were asked for, as tags written one after the other would have been.
std::string TFindHighlights::Drawn(TShownCell Cell, std::string Text) const
{
    if (FAreas.empty() && FByCell.empty()) return Text;
    std::vector<const TStanding*> standings;
    for (const TStanding& standing : FAreas)
        if (Covers(standing.Area, Cell)) standings.push_back(&standing);
    if (!FByCell.empty())
        if (const auto found = FByCell.find({Cell.Col.Index(), FCells.ToRealRow(Cell.Row).Index()});
            found != FByCell.end())
            for (const TStanding& standing : found->second)
                standings.push_back(&standing);
    std::sort(standings.begin(), standings.end(),
              [](const TStanding* A, const TStanding* B) { return A->Serial < B->Serial; });
    std::vector<const TStanding*> over;
    for (const TStanding* standing : standings) {
        if (standing->Kind == TStanding::Removal)
            std::erase_if(over, [&](const TStanding* S) { return S->Tag == standing->Tag; });
        else
            over.push_back(standing);
    }
    const std::string plain = Text;
    for (const TStanding* standing : over)
        if (standing->Kind == TStanding::Markup && plain == standing->Text) Text = standing->Marked;
    for (const TStanding* standing : over)
        if (standing->Kind == TStanding::Occurrences)
            Text = HtmlFindHighlight(Text, standing->Text, standing->Tag, standing->DoCase);
    return Text;
}

// A change of rows leaves a column where it is, and a change of columns a row.
void TFindHighlights::Follow(const TRenumbering& Change)
{
    if (FAreas.empty() && FByCell.empty()) return;
    const auto follow = [&Change](THighlightArea& Area) {
        switch (Area.Scope) {
        case THighlightArea::OneCell: {
            const std::optional<TStoredCell> now = Change.Map({Area.Col, Area.Row});
            if (!now) return false;
            Area.Col = now->Col;
            Area.Row = now->Row;
            return true;
        }
        case THighlightArea::OneColumn: {
            if (!Change.ChangesColumns()) return true;
            const std::optional<TStoredCell> now = Change.Map({Area.Col, TRealRow(0)});
            if (now) Area.Col = now->Col;
            return now.has_value();
        }
        case THighlightArea::OneRow: {
            if (Change.ChangesColumns()) return true;
            const std::optional<TRealRow> now = Change.MapRow(Area.Row);
            if (now) Area.Row = *now;
            return now.has_value();
        }
        case THighlightArea::WholeGrid:
            return true;
        }
        return true;
    };
    std::erase_if(FAreas, [&](TStanding& S) { return !follow(S.Area); });
    std::map<TCellKey, std::vector<TStanding>> followed;
    for (auto& [key, standings] : FByCell) {
        THighlightArea area{THighlightArea::OneCell, TRealCol(key.first), TRealRow(key.second), true};
        if (!follow(area)) continue;
        for (TStanding& standing : standings)
            standing.Area = area;
        followed.emplace(TCellKey{area.Col.Index(), area.Row.Index()}, std::move(standings));
    }
    FByCell = std::move(followed);
}
