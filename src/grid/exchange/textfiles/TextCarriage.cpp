/*
 * Applies a format's carriage row: AnsiOnly forces ANSI when writing, and TrimsEnds trims each
 * field read.
 */
#include "grid/exchange/textfiles/TextCarriage.h"

#include "platform/rtl/SysUtils.h"

TTextFileCoding WrittenCoding(const TFormatCarriage& Carriage, TTextFileCoding Asked)
{
    return Carriage.AnsiOnly ? TTextFileCoding::Ansi : Asked;
}

std::string FieldRead(const TFormatCarriage& Carriage, std::string Field)
{
    return Carriage.TrimsEnds ? Trim(Field) : Field;
}
