#pragma once
#include <atomic>
#include <cstddef>
#include <future>
#include <string_view>
#include <vector>

class TFileAppend;

// What a file's bytes say of their coding when they carry no byte-order mark.
enum class TBytesSeen { Ascii, Utf8, EightBit };

// Whether the bytes are all ASCII, a word at a time: asked of every part of a large file.
bool IsAsciiBytes(std::string_view Bytes);
// Whether a part of a file is UTF-8: a character that the part's start (CutBefore) or end
// (CutAfter) cuts through is no fault of the file's.
bool PartIsUtf8(std::string_view Bytes, bool CutBefore, bool CutAfter);

// What the whole of a file says of its coding, for an append whose head and end of the file
// leave it open. Reading the file costs most of it, and the kernel copies each part: a large
// file is read from the start by a thread beside the caller, which meanwhile goes on making
// the text to add, and by the caller too once it waits for the verdict, so that neither
// processor idles. The file is read in parts, each starting at a character's start, so that
// each is judged as a whole text; a byte that is no UTF-8 ends the scan.
class TFileCodingScan {
public:
    // Starts the scan of File, which outlives it.
    explicit TFileCodingScan(const TFileAppend& File);
    // A scan whose verdict nobody waited for stops after the part it is in.
    ~TFileCodingScan();
    TFileCodingScan(const TFileCodingScan&) = delete;
    TFileCodingScan& operator=(const TFileCodingScan&) = delete;

    // Whether the thread beside is still reading: until it ends, the caller may go on.
    bool Pending() const;
    // The verdict, the caller reading the parts no thread has taken; the platform's file error when
    // a read fails.
    TBytesSeen Verdict();

private:
    // Reads the parts no thread has taken until none is left or one is no UTF-8.
    void ScanParts();

    const TFileAppend& FFile;
    // Where each part starts, and the file's end.
    std::vector<size_t> FBounds;
    std::atomic<size_t> FNext = 0;
    std::atomic<bool> FEightBit = false;
    std::atomic<bool> FNonAscii = false;
    // The thread beside has read all it took: asked of every text the append makes, which a
    // look at the future would cost a call of the system each.
    std::atomic<bool> FBesideEnded = false;
    std::future<void> FBeside;
};
