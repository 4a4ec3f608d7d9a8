#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Byte ranges [first, second) of a file, in rising order and apart.
using TFileRanges = std::vector<std::pair<size_t, size_t>>;

// Takes the ranges out of the open file (fd), moving what follows them down: what other
// programs added between and after them stays, in its order. Returns 0 or the errno of the
// step that failed.
int CutOutOfFile(int fd, const TFileRanges& Ranges);

// What an append is about to add to a file, kept beside it while the system writes it. A
// writer killed inside one write leaves the part of it that the system had done, cut at a page
// boundary, in the middle of a row: the next append of the file finds the note and takes that
// part out again. Only the holder of the file's lock uses the note, so a note found by the
// holder was left by a writer that is gone.
class TAppendJournal {
public:
    explicit TAppendJournal(const std::string& FilePath);
    ~TAppendJournal();
    TAppendJournal(const TAppendJournal&) = delete;
    TAppendJournal& operator=(const TAppendJournal&) = delete;

    // Takes out of the file (fd, locked) what a killed writer's last write left of its bytes.
    void Recover(int fd);
    // Before a write of Bytes, which go to the file's end At.
    void Begin(int fd, size_t At, const char* Bytes, size_t Count);
    // After it: the bytes stand whole in the file.
    void End();
    // The append ends: the note goes.
    void Remove();

private:
    std::string path_;
    int fd_ = -1;
    // No note could be made (a folder this user may not write): appends go on without.
    bool unavailable_ = false;
};
