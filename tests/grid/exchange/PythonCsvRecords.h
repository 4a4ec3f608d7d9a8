#pragma once
#include <string>

#include "support/PythonReader.h"

// What Python's csv reads of a UTF-8 file (a byte-order mark or none) split at Separator: each
// record a line, each field in brackets, so that an empty line shows empty and a line of one
// empty field "[]".
inline std::string PythonCsvRecords(const std::string& File, char Separator)
{
    return RunPython("import csv, sys\n"
                     "sys.stdout.reconfigure(encoding=\"utf-8\")\n"
                     "for row in csv.reader(open(sys.argv[1], encoding=\"utf-8-sig\", newline=\"\"), delimiter=chr(" +
                         std::to_string(static_cast<int>(Separator)) +
                         ")):\n"
                         "    print(\"\".join(\"[\" + f + \"]\" for f in row))\n",
                     File);
}
