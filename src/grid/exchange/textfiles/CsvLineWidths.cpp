#include "grid/exchange/textfiles/CsvLineWidths.h"

// A row stands in the file as a whole: a change that moves the cells of some columns only (a
// sort of one column) moves it when it moves the first column's, as the workbook's lines do.
TCsvLineWidths::TCsvLineWidths(TRenumberingNotice& Lines, TContentsNotice& Contents)
    : FFollowing(Lines.Listen([this](const TRenumbering& Change) { Change.FollowRowValues(FFields, TRealCol(0)); })),
      FForgetting(Contents.Listen([this] {
          FHeld = false;
          FFields.clear();
      }))
{
}

void TCsvLineWidths::Read(TRealRow Row, int Fields)
{
    FHeld = true;
    const auto at = static_cast<size_t>(Row.Index());
    if (at >= FFields.size()) FFields.resize(at + 1, 0);
    FFields[at] = Fields;
}

std::optional<int> TCsvLineWidths::FieldsRead(TRealRow Row) const
{
    if (!FHeld) return std::nullopt;
    const auto at = static_cast<size_t>(Row.Index());
    return at < FFields.size() ? FFields[at] : 0;
}
