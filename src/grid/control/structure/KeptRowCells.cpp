#include "grid/control/structure/KeptRowCells.h"

#include <algorithm>
#include <charconv>

#include "grid/exchange/stream/CellStreamRecords.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/ComponentStream.h"
#include "platform/rtl/Streams.h"

namespace {
// A plain cell is its mark and its text; a cell with properties its mark, the length of its
// properties' record, a colon, the record and its text. An empty kept cell is an empty one.
constexpr char kPlainCell = 'T';
constexpr char kCellWithProperties = 'P';

// A kept cell's properties' record, empty for a plain cell, and its text.
struct TKeptParts {
    std::string_view Record, Text;
};

TKeptParts SplitKeptCell(std::string_view Kept)
{
    if (Kept.empty()) return {};
    if (Kept.front() != kCellWithProperties) return {{}, Kept.substr(1)};
    size_t length = 0;
    const char* colon = std::from_chars(Kept.data() + 1, Kept.data() + Kept.size(), length).ptr;
    const size_t start = static_cast<size_t>(colon - Kept.data()) + 1;
    return {Kept.substr(std::min(Kept.size(), start), length), Kept.substr(std::min(Kept.size(), start + length))};
}
} // namespace

std::string PackKeptCell(std::string_view Text, const TCellProperties* Props)
{
    std::string kept;
    if (!Props) {
        kept.reserve(Text.size() + 1);
        kept += kPlainCell;
        kept += Text;
        return kept;
    }
    TGridCellPropIO record;
    record.CellProperties().Assign(*Props);
    record.CellProperties().SetBrushColorTo(Props->BrushColorTo());
    record.CellProperties().GradientDirection = Props->GradientDirection;
    // The row's in-cell controls are freed as it leaves: none comes back.
    record.CellProperties().Control = nullptr;
    TMemoryStream stream;
    TComponentWriter out(stream);
    record.Write(out);
    kept += kCellWithProperties;
    kept += std::to_string(stream.Bytes().size());
    kept += ':';
    kept += stream.Bytes();
    kept += Text;
    return kept;
}

std::string UnpackKeptCell(std::string_view Kept, const std::function<TCellProperties&()>& Props)
{
    const TKeptParts parts = SplitKeptCell(Kept);
    if (parts.Record.empty()) return std::string(parts.Text);
    TMemoryStream stream{std::string(parts.Record)};
    TComponentReader in(stream);
    TGridCellPropIO record;
    record.Read(in);
    TCellProperties& read = record.CellProperties();
    // The merged blocks the row stood in closed up or went without it: it comes back as
    // single cells, which no block's follower would otherwise know of.
    read.CellSpanX = read.CellSpanY = -1;
    read.IsBaseCell = true;
    TCellProperties& target = Props();
    target.Assign(read);
    target.SetBrushColorTo(read.BrushColorTo());
    target.GradientDirection = read.GradientDirection;
    return std::string(parts.Text);
}

std::string KeptCellText(std::string_view Kept) { return std::string(SplitKeptCell(Kept).Text); }
