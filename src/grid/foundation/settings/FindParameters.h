/*
 * Names the options that steer the grid's find, gathered into a TSet so any combination passes at
 * once.
 */
#pragma once
#include "platform/rtl/Sets.h"

// How the grid's find scans its cells.
enum TFindParameter {
    fnMatchCase,
    fnMatchFull,
    fnMatchRegular,
    fnDirectionLeftRight,
    fnMatchStart,
    fnFindInCurrentRow,
    fnFindInCurrentCol,
    fnIncludeFixed,
    fnAutoGoto,
    fnIgnoreHTMLTags,
    fnBackward,
    fnIncludeHiddenColumns,
    fnFindInPresetCol,
    fnFindInPresetRow,
    fnSelectedCells,
    fnIncludeHiddenRows
};
using TFindParameters = TSet<TFindParameter>;
