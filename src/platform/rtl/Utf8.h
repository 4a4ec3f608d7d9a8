#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Code-point level access to UTF-8 text. Invalid bytes count as one character each, so
// that no text can make a position computation fail.
namespace utf8 {
// Byte offset of every character start, plus the text's size at the end.
std::vector<size_t> CharOffsets(const std::string& s);
bool IsValid(std::string_view s);
// The text with every byte that starts no well-formed sequence replaced by U+FFFD, as a
// reader of UTF-8 that meets damage does; valid text is handed through as it is.
std::string Repaired(std::string s);
void Append(std::string& out, char32_t codePoint);
std::u32string Decode(const std::string& s);
// The character at byte i, with i moved past it: a walk through a long text that needs no
// copy of it as code points.
char32_t DecodeNext(const std::string& s, size_t& i);
std::string Encode(const std::u32string& s);
}  // namespace utf8
