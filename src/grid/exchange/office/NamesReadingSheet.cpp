#include "grid/exchange/office/NamesReadingSheet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "grid/exchange/office/FormulaReferences.h"
#include "platform/rtl/SysUtils.h"

// Each name's definition is walked once, for the sheet's cells it reads and the names it
// uses; the names that read the sheet then pass it on to the names that use them.
TNamesReadingSheet::TNamesReadingSheet(std::vector<TDefinedName> Names, std::vector<std::string> SheetNames,
                                       int ReadSheet)
    : FNames(std::move(Names)), FSheetNames(std::move(SheetNames)), FReads(FNames.size(), false)
{
    for (size_t i = 0; i < FNames.size(); ++i)
        FIndex.emplace(std::make_pair(FNames[i].Sheet, AnsiUpperCase(FNames[i].Name)), i);
    const std::string& read = FSheetNames[static_cast<size_t>(ReadSheet)];
    std::vector<std::vector<size_t>> users(FNames.size());
    std::vector<size_t> reading;
    for (size_t i = 0; i < FNames.size(); ++i) {
        bool reads = false;
        // A definition's bare reference reads no one sheet, as the names are renumbered.
        VisitFormula(
            FNames[i].Definition, [&](const TFormulaReference& Reference) { reads = reads || Reference.Reads(read, false); },
            [](const TFormulaName&) {});
        if (reads) reading.push_back(i);
        for (const size_t used : NamesUsed(FNames[i].Definition, FNames[i].Sheet))
            users[used].push_back(i);
    }
    while (!reading.empty()) {
        const size_t name = reading.back();
        reading.pop_back();
        if (FReads[name]) continue;
        FReads[name] = true;
        FReading.push_back(FNames[name].Name);
        reading.insert(reading.end(), users[name].begin(), users[name].end());
    }
}

bool TNamesReadingSheet::UsedIn(const std::string& Formula, int FormulaSheet) const
{
    if (FReading.empty()) return false;
    const std::vector<size_t> used = NamesUsed(Formula, FormulaSheet);
    return std::any_of(used.begin(), used.end(), [&](size_t Name) { return FReads[Name]; });
}

std::vector<size_t> TNamesReadingSheet::NamesUsed(const std::string& Formula, int FormulaSheet) const
{
    std::vector<size_t> used;
    const auto named = [&](const std::string& Name, int Sheet) {
        const auto found = FIndex.find({Sheet, AnsiUpperCase(Name)});
        return found == FIndex.end() ? std::nullopt : std::optional<size_t>(found->second);
    };
    VisitFormula(
        Formula, [](const TFormulaReference&) {},
        [&](const TFormulaName& Name) {
            if (Name.Elsewhere) return;
            int sheet = FormulaSheet;
            if (Name.Sheet) {
                // The last sheet of that name, as the spreadsheet programs find it.
                sheet = -1;
                for (size_t i = 0; i < FSheetNames.size(); ++i)
                    if (AnsiUpperCase(FSheetNames[i]) == AnsiUpperCase(*Name.Sheet)) sheet = static_cast<int>(i);
                if (sheet < 0) return;
            }
            std::optional<size_t> name = sheet >= 0 ? named(Name.Name, sheet) : std::nullopt;
            if (!name) name = named(Name.Name, -1);
            if (name) used.push_back(*name);
        });
    return used;
}
