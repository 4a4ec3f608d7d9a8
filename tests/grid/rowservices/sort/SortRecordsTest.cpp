#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/settings/SortSettings.h"
#include "grid/rowservices/sort/SortKeys.h"
#include "grid/rowservices/sort/SortRecords.h"

namespace {

using TRuns = std::vector<std::pair<size_t, size_t>>;

// The order a stable sort of the rows by CompareSortKeys gives, blanks placed as the
// settings say, and the runs of rows that tie in it.
void ExpectedOrder(const std::vector<TSortKey>& Keys, const TSortSettings& Settings, TSortDirection Direction,
                   std::vector<int>& Order, TRuns& Runs)
{
    const int before = Direction == sdAscending ? -1 : 1;
    const auto compare = [&](int A, int B) {
        const TSortKey& a = Keys[static_cast<size_t>(A)];
        const TSortKey& b = Keys[static_cast<size_t>(B)];
        return PlaceSortBlanks(CompareSortKeys(a, b), a.Empty, b.Empty, Settings, Direction);
    };
    Order.resize(Keys.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) { return compare(A, B) == before; });
    Runs.clear();
    for (size_t start = 0, k = 1; k <= Order.size(); ++k)
        if (k == Order.size() || compare(Order[k - 1], Order[k]) != 0) {
            if (k - start > 1) Runs.emplace_back(start, k);
            start = k;
        }
}

std::vector<TSortKey> Texts(const std::vector<std::string>& Texts)
{
    std::vector<TSortKey> keys;
    for (const std::string& text : Texts)
        keys.push_back(TSortKey::OfText(text));
    return keys;
}

// Long lists go another way than short ones: texts that share sixteen bytes and more, end
// inside them or hold a zero byte; values of both signs, both zeros and tiny and huge ones.
std::vector<TSortKey> ManyKeys(bool AsTexts)
{
    const std::vector<std::string> words = {"", "item 1", "item 10", "item 100", std::string("item 1\0", 7),
                                            "a rather long text that goes on", "a rather long text that ends",
                                            "a rather long te", "a rather long tf", "Z", "\xc3\xa9t\xc3\xa9"};
    const std::vector<double> values = {0, -0.0, 1, -1, 1e-300, -1e-300, 1e300, -1e300, 2.5, 2.5, 1e6, -7};
    std::vector<TSortKey> keys;
    unsigned seed = 7;
    for (int k = 0; k < 300; ++k) {
        seed = seed * 1103515245u + 12345u;
        if (AsTexts)
            keys.push_back(TSortKey::OfText(words[(seed >> 16) % words.size()]));
        else
            keys.push_back(TSortKey::OfValue(values[(seed >> 16) % values.size()], true, (seed >> 8) % 5 == 0));
    }
    return keys;
}

std::vector<TSortKey> Values(const std::vector<double>& Values, bool Valid = true)
{
    std::vector<TSortKey> keys;
    for (const double value : Values)
        keys.push_back(TSortKey::OfValue(value, Valid, false));
    return keys;
}

TEST(SortRecordsTest, SortsAsAStableSortOfTheKeysAndReportsTheTies)
{
    const struct {
        const char* Name;
        std::vector<TSortKey> Keys;
    } cases[] = {
        // Texts that share their first eight bytes, end inside them, or differ only in length.
        {"texts", Texts({"item 10", "item 100", "item 1", "item 10", "", "longer text b", "longer text a", "item 10",
                         "", "Item", "\xc3\xa9t\xc3\xa9", "zebra", "item 1\x01", "item 1"})},
        {"values", Values({3, -1.5, 3, 0, 1e300, -1e300, 3, 0, 2.25})},
        // A number cell that showed nothing counts as 0, and as a blank where blanks are placed.
        {"values with a blank",
         {TSortKey::OfValue(2, true, false), TSortKey::OfValue(0, true, true), TSortKey::OfValue(-1, true, false),
          TSortKey::OfValue(0, true, false), TSortKey::OfValue(0, true, true)}},
        // Numbers that did not convert order by the digits they began with, among valid ones too.
        {"values that did not convert", Values({12, 3, 7, 3}, false)},
        {"values of which some did not convert",
         {TSortKey::OfValue(12, false, false), TSortKey::OfValue(7, true, false), TSortKey::OfValue(3, false, false),
          TSortKey::OfValue(5, true, false), TSortKey::OfValue(7, false, false)}},
        {"one row", Texts({"only"})},
        {"many texts", ManyKeys(true)},
        {"many values", ManyKeys(false)},
        {"many values that did not convert", Values(std::vector<double>(100, 4), false)},
    };
    TSortRecords records;
    for (const auto& c : cases)
        for (const bool ignoreBlanks : {false, true})
            for (const TSortBlankPosition blanks : {blFirst, blLast})
                for (const TSortDirection direction : {sdAscending, sdDescending}) {
                    SCOPED_TRACE(std::string(c.Name) + (ignoreBlanks ? ", blanks placed " : ", blanks as keys ") +
                                 (blanks == blFirst ? "first" : "last") +
                                 (direction == sdAscending ? ", ascending" : ", descending"));
                    TSortSettings settings;
                    settings.IgnoreBlanks = ignoreBlanks;
                    settings.BlankPos = blanks;
                    // One set of records serves list after list.
                    for (int round = 0; round < 2; ++round) {
                        records.Clear(c.Keys.size());
                        for (size_t k = 0; k < c.Keys.size(); ++k)
                            ASSERT_TRUE(records.Add(c.Keys[k], static_cast<int>(k)));
                        std::vector<int> order(c.Keys.size()), expectedOrder;
                        TRuns runs, expectedRuns;
                        records.Sort(settings, direction, order, runs);
                        ExpectedOrder(c.Keys, settings, direction, expectedOrder, expectedRuns);
                        EXPECT_EQ(order, expectedOrder);
                        EXPECT_EQ(runs, expectedRuns);
                        EXPECT_EQ(records.AllTie(settings),
                                  (c.Keys.size() < 2 || expectedRuns == TRuns{{0, c.Keys.size()}}));
                    }
                }
}

// Keys of both kinds have no order of their own: such a column is left to the row compare.
TEST(SortRecordsTest, RefusesKeysThatDoNotOrderEveryRow)
{
    const struct {
        const char* Name;
        std::vector<TSortKey> Keys;
    } cases[] = {
        {"a text after values", {TSortKey::OfValue(1, true, false), TSortKey::OfText("a")}},
        {"a value after texts", {TSortKey::OfText("a"), TSortKey::OfValue(1, true, false)}},
        {"a value that is no number, which ties with any",
         {TSortKey::OfValue(1, true, false), TSortKey::OfValue(std::nan(""), true, false)}},
    };
    for (const auto& c : cases) {
        TSortRecords records;
        records.Clear(c.Keys.size());
        EXPECT_TRUE(records.Add(c.Keys[0], 0)) << c.Name;
        EXPECT_FALSE(records.Add(c.Keys[1], 1)) << c.Name;
    }
}

} // namespace

namespace {

TSortKey ReadAsZero(std::string Text)
{
    TSortKey key = TSortKey::OfText(std::move(Text));
    key.ReadsAsZero = true;
    return key;
}

// A column of numbers with a few empty cells and texts such as "n/a": a number's compare reads
// them as 0, so with every number above 0 they go below all numbers, in the order of their
// texts, equal ones tying and keeping their order. The expected order is built from that rule:
// the other rows stably by text, then the numbers stably by value; descending the numbers
// come first, largest first, then the other rows by text backwards.
TEST(SortRecordsTest, TextsReadAsZeroAmongNumbersAboveZeroGoBelowThemInTheirOwnOrder)
{
    const std::vector<TSortKey> belowKeys = {TSortKey::OfText(""), ReadAsZero("n/a"), ReadAsZero("N/A"),
                                             ReadAsZero("n/a"), ReadAsZero("#")};
    const std::vector<double> numbers = {5, 2.5, 1e-300, 5, 7, 2.5, 1e300, 3};
    for (const size_t firstNumber : {size_t{0}, size_t{2}})
        for (const TSortDirection direction : {sdAscending, sdDescending}) {
            SCOPED_TRACE(std::string(direction == sdAscending ? "ascending" : "descending") +
                         (firstNumber == 0 ? ", a number first" : ", empty cells first"));
            // Rows firstNumber.. hold the numbers; the rows before them and every third row
            // after them are empty.
            std::vector<TSortKey> keys;
            std::vector<int> empty;
            const auto addBelow = [&] {
                empty.push_back(static_cast<int>(keys.size()));
                keys.push_back(belowKeys[keys.size() % belowKeys.size()]);
            };
            while (keys.size() < firstNumber) addBelow();
            std::vector<std::pair<double, int>> numbered;
            for (const double number : numbers) {
                if (keys.size() % 3 == 2) addBelow();
                numbered.emplace_back(number, static_cast<int>(keys.size()));
                keys.push_back(TSortKey::OfValue(number, true, false));
            }
            std::stable_sort(numbered.begin(), numbered.end(), [&](const auto& A, const auto& B) {
                return direction == sdAscending ? A.first < B.first : B.first < A.first;
            });
            std::stable_sort(empty.begin(), empty.end(), [&](int A, int B) {
                return direction == sdAscending ? keys[A].Text < keys[B].Text : keys[B].Text < keys[A].Text;
            });
            std::vector<int> expected;
            if (direction == sdAscending) expected = empty;
            for (const auto& [number, row] : numbered)
                expected.push_back(row);
            if (direction == sdDescending) expected.insert(expected.end(), empty.begin(), empty.end());
            // The runs of ties: the empty rows, and the rows of each number held twice.
            TRuns expectedRuns;
            for (size_t start = 0, k = 1; k <= expected.size(); ++k) {
                const auto sameAs = [&](int A, int B) {
                    return keys[A].IsText == keys[B].IsText && keys[A].Value == keys[B].Value &&
                           keys[A].Text == keys[B].Text;
                };
                if (k < expected.size() && sameAs(expected[k - 1], expected[k])) continue;
                if (k - start > 1) expectedRuns.emplace_back(start, k);
                start = k;
            }

            TSortRecords records;
            records.Clear(keys.size());
            for (size_t k = 0; k < keys.size(); ++k)
                ASSERT_TRUE(records.Add(keys[k], static_cast<int>(k))) << "key " << k;
            std::vector<int> order(keys.size());
            TRuns runs;
            records.Sort(TSortSettings(), direction, order, runs);
            EXPECT_EQ(order, expected);
            EXPECT_EQ(runs, expectedRuns);
        }
}

// A number's compare reads an empty text as a 0 that converted and a text read as 0 as one
// that did not, which goes after an equal number that did: below 0 the numbers, then the 0s
// and the empty texts tying, then the texts in their own order, then the numbers above 0.
// Texts read as 0 before a text that is not leave a column of texts; a text among numbers
// that did not convert ties with them all and is left to the row compare.
TEST(SortRecordsTest, TextsReadAsZeroGoWhereTheNumberCompareReadsThem)
{
    const TSortKey empty = TSortKey::OfText("");
    const auto value = [](double Value) { return TSortKey::OfValue(Value, true, false); };
    const struct {
        const char* Name;
        std::vector<TSortKey> Keys;
        std::vector<int> Order; // ascending, where the records take the keys
    } cases[] = {
        {"a 0 after an empty text", {empty, value(0)}, {0, 1}},
        {"an empty text after a negative number", {value(-2), empty}, {0, 1}},
        {"a text read as 0 after a negative number", {value(-2), ReadAsZero("n/a")}, {0, 1}},
        {"a text read as 0 before a 0", {ReadAsZero("n/a"), value(0), value(-0.0)}, {1, 2, 0}},
        {"a negative number after numbers and an empty text", {value(2), empty, value(-2)}, {2, 1, 0}},
        {"numbers of both signs, zeros, empty texts and texts",
         {value(3), ReadAsZero("b"), empty, value(-1e300), value(0), ReadAsZero("a"), value(1e-300), empty,
          ReadAsZero("b"), value(-0.5), value(1e300)},
         {3, 9, 2, 4, 7, 5, 1, 8, 6, 0, 10}},
        {"a text after an empty one and a number", {empty, value(2), TSortKey::OfText("a")}, {}},
        {"texts after empty ones", {empty, empty, TSortKey::OfText("a"), empty}, {0, 1, 3, 2}},
        {"a text after texts read as 0", {empty, ReadAsZero("b"), TSortKey::OfText("a"), empty}, {0, 3, 2, 1}},
        {"a text read as 0 after a number that did not convert",
         {TSortKey::OfValue(3, false, false), ReadAsZero("n/a")},
         {}},
        {"a number that did not convert after a text read as 0",
         {ReadAsZero("n/a"), TSortKey::OfValue(3, false, false)},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TSortRecords records;
        records.Clear(c.Keys.size());
        bool taken = true;
        for (size_t k = 0; k < c.Keys.size() && taken; ++k)
            taken = records.Add(c.Keys[k], static_cast<int>(k));
        EXPECT_EQ(taken, !c.Order.empty());
        if (!taken) continue;
        std::vector<int> order(c.Keys.size());
        TRuns runs;
        records.Sort(TSortSettings(), sdAscending, order, runs);
        EXPECT_EQ(order, c.Order);
    }
}

} // namespace
