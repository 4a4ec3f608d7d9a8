/*
 * Attaches, reads and removes the graphic kinds of a cell other than check boxes and radios:
 * pictures, icons, interfaced objects, progress bars, comments, markers, shapes, ratings, buttons,
 * scroll bars, balloons and expand cells. Each Add call goes through CreateCellGraphic and writes
 * the kind's values into the generic slots of TCellGraphic, such as CellAngle, CellIndex,
 * CellColor, CellErrFrom and CellText. Each kind therefore gives those slots its own meaning, and
 * readers must check the type before trusting them. Readers look the graphic up with
 * GraphicOfType, GetCellGraphic or BaseCellGraphic, and return a neutral value such as null, zero,
 * clNone or -1 when the cell holds another kind. Markers and balloons can share a graphic with
 * another kind, so their add and remove paths inspect the existing graphic first.
 */
#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/painting/FilePicture.h"

// The add, query and remove operations of the graphic kinds that are no check box or radio.

namespace {

// Returns the cell's object cast to T, or null when there is no graphic or its CellBitmap is of
// another class, so a getter never hands out a bitmap as a picture.
template <typename T> T* ObjectOf(const TCellGraphic* Graphic)
{
    return Graphic ? dynamic_cast<T*>(Graphic->CellBitmap) : nullptr;
}

// Adds a graphic whose object the cell makes and owns, and hands the object out to be filled.
template <typename T, typename TSetter> T* AddOwned(TExtStringGrid& Grid, TShownCell Cell, TSetter Set)
{
    // The graphic is made first and the object only after it exists, so a failed CreateCellGraphic
    // allocates nothing; the setter places the new object on the graphic before CellCreated marks
    // it as made by the cell.
    TCellGraphic* graphic = Grid.CreateCellGraphic(Cell.Col.Index(), Cell.Row.Index());
    if (!graphic) return nullptr;
    auto* object = new T();
    Set(*graphic, object);
    graphic->CellCreated = true;
    return object;
}

} // namespace

// Unlike CreateBitmap, the caller supplies the bitmap here, and nothing happens when no graphic
// can be made.
void TExtStringGrid::AddBitmap(int ACol, int ARow, TBitmap* ABmp, bool Transparent, TCellHAlign hal,
                               TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetBitmap(ABmp, Transparent, hal, val);
}

// Makes an empty bitmap held by the cell and returns it for the caller to fill; null when no
// graphic could be made.
TBitmap* TExtStringGrid::CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val)
{
    return AddOwned<TBitmap>(*this, {TRealCol(ACol), TDisplRow(ARow)}, [&](TCellGraphic& g, TBitmap* bitmap) {
        g.SetBitmap(bitmap, Transparent, hal, val);
    });
}

// Null unless the cell's graphic is a bitmap.
TBitmap* TExtStringGrid::GetBitmap(int ACol, int ARow) const
{
    return ObjectOf<TBitmap>(GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctBitmap));
}

void TExtStringGrid::AddPicture(int ACol, int ARow, TPicture* APicture, bool Transparent,
                                TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetPicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

TPicture* TExtStringGrid::CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode,
                                        int Padding, TCellHAlign hal, TCellVAlign val)
{
    return AddOwned<TPicture>(*this, {TRealCol(ACol), TDisplRow(ARow)},
                              [&](TCellGraphic& g, TPicture* picture) {
                                  g.SetPicture(picture, Transparent, StretchMode, Padding, hal, val);
                              });
}

TPicture* TExtStringGrid::GetPicture(int ACol, int ARow) const
{
    return ObjectOf<TPicture>(GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctPicture));
}

void TExtStringGrid::AddFilePicture(int ACol, int ARow, TFilePicture* APicture, bool Transparent,
                                    TStretchMode StretchMode, int Padding, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetFilePicture(APicture, Transparent, StretchMode, Padding, hal, val);
}

TFilePicture* TExtStringGrid::CreateFilePicture(int ACol, int ARow, bool Transparent,
                                                TStretchMode StretchMode, int Padding, TCellHAlign hal,
                                                TCellVAlign val)
{
    return AddOwned<TFilePicture>(*this, {TRealCol(ACol), TDisplRow(ARow)},
                                  [&](TCellGraphic& g, TFilePicture* picture) {
                                      g.SetFilePicture(picture, Transparent, StretchMode, Padding, hal, val);
                                  });
}

TFilePicture* TExtStringGrid::GetFilePicture(int ACol, int ARow) const
{
    return ObjectOf<TFilePicture>(GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctFilePicture));
}

void TExtStringGrid::AddIcon(int ACol, int ARow, TGraphic* AIcon, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetIcon(AIcon, hal, val);
}

// The icon object the cell makes is always a TBitmap, while AddIcon accepts any TGraphic.
TBitmap* TExtStringGrid::CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val)
{
    return AddOwned<TBitmap>(*this, {TRealCol(ACol), TDisplRow(ARow)},
                             [&](TCellGraphic& g, TBitmap* icon) { g.SetIcon(icon, hal, val); });
}

void TExtStringGrid::AddInterfacedCell(int ACol, int ARow, TObject* AObject)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetInterfacedCell(AObject);
}

// Returns CellBitmap without a cast, since an interfaced cell may hold any TObject.
TObject* TExtStringGrid::GetInterfacedCell(int ACol, int ARow) const
{
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctInterface);
    return graphic ? graphic->CellBitmap : nullptr;
}

// Progress values share the generic slots: the text colors go into CellIndex and CellAngle as
// ints, Min and Max into CellErrFrom and CellErrLen, and Fmt into CellText. The range slots are
// why markers stay off progress bars. With AutoNumAlign the cell text is also right-aligned.
void TExtStringGrid::AddProgressFormatted(int ACol, int ARow, TColor FGColor, TColor FGTextColor,
                                          TColor BKColor, TColor BKTextColor, const std::string& Fmt, int Min,
                                          int Max)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctProgress;
    graphic->CellHAlign = haLeft;
    graphic->CellVAlign = vaTop;
    graphic->CellColor = FGColor;
    graphic->CellColor2 = BKColor;
    graphic->CellIndex = static_cast<int>(FGTextColor);
    graphic->CellAngle = static_cast<int>(BKTextColor);
    graphic->CellBoolean = true;
    graphic->CellErrFrom = Min;
    graphic->CellErrLen = Max;
    graphic->CellText = Fmt;
    if (AutoNumAlign) SetAlignments(ACol, ARow, taRightJustify);
}

void TExtStringGrid::AddProgressEx(int ACol, int ARow, TColor FGColor, TColor FGTextColor, TColor BKColor,
                                   TColor BKTextColor)
{
    // Defaults to an empty format and a range of 0 to 100.
    AddProgressFormatted(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor, "", 0, 100);
}

void TExtStringGrid::AddProgress(int ACol, int ARow, TColor FGColor, TColor BKColor)
{
    // Built through AddProgressEx, after which CellBoolean and both text-color slots are set back
    // to false and zero, unlike what AddProgressFormatted stores; the follow-up lookup finds
    // nothing if creation failed.
    AddProgressEx(ACol, ARow, FGColor, clNone, BKColor, clNone);
    if (TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctProgress)) {
        graphic->CellBoolean = false;
        graphic->CellIndex = 0;
        graphic->CellAngle = 0;
    }
}

// Only the kind and the range are set; colors and alignment keep whatever CreateCellGraphic gave.
void TExtStringGrid::AddExtProgress(int ACol, int ARow, int Min, int Max)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctXPProgress;
    graphic->CellErrFrom = Min;
    graphic->CellErrLen = Max;
}

// The pie value lives in CellAngle, the slot SetProgressPie later overwrites.
void TExtStringGrid::AddProgressPie(int ACol, int ARow, TColor Color, int Value)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctProgressPie;
    graphic->CellHAlign = haBeforeText;
    graphic->CellColor = Color;
    graphic->CellAngle = Value;
}

// Does nothing unless the cell holds a progress pie; the repaint follows the value change.
void TExtStringGrid::SetProgressPie(int ACol, int ARow, int Value)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    if (TCellGraphic* graphic = GraphicOfType(cell, ctProgressPie)) {
        graphic->CellAngle = Value;
        RepaintGraphicCell(cell);
    }
}

// Range goes into CellIndex, and the negative and positive colors into CellColor and CellColor2.
void TExtStringGrid::AddRangeIndicator(int ACol, int ARow, int Range, TColor NegColor, TColor PosColor,
                                       bool ShowValue)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRangeIndicator;
    graphic->CellIndex = Range;
    graphic->CellColor = NegColor;
    graphic->CellColor2 = PosColor;
    graphic->CellBoolean = ShowValue;
}

// The comment color is kept as an int in CellIndex, not in CellColor.
void TExtStringGrid::AddColorComment(int ACol, int ARow, const std::string& Comment, TColor Color)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctComment;
    graphic->CellText = Comment;
    graphic->CellIndex = static_cast<int>(Color);
}

void TExtStringGrid::AddComment(int ACol, int ARow, const std::string& Comment)
{
    AddColorComment(ACol, ARow, Comment, ControlLook()->CommentColor());
}

// Comment is written only when the cell holds a comment graphic and is left untouched otherwise.
bool TExtStringGrid::IsComment(int ACol, int ARow, std::string& Comment) const
{
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctComment);
    if (graphic) Comment = graphic->CellText;
    return graphic != nullptr;
}

// Empty string when the cell has no comment.
std::string TExtStringGrid::GetComment(int ACol, int ARow) const
{
    std::string comment;
    IsComment(ACol, ARow, comment);
    return comment;
}

// Adds a comment only to a cell without any graphic; an existing comment gets its text replaced,
// and a cell holding any other kind is left unchanged.
void TExtStringGrid::SetComment(int ACol, int ARow, const std::string& Value)
{
    if (!GetCellGraphic(ACol, ARow))
        AddComment(ACol, ARow, Value);
    else if (TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctComment))
        graphic->CellText = Value;
}

// Each RemoveAll method visits every grid cell through ForEachGridCell and calls the matching
// single-cell remove on it.
void TExtStringGrid::RemoveAllComments()
{
    ForEachGridCell([this](int c, int r) { RemoveComment(c, r); });
}

namespace {

// Progress bars and scroll bars keep their range where other kinds keep the error marker.
bool MarkerSlotsTaken(const TCellGraphic& Graphic)
{
    return Graphic.CellType == ctProgress || Graphic.CellType == ctXPProgress ||
           Graphic.CellType == ctScrollbar;
}

// Buttons and expand cells; a push or a caption never reaches another kind's values.
TCellGraphic* ButtonGraphic(TCellGraphic* Graphic)
{
    const bool button = Graphic && (Graphic->CellType == ctButton || Graphic->CellType == ctBitButton ||
                                    Graphic->CellType == ctExpand);
    return button ? Graphic : nullptr;
}

} // namespace

// On a progress bar or scroll bar the marker slots hold the range, so the call returns without
// change. Without any graphic, a ctEmpty graphic is made just to carry the marker; on any other
// kind the marker is written into that graphic's CellErrFrom and CellErrLen.
void TExtStringGrid::AddMarker(int ACol, int ARow, int ErrPos, int ErrLen)
{
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (graphic && MarkerSlotsTaken(*graphic)) return;
    if (!graphic) {
        graphic = CreateCellGraphic(ACol, ARow);
        if (!graphic) return;
        graphic->CellType = ctEmpty;
    }
    graphic->CellErrFrom = ErrPos;
    graphic->CellErrLen = ErrLen;
    RepaintGraphicCell({TRealCol(ACol), TDisplRow(ARow)});
}

// Both outputs are zero when there is no graphic or its marker slots hold a range.
void TExtStringGrid::GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen) const
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    const bool marked = graphic && !MarkerSlotsTaken(*graphic);
    ErrPos = marked ? graphic->CellErrFrom : 0;
    ErrLen = marked ? graphic->CellErrLen : 0;
}

// A graphic made only for a marker (ctEmpty) is removed outright; otherwise the marker is cleared
// on the graphic it shares, and the ranges of progress and scroll bars are left alone.
void TExtStringGrid::RemoveMarker(int ACol, int ARow)
{
    if (RemoveCellGraphicOfType(ACol, ARow, ctEmpty)) return;
    if (TCellGraphic* graphic = GetCellGraphic(ACol, ARow); graphic && !MarkerSlotsTaken(*graphic)) {
        graphic->CellErrFrom = 0;
        graphic->CellErrLen = 0;
    }
}

void TExtStringGrid::RemoveAllMarkers()
{
    ForEachGridCell([this](int c, int r) { RemoveMarker(c, r); });
}

// Shape goes into CellAngle, the fill color as an int into CellIndex, where GetShapeColor reads it
// back, and the line color into CellColor.
void TExtStringGrid::AddShape(int ACol, int ARow, TCellShape Shape, TColor FillColor, TColor LineColor,
                              TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctShape;
    graphic->CellAngle = Shape;
    graphic->CellIndex = static_cast<int>(FillColor);
    graphic->CellColor = LineColor;
    graphic->CellHAlign = hal;
    graphic->CellVAlign = val;
}

void TExtStringGrid::SetShapeColor(int ACol, int ARow, TColor FillColor)
{
    if (TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctShape))
        graphic->CellIndex = static_cast<int>(FillColor);
}

// clNone when the cell holds no shape.
TColor TExtStringGrid::GetShapeColor(int ACol, int ARow) const
{
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctShape);
    return graphic ? static_cast<TColor>(graphic->CellIndex) : clNone;
}

// Full horizontal alignment; the scale in CellAngle sets the drawn width, 18 pixels per step in
// CalcCellGraphicSize.
void TExtStringGrid::AddRating(int ACol, int ARow, int Scale, TColor FillColor, TColor EmptyColor)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctRating;
    graphic->CellHAlign = haFull;
    graphic->CellAngle = Scale;
    graphic->CellIndex = static_cast<int>(FillColor);
    graphic->CellColor = EmptyColor;
}

void TExtStringGrid::AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                               TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetButton(bw, bh, Caption, hal, val);
}

void TExtStringGrid::AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                  TBitmap* Glyph, TCellHAlign hal, TCellVAlign val)
{
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow))
        graphic->SetBitButton(bw, bh, Caption, Glyph, hal, val);
}

// Like CreateBitmap, but the bitmap the cell makes becomes the button's glyph.
TBitmap* TExtStringGrid::CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                         TCellHAlign hal, TCellVAlign val)
{
    return AddOwned<TBitmap>(*this, {TRealCol(ACol), TDisplRow(ARow)}, [&](TCellGraphic& g, TBitmap* glyph) {
        g.SetBitButton(bw, bh, Caption, glyph, hal, val);
    });
}

// The button text functions take a displayed column: RealColIndex maps it for the lookup, while
// RepaintCell gets ACol as passed. ButtonGraphic makes them ignore any kind that is not a button
// or expand cell.
void TExtStringGrid::SetButtonText(int ACol, int ARow, const std::string& Value)
{
    if (TCellGraphic* graphic = ButtonGraphic(GetCellGraphic(RealColIndex(ACol), ARow))) {
        graphic->CellText = Value;
        RepaintCell(ACol, ARow);
    }
}

std::string TExtStringGrid::GetButtonText(int ACol, int ARow) const
{
    const TCellGraphic* graphic = ButtonGraphic(GetCellGraphic(RealColIndex(ACol), ARow));
    return graphic ? graphic->CellText : std::string();
}

void TExtStringGrid::PushButton(int ACol, int ARow, bool Push)
{
    TCellGraphic* graphic = ButtonGraphic(GetCellGraphic(RealColIndex(ACol), ARow));
    if (!graphic) return;
    graphic->CellBoolean = Push;
    RepaintCell(ACol, ARow);
}

// Tries a plain button first, and asks RemoveBitButton only when no plain button was removed; the
// result is true when either call removed one.
bool TExtStringGrid::RemoveButton(int ACol, int ARow)
{
    return RemoveCellGraphicOfType(ACol, ARow, ctButton) || RemoveBitButton(ACol, ARow);
}

void TExtStringGrid::RemoveAllButtons()
{
    ForEachGridCell([this](int c, int r) { RemoveButton(c, r); });
}

// CellValue packs the button's offset inside the cell: bits 0 to 15 are the left offset and bits
// 16 to 31 the top offset. For example, 327683 (5 * 65536 + 3) puts the button 3 pixels right of
// and 5 pixels below the cell's top left. Full alignment stretches the rect to the cell edges on
// that axis, and no graphic yields an empty rect.
TRect TExtStringGrid::GetCellButtonRect(int ACol, int ARow) const
{
    const TCellGraphic* graphic = GetCellGraphic(RealColIndex(ACol), ARow);
    if (!graphic) return {0, 0, 0, 0};
    const TRect cell = CellRect(ACol, ARow);
    const auto offset = static_cast<long long>(std::llround(graphic->CellValue));
    const int left = cell.Left + static_cast<int>(offset & 0xFFFF);
    const int top = cell.Top + static_cast<int>((offset >> 16) & 0xFFFF);
    TRect r{left, top, left + graphic->ButtonWidth(), top + graphic->ButtonHeight()};
    if (graphic->CellHAlign == haFull) {
        r.Left = cell.Left;
        r.Right = cell.Right;
    }
    if (graphic->CellVAlign == vaFull) {
        r.Top = cell.Top;
        r.Bottom = cell.Bottom;
    }
    return r;
}

// A scroll bar keeps its page size in CellAngle, starting at 0, its range in CellErrFrom, starting
// at 100, and its position in CellIndex; AutoRange lets CellTextChanged set the range from the
// text.
void TExtStringGrid::AddScrollBar(int ACol, int ARow, bool AutoRange)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctScrollbar;
    graphic->CellAngle = 0;
    graphic->CellErrFrom = 100;
    graphic->CellBoolean = AutoRange;
}

bool TExtStringGrid::HasAutoRangeScrollBar(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && graphic->CellType == ctScrollbar && graphic->CellBoolean;
}

// For an auto-range scroll bar the page becomes the row height and the range the measured text
// height, so a 20-pixel row with 60 pixels of text scrolls over 60 with pages of 20.
void TExtStringGrid::CellTextChanged(int ACol, int ARow)
{
    if (!HasAutoRangeScrollBar(ACol, ARow)) return;
    const TSize text = GetCellTextSize(ACol, ARow, true, true);
    SetScrollProp(ACol, ARow, {RowHeights(ARow), static_cast<int>(text.cy)});
}

// -1 when the cell holds no scroll bar.
int TExtStringGrid::GetScrollPosition(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && graphic->CellType == ctScrollbar ? graphic->CellIndex : -1;
}

void TExtStringGrid::SetScrollPosition(int ACol, int ARow, int Pos)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    TCellGraphic* graphic = BaseCellGraphic(cell);
    if (!graphic || graphic->CellType != ctScrollbar) return;
    graphic->CellIndex = Pos;
    RepaintGraphicCell(cell);
}

// {-1, -1} when the cell holds no scroll bar; otherwise the page size, then the range.
TScrollProp TExtStringGrid::GetScrollProp(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    if (!graphic || graphic->CellType != ctScrollbar) return {-1, -1};
    return {graphic->CellAngle, graphic->CellErrFrom};
}

void TExtStringGrid::SetScrollProp(int ACol, int ARow, TScrollProp Prop)
{
    TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    if (!graphic || graphic->CellType != ctScrollbar) return;
    graphic->CellAngle = Prop.PageSize;
    graphic->CellErrFrom = Prop.Range;
}

namespace {

// Check boxes, data check boxes and radio buttons keep a balloon on their own graphic, flagged by
// CellAngle 1, instead of in a separate ctBalloon graphic.
bool CarriesBalloon(const TCellGraphic* Graphic)
{
    return Graphic && (Graphic->CellType == ctCheckBox || Graphic->CellType == ctDataCheckBox ||
                       Graphic->CellType == ctRadioButton);
}

} // namespace

// Any other existing kind, including an existing ctBalloon, leaves the cell unchanged. A new
// standalone balloon gets CellAngle 0; on a carrier, a balloon already present has its list
// deleted before the flag is set. The icon goes into CellIndex, and the list holds the title first
// and the text second.
void TExtStringGrid::AddBalloon(int ACol, int ARow, const std::string& Title, const std::string& Text,
                                TBalloonIcon Icon)
{
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (graphic && !CarriesBalloon(graphic)) return;
    if (!graphic) {
        graphic = CreateCellGraphic(ACol, ARow);
        if (!graphic) return;
        graphic->CellType = ctBalloon;
        graphic->CellAngle = 0;
    } else {
        if (graphic->CellAngle == 1) delete graphic->CellStrings;
        graphic->CellAngle = 1;
    }
    graphic->CellIndex = Icon;
    graphic->CellStrings = new TStringList();
    graphic->CellStrings->Add(Title);
    graphic->CellStrings->Add(Text);
}

// On a carrier only a flagged balloon is taken off, and its list is freed; otherwise a ctBalloon
// graphic is removed if present.
void TExtStringGrid::RemoveBalloon(int ACol, int ARow)
{
    TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (CarriesBalloon(graphic)) {
        if (graphic->CellAngle != 1) return;
        graphic->CellAngle = 0;
        delete graphic->CellStrings;
        graphic->CellStrings = nullptr;
        return;
    }
    RemoveCellGraphicOfType(ACol, ARow, ctBalloon);
}

// Title and Text come from the first and second list entries, empty when missing, and the icon
// from the low 8 bits of CellIndex; all outputs stay untouched when false is returned.
bool TExtStringGrid::IsBalloon(int ACol, int ARow, std::string& Title, std::string& Text,
                               TBalloonIcon& Icon) const
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic || !(graphic->CellType == ctBalloon || (CarriesBalloon(graphic) && graphic->CellAngle == 1)))
        return false;
    const TStringList* lines = graphic->CellStrings;
    Title = lines && lines->Count() > 0 ? (*lines)[0] : std::string();
    Text = lines && lines->Count() > 1 ? (*lines)[1] : std::string();
    Icon = static_cast<TBalloonIcon>(graphic->CellIndex & 0xFF);
    return true;
}

// The expanded height goes into CellAngle and the row's current height into CellIndex as the
// collapsed height; CellVar 0 starts the cell collapsed.
void TExtStringGrid::AddExpand(int ACol, int ARow, int ExpandedHeight)
{
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->CellType = ctExpand;
    graphic->CellAngle = ExpandedHeight;
    graphic->CellIndex = RowHeights(ARow);
    graphic->CellVar = 0;
}

bool TExtStringGrid::GetExpandState(int ACol, int ARow) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && graphic->CellType == ctExpand && graphic->CellVar != 0;
}

// Flips CellVar between 0 and 1 and returns the new state; also returns false when the cell holds
// no expand graphic.
bool TExtStringGrid::ToggleExpand(int ACol, int ARow)
{
    TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    if (!graphic || graphic->CellType != ctExpand) return false;
    graphic->CellVar = graphic->CellVar ? 0 : 1;
    return graphic->CellVar != 0;
}

// Without a graphic this falls back to DefaultRowHeight.
int TExtStringGrid::GetExpandHeight(int ACol, int ARow, bool Expanded) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    if (!graphic) return DefaultRowHeight();
    return Expanded ? graphic->CellAngle : graphic->CellIndex;
}

// An 11 by 11 box near the cell's top right corner: a cell with Right 100 and Top 20 gives {87,
// 22, 98, 33}. ACol is a real column here and is turned into a display column for CellRect.
TRect TExtStringGrid::GetExpandRect(int ACol, int ARow) const
{
    if (!HasExpand(ACol, ARow)) return {0, 0, 0, 0};
    const TRect cell = CellRect(DisplColIndex(ACol), ARow);
    return {cell.Right - 13, cell.Top + 2, cell.Right - 2, cell.Top + 13};
}
