/*
 * Builds a file's stamp from its resolved path, last write time and size, ignoring every
 * file-system error.
 */
#include "grid/exchange/FileStamp.h"

#include <filesystem>
#include <system_error>

TFileStamp TFileStamp::Of(const std::string& FileName)
{
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::weakly_canonical(FileName, ignored);
    const auto written = std::filesystem::last_write_time(FileName, ignored);
    // A failed canonicalisation gives an empty path, so the name as given stands in.
    return {path.empty() ? FileName : path.string(), written.time_since_epoch().count(),
            std::filesystem::file_size(FileName, ignored)};
}
