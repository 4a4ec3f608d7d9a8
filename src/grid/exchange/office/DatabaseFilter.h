#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"

class TExchangeCells;

// Reads the records of a query on an Access database file (.mdb) into the grid's cells.
class TDatabaseFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::Database;

    explicit TDatabaseFilter(TExchangeCells& Cells) : FCells(Cells) {}
    // Raises EDatabaseError with the database's own message.
    void LoadQuery(const std::string& FileName, const std::string& SQL);

private:
    TExchangeCells& FCells;
};
