#pragma once
#include "platform/rtl/Exceptions.h"

// The grid's own errors: invalid row and column accesses, failed conversions, files it cannot
// read or write. Apart from the grid's header, so that a file format's filter raises them
// without knowing the grid.
class EExtGridError : public Exception {
    using Exception::Exception;
};
