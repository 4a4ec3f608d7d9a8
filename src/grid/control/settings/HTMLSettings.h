#pragma once
// The HTML export's options stand beside the model, where the export reaches them too.
#include "grid/foundation/model/HTMLSettings.h"
