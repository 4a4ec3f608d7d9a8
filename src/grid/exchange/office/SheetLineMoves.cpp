#include "grid/exchange/office/SheetLineMoves.h"

#include <algorithm>
#include <climits>

#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/FormulaReferences.h"
#include "grid/exchange/office/SharedFormulas.h"

TSheetLineMoves::TSheetLineMoves(const TCellTable& Cells, int FirstRow, std::string SheetName)
    : FSheetName(std::move(SheetName))
{
    if (!Cells.KnowsPlaces()) return;
    // The table's places are walked once: the writer asks where each line stood, the formulas
    // where each line goes. Where no sort moved a row, the references follow the cells, and
    // one record serves both.
    std::vector<int> places(static_cast<size_t>(std::max(Cells.RowCount(), 0))), names(places.size());
    for (int row = 0; row < Cells.RowCount(); ++row) {
        places[static_cast<size_t>(row)] = Cells.RowPlace(row);
        names[static_cast<size_t>(row)] = Cells.RowNamed(row);
    }
    const int lastHeld = FirstRow + Cells.HeldRowCount() - 1;
    FSorted = names != places;
    FRows = TAxis(std::move(places), FirstRow, lastHeld);
    if (FSorted) FNamedRows = TAxis(std::move(names), FirstRow, lastHeld);
    std::vector<int> columns(static_cast<size_t>(std::max(Cells.ColCount(), 0)));
    for (int col = 0; col < Cells.ColCount(); ++col)
        columns[static_cast<size_t>(col)] = Cells.ColPlace(col);
    FCols = TAxis(std::move(columns), 1, Cells.HeldColCount());
}

std::string TSheetLineMoves::Renumbered(const std::string& Formula, bool InWrittenSheet) const
{
    if (!NamedRows().Moves() && !FCols.Moves()) return Formula;
    return RewrittenReferences(Formula, [&](const TFormulaReference& Reference) -> std::string {
        if (!Reference.Reads(FSheetName, InWrittenSheet)) return Reference.Written;
        TFormulaReference::TEnd first = Reference.First;
        if (!Reference.Last) {
            first.Ref = {ColumnOf(first.Ref.Column), NamedRows().Of(first.Ref.Row)};
            if (first.Ref.Column == 0 || first.Ref.Row == 0) return "";
            return first.Ref.Column == Reference.First.Ref.Column && first.Ref.Row == Reference.First.Ref.Row
                       ? Reference.Written
                       : first.Text();
        }
        TFormulaReference::TEnd last = *Reference.Last;
        if (!Spans(first.Ref, last.Ref, NamedRows())) return "";
        const std::string text = first.Text() + ":" + last.Text();
        return first.Ref.Row == Reference.First.Ref.Row && first.Ref.Column == Reference.First.Ref.Column &&
                       last.Ref.Row == Reference.Last->Ref.Row &&
                       last.Ref.Column == Reference.Last->Ref.Column
                   ? Reference.Written
                   : text;
    });
}

// A sort moved the cell as far as from where the references to its old row now point to
// where it goes: its formula, renumbered, moves as far. Where that row is gone since, the
// formula moves as far in the rows the sheet held, from its old row to the one whose
// references its line took, and is renumbered then.
std::string TSheetLineMoves::RenumberedFrom(const std::string& Formula, int Row) const
{
    const int to = FRows.Of(Row);
    if (to == 0) return Renumbered(Formula, true);
    if (const int named = NamedRows().Of(Row); named > 0)
        return named == to ? Renumbered(Formula, true)
                           : ShiftedFormula(Renumbered(Formula, true), to - named, 0);
    const int taken = NamedRows().HeldAt(to);
    return Renumbered(taken > 0 ? ShiftedFormula(Formula, taken - Row, 0) : Formula, true);
}

std::string TSheetLineMoves::AreaOf(const std::string& Area) const
{
    const size_t colon = Area.find(':');
    TSheetCellRef first, last;
    if (!Any() || !ParseCellRef(Area.substr(0, colon), first) ||
        !ParseCellRef(colon == std::string::npos ? Area : Area.substr(colon + 1), last))
        return Area;
    const TSheetCellRef wasFirst = first, wasLast = last;
    if (!Spans(first, last, FRows)) return "";
    if (first.Row == wasFirst.Row && first.Column == wasFirst.Column && last.Row == wasLast.Row &&
        last.Column == wasLast.Column)
        return Area;
    const auto text = [](const TSheetCellRef& Ref) {
        return (Ref.Column > 0 ? ColumnLetters(Ref.Column) : "") +
               (Ref.Row > 0 ? std::to_string(Ref.Row) : "");
    };
    return colon == std::string::npos ? text(first) : text(first) + ":" + text(last);
}

std::string TSheetLineMoves::AreasOf(const std::string& Areas) const
{
    if (!Any()) return Areas;
    std::string kept;
    for (size_t from = 0; from < Areas.size();) {
        const size_t blank = std::min(Areas.find(' ', from), Areas.size());
        if (const std::string area = AreaOf(Areas.substr(from, blank - from)); !area.empty())
            kept += (kept.empty() ? "" : " ") + area;
        from = blank + 1;
    }
    return kept;
}

// Each direction the range spans is taken to the lines of it that stay, its ends in the order
// they were written.
bool TSheetLineMoves::Spans(TSheetCellRef& First, TSheetCellRef& Last, const TAxis& Rows) const
{
    const auto span = [](const TAxis& Axis, int& A, int& B) {
        if (A == 0) return true;
        const std::optional<std::pair<int, int>> lines = Axis.RangeOf(std::min(A, B), std::max(A, B));
        if (!lines) return false;
        std::tie(A, B) = A <= B ? *lines : std::make_pair(lines->second, lines->first);
        return true;
    };
    return span(Rows, First.Row, Last.Row) && span(FCols, First.Column, Last.Column);
}

TSheetLineMoves::TAxis::TAxis(std::vector<int> From, int First, int Last)
    : FTableFirst(First), FFrom(std::move(From))
{
    // A write that moves nothing leaves every reference as it is, and builds no tree.
    if (AnyMoves(Last)) BuildTree(Last);
}

// Nothing moves when each of the table's lines is written where it stood or is new, and each
// line held is held still: the lines held then are the table's first ones, each at its place.
bool TSheetLineMoves::TAxis::AnyMoves(int Last) const
{
    if (Last - FTableFirst + 1 > static_cast<int>(FFrom.size())) return true;
    for (size_t line = 0; line < FFrom.size(); ++line) {
        const int at = FTableFirst + static_cast<int>(line);
        if (FFrom[line] > 0 ? FFrom[line] != at : at <= Last) return true;
    }
    return false;
}

// The span reaches from the first line held to the last, and over every line the table's
// lines held beyond them. A line of the span no line of the table held is gone when the table
// held it, and stays when it lies past the lines held.
void TSheetLineMoves::TAxis::BuildTree(int Last)
{
    FFirst = FTableFirst;
    FLast = Last;
    for (const int from : FFrom)
        if (from > 0) {
            FFirst = std::min(FFirst, from);
            FLast = std::max(FLast, from);
        }
    FSpan = static_cast<size_t>(FLast - FFirst + 1);
    FLeast.assign(2 * FSpan, INT_MAX);
    FGreatest.assign(2 * FSpan, 0);
    const auto leaf = [&](int Line) { return FSpan + static_cast<size_t>(Line - FFirst); };
    for (int line = FFirst; line <= FLast; ++line)
        if (line < FTableFirst || line > Last) FLeast[leaf(line)] = FGreatest[leaf(line)] = line;
    for (size_t line = 0; line < FFrom.size(); ++line)
        if (const int from = FFrom[line]; from > 0)
            FLeast[leaf(from)] = FGreatest[leaf(from)] = FTableFirst + static_cast<int>(line);
    for (size_t node = FSpan - 1; node > 0; --node) {
        FLeast[node] = std::min(FLeast[2 * node], FLeast[2 * node + 1]);
        FGreatest[node] = std::max(FGreatest[2 * node], FGreatest[2 * node + 1]);
    }
}

int TSheetLineMoves::TAxis::Of(int Line) const
{
    if (!Moves() || Line < FFirst || Line > FLast) return Line;
    return FGreatest[FSpan + static_cast<size_t>(Line - FFirst)];
}

std::optional<std::pair<int, int>> TSheetLineMoves::TAxis::RangeOf(int From, int Through) const
{
    if (!Moves()) return std::make_pair(From, Through);
    int least = INT_MAX, greatest = 0;
    // The lines before and after the span stay where they are.
    if (From < FFirst) {
        least = From;
        greatest = std::min(Through, FFirst - 1);
    }
    if (Through > FLast) {
        least = std::min(least, std::max(From, FLast + 1));
        greatest = Through;
    }
    const int a = std::max(From, FFirst), b = std::min(Through, FLast);
    if (a <= b)
        for (size_t low = FSpan + static_cast<size_t>(a - FFirst),
                    high = FSpan + static_cast<size_t>(b - FFirst) + 1;
             low < high; low /= 2, high /= 2) {
            if (low & 1) {
                least = std::min(least, FLeast[low]);
                greatest = std::max(greatest, FGreatest[low++]);
            }
            if (high & 1) {
                least = std::min(least, FLeast[--high]);
                greatest = std::max(greatest, FGreatest[high]);
            }
        }
    if (greatest == 0) return std::nullopt;
    return std::make_pair(least, greatest);
}
