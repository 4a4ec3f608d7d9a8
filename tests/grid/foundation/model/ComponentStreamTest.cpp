/*
 * Round-trips a TStreamedComponent through a TMemoryStream with WriteComponent and ReadComponent,
 * and checks that damaged input throws EReadError. The second test writes once, then rereads every
 * shorter prefix of those bytes and a copy with byte 0 replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/foundation/model/ComponentStream.h"
#include "platform/rtl/Streams.h"

namespace {

// The items cover a value below the 16-bit range, both booleans, a header of non-ASCII bytes, a
// list holding an empty string, and an item with no values at all.
TStreamedComponent SampleComponent()
{
    TStreamedComponent component;
    component.ClassName = "TGridColumnCollection";
    component.Name = "Columns";
    component.CollectionName = "Items";
    component.Items = {
        {{"Width", int32_t{64}}, {"Visible", true}, {"Header", std::string("Name")}},
        {{"Width", int32_t{-70000}},
         {"ReadOnly", false},
         {"Header", std::string("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC")},
         {"Items", std::vector<std::string>{"a", "", "c"}}},
        {}};
    return component;
}

TEST(ComponentStream, AComponentComesBackAsItWasWritten)
{
    TMemoryStream stream;
    const TStreamedComponent written = SampleComponent();
    WriteComponent(stream, written);
    stream.SetPosition(0);
    const TStreamedComponent read = ReadComponent(stream);
    EXPECT_EQ(read.ClassName, written.ClassName);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.CollectionName, written.CollectionName);
    EXPECT_EQ(read.Items, written.Items);
    // The reader stops exactly at the end of what was written, leaving no bytes behind.
    EXPECT_EQ(stream.Position(), stream.Size());
}

// A stream cut anywhere, or with its signature changed, is refused, never read past its end.
TEST(ComponentStream, EveryCutOrChangedSignatureIsRefused)
{
    TMemoryStream whole;
    WriteComponent(whole, SampleComponent());
    // Every proper prefix, from zero bytes up to one byte short of the whole, must throw.
    for (size_t length = 0; length < whole.Size(); ++length) {
        TMemoryStream cut(whole.Bytes().substr(0, length));
        EXPECT_THROW(ReadComponent(cut), EReadError) << length;
    }
    std::string changed = whole.Bytes();
    changed[0] = 'X';
    TMemoryStream stream(changed);
    EXPECT_THROW(ReadComponent(stream), EReadError);
}

} // namespace
