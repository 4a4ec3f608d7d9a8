#pragma once
#include "platform/rtl/Exceptions.h"

// The grid's own errors: invalid row and column accesses, failed conversions, and the file
// formats' failures, which the filters raise without knowing the grid.
class EExtGridError : public Exception {
    using Exception::Exception;
};
