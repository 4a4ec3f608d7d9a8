#!/usr/bin/env python3
"""The grid README's table from a user's action to its files names files that exist and, in
brackets after a file, names that stand in that file."""
import pathlib
import re
import tempfile
import unittest

GRID = pathlib.Path(__file__).resolve().parents[2] / "src" / "grid"
SECTION = "## From a user's action to its files"

TICKED = re.compile(r"`([^`]+)`")
# A name of code, maybe qualified, maybe written as a call: `SetActive(true)`.
NAME = re.compile(r"^([A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*)(?:\(.*\))?$")


def is_path(token):
    return "/" in token or token.endswith((".cpp", ".h"))


def closing_bracket(text, start):
    """Where the bracket group opened at start ends."""
    depth = 0
    for i in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[i], 0)
        if depth == 0:
            return i
    return len(text)


def named_paths_and_names(text):
    """The paths the text names, and (path, name) for each name in brackets after a path.

    Within a path's brackets a name belongs to that path, unless it is followed by
    "in `other path`"; a path inside the brackets owns its own brackets."""
    paths, names = [], []

    def walk(start, end, owner):
        pos = start
        while True:
            m = TICKED.search(text, pos, end)
            if not m:
                return
            token, pos = m.group(1), m.end()
            if is_path(token):
                paths.append(token)
                after = re.compile(r"\s*\(").match(text, pos, end)
                if after:
                    close = closing_bracket(text, after.end() - 1)
                    walk(after.end(), close, token)
                    pos = close + 1
                continue
            name = NAME.match(token)
            if owner is None or not name:
                continue
            elsewhere = re.compile(r"\s+in\s+`([^`]+)`").match(text, pos, end)
            names.append((elsewhere.group(1) if elsewhere and is_path(elsewhere.group(1)) else owner,
                          name.group(1)))

    walk(0, len(text), None)
    return paths, names


def section_of(readme):
    text = readme.read_text(encoding="utf-8")
    start = text.index(SECTION)
    end = text.find("\n## ", start + len(SECTION))
    return text[start:] if end < 0 else text[start:end]


def faults(root, text):
    """What the text says that the tree under root does not hold."""
    found = []
    for path in named_paths_and_names(text)[0]:
        if not (root / path).exists():
            found.append(f"no {path}")
    for path, name in named_paths_and_names(text)[1]:
        where = root / path
        if not where.exists():
            continue
        files = [where] if where.is_file() else [p for p in sorted(where.rglob("*")) if p.is_file()]
        code = "".join(p.read_text(encoding="utf-8", errors="replace") for p in files)
        if not all(re.search(rf"\b{re.escape(part)}\b", code) for part in name.split("::")):
            found.append(f"no {name} in {path}")
    return found


class ActionTableCheck(unittest.TestCase):
    def test_finds_the_missing_files_and_names_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d) / "grid"
            (root / "rows").mkdir(parents=True)
            (root / "rows" / "Rows.cpp").write_text("void TRows::Hide(int) {}\nvoid Show() { Hide(1); }\n")
            (root / "Grid.cpp").write_text("void Paint() {}\n")
            table = ("| hides | `rows/Rows.cpp` (`TRows::Hide` -> `Show(true)`, `Paint` in `Grid.cpp`; "
                     "`Gone`) -> `rows/` (`Show`) -> `Moved.cpp` (`Anything`) -> `Grid.cpp` (`TGrid::Paint`, "
                     "`rows/Rows.cpp` (`Paint`)) | `Outside` brackets |")
            self.assertEqual(faults(root, table), [
                "no Moved.cpp",
                "no Gone in rows/Rows.cpp",
                "no TGrid::Paint in Grid.cpp",
                "no Paint in rows/Rows.cpp",
            ])

    def test_the_grid_readme_names_what_its_files_hold(self):
        self.assertEqual(faults(GRID, section_of(GRID / "README.md")), [])


if __name__ == "__main__":
    unittest.main()
