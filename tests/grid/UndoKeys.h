#pragma once
#include <functional>

#include "grid/foundation/model/BaseGrid.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Forms.h"

// The form takes Ctrl+Z and Ctrl+Y before its grids and undoes or redoes one step of the
// history HistoryNow gives, as an application's window does with the history of the grid
// that has the focus.
inline void BindUndoKeys(TForm& Form, std::function<TExtGridUndoRedo*()> HistoryNow)
{
    Form.SetKeyPreview(true);
    Form.OnKeyDown = [HistoryNow](TObject*, Word& Key, TShiftState Shift) {
        if (!Shift.Contains(ssCtrl) || (Key != 'Z' && Key != 'Y')) return;
        if (Key == 'Z')
            HistoryNow()->Undo();
        else
            HistoryNow()->Redo();
        Key = 0;
    };
}

// The same with one history, the grid's.
inline void BindUndoKeys(TForm& Form, TExtGridUndoRedo* History)
{
    BindUndoKeys(Form, [History] { return History; });
}

// A new undo history of Grid, whose steps Ctrl+Z and Ctrl+Y on Form undo and redo.
inline TExtGridUndoRedo* KeyedUndoHistory(TForm& Form, TBaseGrid& Grid)
{
    auto* history = new TExtGridUndoRedo(&Form);
    Grid.SetUndoRedo(history);
    BindUndoKeys(Form, history);
    return history;
}
