#include <string>

#include "SequencePlayer.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/TestFiles.h"

// Highlights and marks stand over the cells for the steps after, whatever those write, move,
// sort or filter: they are drawn, never stored, so the model's texts stay as they are, and
// what Ctrl+C copies and what a save writes hold the plain texts, never a tag.

namespace seqdriver {

namespace {

// The texts of the shown cells of the display block as Ctrl+C copies them: each row's cells
// joined by tabs, and with more than one row each row ended by a line break.
std::string CopiedText(const seqmodel::TGridModel& Model, int Left, int Top, int Right, int Bottom)
{
    std::string text;
    for (int r = Top; r <= Bottom; ++r) {
        for (int c = Left; c <= Right; ++c)
            text += (c > Left ? "\t" : "") + Model.Text(Model.RealCol(c), Model.RealRow(r));
        if (Top < Bottom) text += "\r\n";
    }
    return text;
}

} // namespace

void TPlayer::Highlight(const TStep& Step)
{
    const std::string text = std::to_string(Step.B % 10);
    switch (Step.C % 4) {
    case 0: FGrid->HilightInGrid(false, false, text); break;
    case 1: FGrid->MarkInGrid(false, false, text); break;
    case 2: FGrid->UnHilightInGrid(false); break;
    default: FGrid->UnMarkInGrid(false); break;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    if (SelectBlock(Step, left, top, right, bottom)) {
        Clipboard()->Clear();
        SendKey('C', TShiftState{ssCtrl});
        if (const std::string copied = Clipboard()->AsText(); copied != CopiedText(FModel, left, top, right, bottom))
            FOtherDifference = "Ctrl+C over highlights copied \"" + copied + "\"";
    }
    const TempDir dir;
    FGrid->SaveToCSV(dir.File("saved.csv"), false);
    if (const std::string saved = ReadTestFile(dir.File("saved.csv")); saved.find('<') != std::string::npos)
        FOtherDifference = "a save over highlights wrote \"" + saved + "\"";
}

} // namespace seqdriver
