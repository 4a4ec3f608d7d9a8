// A cell's markup as the grid draws, measures and hit-tests it, and the text operations
// that edit and search it. A first line, when there is one, is also the search text.
#include <cstdlib>

#include "FuzzInput.h"
#include "grid/exchange/LineBreakText.h"
#include "grid/foundation/markup/HtmlDraw.h"
#include "grid/foundation/markup/HtmlEntities.h"
#include "grid/foundation/markup/HtmlTextOps.h"

namespace {
// Puts the same markup through every HtmlDraw mode: for unwrapped and then wrapped text, a full
// draw followed by a measure-only pass with the same position and link indices, and at the end one
// hit-test pass at another point.
void Draw(TCanvas* canvas, const std::string& text)
{
    const TRect cell = Rect(2, 2, 198, 78);
    for (const bool wrap : {false, true}) {
        THtmlDrawParams params;
        params.WordWrap = wrap;
        params.X = 40;
        params.Y = 10;
        params.FocusLink = 0;
        params.HoverLink = 1;
        HtmlDraw(canvas, text, cell, params);
        // Set only after the draw, so each wrap setting gets exactly one drawing pass and one
        // measuring pass.
        params.MeasureOnly = true;
        HtmlDraw(canvas, text, cell, params);
    }
    // A fresh parameter set, so the hit test carries only HitTestOnly, its point and ControlID,
    // with no wrap or link indices left over from the loop.
    THtmlDrawParams hit;
    hit.HitTestOnly = true;
    hit.X = 20;
    hit.Y = 8;
    hit.ControlID = "c";
    HtmlDraw(canvas, text, cell, hit);
}

// Every result is discarded, so only a crash or an escaping exception counts; the highlighted
// markup is the input of HtmlRemoveTag, so the remover meets "hi" tags that the highlighter
// inserted.
void Edit(const std::string& text, const std::string& search)
{
    HtmlToPlainText(text);
    // Decodes and re-encodes with the same flag, once without named entities and once with them.
    for (const bool named : {false, true}) HtmlEncodeEntities(HtmlDecodeEntities(text, named), named);
    HtmlSpaceToNbsp(text);
    HtmlRemoveTag(HtmlFindHighlight(text, search, "hi", false), "hi");
    HtmlFindHighlight(text, search, "hi", true);
    DecodeEscapedNewlines(text);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The last argument 0 keeps any QT_QPA_PLATFORM already set; the offscreen platform lets the
    // canvas draw with no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so one bitmap serves every input.
    static TBitmap bitmap(200, 80);
    const std::string text = FuzzText(data, size);
    const std::vector<std::string> parts = FuzzParts(text, 2);
    Tolerating([&] { Draw(bitmap.Canvas(), text); });
    // The search text is the first part only when the split gave more than one part and that part
    // is not empty; otherwise it is "a".
    Tolerating([&] { Edit(text, parts.size() > 1 && !parts[0].empty() ? parts[0] : "a"); });
    return 0;
}
