#pragma once
// The component-record coding stands beside the model, where the file formats reach it too.
#include "grid/foundation/model/ComponentStream.h"
