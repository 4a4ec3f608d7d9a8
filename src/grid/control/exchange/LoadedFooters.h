#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TExchangeCells;
class TExtStringGrid;

// Where a load puts the footers. A file saved with the fixed rows may end with the footer the
// grid wrote, or may be a colleague's list that has no footer line at all: its last lines
// take the footer rows only when they are that footer, so that no record of a file is ever
// lost to a footer's figures. The footers' texts as the load found them are its caller's to keep.
class TLoadedFooters {
public:
    // Each footer's texts, as (real column, text), from the first footer's display row.
    using TTexts = std::vector<std::vector<std::pair<int, std::string>>>;

    TLoadedFooters(TExtStringGrid& Grid, int& From, TTexts& Texts) : FGrid(Grid), FFrom(From), FTexts(Texts) {}

    // The footers' texts, taken as the load replaces the contents.
    void Take();
    // Sets the count of rows of a save area of Rows rows with SetCount: the rows that become
    // footer rows keep the lines a reader placed there, which Settle judges.
    void CountKeepingLines(TExchangeCells& Cells, int Rows, const std::function<void()>& SetCount);
    // The footers' texts in the hidden columns, which a file does not carry, stay the footers'
    // wherever the load's count of rows puts the footers, and leave the rows a loaded row
    // comes into.
    void FollowCount();
    // After a reader placed the file's cells: the last lines stay on the footer rows when
    // each field the footer computes a figure for holds that figure already; otherwise they
    // are records, and the footers come below them with their own texts. A footer without
    // figures takes the last lines' texts, as a file the grid wrote with changed footer
    // texts is read back: nothing tells such a line from a record, and nothing of it is lost.
    // Cells are the grid's as the reader reached them. The texts are given up.
    void Settle(TExchangeCells& Cells);

private:
    static std::vector<int> CarriedCols(const TExchangeCells& Cells);
    std::vector<std::vector<std::string>> RowTexts(int From, int Count) const;
    void PutTexts(int From, const std::vector<std::vector<std::string>>& Texts, const std::vector<int>& Cols);
    std::vector<std::vector<std::string>> FooterTexts() const;

    TExtStringGrid& FGrid;
    int& FFrom;
    TTexts& FTexts;
};
