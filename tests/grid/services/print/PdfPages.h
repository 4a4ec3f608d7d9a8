#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/Graphics.h"

bool HavePdfToPpm();

// Page (from 1) of a PDF file as pdftoppm draws it at Dpi, kept beside the file as
// "<Pdf>-<Page>.png" to look at; false when pdftoppm fails.
bool PdfPageImage(const std::string& Pdf, int Page, int Dpi, TBitmap& Image);

// Whether a pixel of a row of the image's bits (0xAARRGGBB) is ink rather than paper; pdftoppm
// smooths edges into greys. The rows' bits, not the canvas's pixels, are read: a whole page read
// a canvas pixel at a time takes seconds, and many times that under the sanitizers.
bool IsInk(uint32_t Pixel);
