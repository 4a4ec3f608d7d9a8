#pragma once
#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "grid/foundation/model/RowIndex.h"

// Which row each display row holds since a sort began, gathered from the sort's swaps of
// shown rows, so that the renumbering they make is told once, when the sort ends, however
// many swaps it took.
class TShownRowOrder {
public:
    explicit TShownRowOrder(int Rows) : FSources(static_cast<size_t>(std::max(Rows, 0)))
    {
        std::iota(FSources.begin(), FSources.end(), 0);
    }
    // A row past the rows the sort began with has no place to remember, and is left out.
    void Swapped(TDisplRow A, TDisplRow B)
    {
        const auto size = static_cast<int>(FSources.size());
        if (A.Index() < 0 || B.Index() < 0 || A.Index() >= size || B.Index() >= size) return;
        std::swap(FSources[static_cast<size_t>(A.Index())], FSources[static_cast<size_t>(B.Index())]);
    }
    // Display row Left + k took what display row Left + Order[k] held, all at once. A run no
    // swap has touched takes the order as it reads, in turn; a run sorted again is gathered.
    void Reordered(int Left, std::span<const int> Order)
    {
        if (Left < 0 || static_cast<size_t>(Left) + Order.size() > FSources.size()) return;
        const std::span<int> run = std::span(FSources).subspan(static_cast<size_t>(Left), Order.size());
        bool untouched = true;
        for (size_t k = 0; k < run.size() && untouched; ++k)
            untouched = run[k] == Left + static_cast<int>(k);
        if (untouched) {
            for (size_t k = 0; k < run.size(); ++k)
                run[k] = Left + Order[k];
            return;
        }
        std::vector<int> gathered(run.size());
        for (size_t k = 0; k < run.size(); ++k)
            gathered[k] = run[static_cast<size_t>(Order[k])];
        std::copy(gathered.begin(), gathered.end(), run.begin());
    }
    // Display row d holds what display row Sources()[d] held when the sort began.
    std::span<const int> Sources() const { return FSources; }

private:
    std::vector<int> FSources;
};
