#!/usr/bin/env python3
"""The grid's index-type check finds what it must and nothing else."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_grid_index_types.py"

HEADER = """
#pragma once
class TGrid : public TBase {
public:
    void SetCell(int ACol, int ARow, const std::string& Value);   // public: kept
    int FooterRowPublic() const;
protected:
    void Painted(int ACol, int ARow);                               // finding
    virtual void CanEditCell(int ACol, int ARow, bool& CanEdit);    // descendants override
    void DrawCell(int ACol, int ARow) override;                     // the base's signature
private:
    struct TInner {
        void Walk(int ADisplRow);                                   // public member of a private struct
    };
    void Fine(TDisplRow ARow, TRealCol ACol, int RCount, int RowCount, int DeltaRow);
    void OutParam(int& ARow, const std::string& s = "(int ACol)");  // finding: out row
    int FooterRow() const;                                          // finding: returns a row
    int ItemIndexOfRow(TDisplRow ARow) const;                       // an item, not a row
    int Width(int AColWidth);                                       // a size
    std::function<void(int ACol)> Handler;                          // a member, no declaration of ours
};
"""

SOURCE = """
#include "Grid.h"
namespace {
bool Inside(int ACol, int ARow) { return ACol > 0 && ARow > 0; }   // finding (two)
class TLocal {
public:
    void Mark(int ARealRow);                                        // finding: the class is file-local
};
} // namespace
static int LastCol(const TGrid& Grid) { return 0; }                // finding: returns a column
void TGrid::Painted(int ACol, int ARow) { auto f = [](int ARow) { return ARow; }; }
int PublicHelper(int ACol);                                         // a free function others may call
"""


class GridIndexTypesCheck(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d) / "grid"
            root.mkdir()
            for name, text in files.items():
                (root / name).write_text(text)
            done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
            return done.returncode, [line.split(": ", 1)[1].split(" in ")[0]
                                     for line in done.stdout.splitlines()]

    def test_lists_the_non_public_bare_row_and_column_ints(self):
        code, found = self.run_check({"Grid.h": HEADER, "Grid.cpp": SOURCE})
        self.assertEqual(code, 1)
        self.assertEqual(sorted(found), sorted([
            "int ACol", "int ARow",          # Painted
            "int ARow",                      # OutParam
            "returns int FooterRow",
            "int ACol", "int ARow",          # Inside
            "int ARealRow",                  # TLocal::Mark
            "returns int LastCol",
        ]))

    def test_passes_a_grid_without_them(self):
        code, found = self.run_check({"Grid.h": "class TGrid {\nprivate:\n    void F(TDisplRow ARow);\n};\n"})
        self.assertEqual((code, found), (0, []))


if __name__ == "__main__":
    unittest.main()
