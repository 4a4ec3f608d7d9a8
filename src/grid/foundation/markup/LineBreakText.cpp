#include "grid/foundation/markup/LineBreakText.h"

#include "platform/rtl/SysUtils.h"

std::string DecodeEscapedNewlines(const std::string& S) { return StringReplace(S, "\\n", "\r", rfReplaceAll); }
