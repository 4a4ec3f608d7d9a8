/*
 * Maps a page laid out in tenths of a millimetre, y upwards, onto a device canvas by scaling with
 * the device's pixels per inch over 254, negating y and adding the device origin. Fonts and pens
 * are sized in page units. Text is measured on a 1×1 bitmap whose font is scaled to 2540 pixels
 * per inch (ten pixels per page unit), so measures do not follow the device's pixel rounding.
 * SetFontHeight records the page and device heights it set, so that MeasuringCanvas can tell its
 * font from one set by other code.
 */
#include "grid/services/print/PrintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/Graphics.h"
#include "platform/ui/RotatedText.h"

namespace {

constexpr double kPageUnitsPerInch = 254.0;
// Ten pixels to the page unit.
constexpr int kMeasuringPixelsPerInch = 2540;

} // namespace

int PixelsToPageUnits(int Pixels, int PixelsPerInch)
{
    // max(1, ...) keeps a zero or negative resolution from dividing by zero. For example, 96
    // pixels at 96 per inch gives 254.
    return static_cast<int>(std::lround(Pixels * kPageUnitsPerInch / std::max(1, PixelsPerInch)));
}

int PrintedTextEscapement(int Angle, bool Previewing, bool DriverFix, int LandscapeRotation)
{
    // Without the driver fix, while previewing, or with a 270 landscape rotation, the angle is
    // negated. For example, 45 degrees gives -450; with the fix on such a printer it gives 450.
    const bool turnBack = !Previewing && DriverFix && LandscapeRotation != 270;
    return turnBack ? 10 * Angle : -10 * Angle;
}

TPrintCanvas::TPrintCanvas(TCanvas& Canvas, int PixelsPerInch, TPoint DeviceOrigin)
    : FCanvas(Canvas), FPixelsPerInch(std::max(1, PixelsPerInch)), FOrigin(DeviceOrigin)
{
}

TPrintCanvas::~TPrintCanvas() = default;

int TPrintCanvas::ToDeviceLength(int PageLength) const
{
    // For example, at 600 pixels per inch, 254 page units (one inch) map to 600 pixels.
    return static_cast<int>(std::lround(PageLength * FPixelsPerInch / kPageUnitsPerInch));
}

int TPrintCanvas::ToPage(int DeviceLength) const { return PixelsToPageUnits(DeviceLength, FPixelsPerInch); }

TPoint TPrintCanvas::ToDevice(int X, int Y) const
{
    // Page y grows upwards and device y grows downwards, so Y is negated. For example, y = -100 at
    // 254 pixels per inch lands 100 pixels below the origin.
    return {FOrigin.X + ToDeviceLength(X), FOrigin.Y + ToDeviceLength(-Y)};
}

TRect TPrintCanvas::ToDevice(const TRect& PageRect) const
{
    const TPoint topLeft = ToDevice(PageRect.Left, PageRect.Top);
    const TPoint bottomRight = ToDevice(PageRect.Right, PageRect.Bottom);
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void TPrintCanvas::SetFontHeight(TFont& Font, int PageHeight) const
{
    // The negative value asks for character height, and at least one pixel is kept.
    Font.SetHeight(-std::max(1, ToDeviceLength(std::abs(PageHeight))));
    FFontPageHeight = std::abs(PageHeight);
    // Keeps the height the font actually took, so the comparison in MeasuringCanvas matches it
    // exactly.
    FFontDeviceHeight = Font.Height();
}

void TPrintCanvas::SetPenWidth(int PageWidth) const
{
    FCanvas.Pen()->SetWidth(std::max(1, ToDeviceLength(PageWidth)));
}

// A font the canvas took without SetFontHeight is measured at the height it has.
TCanvas& TPrintCanvas::MeasuringCanvas() const
{
    // The bitmap is created on first use and then reused.
    if (!FMeasuring) FMeasuring = std::make_unique<TBitmap>(1, 1);
    TCanvas& measuring = *FMeasuring->Canvas();
    TFont& font = *measuring.Font();
    font.Assign(*FCanvas.Font());
    // While the font still has the height SetFontHeight gave it, the exact page height is used
    // rather than its rounded pixels. For example, at 96 per inch 35 units become 13 pixels, which
    // would convert back to only 34.
    const int pageHeight = FCanvas.Font()->Height() == FFontDeviceHeight
                               ? FFontPageHeight
                               : ToPage(std::abs(FCanvas.Font()->Height()));
    // At 2540 pixels per inch, one page unit is ten pixels. For example, 35 units measure at 350
    // pixels.
    font.SetHeight(-std::max(
        1, static_cast<int>(std::lround(pageHeight * kMeasuringPixelsPerInch / kPageUnitsPerInch))));
    return measuring;
}

int TPrintCanvas::TextWidth(const std::string& Text) const
{
    // Measuring pixels convert back at the same resolution. For example, 350 pixels become 35
    // units.
    return PixelsToPageUnits(MeasuringCanvas().TextWidth(Text), kMeasuringPixelsPerInch);
}

int TPrintCanvas::TextHeight(const std::string& Text) const
{
    return PixelsToPageUnits(MeasuringCanvas().TextHeight(Text), kMeasuringPixelsPerInch);
}

// A line whose top lies outside the clip belongs to another page's part of a row: left out
// rather than clipped, it is not in the page's text either.
void TPrintCanvas::TextOut(int X, int Y, const std::string& Text) const
{
    const TPoint at = ToDevice(X, Y);
    const TRect clip = FCanvas.ClipRect();
    // Only the line's top is tested against the device clip, so a line is either drawn whole or
    // skipped.
    if (at.Y < clip.Top || at.Y >= clip.Bottom) return;
    FCanvas.TextOut(at.X, at.Y, Text);
}

void TPrintCanvas::TextOutRotated(int X, int Y, const std::string& Text, int Escapement) const
{
    const TPoint at = ToDevice(X, Y);
    ::TextOutRotated(&FCanvas, at.X, at.Y, Text, -Escapement);
}

void TPrintCanvas::Line(int X1, int Y1, int X2, int Y2) const
{
    const TPoint from = ToDevice(X1, Y1);
    const TPoint to = ToDevice(X2, Y2);
    FCanvas.MoveTo(from.X, from.Y);
    FCanvas.LineTo(to.X, to.Y);
}

void TPrintCanvas::FillRect(const TRect& PageRect) const { FCanvas.FillRect(ToDevice(PageRect)); }

void TPrintCanvas::DrawText(const std::string& Text, const TRect& PageRect, unsigned Flags) const
{
    TRect device = ToDevice(PageRect);
    ::DrawText(&FCanvas, Text, device, Flags);
}
