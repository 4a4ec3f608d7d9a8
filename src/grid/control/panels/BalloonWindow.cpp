/*
 * Draws a hint balloon: a rounded box with a stem on its top edge, an optional icon, a bold
 * one-line title and word-wrapped text. Layout measures title and text with the window's font and
 * is run again for ContentSize, ShowAt and each Paint, so changed content shows at the next paint.
 * ShowAt cuts the window to a polygon around box and stem and puts the stem's tip at the given
 * point. SetContent keeps the icon within 0..3, which indexes kIconColors.
 */
#include "grid/control/panels/BalloonWindow.h"

#include <algorithm>

#include "platform/ui/LayeredWindow.h"
#include "platform/ui/WindowRegion.h"

namespace {

constexpr int kPadding = 8;
constexpr int kIconSize = 16;
constexpr int kIconGap = 6;
constexpr int kLineGap = 4;
constexpr int kStemHeight = 10;
constexpr int kStemLeft = 12;
constexpr int kStemWidth = 10;
constexpr int kCorner = 10;
// The window's outline cuts the box's corners this far, so that nothing shows outside the
// rounded frame.
constexpr int kCut = 3;

// Indexed by FIcon; entry 0 is never drawn, since icon 0 shows none.
constexpr TColor kIconColors[] = {clNone, 0xC07830, 0x00B8F0, 0x2020D0};

TRect Measure(TCanvas& Canvas, const std::string& Text, int Width, unsigned Flags)
{
    TRect r = Rect(0, 0, Width, 0);
    // With DT_CALCRECT DrawText only sizes the rectangle; empty text keeps height 0, so that part
    // takes no room.
    if (!Text.empty()) DrawText(&Canvas, Text, r, Flags | DT_CALCRECT);
    return r;
}

} // namespace

TBalloonWindow::TBalloonWindow(TComponent* AOwner) : TFloatingWindow(AOwner, fwHint) {}

void TBalloonWindow::SetContent(const std::string& Title, const std::string& Text, int Icon)
{
    FTitle = Title;
    FText = Text;
    // Values outside 0..3 become 0, which keeps kIconColors[FIcon] in bounds.
    FIcon = Icon >= 0 && Icon <= 3 ? Icon : 0;
    Invalidate();
}

void TBalloonWindow::SetColors(TColor Background, TColor TextColor)
{
    FBackground = Background;
    FTextColor = TextColor;
    Invalidate();
}

void TBalloonWindow::SetAlpha(uint8_t Value)
{
    FAlpha = Value;
    SetLayeredWindowAttributes(this, clNone, Value, LWA_ALPHA);
}

TBalloonWindow::TLayout TBalloonWindow::Layout()
{
    TCanvas& c = *Canvas();
    c.Font()->Assign(*Font());
    const int textLeft = kPadding + (FIcon ? kIconSize + kIconGap : 0);
    // The title shares its line with the icon, so it has less room than the body text, which spans
    // the full inner width below.
    const int room = MaxWidth - textLeft - kPadding;
    c.Font()->SetStyle(TFontStyles{fsBold});
    const TRect title = Measure(c, FTitle, room, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    c.Font()->SetStyle(TFontStyles{});
    const TRect text = Measure(c, FText, MaxWidth - 2 * kPadding, DT_WORDBREAK | DT_NOPREFIX);

    TLayout l;
    const int top = kStemHeight + kPadding;
    // The title line is at least as tall as the icon; with neither, it is 0 and no line gap
    // follows.
    const int titleHeight = std::max(title.Height(), FIcon ? kIconSize : 0);
    l.Icon = FIcon ? Bounds(kPadding, top, kIconSize, kIconSize) : TRect{};
    l.Title = Bounds(textLeft, top, std::min(title.Width(), room), titleHeight);
    // Example: with an icon and a 15-pixel title, titleHeight is 16 and the text starts at 10 + 8
    // + 16 + 4 = 38.
    const int textTop = top + (titleHeight ? titleHeight + kLineGap : 0);
    l.Text = Bounds(kPadding, textTop, std::min(text.Width(), MaxWidth - 2 * kPadding), text.Height());
    const int width = std::max(l.Title.Right, l.Text.Right) + kPadding;
    // The width stays between 32 (stem offset, stem and corner) and MaxWidth, so the stem always
    // sits on the box's straight top edge.
    l.Size = {std::clamp(width, kStemLeft + kStemWidth + kCorner, MaxWidth), l.Text.Bottom + kPadding};
    return l;
}

TSize TBalloonWindow::ContentSize() { return Layout().Size; }

void TBalloonWindow::ShowAt(TPoint Tip)
{
    const TSize size = ContentSize();
    const int w = size.cx, h = size.cy, top = kStemHeight;
    // The stem's apex is two pixels wide; the box's corners are cut by kCut so nothing outside the
    // rounded frame shows.
    SetWindowPolygonRegion(this, {{kStemLeft, 0},
                                  {kStemLeft + 1, 0},
                                  {kStemLeft + kStemWidth + 1, top},
                                  {w - kCut, top},
                                  {w, top + kCut},
                                  {w, h - kCut},
                                  {w - kCut, h},
                                  {kCut, h},
                                  {0, h - kCut},
                                  {0, top + kCut},
                                  {kCut, top},
                                  {kStemLeft, top}});
    // The window's left edge lies kStemLeft left of the tip, so the stem's apex lands on Tip.X.
    TFloatingWindow::ShowAt(Bounds(Tip.X - kStemLeft, Tip.Y, w, h));
    Invalidate();
}

void TBalloonWindow::DrawIcon(TCanvas& C, const TRect& R) const
{
    C.Brush()->SetColor(kIconColors[FIcon]);
    C.Pen()->SetColor(kIconColors[FIcon]);
    // The warning icon is a triangle; the others are circles.
    if (FIcon == 2)
        C.Polygon({{R.Left + R.Width() / 2, R.Top}, {R.Right - 1, R.Bottom - 1}, {R.Left, R.Bottom - 1}});
    else
        C.Ellipse(R.Left, R.Top, R.Right, R.Bottom);
    C.Font()->SetColor(FIcon == 2 ? clBlack : clWhite);
    C.Font()->SetStyle(TFontStyles{fsBold});
    C.Brush()->SetStyle(bsClear);
    TRect mark = R;
    DrawText(&C, FIcon == 1 ? "i" : FIcon == 2 ? "!" : "x", mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    C.Brush()->SetStyle(bsSolid);
}

void TBalloonWindow::Paint()
{
    const TLayout l = Layout();
    TCanvas& c = *Canvas();
    const TColor back = FBackground == clNone ? clInfoBk : FBackground;
    const TColor fore = FTextColor == clNone ? clInfoText : FTextColor;
    const TRect client = ClientRect();
    c.Brush()->SetColor(clWindow);
    c.FillRect(client);
    c.Brush()->SetColor(back);
    c.Pen()->SetColor(clWindowFrame);
    c.RoundRect(0, kStemHeight, client.Right, client.Bottom, kCorner, kCorner);
    // The stem: its sides in the frame colour, its base open into the box.
    c.Polygon({{kStemLeft, 0}, {kStemLeft + kStemWidth, kStemHeight + 1}, {kStemLeft, kStemHeight + 1}});
    // A line in the box colour then covers the frame between the stem's sides, opening the stem
    // into the box.
    c.Pen()->SetColor(back);
    c.MoveTo(kStemLeft + 1, kStemHeight);
    c.LineTo(kStemLeft + kStemWidth, kStemHeight);

    if (FIcon) DrawIcon(c, l.Icon);
    c.Font()->Assign(*Font());
    c.Font()->SetColor(fore);
    // Clear brush so the title and text draw over the box without their own background; it is
    // reset to solid at the end.
    c.Brush()->SetStyle(bsClear);
    c.Font()->SetStyle(TFontStyles{fsBold});
    TRect title = l.Title;
    DrawText(&c, FTitle, title, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER);
    c.Font()->SetStyle(TFontStyles{});
    TRect text = l.Text;
    DrawText(&c, FText, text, DT_WORDBREAK | DT_NOPREFIX);
    c.Brush()->SetStyle(bsSolid);
}
