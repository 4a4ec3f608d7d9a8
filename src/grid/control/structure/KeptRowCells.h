#pragma once
#include <functional>
#include <string>
#include <string_view>

class TCellProperties;

// A cell of a row out of the grid, as the undo history keeps it until the row comes back:
// its text with, where it has any, its properties (colours, lock, alignment, editor ...)
// in the grid's own cell format, so that a row an undo brings back is the row the user
// took out, not a row of bare texts.
std::string PackKeptCell(std::string_view Text, const TCellProperties* Props);
// The text of a kept cell; the properties it carries go into those Props gives, asked only
// of a cell that carries some.
std::string UnpackKeptCell(std::string_view Kept, const std::function<TCellProperties&()>& Props);
// The text of a kept cell alone, for a cell that has no place for properties to go.
std::string KeptCellText(std::string_view Kept);
