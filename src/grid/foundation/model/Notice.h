#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One notice that a keeper of the grid's state sends and whoever keeps something that hangs on
// that state hears. A listener hears for as long as its subscription lives, and a
// subscription outliving the notice is harmless, so neither side needs to know which of them
// goes first.
template <typename... TArgs> class TNotice {
    struct TListeners;

public:
    using TListener = std::function<void(TArgs...)>;

    class TSubscription {
    public:
        TSubscription() = default;
        ~TSubscription() { Cancel(); }
        TSubscription(TSubscription&& Other) noexcept
            : FListeners(std::move(Other.FListeners)), FId(std::exchange(Other.FId, 0))
        {
        }
        TSubscription& operator=(TSubscription&& Other) noexcept
        {
            if (this == &Other) return *this;
            Cancel();
            FListeners = std::move(Other.FListeners);
            FId = std::exchange(Other.FId, 0);
            return *this;
        }
        TSubscription(const TSubscription&) = delete;
        TSubscription& operator=(const TSubscription&) = delete;
        void Cancel()
        {
            if (const auto listeners = FListeners.lock())
                std::erase_if(listeners->Items, [this](const auto& Item) { return Item.first == FId; });
            FListeners.reset();
            FId = 0;
        }

    private:
        friend class TNotice;
        TSubscription(std::weak_ptr<TListeners> Listeners, int Id) : FListeners(std::move(Listeners)), FId(Id)
        {
        }
        std::weak_ptr<TListeners> FListeners;
        int FId = 0;
    };

    TNotice() : FListeners(std::make_shared<TListeners>()) {}
    TNotice(const TNotice&) = delete;
    TNotice& operator=(const TNotice&) = delete;
    // Listener must neither listen nor cancel while it hears.
    [[nodiscard]] TSubscription Listen(TListener Listener)
    {
        const int id = FListeners->NextId++;
        FListeners->Items.emplace_back(id, std::move(Listener));
        return TSubscription(FListeners, id);
    }
    void Send(TArgs... Args) const
    {
        for (const auto& [id, listener] : FListeners->Items)
            listener(Args...);
    }

private:
    struct TListeners {
        std::vector<std::pair<int, TListener>> Items;
        int NextId = 1;
    };
    std::shared_ptr<TListeners> FListeners;
};

// The contents of the grid are replaced as a whole (a load, Clear): whoever keeps something of
// the contents before (the grouping, the undo history, the find) starts afresh.
using TContentsNotice = TNotice<>;

// The shown rows or columns are about to change (hidden, shown, filtered, inserted, removed,
// moved, sorted): whoever holds a view of cells by their display place, which such a change
// gives to other cells, lets it go first.
using TLinesAheadNotice = TNotice<>;
