#!/usr/bin/env python3
"""Lists the grid's non-public declarations that take or return a row or column as a bare int.

Inside the grid a row or column says its space in its type (TRealRow, TDisplRow, TRealCol,
TDisplCol or a cell address), so that one is never passed where the other is meant; only
the public operations keep their int rows and columns. Non-public here means a private or
protected member of a class, a function in an anonymous namespace or a static function of
a source file, and every member of a class declared in an anonymous namespace. A virtual
member or an override keeps the ints of the interface descendants override.

Usage: check_grid_index_types.py [ROOT]   (ROOT defaults to src/grid beside this script)
Exits 1 and prints file:line: declaration for each finding, 0 when there is none.
"""
import os
import pathlib
import re
import sys

# A name that says it is one row or column: ends in Row or Col(umn), maybe numbered or
# followed by Index. Counts (Rows, RowCount), sizes (ColWidth), spans and the distance
# between two rows (DeltaRow) do not match.
INDEX_NAME = re.compile(r"^(?!Delta|Offset)\w*(?:Row|Col|Column)(?:\d*|Index|Idx)$")
# A function whose name ends in OfRow, ForCol ... gives something of the row, not the row.
INDEX_RESULT = re.compile(r"^(?!\w*(?:Of|For|At|In)(?:Row|Col|Column)$)" + INDEX_NAME.pattern[1:])
BARE_INT = re.compile(r"^(?:const\s+)?int\s*&?$")
# The base grid's operations for its descendants keep, beside their typed forms, the ints of
# the public operations: a descendant frees a cell's properties by the cell it was given.
KEPT_FOR_DESCENDANTS = {("BaseGrid.h", "FreeCellProperties"), ("BaseGrid.h", "FreeCellPropertiesRange")}


def strip_code(text):
    """Blanks comments, string and character literals and preprocessor lines, keeping lines."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        if c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""' + "\n" * text.count("\n", i, end))
                i = end
                continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            at_line_start = False
            continue
        out.append(c)
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        i += 1
    return "".join(out)


def split_top(text, sep):
    parts, depth, cur = [], 0, []
    for c in text:
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
    parts.append("".join(cur))
    return parts


def bare_index_params(params):
    found = []
    for param in split_top(params, ","):
        param = split_top(param, "=")[0].strip()
        m = re.match(r"^(.*?)(\w+)$", param, re.S)
        if not m:
            continue
        type_part, name = " ".join(m.group(1).split()), m.group(2)
        if BARE_INT.match(type_part) and INDEX_NAME.search(name):
            found.append(name)
    return found


def findings_of_declaration(head):
    """What a declaration's head says about bare int rows and columns, or []."""
    head = " ".join(head.split())
    # The parameter list is the first parenthesis outside template arguments: a member of
    # type std::function<void(int ACol)> declares no function of ours.
    depth, m = 0, None
    for candidate in re.finditer(r"[<>]|([~\w:]+|operator\s*\S+)\s*\(", head):
        if candidate.group(0) in "<>":
            depth += 1 if candidate.group(0) == "<" else -1
        elif depth == 0:
            m = candidate
            break
    if not m or re.match(r"^(?:using|typedef|friend|return|static_assert)\b", head):
        return []
    # A virtual member is the interface descendants override; its rows and columns are the
    # public ints of the grid's operations, as the base grid's are.
    if re.search(r"\b(?:virtual|override)\b", head):
        return []
    name = m.group(1).split("::")[-1]
    start = m.end() - 1
    depth = 0
    for end in range(start, len(head)):
        depth += {"(": 1, ")": -1}.get(head[end], 0)
        if depth == 0:
            break
    found = [f"int {p}" for p in bare_index_params(head[start + 1:end])]
    before = head[:m.start()].split()
    before = [w for w in before if w not in ("static", "virtual", "inline", "constexpr", "explicit",
                                             "[[nodiscard]]")]
    if before == ["int"] and INDEX_RESULT.search(name):
        found.append(f"returns int {name}")
    return found


class Scanner:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.findings = []

    def line_of(self, pos):
        return self.text.count("\n", 0, pos) + 1

    def scan(self):
        # Each scope: (kind, access, hidden); hidden: everything declared in it is non-public.
        stack = [("file", None, False)]
        head_start = 0
        i, n = 0, len(self.text)
        while i < n:
            c = self.text[i]
            kind, access, hidden = stack[-1]
            if c == "{":
                head = self.text[head_start:i]
                scope = self.scope_of(head, hidden)
                if scope[0] == "body":
                    self.check(head, head_start, kind, access, hidden)
                    i = self.skip_block(i)
                    head_start = i
                    continue
                stack.append(scope)
                head_start = i + 1
            elif c == "}":
                if len(stack) > 1:
                    stack.pop()
                head_start = i + 1
            elif c == ";":
                self.check(self.text[head_start:i], head_start, kind, access, hidden)
                head_start = i + 1
            elif c == ":" and kind == "class":
                label = self.text[head_start:i].strip()
                if label in ("public", "private", "protected") and self.text[i + 1:i + 2] != ":":
                    stack[-1] = (kind, label, hidden)
                    head_start = i + 1
            i += 1
        return self.findings

    @staticmethod
    def scope_of(head, hidden):
        words = " ".join(head.split())
        if re.search(r"(?:^|\s)namespace$", words):
            return ("namespace", None, True)
        if re.search(r"(?:^|\s)namespace\s+[\w:]+$", words):
            return ("namespace", None, hidden)
        m = re.search(r"(?:^|[\s>])(class|struct|union)\s+(?:\[\[\w+\]\]\s*)?\w+(?:\s+final)?\s*(?::[^()]*)?$", words)
        if m:
            return ("class", "private" if m.group(1) == "class" else "public", hidden)
        if re.search(r'^extern\s*(?:"")?$', words):
            return ("namespace", None, hidden)
        # A function's body, an enumeration, an initializer: nothing declared inside counts.
        return ("body", None, hidden)

    def skip_block(self, i):
        depth = 0
        while i < len(self.text):
            if self.text[i] == "{":
                depth += 1
            elif self.text[i] == "}":
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return i

    def check(self, head, pos, kind, access, hidden):
        if "(" not in head:
            return
        stripped = head.strip()
        if kind == "class":
            non_public = hidden or access in ("private", "protected")
        else:
            non_public = hidden or (self.path.suffix == ".cpp" and re.match(r"^static\b", stripped)
                                    is not None and "::" not in stripped.split("(")[0])
        if not non_public:
            return
        # A member defined out of its class is checked where it is declared.
        if kind != "class" and re.search(r"\w::~?\w+\s*\($", stripped.split("(")[0] + "("):
            return
        name = re.search(r"(\w+)\s*\(", stripped)
        if name and (self.path.name, name.group(1)) in KEPT_FOR_DESCENDANTS:
            return
        for finding in findings_of_declaration(stripped):
            offset = len(head) - len(head.lstrip())
            line = self.line_of(pos + offset)
            self.findings.append(f"{self.path}:{line}: {finding} in {' '.join(stripped.split())[:120]}")


def main():
    here = pathlib.Path(__file__).resolve().parent
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "src" / "grid"
    findings = []
    for path in sorted(root.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            text = strip_code(path.read_text(encoding="utf-8", errors="replace"))
            findings += Scanner(pathlib.Path(os.path.relpath(path)), text).scan()
    for finding in findings:
        print(finding)
    if findings:
        print(f"{len(findings)} non-public row or column ints in {root}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
