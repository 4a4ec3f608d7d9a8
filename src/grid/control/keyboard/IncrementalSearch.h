#pragma once
#include <string>
#include <utility>

#include "grid/foundation/model/Notice.h"

// The text typed for the incremental lookup: each typed character changes it, and it is
// forgotten after a pause of some ticks of the grid's timer, on a key that moves elsewhere,
// and as the contents are replaced as a whole (it named rows that are gone).
class TIncrementalSearch {
public:
    explicit TIncrementalSearch(TContentsNotice& Contents) : FForgetting(Contents.Listen([this] { Forget(); })) {}
    TIncrementalSearch(const TIncrementalSearch&) = delete;
    TIncrementalSearch& operator=(const TIncrementalSearch&) = delete;

    const std::string& Text() const { return FText; }
    // The text typed so far; its pause starts anew.
    void Type(std::string Text)
    {
        FText = std::move(Text);
        FTicks = 0;
    }
    void Forget()
    {
        FText.clear();
        FTicks = 0;
    }
    // A tick of the timer: the text goes after Pause of them without typing.
    void Tick(int Pause)
    {
        if (++FTicks >= Pause) Forget();
    }

private:
    std::string FText;
    int FTicks = 0;
    TContentsNotice::TSubscription FForgetting;
};
