#pragma once
#include <optional>
#include <string>

// The text of a sheet's part without the results its formulas were last calculated to: a
// write into the workbook may change the cells they read, and a stale result is shown and
// read as if it were the formula's value. A reader then calculates the formula again, or
// finds no value, rather than an old one. Everything else is copied as it was. Nothing when
// the part holds no formula result, so that it is kept as it was stored. Read and written as
// a stream; raises EXMLDocError as the sheet's readers do.
std::optional<std::string> SheetPartWithoutFormulaResults(const std::string& Part, const std::string& Subject);
