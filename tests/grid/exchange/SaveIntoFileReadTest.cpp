#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../GridShapes.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/settings/SortSettings.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Named, not anonymous: the unity build joins this file with others.
namespace save_into_file_read {

// A record as a line of its fields, "|" between them.
using TRecords = std::vector<std::string>;

constexpr int kFieldWidth = 5;
constexpr int kGroupedCol = 4;

// The records of the shaped grid's save area over the given rows and columns: "c,r" texts.
TRecords ShapedRecords(const std::vector<int>& Rows, const std::vector<int>& Cols)
{
    TRecords records;
    for (const int r : Rows) {
        std::string record;
        for (const int c : Cols)
            record += (record.empty() ? "" : "|") + ShapedCellText(c, r);
        records.push_back(record);
    }
    return records;
}

std::vector<int> Span(int First, int Last)
{
    std::vector<int> span;
    for (int i = First; i <= Last; ++i)
        span.push_back(i);
    return span;
}

// Every row and column the file holds: the whole shaped grid, its fixed row and column too.
const TRecords kEveryLine = ShapedRecords(Span(0, ShapedGridRows - 1), Span(0, ShapedGridCols - 1));

std::vector<std::vector<std::string>> Fields(const TRecords& Records)
{
    std::vector<std::vector<std::string>> fields;
    for (const std::string& record : Records) {
        fields.emplace_back();
        for (size_t at = 0;;) {
            const size_t bar = record.find('|', at);
            fields.back().push_back(record.substr(at, bar - at));
            if (bar == std::string::npos) break;
            at = bar + 1;
        }
    }
    return fields;
}

// A text file format the grid reads and writes: the file as the user has it, the grid's
// load and save of it, and the records the format's own reader finds in it (where the field
// has none at hand, a fresh grid's read).
struct TTextWriter {
    std::string Name;
    std::string FileName;
    std::function<std::string(const TRecords&)> Written;
    std::function<void(TExtStringGrid&, const std::string&)> Load;
    std::function<void(TExtStringGrid&, const std::string&)> Save;
    // None where a fresh grid reads the file.
    std::function<TRecords(const std::string&)> PythonRead;
};

TRecords PythonLines(const std::string& Script, const std::string& File)
{
    TRecords lines;
    const std::string output = RunPython(Script, File);
    for (size_t at = 0; at < output.size();) {
        const size_t end = output.find('\n', at);
        lines.push_back(output.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

TIntList FieldStarts()
{
    TIntList starts(0, 0);
    for (int i = 0; i <= ShapedGridCols; ++i)
        starts.Add(1 + i * kFieldWidth);
    return starts;
}

const std::vector<TTextWriter> kWriters = {
    {"Csv", "list.csv",
     [](const TRecords& Records) {
         std::string text;
         for (const auto& fields : Fields(Records)) {
             for (size_t f = 0; f < fields.size(); ++f)
                 text += (f ? ",\"" : "\"") + fields[f] + "\"";
             text += "\r\n";
         }
         return text;
     },
     [](TExtStringGrid& Grid, const std::string& File) { Grid.LoadFromCSV(File, 0); },
     [](TExtStringGrid& Grid, const std::string& File) { Grid.SaveToCSV(File, false); },
     [](const std::string& File) {
         return PythonLines("import csv, sys\n"
                            "for r in csv.reader(open(sys.argv[1], newline=\"\")): print(\"|\".join(r))",
                            File);
     }},
    {"GridText", "list.txt",
     [](const TRecords& Records) {
         const auto records = Fields(Records);
         std::string text =
             std::to_string(records.front().size()) + "," + std::to_string(records.size()) + "\r\n";
         for (size_t r = 0; r < records.size(); ++r)
             for (size_t f = 0; f < records[r].size(); ++f)
                 text += std::to_string(f) + "," + std::to_string(r) + "," + records[r][f] + "\r\n";
         return text;
     },
     [](TExtStringGrid& Grid, const std::string& File) { Grid.LoadFromFile(File); },
     [](TExtStringGrid& Grid, const std::string& File) { Grid.SaveToFile(File, false); }, nullptr},
    {"Fixed", "list.dat",
     [](const TRecords& Records) {
         std::string text;
         for (const auto& fields : Fields(Records)) {
             for (const std::string& field : fields)
                 text += field + std::string(kFieldWidth - field.size(), ' ');
             text += "\r\n";
         }
         return text;
     },
     [](TExtStringGrid& Grid, const std::string& File) {
         TIntList starts = FieldStarts();
         Grid.LoadFromFixed(File, starts, true, -1);
     },
     [](TExtStringGrid& Grid, const std::string& File) {
         TIntList widths(0, 0);
         for (int i = 0; i < ShapedGridCols; ++i)
             widths.Add(kFieldWidth);
         Grid.SaveToFixed(File, widths);
     },
     [](const std::string& File) {
         return PythonLines("import sys\n"
                            "w = " +
                                std::to_string(kFieldWidth) +
                                "\n"
                                "for l in open(sys.argv[1], encoding=\"utf-8-sig\"):\n"
                                "    l = l.rstrip(\"\\r\\n\")\n"
                                "    print(\"|\".join(l[i:i + w].strip() for i in range(0, len(l), w)))",
                            File);
     }},
    {"Xml", "list.xml",
     [](const TRecords& Records) {
         std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<list>\r\n";
         for (const auto& fields : Fields(Records)) {
             text += "<record>";
             for (size_t f = 0; f < fields.size(); ++f)
                 text += "<FIELD" + std::to_string(f) + ">" + fields[f] + "</FIELD" + std::to_string(f) + ">";
             text += "</record>\r\n";
         }
         return text + "</list>\r\n";
     },
     [](TExtStringGrid& Grid, const std::string& File) { Grid.LoadFromXML(File, false, false); },
     [](TExtStringGrid& Grid, const std::string& File) {
         Grid.SaveToXML(File, "list", "record", nullptr, true);
     },
     [](const std::string& File) {
         return PythonLines(
             "import sys, xml.etree.ElementTree as E\n"
             "for r in E.parse(sys.argv[1]).getroot(): print(\"|\".join(f.text or \"\" for f in r))",
             File);
     }},
};

// A shape that takes lines out of view, and the rows and columns it leaves shown.
struct TOutOfView {
    std::string Name;
    std::function<void(TExtStringGrid&)> Take;
    std::vector<int> ShownRows;
    std::vector<int> ShownCols;
};

TOutOfView GridShape(TGridShape Shape, std::vector<int> ShownRows, std::vector<int> ShownCols)
{
    return {GridShapeName(Shape), [Shape](TExtStringGrid& Grid) { TakeShape(Grid, Shape); },
            std::move(ShownRows), std::move(ShownCols)};
}

const std::vector<TOutOfView> kShapes = {
    GridShape(TGridShape::HiddenColumnLeft, Span(0, 11), {0, 2, 3, 4, 5}),
    GridShape(TGridShape::HiddenRowsAbove, {0, 1, 4, 5, 6, 7, 8, 9, 10, 11}, Span(0, 5)),
    GridShape(TGridShape::FilterActive, {0, 1, 3, 5, 7, 9, 11}, Span(0, 5)),
    GridShape(TGridShape::ContractedNode, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}, Span(0, 5)),
    {"HiddenLastRows", [](TExtStringGrid& Grid) { Grid.HideRows(10, 11); }, Span(0, 9), Span(0, 5)},
    // The grouping's header rows are no lines of the file, and the column it sets aside comes
    // back where it stood.
    {"GroupedWithRowsHidden",
     [](TExtStringGrid& Grid) {
         Grid.HideRows(2, 3);
         Grid.SortSettings()->AutoSortForGrouping = false;
         Grid.Group(kGroupedCol);
         ASSERT_EQ(Grid.GroupColumn, kGroupedCol);
         ASSERT_GT(Grid.RowCount(), ShapedGridRows - 2) << "the groups' header rows";
     },
     {0, 1, 4, 5, 6, 7, 8, 9, 10, 11},
     Span(0, 5)},
};

// A save into the file the grid read writes back every row of it, the ones out of view too,
// where they stood and with their texts; a save to another file writes the shown rows.
class SaveIntoFileReadTest : public GridOnForm,
                             public testing::WithParamInterface<std::tuple<size_t, size_t>> {
protected:
    const TTextWriter& Writer() const { return kWriters[std::get<0>(GetParam())]; }
    const TOutOfView& Shape() const { return kShapes[std::get<1>(GetParam())]; }

    // The file read into the grid, which then takes the shape. The file carries the grid's
    // fixed row and column too, as a list's header row and first column.
    std::string ReadInShape()
    {
        const std::string file = dir.File(Writer().FileName);
        WriteTestFile(file, Writer().Written(kEveryLine));
        FillInShape(*grid, TGridShape::Plain);
        grid->SaveFixedCells = true;
        Writer().Load(*grid, file);
        Shape().Take(*grid);
        return file;
    }

    TRecords RecordsIn(const std::string& File)
    {
        if (Writer().PythonRead) return Writer().PythonRead(File);
        auto* fresh = new TExtStringGrid(&form);
        fresh->SetParent(&form);
        fresh->SaveFixedCells = true;
        Writer().Load(*fresh, File);
        TRecords records;
        for (int r = 0; r < fresh->RowCount(); ++r) {
            std::string record;
            for (int c = 0; c < fresh->ColCount(); ++c)
                record += (c > 0 ? "|" : "") + fresh->Cells(c, r);
            records.push_back(record);
        }
        return records;
    }

    TempDir dir;
};

// A column hidden after the read is the file's as a hidden row is: it keeps its place and texts.
TEST_P(SaveIntoFileReadTest, SaveIntoTheFileReadKeepsEveryRowAndColumn)
{
    const std::string file = ReadInShape();
    Writer().Save(*grid, file);
    EXPECT_EQ(RecordsIn(file), kEveryLine);
}

TEST_P(SaveIntoFileReadTest, SaveToAnotherFileWritesTheShownLines)
{
    ReadInShape();
    const std::string other = dir.File("other-" + Writer().FileName);
    Writer().Save(*grid, other);
    EXPECT_EQ(RecordsIn(other), ShapedRecords(Shape().ShownRows, Shape().ShownCols));
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveIntoFileReadTest,
                         testing::Combine(testing::Range<size_t>(0, kWriters.size()),
                                          testing::Range<size_t>(0, kShapes.size())),
                         [](const testing::TestParamInfo<std::tuple<size_t, size_t>>& Info) {
                             return kWriters[std::get<0>(Info.param)].Name + "_" +
                                    kShapes[std::get<1>(Info.param)].Name;
                         });

} // namespace save_into_file_read
