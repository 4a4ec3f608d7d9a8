#pragma once
#include <optional>
#include <string>
#include <vector>

#include "grid/exchange/FileCodingScan.h"

#include "grid/exchange/textfiles/TextFileLines.h"
#include "platform/rtl/Files.h"

// Text the grid adds to a file the user already has, for every writer that appends. The file
// is the user's: only the grid's part is written, after the file's bytes and in the terms
// those bytes are in (their coding, the line end of their last line), and nothing before it
// is decoded and written again. Text that coding cannot hold is refused with EExtGridError,
// never made fit by rewriting the file in another coding.
//
// The part is added whole or not at all: through the descriptor the file was read from, to
// the file that was read (one that another program replaced or rewrote meanwhile is
// refused), in pieces that each end at a line's end, so that a writer killed between them
// leaves whole lines (and one killed inside a write leaves a part that the next append takes
// out), and taken back, its own bytes only, when the append ends without Commit.
// A missing file is created without replacing one that another program creates meanwhile,
// and while one append holds a file, another of the grid's waits for it a few seconds at most
// (TFileAppend).
//
// An append costs what it adds: of the file only its head (its byte-order mark, its first
// lines) and its end (the line it leaves open, its line end) are read, and all of it only
// when text that is not ASCII goes to a file without a byte-order mark whose head and end
// could be of either coding.
class TTextFileAppend {
public:
    // Opens and reads the file. Coding is the one the grid gives a file of its own; a file
    // without a byte-order mark whose bytes are not UTF-8 is read in the OEM code page when
    // it is Oem, as the grid's readers do. A missing file counts as empty and is created
    // when MayBeMissing, and raises the platform's file error otherwise; a file that cannot
    // be read always raises it. A UTF-16 file of an odd length is damaged and refused.
    TTextFileAppend(std::string FileName, TTextFileCoding Coding, bool MayBeMissing);

    // The text (UTF-8) of the file's first lines, those its head holds whole and at least
    // the first two, however long: what a reader learns the file's layout from.
    std::string HeadText() const;
    // The text (UTF-8) of the file's last lines, those its end holds whole; empty when the
    // head holds the whole file.
    std::string TailText() const;
    // Whether HeadText holds the whole file; else what lies between its head and its end
    // is never read.
    bool ReadWhole() const { return FTail.empty(); }
    // The file's size in bytes before the append.
    size_t Size() const { return FFile.Size(); }
    // The coding the added text is written in, judged from the whole file where its head and
    // end leave it open.
    TTextFileCoding Coding()
    {
        Settle();
        return FCoding;
    }
    // Where the file's coding cannot hold Text, that coding; nothing where it can. The file is
    // read whole for it only when Text is not ASCII, and waited for only when the code page
    // the file may be in cannot hold Text either.
    std::optional<TTextFileCoding> Refusing(const std::string& Text);
    // How every added line ends: as the file's last ended line does (CR LF in a file none of
    // whose lines ends).
    const std::string& LineEnd() const { return FLineEnd; }
    // Adds a piece of UTF-8 text whose lines end with CR LF, and which ends at a line's end;
    // the first starts a line of its own: a last line the file leaves open is ended first.
    // Every line ends as the file's last ended line does (CR LF in a file none of whose lines
    // ends). An empty or missing file gets Coding's byte-order mark first. A piece that the
    // file's coding cannot hold raises EExtGridError.
    void Write(const std::string& Text);
    // Adds records whose ends are LineEnd() already and whose fields may hold line breaks of
    // their own, which stay as they are (the quoted fields of CSV records), in one piece that
    // ends at a record's end; otherwise as Write.
    void WriteRecords(const std::string& Records);
    // Ends the append. One that ends without it (an error on the way) leaves the file as it
    // was: the pieces written are taken back.
    void Commit();

private:
    size_t MarkSize() const;
    // Judges the coding from the whole file, if its head and end did not.
    void Settle();
    // Refuses text that the file's coding cannot hold.
    void RequireHeld(const std::string& Text);
    // Writes a piece of the added text, behind the byte-order mark an empty file gets, or
    // keeps it while the file is still read for its coding.
    void Put(std::string Piece);
    // Writes the pieces kept, once the coding is judged.
    void WriteWaiting();

    std::string FFileName;
    TFileAppend FFile;
    // The file's first bytes; the whole file when it is small.
    std::string FHead;
    // The file's last bytes when the head is not all of it.
    std::string FTail;
    TTextFileCoding FCoding;
    // The coding the grid gives a file of its own.
    TTextFileCoding FWanted;
    // FCoding was judged from bytes that decide it.
    bool FSettled = true;
    // The whole file's scan for its coding, while it runs.
    std::optional<TFileCodingScan> FScan;
    // The pieces made while it runs, and their bytes.
    std::vector<std::string> FWaiting;
    size_t FWaitingBytes = 0;
    // The byte-order mark that an empty file gets before the first piece.
    std::string FMark;
    // The file's last line is not ended.
    bool FLineOpen = false;
    // How the file's last ended line ends.
    std::string FLineEnd = "\r\n";
};
