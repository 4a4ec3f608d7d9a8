#pragma once
#include "grid/foundation/model/BaseGrid.h"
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

// A new undo history of Grid, whose steps Ctrl+Z and Ctrl+Y on Form undo and redo.
inline TExtGridUndoRedo* KeyedUndoHistory(TForm& Form, TBaseGrid& Grid)
{
    auto* history = new TExtGridUndoRedo(&Form);
    Grid.SetUndoRedo(history);
    BindUndoKeys(Form, history);
    return history;
}
