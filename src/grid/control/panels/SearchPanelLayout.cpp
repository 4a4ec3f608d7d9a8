/*
 * Works out the search panel's layout from the footer's settings alone: hidden parts get height 0,
 * the match-case box moves left to 330 when there is no highlight button, and a hidden footer
 * leaves the panel top and height at 0.
 */
#include "grid/control/panels/SearchPanelLayout.h"

#include "grid/foundation/model/SearchFooter.h"

namespace {

constexpr int kButtonHeight = 23;
constexpr int kCheckBoxHeight = 18;
constexpr int kMatchCaseAfterHighlight = 425;
constexpr int kMatchCaseAfterFind = 330;

int HeightIf(bool Shown, int Height) { return Shown ? Height : 0; }

} // namespace

TSearchPanelLayout LayoutSearchPanel(const TSearchFooter& Footer, int GridHeight)
{
    TSearchPanelLayout l;
    l.MatchCaseLeft = Footer.ShowHighLight() ? kMatchCaseAfterHighlight : kMatchCaseAfterFind;
    l.FindNextHeight = HeightIf(Footer.ShowFindNext(), kButtonHeight);
    l.FindPrevHeight = HeightIf(Footer.ShowFindPrev(), kButtonHeight);
    l.HighlightHeight = HeightIf(Footer.ShowHighLight(), kButtonHeight);
    l.MatchCaseHeight = HeightIf(Footer.ShowMatchCase(), kCheckBoxHeight);
    if (Footer.Visible()) {
        l.PanelHeightShown = TSearchPanelLayout::PanelHeight;
        // A shown panel ends at the grid's bottom: a grid 400 high puts its top at 368.
        l.PanelTop = GridHeight - TSearchPanelLayout::PanelHeight;
    }
    return l;
}
