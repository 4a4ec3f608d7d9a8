#pragma once
#include <string>
#include <vector>

// The rows and cells a spreadsheet makes of a pasted text, read as spreadsheets read it and
// not through the grid's own reader: cells end at a tab, rows at CR LF (or a lone CR or
// LF). A cell that begins with a quote runs to the quote that closes it, two quotes inside
// standing for one, and keeps its tabs and line breaks as they stand; what follows the
// closing quote before the tab or line end joins the cell.
inline std::vector<std::vector<std::string>> SpreadsheetPaste(const std::string& Text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool cellStart = true;
    size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        if (cellStart && c == '"') {
            cellStart = false;
            for (++i; i < Text.size(); ++i) {
                if (Text[i] != '"') {
                    cell += Text[i];
                } else if (i + 1 < Text.size() && Text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        cellStart = false;
        ++i;
        if (c == '\t') {
            row.push_back(cell);
            cell.clear();
            cellStart = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i < Text.size() && Text[i] == '\n') ++i;
            row.push_back(cell);
            rows.push_back(row);
            cell.clear();
            row.clear();
            cellStart = true;
        } else {
            cell += c;
        }
    }
    if (!cellStart || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}
