#pragma once
#include <cstdint>
#include <string>

// A file as the file system names it, with its time of last writing and its size, which tell
// whether another program wrote it since the stamp was taken: what the grid learnt of a file
// when it read it holds only while the stamp is the same.
struct TFileStamp {
    std::string Path;
    int64_t Written = 0;
    uintmax_t Size = 0;
    bool operator==(const TFileStamp&) const = default;
    // A file named by another path (relative, through "..", a link) is the same file.
    static TFileStamp Of(const std::string& FileName);
};
