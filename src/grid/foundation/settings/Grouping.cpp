/*
 * Copies every plain grouping value from another TGrouping; other sources are ignored.
 */
#include "grid/foundation/settings/Grouping.h"

void TGrouping::Assign(const TPersistent& Source)
{
    if (const auto* other = dynamic_cast<const TGrouping*>(&Source))
        static_cast<TGroupingValues&>(*this) = *other;
}
