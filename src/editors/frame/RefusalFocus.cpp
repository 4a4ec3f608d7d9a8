/*
 * Maps the real column to its displayed one and moves there, keeping the current column when the
 * mapping falls in the fixed area; it then shows the message and refocuses the grid.
 */
#include "editors/frame/RefusalFocus.h"

#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

void Refuse_At_Cell(TCustomForm& Window, TExtStringGrid& Grid, int Col, int Row, const std::string& Message)
{
    if (Row > 0) {
        const int col = Grid.DisplColIndex(Col);
        Grid.MoveCurrentCell(col >= Grid.FixedCols() ? col : Grid.Col(), Row);
    }
    MessageDlg(Message, mtError, {mbOK}, 0);
    if (Grid.CanFocus()) Window.SetActiveControl(&Grid);
}
