#pragma once
#include <string>

#include "editors/frame/RuleFileContent.h"

// Writes the CANopen Electronic Data Sheet of the converter under the given name, from the
// project's PDO and SDO server rules as their windows show them, replacing an existing file.
// Returns the damage of those rule files, as their windows tell it. Raises EConvertError on a
// rule file that can't be taken (then nothing is written) and EFCreateError when the file
// can't be created.
TRuleFileNotes Create_EDS_File(const std::string& fileName);
