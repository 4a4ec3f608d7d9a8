#pragma once
#include <optional>
#include <string>

// A sheet's dates and times as the grid's texts and back, counted in days since 30 December
// 1899, as the grid's date values are.

// The value as the grid shows dates: the short date, the long time, or both.
std::string DateTimeCellText(double Serial);
// The value of a text the grid shows so (see DateTimeCellText), or of a day written as ISO
// 8601 writes it, with its time of day after a blank or a "T" ("2026-12-15",
// "2026-12-15 08:30", "2026-12-15T08:30:00"); none for any other text ("2026-13-45").
std::optional<double> DateTimeOfCellText(const std::string& Text);
