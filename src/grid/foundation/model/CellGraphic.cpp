/*
 * Holds the one graphic or in-cell control a cell shows, and sizes pictures for drawing. Each
 * setter sets CellType and fills the slots that kind uses, often by calling a sibling setter and
 * then overriding the type. As a result, the same fields mean different things per kind: a
 * picture's stretch mode lives in CellAngle and its padding in CellIndex, and a button's size is
 * packed into CellIndex. What is freed on destruction follows from CellType and CellCreated, so
 * the type must match the stored objects when the graphic dies.
 */
#include "grid/foundation/model/CellGraphic.h"

#include <algorithm>
#include <cmath>

#include "grid/foundation/model/IntList.h"
#include "grid/foundation/painting/FilePicture.h"

TCellGraphic::~TCellGraphic() { FreeOwnedObjects(); }

// Which objects die with the graphic is a matter of its kind: some kinds always own what
// they hold, others only what the grid created for them.
void TCellGraphic::FreeOwnedObjects()
{
    switch (CellType) {
    case ctBitmap:
    case ctPicture:
    case ctFilePicture:
    case ctBitButton:
        if (CellCreated) delete CellBitmap;
        break;
    case ctIcon:
        if (CellCreated) delete CellIcon;
        break;
    case ctRadio:
        if (CellCreated) delete CellStrings;
        break;
    case ctImages:
        delete CellBitmap;
        break;
    case ctBalloon:
        delete CellStrings;
        break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadioButton:
        // For check boxes and radio buttons, a CellAngle of 1 marks the strings as owned.
        if (CellAngle == 1) delete CellStrings;
        break;
    default:
        break;
    }
    // The slots are cleared afterwards, so a second call frees nothing.
    CellBitmap = nullptr;
    CellIcon = nullptr;
    CellStrings = nullptr;
}

void TCellGraphic::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TCellGraphic*>(&Source);
    // A source of another class goes to the inherited Assign.
    if (!other) return TPersistent::Assign(Source);
    CellType = other->CellType;
    CellVAlign = other->CellVAlign;
    CellHAlign = other->CellHAlign;
    CellIndex = other->CellIndex;
    CellTransparent = other->CellTransparent;
    CellValue = other->CellValue;
    CellAngle = other->CellAngle;
    CellBoolean = other->CellBoolean;
    CellErrFrom = other->CellErrFrom;
    CellErrLen = other->CellErrLen;
    CellText = other->CellText;
    CellCreated = other->CellCreated;
    CellColor = other->CellColor;
    CellColor2 = other->CellColor2;
}

void TCellGraphic::SetInterfacedCell(TObject* AObject)
{
    CellType = ctInterface;
    // The object goes into the main slot, and the interface kind never frees it.
    CellBitmap = AObject;
}

void TCellGraphic::SetBitmap(TGraphic* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    CellType = ctBitmap;
    CellBitmap = ABmp;
    CellTransparent = Transparent;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetPicture(TPicture* APicture, bool Transparent, TStretchMode StretchMode, int padding,
                              TCellHAlign hal, TCellVAlign val)
{
    // Fills the picture slots through SetFilePicture, then marks the kind as a picture.
    SetFilePicture(APicture, Transparent, StretchMode, padding, hal, val);
    CellType = ctPicture;
}

void TCellGraphic::SetFilePicture(TObject* APicture, bool Transparent, TStretchMode StretchMode, int padding,
                                  TCellHAlign hal, TCellVAlign val)
{
    CellType = ctFilePicture;
    CellBitmap = APicture;
    CellTransparent = Transparent;
    // GetPictureSize reads the stretch mode back from CellAngle and the padding from CellIndex.
    CellAngle = StretchMode;
    CellIndex = padding;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetIcon(TGraphic* AIcon, TCellHAlign hal, TCellVAlign val)
{
    CellType = ctIcon;
    CellIcon = AIcon;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetImageIdx(int idx, TCellHAlign hal, TCellVAlign val)
{
    CellType = ctImageList;
    CellIndex = idx;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetDataImage(int idx, TCellHAlign hal, TCellVAlign val)
{
    SetImageIdx(idx, hal, val);
    CellType = ctDataImage;
}

void TCellGraphic::SetMultiImage(TIntList* List, int dir, TCellHAlign hal, TCellVAlign val)
{
    CellType = ctImages;
    CellHAlign = hal;
    CellVAlign = val;
    // CellBoolean is true only for direction 0.
    CellBoolean = dir == 0;
    CellBitmap = List;
    // The image-index list is freed with the graphic whatever CellCreated says.
    CellCreated = true;
}

void TCellGraphic::SetButton(int bw, int bh, const std::string& caption, TCellHAlign hal, TCellVAlign val)
{
    CellType = ctButton;
    // The height goes into the high 16 bits and the width into the low 16. For example, bw 80 and
    // bh 24 give 24 * 65536 + 80 = 1572944, which ButtonWidth and ButtonHeight read back. A width
    // above 65535 loses its high bits.
    CellIndex = static_cast<int>((static_cast<unsigned>(bh) << 16) | (static_cast<unsigned>(bw) & 0xFFFF));
    CellBoolean = false;
    CellText = caption;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetBitButton(int bw, int bh, const std::string& caption, TBitmap* Glyph, TCellHAlign hal,
                                TCellVAlign val)
{
    SetButton(bw, bh, caption, hal, val);
    CellType = ctBitButton;
    // The glyph is freed with the graphic only when CellCreated is set.
    CellBitmap = Glyph;
}

void TCellGraphic::SetCheckBox(bool Value, bool Data, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    CellType = Data ? ctDataCheckBox : ctCheckBox;
    CellBoolean = Value;
    CellTransparent = Flat;
    CellHAlign = hal;
    CellVAlign = val;
}

void TCellGraphic::SetCheckBox(TCheckBoxState State, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    // Sets the plain check-box fields first, then switches to the tri-state kind, whose state
    // lives in CellCheckBoxState rather than CellBoolean.
    SetCheckBox(false, false, Flat, hal, val);
    CellType = ctTriStateCheckBox;
    CellCheckBoxState = State;
}

void TCellGraphic::SetRadioButton(bool Value, bool Flat, TCellHAlign hal, TCellVAlign val)
{
    SetCheckBox(Value, false, Flat, hal, val);
    CellType = ctRadioButton;
}

void TCellGraphic::SetAngle(int AAngle)
{
    // The angle is first cut to 16 bits, then wrapped. -90 gives 270; 720 gives 360, which stays
    // 360 and does not become 0; 70000 becomes 4464 and then 144.
    int angle = static_cast<int16_t>(AAngle);
    while (angle < 0)
        angle += 360;
    while (angle > 360)
        angle -= 360;
    CellType = ctRotated;
    CellAngle = angle;
}

namespace {

TPoint OwnPictureSize(const TObject* Picture)
{
    if (const auto* picture = dynamic_cast<const TPicture*>(Picture))
        return {picture->Width(), picture->Height()};
    if (const auto* file = dynamic_cast<const TFilePicture*>(Picture)) return {file->Width(), file->Height()};
    return {0, 0};
}

// A zero-sized side gives a ratio of 1, which avoids dividing by zero.
double SideRatio(int Room, int Side) { return Side > 0 ? static_cast<double>(Room) / Side : 1.0; }

// The larger side fills the room, the other follows the picture's proportions.
TPoint AspectFit(TPoint Own, TPoint Room, double MaxRatio)
{
    // Both ratios are capped by MaxRatio, and the smaller one decides which side fills. A 200x100
    // picture in a 100x100 room gives rx 0.5 and ry 1, so the result is 100 wide and round(100 *
    // 0.5) = 50 high.
    const double rx = std::min(SideRatio(Room.X, Own.X), MaxRatio);
    const double ry = std::min(SideRatio(Room.Y, Own.Y), MaxRatio);
    if (rx >= ry) return {static_cast<int>(std::lround(Own.X * ry)), Room.Y};
    return {Room.X, static_cast<int>(std::lround(Own.Y * rx))};
}

} // namespace

TPoint TCellGraphic::GetPictureSize(int cw, int rh, bool) const
{
    // Only picture kinds have a size here, and the text flag is ignored.
    if (CellType != ctPicture && CellType != ctFilePicture) return {0, 0};
    const TPoint own = OwnPictureSize(CellBitmap);
    // The padding comes off each side once, so a 100x80 cell with padding 4 leaves a 96x76 room.
    const TPoint room{cw - CellIndex, rh - CellIndex};
    const bool fits = own.X <= room.X && own.Y <= room.Y;
    switch (CellAngle) {
    case Stretch:
        return room;
    case StretchWithAspectRatio:
        // StretchWithAspectRatio may enlarge the picture without bound. ShrinkWithAspectRatio caps
        // the ratio at 1 and is only reached when the picture does not fit.
        return AspectFit(own, room, HUGE_VAL);
    case Shrink:
        return fits ? own : room;
    case ShrinkWithAspectRatio:
        return fits ? own : AspectFit(own, room, 1.0);
    default:
        return own;
    }
}
