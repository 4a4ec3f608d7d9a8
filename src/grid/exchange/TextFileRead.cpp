#include "grid/exchange/TextFileRead.h"

#include <system_error>

namespace {
// The name the file system gives the file, whatever relative or linked path named it; empty
// where it cannot tell.
std::filesystem::path FileSystemName(const std::string& FileName)
{
    std::error_code error;
    std::filesystem::path name = std::filesystem::weakly_canonical(FileName, error);
    return error ? std::filesystem::path() : name;
}
} // namespace

TTextFileRead::TTextFileRead(TContentsNotice& Contents)
    : FForgetting(Contents.Listen([this] { FFile.clear(); }))
{
}

void TTextFileRead::Read(const std::string& FileName) { FFile = FileSystemName(FileName); }

TSavedSpan TTextFileRead::SavedSpan(const std::string& FileName) const
{
    return !FFile.empty() && FileSystemName(FileName) == FFile ? TSavedSpan::EveryLine
                                                               : TSavedSpan::ShownLines;
}
