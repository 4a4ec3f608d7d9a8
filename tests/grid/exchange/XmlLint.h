#pragma once
#include <cstdlib>
#include <string>

#include "support/TestFiles.h"

// The file, read by xmllint; empty when it is well-formed XML, else xmllint's complaint.
inline std::string XmlLintComplaint(const std::string& File)
{
    const std::string out = File + ".lint";
    if (std::system(("xmllint --noout '" + File + "' > '" + out + "' 2>&1").c_str()) == 0) return {};
    const std::string complaint = ReadTestFile(out);
    return complaint.empty() ? "xmllint failed" : complaint;
}

inline bool HaveXmlLint() { return std::system("xmllint --version > /dev/null 2>&1") == 0; }

// What xmllint's HTML reader prints of the file at XPath, with what it says of the file's
// markup after it; empty when the reader finds nothing there and says nothing.
inline std::string HtmlXPath(const std::string& File, const std::string& XPath)
{
    const std::string out = File + ".xpath";
    std::system(("xmllint --html --xpath \"" + XPath + "\" '" + File + "' > '" + out + "' 2>&1").c_str());
    return ReadTestFile(out);
}
