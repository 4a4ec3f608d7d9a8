#pragma once
#include <filesystem>
#include <string>

#include "grid/exchange/SavedLines.h"
#include "grid/foundation/model/Notice.h"

// The text file (CSV, grid text, fixed-width, XML) the grid's contents were last read from,
// as the file system names it: a save into that file writes back the lines the user only hid
// or filtered out (TSavedLines). The record goes with the contents, which another read or a
// Clear replaces.
class TTextFileRead {
public:
    explicit TTextFileRead(TContentsNotice& Contents);

    // The contents were just read from FileName.
    void Read(const std::string& FileName);
    // The lines a save into FileName writes: every line into the file the contents were read
    // from, however the save names it, else the shown ones.
    TSavedSpan SavedSpan(const std::string& FileName) const;

private:
    std::filesystem::path FFile;
    TContentsNotice::TSubscription FForgetting;
};
