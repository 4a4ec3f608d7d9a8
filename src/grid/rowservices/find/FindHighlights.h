#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/FindCells.h"
#include "grid/foundation/model/Renumbering.h"

// The names of the markup the grid draws search hits in: "hi" around a highlighted
// occurrence, "e" around a marked one and around the errors its cell checker marks.
inline const std::string kHighlightTag = "hi";
inline const std::string kMarkTag = "e";

// Where a highlight or a mark stands: one cell, a column, a row or the whole grid, the
// fixed cells with it when DoFixed says so (a cell counts whatever it is).
struct THighlightArea {
    enum TScope { OneCell, OneColumn, OneRow, WholeGrid };
    TScope Scope = WholeGrid;
    TRealCol Col{0};
    TRealRow Row{0};
    bool DoFixed = false;
};

// The highlights and marks that stand over the grid's cells, kept apart from the cells: a
// cell's text is the user's, and a save, copy, sort or filter that read tags in it would
// carry them away or order by them. The painter asks for a cell's text as it is drawn,
// and each highlight standing over the cell encloses the occurrences of its text in that
// cell's current text: a cell written while highlighted shows the occurrences in its new
// text, and a row or column that comes into view shows those in its own. The areas follow
// their rows and columns through every renumbering and go with them.
class TFindHighlights {
public:
    // Redraw draws the cells of an area again, as what stands over them changed.
    TFindHighlights(TFindCells& Cells, TRenumberingNotice& Notice,
                    std::function<void(const THighlightArea&)> Redraw);

    // From now on every visible occurrence of Text in the cells of Area is drawn in Tag
    // (case-sensitive with DoCase).
    void Add(const std::string& Tag, const THighlightArea& Area, const std::string& Text, bool DoCase);
    // Cell is drawn as Marked while it holds Plain: markup made for that one text.
    void AddMarkup(const std::string& Tag, TStoredCell Cell, const std::string& Plain,
                   const std::string& Marked);
    // The cells of Area draw no Tag of the grid's any more.
    void Remove(const std::string& Tag, const THighlightArea& Area);
    // Cell's shown text as the painter draws it, with what stands over the cell.
    std::string Drawn(TShownCell Cell, std::string Text) const;
    // What stood was part of the contents a load or a clear replaced.
    void Forget();

private:
    struct TStanding {
        enum TKind { Occurrences, Markup, Removal };
        TKind Kind;
        std::string Tag;
        THighlightArea Area;
        // Occurrences: the text searched for; Markup: the text the markup was made for.
        std::string Text;
        std::string Marked;
        bool DoCase = false;
        // The order standings were asked for in: a later removal takes back what came before it.
        long Serial = 0;
    };
    using TCellKey = std::pair<int, int>; // real column, real row
    void Stand(TStanding Standing);
    void RemoveFromCell(const std::string& Tag, const THighlightArea& Area);
    void RemoveFromArea(const std::string& Tag, const THighlightArea& Area);
    // Whether anything of Tag is still drawn, in an area or in a cell.
    bool Draws(const std::string& Tag) const;
    void DropAll(const std::string& Tag);
    bool Covers(const THighlightArea& Area, TShownCell Cell) const;
    void Follow(const TRenumbering& Change);

    TFindCells& FCells;
    std::function<void(const THighlightArea&)> FRedraw;
    // Those over columns, rows and the grid, in the order they were asked for; those over
    // one cell by their cell, so that the many a range or the cell checker makes cost a
    // cell's drawing only its own.
    std::vector<TStanding> FAreas;
    std::map<TCellKey, std::vector<TStanding>> FByCell;
    long FSerial = 0;
    TRenumberingNotice::TSubscription FFollowing;
};
