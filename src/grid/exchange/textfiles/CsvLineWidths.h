#pragma once
#include <optional>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Notice.h"
#include "grid/foundation/model/Renumbering.h"

// The fields each line of the CSV file the grid's contents were read from held then, by the
// stored row the line was read into: a save into that file writes each record with the
// fields its line had, not with every column of the grid, which a read only widens. The
// record follows every renumbering of the rows (inserted, removed, moved, sorted), a row the
// user inserted since holding none, and goes with the contents, which another read or a
// Clear replaces. It keeps one number a stored row and none a cell, so that a read of a
// million lines grows by a few megabytes beside the cells' texts.
class TCsvLineWidths {
public:
    TCsvLineWidths(TRenumberingNotice& Lines, TContentsNotice& Contents);

    // The line read into Row held Fields fields. The first line told since the contents were
    // replaced makes them a CSV file's.
    void Read(TRealRow Row, int Fields);
    // The fields the line now at Row held when it was read: 0 for a row the user inserted
    // since (and for an empty line); none while the contents are not a CSV file's.
    std::optional<int> FieldsRead(TRealRow Row) const;

private:
    bool FHeld = false;
    // By stored row; the rows past its end hold 0.
    std::vector<int> FFields;
    TRenumberingNotice::TSubscription FFollowing;
    TContentsNotice::TSubscription FForgetting;
};
