#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "editors/frame/RuleFileContent.h"

// The PROFINET GSDML description of the family's PROFINET converter: a fixed device access
// point and one module per EtherNet/IP target of the project, or one module with the sums.

constexpr int PROFINET_Max_Modules = 10;

extern std::string PROFINET_Station_Name;
extern bool PROFINET_Single_Module;
extern int PROFINET_Module_Count;
// Input and output length in bytes of each module.
extern std::array<std::pair<int32_t, int32_t>, PROFINET_Max_Modules> PROFINET_Module_Sizes;

// Asks for the folder (the name is always fileName) and whether to replace the file, then
// writes it. Raises EFCreateError when fileName is no plain file name of the desktop.
void Create_PROFINET_XML(const std::string& fileName);

// Fills the state above from File_ParGen and the rows of File_EtherNetIP_Master_Rules that
// its window shows, and notes the damage of the rule file as the window tells it. Raises
// EXMLDocError on a ParGen.xml that can't be parsed.
void Read_PROFINET_Par(TRuleFileNotes& notes);
// The same read for a caller that takes no notes of the file's damage.
void Read_PROFINET_Par();

// Reads the parameters and writes the document as UTF-8 with CR LF, replacing an existing
// file, and returns the damage of the rule file; raises EFCreateError when the file can't
// be created.
TRuleFileNotes Write_GSDML_File(const std::string& path);
