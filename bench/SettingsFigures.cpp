/*
 * Times SavePrintSettings into large settings files beside a Python script that replaces a file
 * whole, each run in a fresh process. TimeSettingsSave makes the grid's section of an earlier save
 * once, writes it into the middle of two identical files of other sections for each size, runs
 * both command lines and sets the runs side by side. SavePrintSettingsOnce is the grid's process:
 * it changes the settings and times the save while counting the bytes written. It then checks the
 * count and a read back before printing the milliseconds.
 */
#include "SettingsFigures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/PrintSettings.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Files.h"
#include "platform/ui/Forms.h"

namespace {

// Names the scratch folder.
const char* const kMeasure = "settings";
// The one section both saved and read back.
const char* const kSection = "Print";

// Python replacing the file with its own bytes as a save of the whole file does: read, written
// to a temporary file beside it, flushed to the disk and renamed over it, the folder flushed.
const char* const kPythonReplace = "import os, sys, time\n"
                                   "path = sys.argv[1]\n"
                                   "t = time.perf_counter()\n"
                                   "with open(path, 'rb') as f: data = f.read()\n"
                                   "tmp = path + '.tmp'\n"
                                   "with open(tmp, 'wb') as f:\n"
                                   "    f.write(data)\n"
                                   "    f.flush()\n"
                                   "    os.fsync(f.fileno())\n"
                                   "os.rename(tmp, path)\n"
                                   "d = os.open(os.path.dirname(path), os.O_RDONLY)\n"
                                   "os.fsync(d)\n"
                                   "os.close(d)\n"
                                   "print('%f' % ((time.perf_counter() - t) * 1000))\n";

// The settings a user changed since the earlier save, a title with a backslash among them.
void ChangeSettings(TPrintSettings& Settings)
{
    Settings.ColumnSpacing = 24;
    Settings.TitleText = "Plant C:\\line 4";
    // The title lines end with a line break.
    Settings.TitleLines()->SetText("Line 4\r\nWeek 12\r\n");
}

// The grid's section as an earlier save wrote it, with every key: a save replaces values only,
// so that every run finds the same file.
std::string EarlierSection(const std::filesystem::path& Dir)
{
    const std::string file = (Dir / "earlier.ini").string();
    // Removed first, so the save writes a file holding only the grid's section.
    std::filesystem::remove(file);
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    // Saved with the grid's own settings, unchanged, so the timed save has values to replace.
    grid->SavePrintSettings(file, kSection);
    return ReadFileBytes(file);
}

// Another program's sections of ten values each up to about Bytes, the grid's in the middle.
void WriteSettingsFile(const std::string& Path, size_t Bytes, const std::string& GridSection)
{
    std::string text;
    text.reserve(Bytes + GridSection.size() + 4096);
    bool gridWritten = false;
    for (int s = 0; text.size() < Bytes; ++s) {
        // The section goes in once, before the first program section that starts at or past half:
        // for 1 MB, once the text reaches 524288 bytes.
        if (!gridWritten && text.size() >= Bytes / 2) {
            text += GridSection;
            gridWritten = true;
        }
        text += "[Program " + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 10; ++k)
            text += "Setting" + std::to_string(k) + "=value " + std::to_string(s * 10 + k) + "\r\n";
    }
    // The loop stops once the text reaches Bytes, so the file ends at most one section past it.
    WriteFileBytes(Path, text);
}

} // namespace

void TimeSettingsSave(const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string file = (dir / "settings.ini").string(), peerFile = (dir / "python.ini").string(),
                      script = (dir / "replace.py").string();
    // The temporary stream writes and closes the script within this statement.
    std::ofstream(script, std::ios::binary) << kPythonReplace;
    const std::string section = EarlierSection(dir);
    TFigureTable table(
        "SavePrintSettings into a settings file of other programs' sections beside python3 "
        "replacing the file once",
        "every run of either side in a fresh process of its own, " + RoundsNote() +
            ", the two sides in turn; the save replaces values of an earlier save in the file's "
            "middle; the peer reads the file, writes it to a temporary file, flushes and renames "
            "it; ratio: figure / peer",
        "ms", "MB");
    for (const int megabytes : {1, 100}) {
        // Megabytes to bytes: 1 becomes 1048576.
        const size_t bytes = static_cast<size_t>(megabytes) << 20;
        WriteSettingsFile(file, bytes, section);
        WriteSettingsFile(peerFile, bytes, section);
        // runs[0] is the grid's side and runs[1] the peer's, in the order of the command lines.
        const std::vector<TRuns> runs = RunsInFreshProcesses(
            {Self + " --settings-save " + file, "python3 " + script + " " + peerFile}, RoundsFor(megabytes));
        table.Beside("SavePrintSettings", megabytes, runs[0], "python replacing the file once", runs[1]);
    }
    std::filesystem::remove_all(dir);
}

bool SavePrintSettingsOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    ChangeSettings(*grid->PrintSettings());
    size_t written = 0;
    double milliseconds = 0;
    {
        // Counts the bytes each write reports; failed writes add nothing.
        const TFileWriteOverride counting([&](int fd, const void* data, size_t count) -> long {
            const long done = ::write(fd, data, count);
            if (done > 0) written += static_cast<size_t>(done);
            return done;
        });
        // Only the save is timed; the block ends the override before the read back.
        milliseconds = MillisecondsOf([&] { grid->SavePrintSettings(File, kSection); });
    }
    auto* other = new TExtStringGrid(&form);
    other->LoadPrintSettings(File, kSection);
    // More bytes written than the file holds means some of it was written more than once.
    if (written != std::filesystem::file_size(File)) {
        std::fprintf(stderr, "%zu bytes written into a file of %ju\n", written,
                     std::filesystem::file_size(File));
        return false;
    }
    // The backslash in the title must come through the save and the load.
    if (other->PrintSettings()->TitleText != grid->PrintSettings()->TitleText) {
        std::fprintf(stderr, "the title read back as \"%s\"\n", other->PrintSettings()->TitleText.c_str());
        return false;
    }
    // The parent process reads the milliseconds from this line.
    std::printf("%f\n", milliseconds);
    return true;
}
