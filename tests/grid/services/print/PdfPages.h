#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphics.h"

bool HavePdfToPpm();
bool HavePdfToText();

// Page (from 1) of a PDF file as pdftoppm draws it at Dpi, kept beside the file as
// "<Pdf>-<Page>.png" to look at; false when pdftoppm fails.
bool PdfPageImage(const std::string& Pdf, int Page, int Dpi, TBitmap& Image);

// Whether a pixel of a row of the image's bits (0xAARRGGBB) is ink rather than paper; pdftoppm
// smooths edges into greys. The rows' bits, not the canvas's pixels, are read: a whole page read
// a canvas pixel at a time takes seconds, and many times that under the sanitizers.
bool IsInk(uint32_t Pixel);

// The words of the PDF file in the order they were printed, one blank between each two, as
// pdftotext reads them into Text; "" when pdftotext fails. Read in its page layout, pdftotext
// closes up the blanks beside a "<".
std::string PdfPrintedWords(const std::string& Pdf, const std::string& Text);

// A word pdftotext finds in a PDF file: on which page (from 1) and its box there, in points.
struct TPdfWord {
    std::string Text;
    int Page = 0;
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
};

// Every word of the PDF file, page by page, read through the word boxes pdftotext writes to
// Html; none when pdftotext fails.
std::vector<TPdfWord> PdfWords(const std::string& Pdf, const std::string& Html);

// The width of the PDF file's first page, in points, as pdfinfo tells it; 0 when pdfinfo fails.
double PdfPaperWidth(const std::string& Pdf);
