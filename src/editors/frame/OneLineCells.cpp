#include "editors/frame/OneLineCells.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"

// The cells keep their word wrap: an editor of one line would cut a text longer than the
// editor takes (a data segment read from the file) as it opens.
void Keep_Cells_One_Line(TExtStringGrid& Grid) { Grid.Navigation()->AllowCtrlEnter = false; }
