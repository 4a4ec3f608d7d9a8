#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Renumbering.h"

// The tags the grid puts into cell texts: "hi" around search hits it highlights, "e"
// around marked hits and the errors its cell checker marks.
inline const std::string kHighlightTag = "hi";
inline const std::string kMarkTag = "e";

// The cells the grid tagged (search highlights, marks), each with its text from before and
// the text the grid wrote. Taking the grid's tags out again gives the cell its text from
// before, so that a tag of the same name the cell holds of its own stays. A record follows
// its cell through every renumbering and goes with its row or column.
class TTaggedCells {
public:
    explicit TTaggedCells(TRenumberingNotice& Notice);

    struct TRecord {
        std::string Before;
        std::string Tagged;
    };
    // The grid tagged Cell with Tag, writing Tagged over Text. A cell tagged again keeps the
    // text it had before the first tagging, as long as it still held what the grid wrote.
    void Tag(TStoredCell Cell, const std::string& Tag, const std::string& Text, const std::string& Tagged);
    // The record of Cell's tagging with Tag, which is given up; none when the grid did not
    // tag the cell.
    std::optional<TRecord> Take(TStoredCell Cell, const std::string& Tag);
    bool Empty() const { return FRecords.empty(); }
    // The cells tagged are gone with the contents they were part of.
    void Forget() { FRecords.clear(); }

private:
    using TKey = std::tuple<std::string, int, int>; // tag, real column, real row
    static TKey KeyOf(TStoredCell Cell, const std::string& Tag)
    {
        return {Tag, Cell.Col.Index(), Cell.Row.Index()};
    }
    void Follow(const TRenumbering& Change);

    std::map<TKey, TRecord> FRecords;
    TRenumberingNotice::TSubscription FFollowing;
};
