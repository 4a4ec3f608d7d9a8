#pragma once

class TExtStringGrid;

// Gives each column its design width (Widths[c] for column c), or more where its header in
// the language shown needs it: the design widths were made for the English texts in the
// desktop's font of their time, and a header cut off tells the user nothing.
void Fit_Columns_To_Headers(TExtStringGrid& Grid, const int* Widths);
