#pragma once
#include <filesystem>
#include <string>

#include "grid/control/ExtStringGrid.h"
#include "support/TestFiles.h"

// A copy of the workbook Original in Dir's folder "saved", under its own name, its sheet "S"
// read into the grid below the grid's one fixed row, as a user opens a colleague's list to
// work on it: the file to save into.
inline std::string ReadSheetCopy(TExtStringGrid& Grid, TempDir& Dir, const std::string& Original)
{
    const std::string file = Dir.File("saved/" + std::filesystem::path(Original).filename().string());
    std::filesystem::create_directories(Dir.File("saved"));
    std::filesystem::copy_file(Original, file, std::filesystem::copy_options::overwrite_existing);
    Grid.SetFixedCols(0);
    Grid.SetFixedRows(1);
    Grid.LoadFromXLSSheet(file, "S");
    Grid.SetFocus();
    return file;
}
