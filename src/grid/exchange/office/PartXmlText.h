#pragma once
#include <string>
#include <utility>
#include <vector>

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
