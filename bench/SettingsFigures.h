#pragma once
#include <string>

// SavePrintSettings into settings files of 1 MB and 100 MB that other programs' sections fill,
// the grid's section of an earlier save in their middle, beside python3 replacing the same
// file whole once (read, written to a temporary file, flushed and renamed): what a save that
// writes the file once cannot do without. Every run of either side in a fresh process of its
// own (Self --settings-save FILE for the grid's).
void TimeSettingsSave(const std::string& Self);
// What one fresh process does: saves a grid's print settings into File and prints the
// milliseconds; false when the file was not written exactly once or the settings do not
// read back.
bool SavePrintSettingsOnce(const std::string& File);
