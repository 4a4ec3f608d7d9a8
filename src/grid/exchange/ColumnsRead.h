#pragma once
#include <optional>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"

// The real columns that the fields of the text file the grid's contents were read from, or
// last written into, stand in, field by field: a save into that file writes them all, the
// ones the user hid since among them, since the file holds their texts. The record follows
// every renumbering of the columns (a column inserted before one moves it on, one removed is
// gone from the file's next write, one moved or set aside by the grouping and put back stays
// the same field) and goes with the contents, which another read or a Clear replaces.
class TColumnsRead {
public:
    TColumnsRead(TRenumberingNotice& Lines, TContentsNotice& Contents);

    // The file's fields stand in Columns, in order; none stands for the column the grouping
    // holds aside.
    void Took(const std::vector<std::optional<TRealCol>>& Columns);
    // The columns of the fields still in the grid, in no particular order.
    std::vector<TRealCol> Columns() const;
    // The field the column stands for; none stands for the column the grouping holds aside.
    std::optional<int> FieldOf(std::optional<TRealCol> Col) const;
    // The fields the file was read or written with.
    int FieldCount() const { return static_cast<int>(FFields.size()); }

private:
    static constexpr int kGone = -1;
    static constexpr int kAside = -2;

    void Follow(const TRenumbering& Change);

    // By field: its real column, or kGone, or kAside.
    std::vector<int> FFields;
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FForgetting;
};
