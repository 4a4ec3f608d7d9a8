#pragma once
#include <string>

class TOfficePackage;
class TSheetLineMoves;

// The notes of a sheet follow the cells a write moves, as the spreadsheet programs move them
// with their lines: the comments part names each note's cell where the cell goes, and the
// legacy drawing that shows them anchors each note's shape beside it; a note whose cell is gone
// is taken out, its shape too. A write that moves no line leaves both parts as they were.
class TSheetNoteParts {
public:
    TSheetNoteParts(TOfficePackage& Package, const std::string& SheetPart) : FPackage(Package), FSheetPart(SheetPart) {}
    // Raises EXMLDocError when the comments part is damaged.
    void Follow(const TSheetLineMoves& Moves);

    // The comments part's text with each note where its cell goes.
    static std::string CommentsFollowing(const std::string& Part, const std::string& Subject,
                                         const TSheetLineMoves& Moves);
    // The legacy drawing's text with each note's shape where its cell goes; the drawing's
    // other shapes, and every byte around the numbers changed, as they were.
    static std::string DrawingFollowing(const std::string& Drawing, const TSheetLineMoves& Moves);

private:
    TOfficePackage& FPackage;
    const std::string FSheetPart;
};
