#include "editors/frame/CellReturn.h"

#include "grid/control/ExtStringGrid.h"
#include "platform/ui/Messages.h"

void Keep_Return_For_Cells(TExtStringGrid& Grid)
{
    // The grid's own handling, reached as any window's is.
    TControl& control = Grid;
    Grid.WindowProc = [&control](TMessage& Message) {
        if (Message.Msg == CM_WANTSPECIALKEY && Message.WParam == VK_RETURN) {
            Message.Result = 1;
            return;
        }
        control.WndProc(Message);
    };
}
