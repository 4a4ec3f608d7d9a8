/*
 * Moves rules between a window's grids and its XML rule file, with each grid matching the table of
 * the same index in Window.Tables. Loading reads the file through TRuleFileContent, using each
 * grid's row count as the table size. It then fills the grid cells from each row's attributes and
 * returns the first problem found. Saving builds a new document with the root, an optional version
 * comment, a section per table where one is named, and a row element per counted grid row, then
 * hands it to Write_Rule_File.
 */
#include "editors/frame/RuleFile.h"

#include "editors/frame/RuleFileContent.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XMLDoc.h"

namespace {
std::string File_Name(const TRuleWindow& Window)
{
    const std::string& path = *Window.File;
    // With no '/', find_last_of gives npos and npos + 1 wraps to 0, so a bare name comes back
    // whole.
    return path.substr(path.find_last_of('/') + 1);
}

// Some windows choose their row count at each show, so the grids say how many rows fit.
TRuleFileShape Shape_Of(const TRuleWindow& Window, const std::vector<TExtColumnGrid*>& Grids)
{
    TRuleFileShape shape = Rule_File_Shape(Window);
    for (size_t t = 0; t < Grids.size(); ++t)
        shape.Tables[t].Rows = Grids[t]->RowCount() - 1;
    return shape;
}

// Fills the grid from the row elements of the table; returns "" or what was wrong first. A
// row of a damaged file that could not be read stays empty.
std::string Load_Rows(const TRuleWindow& Window, int TableIndex, const TRuleFileContent::TTable& Rows,
                      TExtColumnGrid& Grid, const TRuleRowLoaded& Loaded)
{
    const TRuleTable& Table = Window.Tables[TableIndex];
    std::string problem;
    int row = 1;
    for (const TXMLNode& child : Rows.Nodes) {
        // An unreadable row still takes its grid row, left empty, so the rows after it keep their
        // numbers.
        if (!child) {
            ++row;
            continue;
        }
        // Index 0 is unused, so each index equals its grid column.
        std::vector<bool> present(Table.Columns.size() + 1, false);
        for (size_t c = 0; c < Table.Columns.size(); ++c) {
            const TRuleColumn& column = Table.Columns[c];
            present[c + 1] = child.HasAttribute(column.Attribute);
            // Only the first required attribute found missing is reported; a missing attribute
            // that has a default reads as that default.
            if (problem.empty() && !present[c + 1] && !column.Default)
                problem = File_Name(Window) + ": row " + std::to_string(row) + " has no " + column.Attribute;
            const std::string text = present[c + 1] || !column.Default ? child.Attribute(column.Attribute)
                                                                       : std::string(column.Default);
            Grid.SetCells(static_cast<int>(c) + 1, row, text);
        }
        if (Loaded) Loaded(TableIndex, row, present);
        ++row;
    }
    return problem;
}
} // namespace

TRuleFileShape Rule_File_Shape(const TRuleWindow& Window)
{
    TRuleFileShape shape{Window.Root, {}};
    for (const TRuleTable& table : Window.Tables)
        shape.Tables.push_back({table.Section, table.Rules});
    return shape;
}

int Rule_Row_Count(const TExtColumnGrid& Grid, int KeyColumn)
{
    int rows = 0;
    // For key cells "A", "B", " ", "C" this counts 2, since a trimmed blank key ends the rules.
    while (rows + 1 < Grid.RowCount() && !Trim(Grid.Cells(KeyColumn, rows + 1)).empty())
        ++rows;
    return rows;
}

std::string Load_Rule_File(const TRuleWindow& Window, const std::vector<TExtColumnGrid*>& Grids,
                           const TRuleRowLoaded& Loaded)
{
    const TRuleFileContent content(*Window.File, Shape_Of(Window, Grids));
    std::string problem = content.Damage_Report();
    for (size_t t = 0; t < Window.Tables.size(); ++t) {
        if (!content.Table(t).Found) continue;
        const std::string missing =
            Load_Rows(Window, static_cast<int>(t), content.Table(t), *Grids[t], Loaded);
        // A damage report from the file takes precedence over a missing-attribute message.
        if (problem.empty()) problem = missing;
    }
    return problem;
}

void Save_Rule_File(const TRuleWindow& Window, const std::vector<TExtColumnGrid*>& Grids)
{
    TXMLDocument xml;
    TXMLNode root = xml.AddChild(Window.Root);
    if (Window.Version) xml.AddComment(std::string("SW_VERSION = ") + Window.Version);
    for (size_t t = 0; t < Window.Tables.size(); ++t) {
        const TRuleTable& table = Window.Tables[t];
        TXMLNode parent = table.Section ? root.AddChild(table.Section) : root;
        const int rows = Rule_Row_Count(*Grids[t], Key_Column(table));
        for (int r = 1; r <= rows; ++r) {
            TXMLNode row = parent.AddChild("row");
            for (size_t c = 0; c < table.Columns.size(); ++c)
                row.SetAttribute(table.Columns[c].Attribute, Grids[t]->Cells(static_cast<int>(c) + 1, r));
        }
    }
    // The shape from the grids lets the damaged-original check read the file with the same row
    // limits as the load.
    Write_Rule_File(*Window.File, Shape_Of(Window, Grids), xml);
}
