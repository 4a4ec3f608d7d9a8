/*
 * Runs outside programs for the office tests: soffice headless converts files into a folder, and
 * Python with openpyxl loads and resaves workbooks, each through a shell command line whose
 * CommandOutput result is returned. Each soffice run gets its own profile folder, removed
 * afterwards. Cache folders sit under VANTREL_TEST_CACHE, or else beside the running executable.
 */
#include "OfficePeers.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/PythonReader.h"

namespace {
std::string Quoted(const std::string& Text) { return "'" + Text + "'"; }
} // namespace

// True only when the shell finds soffice on the PATH.
bool SofficeAvailable() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

std::string ConvertedBySoffice(const std::vector<std::string>& Files, const std::string& Format,
                               const std::string& OutDir)
{
    // Naming the profile by process id keeps test processes that run at once from sharing a
    // profile.
    const std::string profile = "/tmp/vantrel-soffice-profile-" + std::to_string(getpid());
    std::string command = "soffice -env:UserInstallation=file://" + profile +
                          " --headless --norestore --convert-to " + Format + " --outdir " + Quoted(OutDir);
    for (const std::string& file : Files)
        command += " " + Quoted(file);
    const std::string output = CommandOutput(command);
    std::error_code ignored;
    // A failed removal is ignored, so the conversion's output is still returned.
    std::filesystem::remove_all(profile, ignored);
    return output;
}

std::string ResavedByOpenpyxl(const std::vector<std::string>& Files, const std::string& OutDir)
{
    std::string arguments = Quoted(OutDir);
    for (const std::string& file : Files)
        arguments += " " + Quoted(file);
    // The output folder comes first as argv[1] and the files follow, each saved under its base
    // name.
    return CommandOutput(PythonCommand() +
                         " -c 'import sys, os, openpyxl\n"
                         "for f in sys.argv[2:]:\n"
                         "    openpyxl.load_workbook(f).save(os.path.join(sys.argv[1], os.path.basename(f)))\n' " +
                         arguments);
}

std::string BuildTreeCache(const std::string& Name)
{
    const char* shared = std::getenv("VANTREL_TEST_CACHE");
    // An empty variable counts as unset, for example giving <executable's
    // folder>/office-cache/Name.
    const std::filesystem::path folder =
        (shared && *shared ? std::filesystem::path(shared)
                           : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "office-cache") /
        Name;
    std::filesystem::create_directories(folder);
    return folder.string();
}
