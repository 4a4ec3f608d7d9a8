#pragma once

#include <string>
#include <vector>

#include "support/BoundedChild.h"

// The office programs a test hands the system's files to, to be saved again as they save
// them. Each is asked once for a batch of files, since LibreOffice takes seconds to start.

// Whether LibreOffice (soffice) is installed; the tests that need it skip without.
bool SofficeAvailable();
// Each file converted by LibreOffice headless to Format ("xlsx", "docx") into OutDir, under
// its own name with that extension; one LibreOffice run, with a profile of its own, for all.
// Gives what LibreOffice printed.
std::string ConvertedBySoffice(const std::vector<std::string>& Files, const std::string& Format,
                               const std::string& OutDir);
// Each workbook loaded and saved by openpyxl into OutDir, under its own name; one run.
std::string ResavedByOpenpyxl(const std::vector<std::string>& Files, const std::string& OutDir);
// A folder for files a test makes once and keeps between runs: under $VANTREL_TEST_CACHE,
// which builds of one source tree may share, else in the build tree.
std::string BuildTreeCache(const std::string& Name);

// The sanitizers' build runs several times slower: its children may use more processor time.
constexpr unsigned kTenSecondsHere = 10 * kSanitizerSlowdown;
