/*
 * Builds Office packages shaped to be costly to read or write, then has a fresh copy of the bench
 * program open each one under its own memory and time bound and reports what it cost.
 * TimeHostilePackages walks kPackages in order: each entry's Make writes its file, RunBounded
 * forks and execs Self --package-read with the entry's Kind, and the child's ReadPackageOnce
 * prints one line saying how it ended. The parent reads that line back from a scratch file and
 * adds the child's wall time and peak resident size.
 */
#include "PackageFigures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <random>
#include <vector>

#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/zip/ZipArchive.h"

namespace {
std::string Repeated(const std::string& Text, size_t Count)
{
    // Reserving first lets the largest calls, such as 40,000,000 copies of a 6-byte paragraph
    // (240,000,000 bytes), fill the buffer without regrowing it.
    std::string all;
    all.reserve(Text.size() * Count);
    for (size_t i = 0; i < Count; ++i)
        all += Text;
    return all;
}

const char* const kRelationType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Relations(const std::vector<std::pair<std::string, std::string>>& TypesAndTargets)
{
    std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Ids run rId1, rId2, … in list order, so the workbook's sheet, which names rId1, must be the
    // first pair given.
    int id = 0;
    for (const auto& [type, target] : TypesAndTargets)
        rels += "<Relationship Id=\"rId" + std::to_string(++id) + "\" Type=\"" + kRelationType + type +
                "\" Target=\"" + target + "\"/>";
    return rels + "</Relationships>";
}

// A minimal word-processing package: only the package relations and the document part, with Body
// placed inside w:body.
TZipArchive Document(const std::string& Body)
{
    TZipArchive zip;
    zip.Write("_rels/.rels", Relations({{"officeDocument", "word/document.xml"}}));
    zip.Write("word/document.xml",
              "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + Body +
                  "</w:body></w:document>");
    return zip;
}

// Prologue comes before the sheet's root, where a document type is declared.
void Workbook(const std::string& File, const std::string& Rows, const std::string& Strings,
              const std::string& Prologue = "")
{
    const std::string ns = " xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    TZipArchive zip;
    zip.Write("_rels/.rels", Relations({{"officeDocument", "xl/workbook.xml"}}));
    zip.Write("xl/workbook.xml", "<workbook" + ns +
                                     " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                     "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    zip.Write("xl/_rels/workbook.xml.rels",
              Relations({{"worksheet", "worksheets/sheet1.xml"}, {"sharedStrings", "sharedStrings.xml"}}));
    zip.Write("xl/worksheets/sheet1.xml",
              Prologue + "<worksheet" + ns + "><sheetData>" + Rows + "</sheetData></worksheet>");
    zip.Write("xl/sharedStrings.xml", "<sst" + ns + ">" + Strings + "</sst>");
    zip.SaveToFile(File);
}

// Reads Size bytes at At as a little-endian unsigned number, as ZIP headers store them; bytes 0x34
// 0x12 give 0x1234.
uint32_t Number(const std::string& Bytes, size_t At, int Size)
{
    uint32_t value = 0;
    for (int i = Size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(Bytes[At + static_cast<size_t>(i)]);
    return value;
}

void SetNumber(std::string& Bytes, size_t At, int Size, uint32_t Value)
{
    // Writes the low Size bytes of Value little-endian, the inverse of Number.
    for (int i = 0; i < Size; ++i, Value >>= 8)
        Bytes[At + static_cast<size_t>(i)] = static_cast<char>(Value & 0xFF);
}

// A document of four megabytes of picture bytes, whose directory then names those bytes a
// hundred times more, under names of the same length.
void DocumentOfSharedRecords(const std::string& File)
{
    TZipArchive zip = Document("<w:p/>");
    std::string picture(size_t{4} << 20, '\0');
    std::mt19937 random(7);
    for (char& byte : picture)
        byte = static_cast<char>(random());
    zip.Write("word/media/big.bin", picture);
    zip.SaveToFile(File);
    std::ifstream in(File, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last ZIP end-of-directory record; per the ZIP format, its offset 16 holds where the
    // central directory starts.
    const size_t end = bytes.rfind(std::string("PK\x05\x06", 4));
    const size_t directory = Number(bytes, end + 16, 4);
    std::string records = bytes.substr(directory, end - directory), copies;
    // A directory record has a 46-byte fixed part before the name, so the record starts 46 bytes
    // before the name; offsets 28, 30 and 32 hold the name, extra and comment lengths that make up
    // its full size.
    const size_t record = records.find("word/media/big.bin") - 46;
    const std::string shared =
        records.substr(record, 46 + Number(records, record + 28, 2) + Number(records, record + 30, 2) +
                                   Number(records, record + 32, 2));
    for (int i = 0; i < 100; ++i) {
        std::string copy = shared;
        const std::string name = (i < 10 ? "b0" : "b") + std::to_string(i);
        // Offset 11 of the name is "big", which is replaced by three characters, "b00" to "b99",
        // so each copy keeps the same length. For i = 5 the name becomes word/media/b05.bin, still
        // pointing at the same local entry.
        copy.replace(46 + 11, 3, name);
        copies += copy;
    }
    records += copies;
    std::string tail = bytes.substr(end);
    // The end record counts entries at offsets 8 and 10 and gives the directory size at 12; all
    // three must match the enlarged directory, or a reader would find records beyond what the end
    // record declares.
    const auto count = static_cast<uint32_t>(Number(tail, 10, 2) + 100);
    SetNumber(tail, 8, 2, count);
    SetNumber(tail, 10, 2, count);
    SetNumber(tail, 12, 4, static_cast<uint32_t>(records.size()));
    std::ofstream(File, std::ios::binary | std::ios::trunc) << bytes.substr(0, directory) << records << tail;
}

void EntityWorkbook(const std::string& File)
{
    // Fully expanded, 150,000 references to a 4,000-byte entity come to 600,000,000 bytes of text.
    Workbook(File, "<row><c t=\"inlineStr\"><is><t>" + Repeated("&e;", 150000) + "</t></is></c></row>", "",
             "<!DOCTYPE worksheet [<!ENTITY e \"" + std::string(4000, 'x') + "\">]>");
}

void NestedWorkbook(const std::string& File)
{
    // Ten million nested x elements after one ordinary row, so any recursive descent into the
    // sheet goes that deep.
    Workbook(File, "<row><c><v>1</v></c></row>" + Repeated("<x>", 10000000) + Repeated("</x>", 10000000), "");
}

struct THostilePackage {
    const char* What;
    const char* Kind; // "append" to a document, "load" a workbook or "save" into its sheet
    const char* Name;
    // Writes the package to the given path. Entries that share a Name rewrite it, because a "save"
    // run changes the file it reads.
    std::function<void(const std::string&)> Make;
};

const char* const kBookmark = "<w:bookmarkStart w:id=\"0\" w:name=\"mark\"/>";

const THostilePackage kPackages[] = {
    {"document: 200,000 nested paragraphs, bookmark inside", "append", "deep.docx",
     [](const std::string& File) {
         Document(Repeated("<w:p>", 200000) + kBookmark + Repeated("</w:p>", 200000)).SaveToFile(File);
     }},
    {"document: 2,000,000 nested paragraphs", "append", "deeper.docx",
     [](const std::string& File) {
         Document(Repeated("<w:p>", 2000000) + Repeated("</w:p>", 2000000)).SaveToFile(File);
     }},
    {"document: 40,000,000 empty paragraphs", "append", "wide.docx",
     [](const std::string& File) { Document(Repeated("<w:p/>", 40000000)).SaveToFile(File); }},
    {"document: 3,500,000 empty paragraphs, within the bounds", "append", "long.docx",
     [](const std::string& File) { Document(Repeated("<w:p/>", 3500000)).SaveToFile(File); }},
    {"document: 100 directory records of 4 MB", "append", "shared.docx", DocumentOfSharedRecords},
    {"workbook: 10,000,000 cells of 15 bytes", "load", "cells.xlsx",
     [](const std::string& File) {
         // 100 cells per row over 100,000 rows give 10,000,000 cells; each <c><v>1</v></c> is 15
         // bytes.
         Workbook(File, Repeated("<row>" + Repeated("<c><v>1</v></c>", 100) + "</row>", 100000), "");
     }},
    {"workbook: a 1 MB shared string in 3,000 cells", "load", "strings.xlsx",
     [](const std::string& File) {
         // All 3,000 cells name shared string 0, so a reader that copied the string into each cell
         // would hold about 3,000 MiB.
         Workbook(File, Repeated("<row><c t=\"s\"><v>0</v></c></row>", 3000),
                  "<si><t>" + std::string(size_t{1} << 20, 'x') + "</t></si>");
     }},
    {"workbook: 1,250,000 cells of 15 bytes, within the bounds", "load", "small-cells.xlsx",
     [](const std::string& File) {
         Workbook(File, Repeated("<row>" + Repeated("<c><v>1</v></c>", 100) + "</row>", 12500), "");
     }},
    {"workbook: an entity of 4,000 bytes named 150,000 times, loaded", "load", "entities.xlsx", EntityWorkbook},
    {"workbook: an entity of 4,000 bytes named 150,000 times, saved", "save", "entities.xlsx", EntityWorkbook},
    {"workbook: a sheet nested 10,000,000 deep, loaded", "load", "nested.xlsx", NestedWorkbook},
    {"workbook: a sheet nested 10,000,000 deep, saved", "save", "nested.xlsx", NestedWorkbook},
    {"workbook: 2,000,000 short cells, within the bounds", "load", "short-cells.xlsx",
     [](const std::string& File) {
         // Each row has five pairs of cells, one inline text and one number, so 10 cells over
         // 200,000 rows give 2,000,000.
         Workbook(File, Repeated("<row>" + Repeated("<c t=\"inlineStr\"><is><t>r1c1</t></is></c><c><v>7</v></c>", 5) + "</row>", 200000), "");
     }},
    {"workbook: 1,000,000 cells of real size", "load", "large.xlsx",
     [](const std::string& File) {
         Workbook(File, Repeated("<row>" + Repeated("<c t=\"s\"><v>0</v></c><c><v>12.5</v></c>", 5) + "</row>", 100000),
                  "<si><t>text</t></si>");
     }},
};

struct TFigure {
    double Seconds = 0;
    // The child's peak resident size in KiB, as the system reports it in ru_maxrss.
    long PeakKiB = 0;
    // The first line the child printed, or a description of how it ended when it was killed by a
    // signal or printed nothing.
    std::string Ended;
};

// The read runs as a fresh program, as a user starts it, under a bound of its own rather than
// one above the bench's memory, and its peak memory comes from the system's count of it; the
// tests' bounded child runs a function in a copy of its process instead, and lives in the
// test support, which the bench is built without.
TFigure RunBounded(const std::string& Self, const std::string& Kind, const std::string& File,
                   const std::string& Output)
{
    TFigure figure;
    // Flushing before the fork keeps text buffered in the bench from being written a second time
    // by the child.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        figure.Ended = "not read: no process to read it in";
        return figure;
    }
    if (child == 0) {
        // A 3 GiB address-space bound, so a load that would outgrow it fails in the child instead
        // of taking the machine's memory; the child's catch then prints "out of memory".
        const rlim_t limit = rlim_t{3} << 30;
        const rlimit bound{limit, limit};
        setrlimit(RLIMIT_AS, &bound);
        // After 60 s SIGALRM, whose default action ends the child, and the parent reports it as
        // stopped.
        alarm(60);
        // The child's stdout goes to Output, truncated, so the parent's getline sees only this
        // run's line.
        if (!freopen(Output.c_str(), "w", stdout)) _exit(3);
        execl(Self.c_str(), Self.c_str(), "--package-read", Kind.c_str(), File.c_str(), static_cast<char*>(nullptr));
        _exit(3);
    }
    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and returns its resource usage, the only source of its peak
    // memory.
    wait4(child, &status, 0, &usage);
    figure.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figure.PeakKiB = usage.ru_maxrss;
    std::ifstream in(Output);
    std::getline(in, figure.Ended);
    // A signal outranks whatever partial line the child printed before it died.
    if (WIFSIGNALED(status))
        figure.Ended = WTERMSIG(status) == SIGALRM ? "stopped after 60 s" : "killed by signal " + std::to_string(WTERMSIG(status));
    else if (figure.Ended.empty())
        figure.Ended = "ended without a word (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    return figure;
}
} // namespace

void TimeHostilePackages(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir("packages");
    std::printf("%-48s %9s %9s %10s  %s\n", "package", "file", "time", "peak", "ended");
    for (const THostilePackage& package : kPackages) {
        const std::string file = (dir / package.Name).string();
        package.Make(file);
        // The size is taken before the run, because a "save" or "append" changes the file.
        const auto size = std::filesystem::file_size(file);
        const TFigure figure = RunBounded(Self, package.Kind, file, (dir / "ended.txt").string());
        // Shifting by 10 turns bytes into KB and KiB into MiB for the table.
        std::printf("%-48s %6ju KB %7.2f s %6ld MiB  %s\n", package.What, static_cast<uintmax_t>(size >> 10),
                    figure.Seconds, figure.PeakKiB >> 10, figure.Ended.c_str());
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
}

void ReadPackageOnce(const std::string& Kind, const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    // A small 3 by 3 grid keeps the table it appends or saves small, so what each run measures is
    // the reading of the hostile package.
    grid->SetColCount(3);
    grid->SetRowCount(3);
    try {
        if (Kind == "append") {
            grid->AppendToDoc(File, "mark");
            std::printf("table appended, file now %ju KB\n", static_cast<uintmax_t>(std::filesystem::file_size(File) >> 10));
        } else if (Kind == "save") {
            grid->SaveToXLSSheet(File, "S");
            std::printf("saved, file now %ju KB\n", static_cast<uintmax_t>(std::filesystem::file_size(File) >> 10));
        } else {
            grid->LoadFromXLS(File);
            std::printf("loaded %d x %d\n", grid->ColCount(), grid->RowCount());
        }
    } catch (const Exception& e) {
        std::printf("refused: %s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::printf("out of memory\n");
    }
}
