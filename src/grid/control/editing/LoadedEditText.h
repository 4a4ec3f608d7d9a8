#pragma once
#include <string>
#include <utility>

#include "platform/ui/Types.h"

// The text an editor was loaded with, for the cell it came from (real column, display row):
// the editor shows the cell's text without its markup (or a date written its own way), so
// the same text given back unchanged stands for the cell's stored text and must not replace
// it.
class TLoadedEditText {
public:
    void Load(TPoint Cell, std::string Stored, std::string Text)
    {
        FCell = Cell;
        FStored = std::move(Stored);
        FText = std::move(Text);
    }
    // An editor that shows the loaded text its own way gives back Text when left unchanged.
    void ShownAs(std::string Text) { FText = std::move(Text); }
    // The program wrote Stored into Cell under the editor: the loaded text given back
    // unchanged stands for that text from here on, not for the one it was loaded from.
    void Rewritten(TPoint Cell, std::string Stored)
    {
        if (FCell == Cell) FStored = std::move(Stored);
    }
    // The editor is done with the text it was loaded with.
    void Forget() { FCell = {-1, -1}; }
    // What Value, given back by the editor of Cell, is to be stored as.
    std::string StoredFor(TPoint Cell, const std::string& Value) const
    {
        return FCell == Cell && Value == FText ? FStored : Value;
    }

private:
    std::string FText;
    TPoint FCell{-1, -1};
    std::string FStored;
};
