#pragma once
#include <string>

// Whether the rows of a sheet's first sheet data, and the cells of each row, come in
// ascending order, each once, as a writer that passes them once must find them.
bool SheetRowsInOrder(const std::string& Part, const std::string& Subject);

// The sheet's part with the rows of its first sheet data in ascending order, each once, and
// the cells of each row likewise, every row and cell with its address: a row or cell named
// twice is one, the later cell at an address taking the earlier one's place as the
// spreadsheet readers take the last. A row's other elements follow its cells; everything
// outside the sheet data is copied as it was. Raises EXMLDocError as the sheet's readers do.
std::string SheetPartInOrder(const std::string& Part, const std::string& Subject);
