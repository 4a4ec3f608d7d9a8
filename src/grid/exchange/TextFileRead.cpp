#include "grid/exchange/TextFileRead.h"

#include <utility>

TTextFileRead::TTextFileRead(TContentsNotice& Contents) : FForgetting(Contents.Listen([this] { FFile = {}; }))
{
}

void TTextFileRead::Read(const std::string& FileName, TTextFileTerms Terms)
{
    FFile = TFileStamp::Of(FileName);
    FTerms = std::move(Terms);
}

bool TTextFileRead::IsFileRead(const std::string& FileName) const
{
    return !FFile.Path.empty() && TFileStamp::Of(FileName).Path == FFile.Path;
}

TSavedSpan TTextFileRead::SavedSpan(const std::string& FileName) const
{
    return IsFileRead(FileName) ? TSavedSpan::EveryLine : TSavedSpan::ShownLines;
}

std::optional<TTextFileTerms> TTextFileRead::ReadTerms(const std::string& FileName) const
{
    if (FFile.Path.empty() || TFileStamp::Of(FileName) != FFile) return std::nullopt;
    return FTerms;
}
