/*
 * Keeps, by tag and stored cell, the text a cell had before the grid tagged it and the text the
 * grid wrote; Take hands a record back and drops it, and Follow re-keys every record on each
 * renumbering the notice announces.
 */
#include "grid/rowservices/find/TaggedCells.h"

TTaggedCells::TTaggedCells(TRenumberingNotice& Notice)
    : FFollowing(Notice.Listen([this](const TRenumbering& Change) { Follow(Change); }))
{
}

void TTaggedCells::Tag(TStoredCell Cell, const std::string& Tag, const std::string& Text,
                       const std::string& Tagged)
{
    TRecord& record = FRecords[KeyOf(Cell, Tag)];
    // A new record starts with an empty Tagged, so it takes Text; a cell still holding what the
    // grid wrote keeps its first Before.
    if (record.Tagged != Text) record.Before = Text;
    record.Tagged = Tagged;
}

std::optional<TTaggedCells::TRecord> TTaggedCells::Take(TStoredCell Cell, const std::string& Tag)
{
    const auto found = FRecords.find(KeyOf(Cell, Tag));
    if (found == FRecords.end()) return std::nullopt;
    TRecord record = std::move(found->second);
    FRecords.erase(found);
    return record;
}

void TTaggedCells::Follow(const TRenumbering& Change)
{
    if (FRecords.empty()) return;
    // A fresh map, so a record moved onto a key not yet visited cannot be overwritten or moved
    // twice.
    std::map<TKey, TRecord> followed;
    for (auto& [key, record] : FRecords) {
        const auto& [tag, col, row] = key;
        // A cell the change removed maps to nothing, and its record is dropped.
        if (const std::optional<TStoredCell> now = Change.Map({TRealCol(col), TRealRow(row)}))
            followed.emplace(KeyOf(*now, tag), std::move(record));
    }
    FRecords = std::move(followed);
}
