/*
 * These helpers drive the command-line PDF tools pdftoppm, pdftotext and pdfinfo through
 * std::system and read back what they produce. Each tool writes a file beside the path it is
 * given. That file is then loaded as a bitmap, or read as text with ReadTestFile or CommandOutput,
 * and parsed. Failure of the tool or of the parsing turns into false, an empty string, no words or
 * 0, so callers can skip or fail without exceptions.
 */
#include "PdfPages.h"

#include <cstdlib>
#include <regex>
#include <sstream>

#include "support/PythonReader.h"
#include "support/TestFiles.h"

// A zero exit status from the version query means the tool can be run from the shell.
bool HavePdfToPpm() { return std::system("pdftoppm -v > /dev/null 2>&1") == 0; }

bool HavePdfToText() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

bool PdfPageImage(const std::string& Pdf, int Page, int Dpi, TBitmap& Image)
{
    // Because -singlefile is used, pdftoppm names its output base plus ".png" with no page suffix,
    // so this name is known in advance.
    const std::string base = Pdf + "-" + std::to_string(Page);
    const std::string command = "pdftoppm -png -singlefile -r " + std::to_string(Dpi) + " -f " + std::to_string(Page) +
                                " -l " + std::to_string(Page) + " '" + Pdf + "' '" + base + "'";
    // The -f and -l options limit rendering to the one requested page.
    if (std::system(command.c_str()) != 0) return false;
    try {
        Image.LoadFromFile(base + ".png");
    } catch (const EInvalidGraphic&) {
        return false;
    }
    return true;
}

bool IsInk(uint32_t Pixel)
{
    // Alpha is ignored. The three channels are summed and compared with three times 224, so pure
    // white (765) is paper and any pixel averaging below 224 is ink.
    const uint32_t red = (Pixel >> 16) & 0xFF, green = (Pixel >> 8) & 0xFF, blue = Pixel & 0xFF;
    return red + green + blue < 3 * 224;
}

std::string PdfPrintedWords(const std::string& Pdf, const std::string& Text)
{
    // The -raw option keeps the content stream order, which is the order the words were printed.
    if (std::system(("pdftotext -raw '" + Pdf + "' '" + Text + "'").c_str()) != 0) return "";
    std::istringstream read(ReadTestFile(Text));
    std::string words;
    // Reading with >> splits on any whitespace, so line breaks and page breaks all become single
    // blanks between words.
    for (std::string word; read >> word;) words += (words.empty() ? "" : " ") + word;
    return words;
}

std::vector<TPdfWord> PdfWords(const std::string& Pdf, const std::string& Html)
{
    if (std::system(("pdftotext -bbox '" + Pdf + "' '" + Html + "'").c_str()) != 0) return {};
    const std::string text = ReadTestFile(Html);
    // The regex alternates between a page opening tag and a word element. A page match leaves
    // group 5 unmatched, which is how the loop below tells the two apart.
    const std::regex item(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<TPdfWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        if (!(*it)[5].matched) {
            // The counter starts at 0 and goes up before the page's words are reached, so the
            // first page's words get page 1.
            ++page;
            continue;
        }
        words.push_back(
            {(*it)[5], page, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return words;
}

double PdfPaperWidth(const std::string& Pdf)
{
    const std::string info = CommandOutput("pdfinfo '" + Pdf + "'");
    const std::regex pageSize(R"(Page size:\s+([0-9.]+) x)");
    std::smatch size;
    // Only the first "Page size:" line is used, so this is the first page's width. If no line
    // matches, the result is 0.
    return std::regex_search(info, size, pageSize) ? std::stod(size[1]) : 0;
}
