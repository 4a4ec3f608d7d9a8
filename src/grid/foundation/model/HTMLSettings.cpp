/*
 * Builds the HTML export settings with an empty list of column widths, which they own, and copies
 * only the plain options from other HTML settings.
 */
#include "grid/foundation/model/HTMLSettings.h"

#include "grid/foundation/model/IntList.h"

THTMLSettings::THTMLSettings() : FColWidths(std::make_unique<TIntList>(0, 0)) {}

THTMLSettings::~THTMLSettings() = default;

void THTMLSettings::Assign(const TPersistent& Source)
{
    if (const auto* other = dynamic_cast<const THTMLSettings*>(&Source))
        static_cast<THTMLSettingsValues&>(*this) = *other;
}
