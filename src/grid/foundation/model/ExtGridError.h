#pragma once
#include "platform/rtl/Exceptions.h"

// The grid's own errors: invalid row and column accesses, failed conversions, files it
// refuses to read or write.
class EExtGridError : public Exception {
    using Exception::Exception;
};
