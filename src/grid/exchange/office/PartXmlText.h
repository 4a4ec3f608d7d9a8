#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TXMLPullReader;

// What a writer that copies a part token by token appends for it.
using TPartAttributes = std::vector<std::pair<std::string, std::string>>;

// Text and attribute values as XML writes them. A carriage return is written as a reference,
// since a reader turns a bare one into a line feed, and so are the blanks of an attribute,
// which a reader turns into spaces.
void AppendEscaped(std::string& Out, const std::string& Text, bool InAttribute);
// "<QualifiedName a="v" ...", its ">" left to the caller, who may close it as empty.
void AppendStartTag(std::string& Out, const std::string& QualifiedName, const TPartAttributes& Attributes);
// The value of the attribute Name, "" when there is none.
std::string AttributeOf(const TPartAttributes& Attributes, const std::string& Name);
// The attributes with R as their "r", placed first when they had none.
TPartAttributes WithAddress(TPartAttributes Attributes, const std::string& R);
// The attributes but those named Names.
TPartAttributes WithoutAttributes(TPartAttributes Attributes, const std::vector<std::string>& Names);

// An element within one being copied that the copier writes itself: it appends what it makes
// of the element the reader just started, all it holds passed, and gives true; false leaves
// the element to be copied as it was written.
using TInnerElement = std::function<bool(std::string& Out, TXMLPullReader& Reader)>;
// Appends the element the reader just started, with Attributes, and all it holds as it was
// written, but for the elements within that Inner writes itself.
void AppendElement(std::string& Out, TXMLPullReader& Reader, const TPartAttributes& Attributes,
                   const TInnerElement& Inner = {});
// Passes the element the reader just started, with all it holds.
void SkipElement(TXMLPullReader& Reader);
