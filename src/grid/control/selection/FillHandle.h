#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "grid/foundation/model/ContentsWatch.h"
#include "platform/grids/Grids.h"

// The selection's fill handle held down by the user: the selection it was pressed on, from
// which the release stretches and fills. It is a view of those cells, so Escape, or a change
// of the grid's rows, columns or contents while the button is held, cancels it: the grid is
// told (Cancelled, with the selection pressed on) and the release finds nothing to fill.
class TFillHandle {
public:
    TFillHandle(const TContentsNotices& Notices, std::function<void(const TGridRect& From)> Cancelled)
        : FCancelled(std::move(Cancelled)), FWatch(Notices, [this] { Cancel(); })
    {
    }
    TFillHandle(const TFillHandle&) = delete;
    TFillHandle& operator=(const TFillHandle&) = delete;

    void Press(const TGridRect& Selection) { FFrom = Selection; }
    bool Held() const { return FFrom.has_value(); }
    // The selection pressed on; valid while Held.
    const TGridRect& From() const { return *FFrom; }
    // The button comes up: the selection pressed on, none when the handle was not held (or
    // its stretch was cancelled).
    std::optional<TGridRect> Release() { return std::exchange(FFrom, std::nullopt); }
    void Cancel()
    {
        if (const std::optional<TGridRect> from = Release()) FCancelled(*from);
    }

private:
    std::optional<TGridRect> FFrom;
    std::function<void(const TGridRect&)> FCancelled;
    TContentsWatch FWatch;
};
