#pragma once
// A cell's graphic stands beside the model, where the cell stream reaches it too.
#include "grid/foundation/model/CellGraphic.h"
