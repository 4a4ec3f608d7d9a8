/*
 * Writes and reads the records of the binary cell stream: one component-style record each for the
 * grid header, a cell, a cell's properties, a cell's graphic or a payload. Each Write brackets its
 * properties between BeginRecord and EndRecord and puts each one through a Put helper, which
 * writes the property name and then a typed value. Each Read hands ReadRecord a lambda that
 * matches the name and reads the value by the type byte that precedes it. Enumerations and colours
 * travel as identifier names through the tables of StreamIdents, so a reader maps them back by
 * name. Properties may arrive in any order, and a name no lambda accepts raises EReadError.
 */
#include "grid/exchange/stream/CellStreamRecords.h"

#include <functional>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/foundation/model/ComponentStream.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/exchange/stream/StreamIdents.h"

namespace {

// Opens a record with the stream signature, the class name and an empty object name; ReadRecord
// reads the same three items back but checks only the signature.
void BeginRecord(TComponentWriter& Out, const std::string& ClassName)
{
    Out.Signature();
    Out.ShortString(ClassName);
    Out.ShortString("");
}

// Both bytes are needed: ReadRecord stops its property loop at the first and then requires the
// second to be vaNull.
void EndRecord(TComponentWriter& Out)
{
    Out.Byte(vaNull); // end of the properties
    Out.Byte(vaNull); // end of the (no) child components
}

using TPropertyReader = std::function<bool(const std::string& Name, uint8_t Type)>;

// Hands every property to Property, which returns false for a name its record lacks.
void ReadRecord(TComponentReader& In, const TPropertyReader& Property)
{
    In.Signature();
    In.ShortString(); // class name, not checked
    In.ShortString(); // object name, never used
    // An empty name ends the property list; every other name is followed by a type byte that the
    // value readers use to decode the value after it.
    for (std::string name = In.ShortString(); !name.empty(); name = In.ShortString()) {
        const uint8_t type = In.Byte();
        // Every record accepts Tag: its value is read and dropped, so it neither raises nor
        // reaches the lambda.
        if (name == "Tag") {
            In.Integer(type);
            continue;
        }
        // A lambda that returns true must have consumed the value; returning false aborts the
        // whole read and names the property.
        if (!Property(name, type)) throw EReadError("Property " + name + " does not exist");
    }
    // A record carries no child components, so any byte other than vaNull after the properties is
    // rejected.
    if (In.Byte() != vaNull) throw EReadError("Invalid stream format");
}

void PutPropertyName(TComponentWriter& Out, const std::string& Name)
{
    Out.ShortString(Name);
}

void PutIntegerProperty(TComponentWriter& Out, const std::string& Name, int Value)
{
    PutPropertyName(Out, Name);
    Out.Integer(Value);
}

void PutBooleanProperty(TComponentWriter& Out, const std::string& Name, bool Value)
{
    PutPropertyName(Out, Name);
    Out.Boolean(Value);
}

void PutTextProperty(TComponentWriter& Out, const std::string& Name, const std::string& Value)
{
    // An empty text is not written at all; the matching Read then leaves that field as it stood
    // before the record, which is the default for the records that reset themselves first.
    if (Value.empty()) return;
    PutPropertyName(Out, Name);
    Out.Text(Value);
}

// Names.Name raises EReadError for an ordinal outside the table, so an out-of-range enumeration
// value stops the write instead of emitting a name no reader knows.
void PutIdentProperty(TComponentWriter& Out, const std::string& Name, const TIdentNames& Names, int Ordinal)
{
    PutPropertyName(Out, Name);
    Out.Ident(Names.Name(Ordinal));
}

void PutColorProperty(TComponentWriter& Out, const std::string& Name, TColor Value)
{
    PutPropertyName(Out, Name);
    // A colour that has a name in the table goes out as that identifier, and any other colour as a
    // 32-bit integer; ReadColor tells the two apart by the type byte. For example, the value of
    // the clRed entry is written as the identifier clRed.
    if (const auto ident = ColorToIdent(Value))
        Out.Ident(*ident);
    else
        Out.Integer(static_cast<int32_t>(Value));
}

TColor ReadColor(TComponentReader& In, uint8_t Type)
{
    // Any type other than an identifier is taken as a number, while an identifier must be a name
    // in the colour table, or the read raises.
    if (Type != vaIdent) return static_cast<TColor>(In.Integer(Type));
    const std::string name = In.Ident(Type);
    const auto value = IdentToColor(name);
    if (!value) throw EReadError("Invalid property value " + name);
    return *value;
}

// Maps an identifier to its enumeration value by its position in Names; for example, taCenter in
// AlignmentNames gives ordinal 2.
template <typename E>
E ReadIdent(TComponentReader& In, uint8_t Type, const TIdentNames& Names)
{
    return Names.Value<E>(In.Ident(Type));
}

// Prefixes of the cell-properties and cell-graphic property names; the readers strip them by
// sizeof minus 1, which is the length without the terminating zero.
constexpr char kCellProperties[] = "CellProperties.";
constexpr char kCellGraphic[] = "CellGraphic.";

} // namespace

// ---- header and cell

void TGridPropIO::Write(TComponentWriter& Out) const
{
    BeginRecord(Out, "TGridPropIO");
    PutIntegerProperty(Out, "ColCount", ColCount);
    PutIntegerProperty(Out, "RowCount", RowCount);
    PutTextProperty(Out, "ColWidths", ColWidths);
    PutTextProperty(Out, "RowHeights", RowHeights);
    PutBooleanProperty(Out, "FullGrid", FullGrid);
    PutIntegerProperty(Out, "ID", ID);
    EndRecord(Out);
}

void TGridPropIO::Read(TComponentReader& In)
{
    *this = {};
    // Every member was reset just before this, so a property the record leaves out takes its
    // default and not a value left from an earlier read.
    ReadRecord(In, [&](const std::string& Name, uint8_t Type) {
        if (Name == "ColCount") ColCount = In.Integer(Type);
        else if (Name == "RowCount") RowCount = In.Integer(Type);
        else if (Name == "ColWidths") ColWidths = In.Text(Type);
        else if (Name == "RowHeights") RowHeights = In.Text(Type);
        else if (Name == "FullGrid") FullGrid = In.Boolean(Type);
        else if (Name == "ID") ID = In.Integer(Type);
        else return false;
        return true;
    });
}

void TGridCellIO::Write(TComponentWriter& Out) const
{
    BeginRecord(Out, "TGridCellIO");
    PutIntegerProperty(Out, "Col", Col);
    PutIntegerProperty(Out, "Row", Row);
    PutTextProperty(Out, "Cell", Cell);
    PutBooleanProperty(Out, "HasProp", HasProp);
    EndRecord(Out);
}

void TGridCellIO::Read(TComponentReader& In)
{
    *this = {};
    ReadRecord(In, [&](const std::string& Name, uint8_t Type) {
        if (Name == "Col") Col = In.Integer(Type);
        else if (Name == "Row") Row = In.Integer(Type);
        else if (Name == "Cell") Cell = In.Text(Type);
        else if (Name == "HasProp") HasProp = In.Boolean(Type);
        else return false;
        return true;
    });
}

// ---- cell properties

TGridCellPropIO::TGridCellPropIO()
    : FCellProperties(std::make_unique<TCellProperties>(nullptr, 0, 0))
{
}

// Defined here, where TCellProperties is complete, because deleting through a unique_ptr needs the
// full type, and the header only declares it.
TGridCellPropIO::~TGridCellPropIO() = default;

void TGridCellPropIO::Write(TComponentWriter& Out) const
{
    const TCellProperties& p = *FCellProperties;
    const std::string prefix = kCellProperties;
    BeginRecord(Out, "TGridCellPropIO");
    PutBooleanProperty(Out, prefix + "IsBaseCell", p.IsBaseCell);
    PutIntegerProperty(Out, prefix + "CellSpanX", p.CellSpanX);
    PutIntegerProperty(Out, prefix + "CellSpanY", p.CellSpanY);
    PutIdentProperty(Out, prefix + "Alignment", AlignmentNames(), p.Alignment);
    PutColorProperty(Out, prefix + "BorderColor", p.BorderColor);
    PutIntegerProperty(Out, prefix + "BorderWidth", p.BorderWidth);
    PutColorProperty(Out, prefix + "BrushColor", p.BrushColor());
    PutColorProperty(Out, prefix + "BrushColorTo", p.BrushColorTo());
    PutIdentProperty(Out, prefix + "BrushStyle", BrushStyleNames(), p.BrushStyle);
    PutIntegerProperty(Out, prefix + "CellObject", 0);
    PutColorProperty(Out, prefix + "FontColor", p.FontColor);
    PutTextProperty(Out, prefix + "FontName", p.FontName);
    PutIntegerProperty(Out, prefix + "FontSize", p.FontSize);
    std::vector<std::string> styles;
    // Each style the set holds is written by name in ordinal order from fsBold to fsStrikeOut,
    // which relies on FontStyleNames listing them in enum order; Bold with Underline writes the
    // set {fsBold, fsUnderline}.
    for (int s = fsBold; s <= fsStrikeOut; ++s)
        if (p.FontStyle.Contains(static_cast<TFontStyle>(s))) styles.push_back(FontStyleNames().Name(s));
    PutPropertyName(Out, prefix + "FontStyle");
    Out.Set(styles);
    PutIdentProperty(Out, prefix + "Editor", EditorTypeNames(), p.Editor);
    PutIdentProperty(Out, prefix + "GradientDirection", GradientDirectionNames(), p.GradientDirection);
    PutBooleanProperty(Out, prefix + "ReadOnly", p.ReadOnly);
    PutIdentProperty(Out, prefix + "VAlignment", VAlignmentNames(), p.VAlignment());
    PutBooleanProperty(Out, prefix + "WordWrap", p.WordWrap());
    PutIntegerProperty(Out, prefix + "NodeLevel", NodeLevel);
    // Written only when the cell has a control: an identifier of the control's name, prefixed with
    // its owner's name and a dot when it has an owner.
    if (p.Control) {
        PutPropertyName(Out, prefix + "Control");
        const TComponent* owner = p.Control->Owner();
        Out.Ident((owner ? owner->Name() + "." : std::string()) + p.Control->Name());
    }
    // HasGraphic carries no prefix, and Read checks it before the prefix test, which would
    // otherwise refuse it.
    PutBooleanProperty(Out, "HasGraphic", HasGraphic);
    EndRecord(Out);
}

void TGridCellPropIO::Read(TComponentReader& In)
{
    TCellProperties& p = *FCellProperties;
    // Only HasGraphic is reset here: the properties are read over their current values, but a
    // record without HasGraphic must not inherit the previous record's true.
    HasGraphic = false;
    ReadRecord(In, [&](const std::string& Path, uint8_t Type) {
        if (Path == "HasGraphic") {
            HasGraphic = In.Boolean(Type);
            return true;
        }
        // rfind at position 0 tests for the prefix only at the start of the name; a name without
        // the prefix is refused.
        if (Path.rfind(kCellProperties, 0) != 0) return false;
        // For example, CellProperties.FontSize gives FontSize, since sizeof counts the 15
        // characters plus the terminating zero.
        const std::string name = Path.substr(sizeof(kCellProperties) - 1);
        if (name == "IsBaseCell") p.IsBaseCell = In.Boolean(Type);
        else if (name == "CellSpanX") p.CellSpanX = In.Integer(Type);
        else if (name == "CellSpanY") p.CellSpanY = In.Integer(Type);
        else if (name == "Alignment") p.Alignment = ReadIdent<TAlignment>(In, Type, AlignmentNames());
        else if (name == "BorderColor") p.BorderColor = ReadColor(In, Type);
        else if (name == "BorderWidth") p.BorderWidth = In.Integer(Type);
        else if (name == "BrushColor") p.SetBrushColor(ReadColor(In, Type));
        else if (name == "BrushColorTo") p.SetBrushColorTo(ReadColor(In, Type));
        else if (name == "BrushStyle") p.BrushStyle = ReadIdent<TBrushStyle>(In, Type, BrushStyleNames());
        else if (name == "CellObject") In.Integer(Type); // a pointer of another process
        else if (name == "FontColor") p.FontColor = ReadColor(In, Type);
        else if (name == "FontName") p.FontName = In.Text(Type);
        else if (name == "FontSize") p.FontSize = In.Integer(Type);
        else if (name == "FontStyle") {
            // The set is built up from empty, so an empty set in the stream clears every style
            // instead of keeping the old ones.
            TFontStyles styles;
            for (const std::string& member : In.Set(Type))
                styles += FontStyleNames().Value<TFontStyle>(member);
            p.FontStyle = styles;
        } else if (name == "Editor") p.Editor = ReadIdent<TEditorType>(In, Type, EditorTypeNames());
        else if (name == "GradientDirection")
            p.GradientDirection = ReadIdent<TCellGradientDirection>(In, Type, GradientDirectionNames());
        else if (name == "ReadOnly") p.ReadOnly = In.Boolean(Type);
        else if (name == "VAlignment") p.SetVAlignment(ReadIdent<TVAlignment>(In, Type, VAlignmentNames()));
        else if (name == "WordWrap") p.SetWordWrap(In.Boolean(Type));
        else if (name == "NodeLevel") NodeLevel = In.Integer(Type);
        // An embedded control belongs to the writing form; this grid cannot resolve it.
        else if (name == "Control") {
            // The name is still read so that the stream stays in step with the next property; for
            // vaNil nothing further is read.
            if (Type != vaNil) In.Ident(Type);
        } else return false;
        return true;
    });
}

// ---- cell graphic

TGridGraphicIO::TGridGraphicIO() : FCellGraphic(std::make_unique<TCellGraphic>()) {}

TGridGraphicIO::~TGridGraphicIO() = default;

void TGridGraphicIO::Write(TComponentWriter& Out) const
{
    const TCellGraphic& g = *FCellGraphic;
    const std::string prefix = kCellGraphic;
    BeginRecord(Out, "TGridGraphicIO");
    PutIdentProperty(Out, prefix + "CellType", CellTypeNames(), g.CellType);
    PutIdentProperty(Out, prefix + "CellVAlign", CellVAlignNames(), g.CellVAlign);
    PutIdentProperty(Out, prefix + "CellHAlign", CellHAlignNames(), g.CellHAlign);
    PutIntegerProperty(Out, prefix + "CellIndex", g.CellIndex);
    PutBooleanProperty(Out, prefix + "CellTransparent", g.CellTransparent);
    PutBooleanProperty(Out, prefix + "CellCreated", g.CellCreated);
    PutBooleanProperty(Out, prefix + "CellBoolean", g.CellBoolean);
    PutIdentProperty(Out, prefix + "CellCheckBoxState", CheckBoxStateNames(), g.CellCheckBoxState);
    PutIntegerProperty(Out, prefix + "CellAngle", g.CellAngle);
    // CellValue is written only when it is non-zero; Read starts from a fresh graphic, so an
    // absent CellValue takes whatever value a new TCellGraphic holds.
    if (g.CellValue != 0) {
        PutPropertyName(Out, prefix + "CellValue");
        Out.Extended(g.CellValue);
    }
    PutIntegerProperty(Out, prefix + "CellErrFrom", g.CellErrFrom);
    PutIntegerProperty(Out, prefix + "CellErrLen", g.CellErrLen);
    PutTextProperty(Out, prefix + "CellText", g.CellText);
    EndRecord(Out);
}

void TGridGraphicIO::Read(TComponentReader& In)
{
    FCellGraphic = std::make_unique<TCellGraphic>();
    TCellGraphic& g = *FCellGraphic;
    ReadRecord(In, [&](const std::string& Path, uint8_t Type) {
        // Every property of this record must carry the CellGraphic. prefix; unlike the properties
        // record, it has no unprefixed property.
        if (Path.rfind(kCellGraphic, 0) != 0) return false;
        const std::string name = Path.substr(sizeof(kCellGraphic) - 1);
        if (name == "CellType") g.CellType = ReadIdent<TCellType>(In, Type, CellTypeNames());
        else if (name == "CellVAlign") g.CellVAlign = ReadIdent<TCellVAlign>(In, Type, CellVAlignNames());
        else if (name == "CellHAlign") g.CellHAlign = ReadIdent<TCellHAlign>(In, Type, CellHAlignNames());
        else if (name == "CellIndex") g.CellIndex = In.Integer(Type);
        else if (name == "CellTransparent") g.CellTransparent = In.Boolean(Type);
        else if (name == "CellCreated") g.CellCreated = In.Boolean(Type);
        else if (name == "CellBoolean") g.CellBoolean = In.Boolean(Type);
        else if (name == "CellCheckBoxState")
            g.CellCheckBoxState = ReadIdent<TCheckBoxState>(In, Type, CheckBoxStateNames());
        else if (name == "CellAngle") g.CellAngle = In.Integer(Type);
        else if (name == "CellValue") g.CellValue = In.Extended(Type);
        else if (name == "CellErrFrom") g.CellErrFrom = In.Integer(Type);
        else if (name == "CellErrLen") g.CellErrLen = In.Integer(Type);
        else if (name == "CellText") g.CellText = In.Text(Type);
        else return false;
        return true;
    });
}

// ---- payloads

void TGridSLIO::Write(TComponentWriter& Out) const
{
    BeginRecord(Out, "TGridSLIO");
    // An empty list writes no property, and Read, having cleared Strings, gives it back empty.
    // Otherwise the value is vaList, one text per item and vaNull, which TextList reads back.
    if (!Strings.empty()) {
        PutPropertyName(Out, "Strings.Strings");
        Out.Byte(vaList);
        for (const std::string& item : Strings)
            Out.Text(item);
        Out.Byte(vaNull);
    }
    EndRecord(Out);
}

void TGridSLIO::Read(TComponentReader& In)
{
    Strings.clear();
    ReadRecord(In, [&](const std::string& Name, uint8_t Type) {
        if (Name != "Strings.Strings") return false;
        Strings = In.TextList(Type);
        return true;
    });
}

void TGridFilePicIO::Write(TComponentWriter& Out) const
{
    BeginRecord(Out, "TGridFilePicIO");
    // An empty file name is left out, and Read's clear gives it back as empty.
    PutTextProperty(Out, "Picture.Filename", Filename);
    EndRecord(Out);
}

void TGridFilePicIO::Read(TComponentReader& In)
{
    Filename.clear();
    ReadRecord(In, [&](const std::string& Name, uint8_t Type) {
        if (Name != "Picture.Filename") return false;
        Filename = In.Text(Type);
        return true;
    });
}

void TGridGraphicDataIO::Write(TComponentWriter& Out) const
{
    // The class name and the property path come from the fields, so one type serves several
    // payload records. Read compares only Path, so Path must be set to the expected one before
    // reading, and ClassName is never compared.
    BeginRecord(Out, ClassName);
    if (!Data.empty()) {
        PutPropertyName(Out, Path);
        Out.Binary(Data);
    }
    EndRecord(Out);
}

void TGridGraphicDataIO::Read(TComponentReader& In)
{
    // Cleared first so that a record without the property reads as no bytes.
    Data.clear();
    ReadRecord(In, [&](const std::string& Name, uint8_t Type) {
        if (Name != Path) return false;
        Data = In.Binary(Type);
        return true;
    });
}
