#include <string>

#include "SequencePlayer.h"
#include "grid/control/settings/FloatingFooter.h"
#include "platform/ui/Input.h"

// The floating footer sums a column into the grid's last row, and the sum follows every step
// after: the model writes it after each (TGridModel::SumIntoFooter), the grid's history
// never holds it.

namespace seqdriver {

// The first step sums the column it picks; each one after types a number, with a fraction,
// into a cell of the summed column while that is shown.
void TPlayer::FooterSum(const TStep& Step)
{
    if (FModel.Footers == 0) return;
    int col = 0, row = 0;
    if (!PickCell(Step, col, row)) return;
    if (FModel.SummedCol < 0) {
        FModel.SummedCol = FModel.RealCol(col);
        FGrid->FloatingFooter()->SetVisible(true);
        FGrid->FloatingFooter()->SetColumnCalc(FModel.GridCol(FModel.SummedCol), acSUM);
        return;
    }
    if (FModel.HiddenCols[static_cast<size_t>(FModel.SummedCol)]) return;
    col = FModel.DisplColOf(FModel.SummedCol);
    if (TouchesMergedBlock(col, row, col, row)) return;
    const std::string number = std::to_string(Step.D % 90 + 10) + ".5";
    StandOn(col, row);
    SendText(number);
    SendKey(VK_RETURN);
    TypedInto(col, row, number);
}

} // namespace seqdriver
