/*
 * Spells each piece of the export's markup by the flag fixed at construction: HTML writes it as
 * given, XHTML lowercases names, quotes values, closes empty elements and makes cell text XML.
 */
#include "grid/exchange/html/HtmlMarkup.h"

#include "grid/foundation/markup/HtmlEntities.h"
#include "grid/exchange/html/XhtmlCellMarkup.h"
#include "platform/rtl/SysUtils.h"

std::string THtmlMarkup::Name(const std::string& Capitals) const { return FXHTML ? LowerCase(Capitals) : Capitals; }

std::string THtmlMarkup::BareAttribute(const std::string& Name, int Value) const
{
    const std::string value = std::to_string(Value);
    // With Name "WIDTH=" and Value 120, HTML gives WIDTH=120 and XHTML gives width="120".
    return FXHTML ? LowerCase(Name) + "\"" + value + "\"" : Name + value;
}

std::string THtmlMarkup::NoWrap() const { return FXHTML ? " nowrap=\"nowrap\"" : " nowrap"; }

std::string THtmlMarkup::LineBreak() const { return FXHTML ? "<br />" : "<br>"; }

std::string THtmlMarkup::NonBreakingSpace() const { return FXHTML ? "&#160;" : "&nbsp;"; }

std::string THtmlMarkup::Image(const std::string& Source) const
{
    // The source goes through PlainText, so XHTML escapes its markup characters.
    return "<img src= \"" + PlainText(Source) + (FXHTML ? "\" />" : "\">");
}

std::string THtmlMarkup::PlainText(const std::string& Text) const
{
    return FXHTML ? HtmlEncodeEntities(Text, false) : Text;
}

std::string THtmlMarkup::MarkupText(const std::string& Text) const
{
    return FXHTML ? XhtmlCellMarkup(Text) : Text;
}
