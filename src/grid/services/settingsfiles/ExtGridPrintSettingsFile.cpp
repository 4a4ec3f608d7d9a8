#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/PrintSettings.h"
#include "platform/os/IniFiles.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

// The print settings in a section of an INI file: numbers and enumerations in decimal,
// flags as "Y" or "N", fonts as name, points, style bits and colour, the title lines joined
// by backslash-n. The table gives the file's order and each key's default.
//
// The file trims every value and takes backslash-n in the title lines as a line break, so a
// text is written with its backslashes doubled, its control characters and the blanks at the
// ends of the value as backslash-x and two hexadecimal digits. A section holding such a text
// says so with EscapedTexts=Y; without it, as in the files written before, every text is read
// as it stands. A text that needs no escape is written as it is, so those files are unchanged.

namespace {

const char* const kEscapedTextsKey = "EscapedTexts";

std::string EscapedText(const std::string& Text)
{
    std::string out;
    for (const char c : Text) {
        if (c == '\\')
            out += "\\\\";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += "\\x" + IntToHex(static_cast<unsigned char>(c), 2);
        else
            out += c;
    }
    return out;
}

std::string EscapedBlanks(size_t Count)
{
    std::string out;
    for (size_t i = 0; i < Count; ++i)
        out += "\\x20";
    return out;
}

// The blanks at the ends of a value, which the file would trim.
std::string WithKeptEnds(const std::string& Value)
{
    const size_t first = std::min(Value.find_first_not_of(' '), Value.size());
    const size_t end = first == Value.size() ? first : Value.find_last_not_of(' ') + 1;
    return EscapedBlanks(first) + Value.substr(first, end - first) + EscapedBlanks(Value.size() - end);
}

int HexDigitValue(char C)
{
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

// Splits an escaped value at each backslash-n (every one, when LineBreaks) and undoes the
// escapes of each part; a backslash that starts no escape stands for itself.
std::vector<std::string> UnescapedParts(const std::string& Value, bool LineBreaks)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < Value.size(); ++i) {
        const char c = Value[i];
        const char next = i + 1 < Value.size() ? Value[i + 1] : '\0';
        if (c != '\\') {
            parts.back() += c;
        } else if (next == '\\') {
            parts.back() += '\\';
            ++i;
        } else if (next == 'n' && LineBreaks) {
            parts.emplace_back();
            ++i;
        } else if (next == 'x' && i + 3 < Value.size() && HexDigitValue(Value[i + 2]) >= 0 &&
                   HexDigitValue(Value[i + 3]) >= 0) {
            parts.back() += static_cast<char>(HexDigitValue(Value[i + 2]) * 16 + HexDigitValue(Value[i + 3]));
            i += 3;
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

struct TPrintIni {
    TIniFile& File;
    const std::string& Section;
    // Whether the texts were written escaped.
    bool Escaped;
    int Int(const std::string& Key, int Default) const { return File.ReadInteger(Section, Key, Default); }
    std::string Text(const std::string& Key, const std::string& Default) const
    {
        return File.ReadString(Section, Key, Default);
    }
    std::string ReadText(const std::string& Key) const
    {
        const std::string value = Text(Key, "");
        return Escaped ? UnescapedParts(value, false).front() : value;
    }
};

struct TPrintKey {
    std::string Key;
    std::function<void(TPrintSettings&, TIniFile&, const std::string&)> Save;
    std::function<void(TPrintSettings&, const TPrintIni&)> Load;
    // For a text: whether its written value differs from the text as it is.
    std::function<bool(const TPrintSettings&)> Escapes = nullptr;
};

TPrintKey PrintInt(std::string Key, int TPrintSettingsValues::*Field, int Default)
{
    return {Key, [Key, Field](TPrintSettings& p, TIniFile& f, const std::string& s) { f.WriteInteger(s, Key, p.*Field); },
            [Key, Field, Default](TPrintSettings& p, const TPrintIni& ini) { p.*Field = ini.Int(Key, Default); }};
}

TPrintKey PrintFlag(std::string Key, bool TPrintSettingsValues::*Field, bool Default)
{
    return {Key,
            [Key, Field](TPrintSettings& p, TIniFile& f, const std::string& s) {
                f.WriteString(s, Key, p.*Field ? "Y" : "N");
            },
            [Key, Field, Default](TPrintSettings& p, const TPrintIni& ini) {
                p.*Field = ini.Text(Key, Default ? "Y" : "N") == "Y";
            }};
}

std::string WrittenText(const std::string& Text) { return WithKeptEnds(EscapedText(Text)); }

TPrintKey PrintText(std::string Key, std::string TPrintSettingsValues::*Field)
{
    return {Key,
            [Key, Field](TPrintSettings& p, TIniFile& f, const std::string& s) {
                f.WriteString(s, Key, WrittenText(p.*Field));
            },
            [Key, Field](TPrintSettings& p, const TPrintIni& ini) { p.*Field = ini.ReadText(Key); },
            [Field](const TPrintSettings& p) { return WrittenText(p.*Field) != p.*Field; }};
}

// An enumeration by its position. A read value outside First..Last gives Fallback, or leaves
// the setting as it was when there is none.
template <typename E>
TPrintKey PrintEnum(std::string Key, E TPrintSettingsValues::*Field, int First, int Last, std::optional<E> Fallback)
{
    return {Key,
            [Key, Field](TPrintSettings& p, TIniFile& f, const std::string& s) {
                f.WriteInteger(s, Key, static_cast<int>(p.*Field));
            },
            [Key, Field, First, Last, Fallback](TPrintSettings& p, const TPrintIni& ini) {
                const int value = ini.Int(Key, 0);
                if (value >= First && value <= Last)
                    p.*Field = static_cast<E>(value);
                else if (Fallback)
                    p.*Field = *Fallback;
            }};
}

TPrintKey PrintPosition(std::string Key, TPrintPosition TPrintSettingsValues::*Field)
{
    return PrintEnum<TPrintPosition>(std::move(Key), Field, ppTopLeft, ppBottomCenter, ppNone);
}

int PrintFontStyleBits(TFontStyles Style)
{
    int bits = 0;
    for (int s = fsBold; s <= fsStrikeOut; ++s)
        if (Style.Contains(static_cast<TFontStyle>(s))) bits |= 1 << s;
    return bits;
}

// The style is the saved one exactly: a style the font had before does not stay.
TFontStyles PrintFontStyle(int Bits)
{
    TFontStyles style;
    for (int s = fsBold; s <= fsStrikeOut; ++s)
        if (Bits & (1 << s)) style += static_cast<TFontStyle>(s);
    return style;
}

void AddPrintFont(std::vector<TPrintKey>& Keys, const std::string& Prefix, TFont* (TPrintSettings::*FontOf)() const)
{
    const std::string name = Prefix + "Name", size = Prefix + "Size", style = Prefix + "Style",
                      color = Prefix + "Color";
    Keys.push_back({name, [=](TPrintSettings& p, TIniFile& f, const std::string& s) {
                        f.WriteString(s, name, (p.*FontOf)()->Name());
                    },
                    [=](TPrintSettings& p, const TPrintIni& ini) { (p.*FontOf)()->SetName(ini.Text(name, "Arial")); }});
    Keys.push_back({size, [=](TPrintSettings& p, TIniFile& f, const std::string& s) {
                        f.WriteInteger(s, size, (p.*FontOf)()->Size());
                    },
                    [=](TPrintSettings& p, const TPrintIni& ini) { (p.*FontOf)()->SetSize(ini.Int(size, 10)); }});
    Keys.push_back({style,
                    [=](TPrintSettings& p, TIniFile& f, const std::string& s) {
                        f.WriteInteger(s, style, PrintFontStyleBits((p.*FontOf)()->Style()));
                    },
                    [=](TPrintSettings& p, const TPrintIni& ini) {
                        (p.*FontOf)()->SetStyle(PrintFontStyle(ini.Int(style, 0)));
                    }});
    Keys.push_back({color,
                    [=](TPrintSettings& p, TIniFile& f, const std::string& s) {
                        f.WriteInteger(s, color, static_cast<int32_t>((p.*FontOf)()->Color()));
                    },
                    [=](TPrintSettings& p, const TPrintIni& ini) {
                        (p.*FontOf)()->SetColor(static_cast<TColor>(ini.Int(color, 0)));
                    }});
}

// Every line ends with backslash-n, the last one too.
std::string JoinTitleLines(const TStringList& Lines, bool Escaped)
{
    std::string out;
    for (const std::string& line : Lines.Items())
        out += (Escaped ? EscapedText(line) : line) + "\\n";
    return Escaped ? WithKeptEnds(out) : out;
}

void SplitTitleLines(const TPrintIni& Ini, TStringList& Lines)
{
    Lines.Clear();
    const std::string value = Ini.Text("TitleLines", "");
    if (Ini.Escaped) {
        std::vector<std::string> lines = UnescapedParts(value, true);
        // The part after the last line's ending is empty.
        if (lines.back().empty()) lines.pop_back();
        for (const std::string& line : lines)
            Lines.Add(line);
        return;
    }
    size_t start = 0;
    while (start < value.size()) {
        size_t end = value.find("\\n", start);
        if (end == std::string::npos) end = value.size();
        Lines.Add(value.substr(start, end - start));
        start = end + 2;
    }
}

const std::vector<TPrintKey>& PrintKeys()
{
    using V = TPrintSettingsValues;
    static const std::vector<TPrintKey> keys = [] {
        std::vector<TPrintKey> k;
        k.push_back(PrintInt("ColumnSpacing", &V::ColumnSpacing, 20));
        k.push_back(PrintInt("RowSpacing", &V::RowSpacing, 20));
        k.push_back(PrintInt("TitleSpacing", &V::TitleSpacing, 20));
        k.push_back(PrintInt("FixedHeight", &V::FixedHeight, 0));
        k.push_back(PrintInt("FixedWidth", &V::FixedWidth, 0));
        k.push_back(PrintFlag("Centered", &V::Centered, true));
        k.push_back(PrintFlag("NoAutoSize", &V::NoAutoSize, false));
        k.push_back(PrintFlag("UseFixedHeight", &V::UseFixedHeight, false));
        k.push_back(PrintFlag("UseFixedWidth", &V::UseFixedWidth, false));
        k.push_back(PrintFlag("RepeatFixedRows", &V::RepeatFixedRows, false));
        k.push_back(PrintFlag("RepeatFixedCols", &V::RepeatFixedCols, false));
        k.push_back(PrintFlag("UseDisplFont", &V::UseDisplayFont, false));
        k.push_back(PrintFlag("UseDefOrientation", &V::UseDefaultOrientation, false));
        k.push_back(PrintEnum<TPrintBorders>("Borders", &V::Borders, pbNoborder, pbCustom, std::nullopt));
        k.push_back({"BorderColor",
                     [](TPrintSettings& p, TIniFile& f, const std::string& s) {
                         f.WriteInteger(s, "BorderColor", static_cast<int32_t>(p.BorderColor));
                     },
                     [](TPrintSettings& p, const TPrintIni& ini) {
                         p.BorderColor = static_cast<TColor>(ini.Int("BorderColor", 0));
                     }});
        // Every pen style the settings can hold loads back.
        k.push_back(PrintEnum<TPenStyle>("BorderStyle", &V::BorderStyle, psSolid, psInsideFrame, std::nullopt));
        k.push_back(PrintPosition("Date", &V::Date));
        k.push_back(PrintPosition("PageNr", &V::PageNr));
        k.push_back(PrintPosition("Title", &V::Title));
        k.push_back(PrintPosition("Time", &V::Time));
        k.push_back(PrintText("DateFormat", &V::DateFormat));
        k.push_back(PrintText("TitleText", &V::TitleText));
        k.push_back(PrintInt("FooterSize", &V::FooterSize, 100));
        k.push_back(PrintInt("HeaderSize", &V::HeaderSize, 100));
        k.push_back(PrintInt("LeftSize", &V::LeftSize, 100));
        k.push_back(PrintInt("RightSize", &V::RightSize, 100));
        k.push_back(PrintEnum<TFitToPage>("FitToPage", &V::FitToPage, fpNever, fpCustom, std::nullopt));
        AddPrintFont(k, "Font", &TPrintSettings::Font);
        AddPrintFont(k, "HeaderFont", &TPrintSettings::HeaderFont);
        AddPrintFont(k, "FooterFont", &TPrintSettings::FooterFont);
        k.push_back(PrintText("PageNumSep", &V::PageNumSep));
        k.push_back(PrintText("PageSuffix", &V::PageSuffix));
        k.push_back(PrintText("PagePrefix", &V::PagePrefix));
        k.push_back(
            PrintEnum<TPrinterOrientation>("Orientation", &V::Orientation, poPortrait, poLandscape, std::nullopt));
        k.push_back({"TitleLines",
                     [](TPrintSettings& p, TIniFile& f, const std::string& s) {
                         f.WriteString(s, "TitleLines", JoinTitleLines(*p.TitleLines(), true));
                     },
                     [](TPrintSettings& p, const TPrintIni& ini) { SplitTitleLines(ini, *p.TitleLines()); },
                     [](const TPrintSettings& p) {
                         return JoinTitleLines(*p.TitleLines(), true) != JoinTitleLines(*p.TitleLines(), false);
                     }});
        k.push_back(PrintFlag("PrintGraphics", &V::PrintGraphics, false));
        return k;
    }();
    return keys;
}

} // namespace

// Every key is written in memory first and the file once at the end, by a temporary file
// and a rename, where writing each key through to the file as it comes would replace the file
// once per key: a key the file's coding cannot hold, or a save cut off, would leave the keys
// before it written and the marker that says how to read the texts (which comes last) not,
// so that the texts would read back changed; and a large file would be copied once per key.
void TExtStringGrid::SavePrintSettings(const std::string& Key, const std::string& Section)
{
    TIniFile file(Key);
    bool escaped = false;
    for (const TPrintKey& key : PrintKeys()) {
        key.Save(*PrintSettings(), file, Section);
        escaped = escaped || (key.Escapes && key.Escapes(*PrintSettings()));
    }
    if (escaped) file.WriteString(Section, kEscapedTextsKey, "Y");
    file.UpdateFile();
}

// A read never writes the file: writing back what was read would make a missing file and
// put another program's file in the grid's own form.
void TExtStringGrid::LoadPrintSettings(const std::string& Key, const std::string& Section)
{
    TIniFile file(Key);
    const TPrintIni ini{file, Section, file.ReadString(Section, kEscapedTextsKey, "N") == "Y"};
    for (const TPrintKey& key : PrintKeys())
        key.Load(*PrintSettings(), ini);
}
