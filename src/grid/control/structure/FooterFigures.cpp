#include "grid/control/structure/FooterFigures.h"

#include <utility>

TFooterFigures::TFooterFigures(const TContentsNotices& Notices, std::function<void()> Recalculate)
    : FRecalculate(std::move(Recalculate)),
      FLines(Notices.Lines.Listen([this](const TRenumbering&) { CellsChanged(); })),
      FContents(Notices.Contents.Listen([this] { CellsChanged(); }))
{
}

// Stale no more before computing: a calculation that reads cells through a path that settles
// the figures must not start another one.
void TFooterFigures::Settle()
{
    if (!FStale) return;
    FStale = false;
    FRecalculate();
}
