/*
 * Shows the drag picture as a layered window over the grid. Setting a picture resizes the window
 * and marks the picture as not yet sent. ShowAt sends the pixels only on its first call after
 * that; later calls only move the window, always with the current opacity.
 */
#include "grid/control/dragging/NoActiveForm.h"

#include "platform/ui/LayeredWindow.h"

TNoActiveForm::TNoActiveForm(TWinControl* AGrid) : TCustomControl(nullptr), FPicture(std::make_unique<TBitmap>())
{
    SetVisible(false);
    SetEnabled(false);
    // The window is parented to the grid but stays hidden and disabled until ShowAt.
    SetParent(AGrid);
    MakeOverlayWindow(this);
}

void TNoActiveForm::SetPicture(const TBitmap& Value)
{
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(Value);
    SetPicture(std::move(copy));
}

void TNoActiveForm::SetPicture(std::unique_ptr<TBitmap> Value)
{
    FPicture = std::move(Value);
    // The next ShowAt must send the new pixels, not just move the window.
    FPictureShown = false;
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
}

void TNoActiveForm::ShowAt(TPoint ScreenPos)
{
    FScreenPos = ScreenPos;
    const TSize size{FPicture->Width(), FPicture->Height()};
    TBlendFunction blend;
    // The alpha is cut to a byte, so values outside 0 to 255 wrap around.
    blend.SourceConstantAlpha = static_cast<BYTE>(FAlpha);
    // The window keeps the picture it was given: following the pointer only moves it.
    const TBitmap* picture = FPictureShown ? nullptr : FPicture.get();
    UpdateLayeredWindow(this, &ScreenPos, &size, picture, nullptr, clNone, &blend, ULW_ALPHA);
    FPictureShown = true;
    SetVisible(true);
}
