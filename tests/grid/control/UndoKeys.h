#pragma once
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Forms.h"

// The form takes Ctrl+Z and Ctrl+Y before its grid and undoes or redoes one step of the
// history, as an application's window does.
inline void BindUndoKeys(TForm& Form, TExtGridUndoRedo* History)
{
    Form.SetKeyPreview(true);
    Form.OnKeyDown = [History](TObject*, Word& Key, TShiftState Shift) {
        if (!Shift.Contains(ssCtrl) || (Key != 'Z' && Key != 'Y')) return;
        if (Key == 'Z')
            History->Undo();
        else
            History->Redo();
        Key = 0;
    };
}
