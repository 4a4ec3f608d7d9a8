#!/usr/bin/env python3
"""Fails when a constructor or destructor calls a virtual function, directly or through
helpers: C++ does not dispatch such a call to the overrides, so the work belongs in
AfterConstruction or Loaded. A call meant for the class's own version is written
qualified (Base::Name()), which the check accepts.

    tools/check_virtual_calls.py BUILD_DIR [-j JOBS] [SOURCE ...]

Runs clang's static analyzer (only its virtual-call checker, in its quick mode) over the
given sources, or over every source under src/ listed in BUILD_DIR/compile_commands.json.
Each source is analysed for the functions it defines itself (a unity batch for those of the
sources it brings in), and the headers under src/ once for each library, for their inline
functions: analysing every header again with each batch that includes it would take most of
the time. The findings of each are kept under a hash of its text and of every file it
reads (in $VANTREL_CHECK_CACHE, else ~/.cache/vantrel/virtual-calls), so that a later run
analyses only what changed.
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ANALYZER = ["--analyze", "-o", "/dev/null",
            "-Xanalyzer", "-analyzer-checker=optin.cplusplus.VirtualCall",
            "-Xanalyzer", "-analyzer-config", "-Xanalyzer", "mode=shallow"]
# A unit of only #include lines has no function of its own: the analyzer then has to look
# at the functions of the files it brings in.
ANALYZE_INCLUDED = ["-Xanalyzer", "-analyzer-opt-analyze-headers"]
FINDING = re.compile(r"^(\S+:\d+:\d+): warning: (.*\[optin\.cplusplus\.VirtualCall\])$", re.M)
INCLUDE = re.compile(r'^#include "(.*)"\s*$')


class Unit:
    """One run of the analyzer: its command, the directory it runs in, and the files whose
    texts decide what it finds (None when they are not known)."""

    def __init__(self, command, directory, inputs, text=None):
        self.command = command
        self.directory = directory
        self.inputs = inputs
        # The unit's own source text, when it is made here rather than read from a file.
        self.text = text


def compiler_arguments(entry):
    """The entry's compile flags without the compiler, the output and the source."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # Drop a compiler launcher (ccache) and the compiler.
    while args and not args[0].startswith("-") and not args[1].startswith("-"):
        args = args[1:]
    kept, skip = [], False
    source = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c" and os.path.abspath(os.path.join(entry["directory"], arg)) != source:
            kept.append(arg)
    return kept


def output_of(entry):
    if "output" in entry:
        return entry["output"]
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    return args[args.index("-o") + 1] if "-o" in args else None


def target_of(entry):
    found = re.search(r"CMakeFiles/([^/]+)\.dir/", output_of(entry) or "")
    return found.group(1) if found else entry["file"]


def dependencies(build_dir, entry):
    """The files the build read for the entry's object, from ninja's record of them; None
    when ninja has none."""
    output = output_of(entry)
    if not output:
        return None
    result = subprocess.run(["ninja", "-C", build_dir, "-t", "deps", output], capture_output=True, text=True)
    lines = result.stdout.splitlines()
    if result.returncode != 0 or not lines or "VALID" not in lines[0]:
        return None
    return [os.path.normpath(os.path.join(build_dir, line.strip())) for line in lines[1:] if line.strip()]


def batch_sources(path, source_dir):
    """The src/ sources a unity batch brings in, in order; None for a file that is none."""
    if os.sep + "Unity" + os.sep not in path or not path.endswith(".cxx"):
        return None
    with open(path) as f:
        included = [m.group(1) for m in map(INCLUDE.match, f) if m]
    return included if included and all(p.startswith(source_dir) for p in included) else None


def batch_text(sources):
    """The batch's sources as one text, each marked with its own name, so that the analyzer
    takes their functions for the unit's own and reports them where they stand."""
    parts = []
    for path in sources:
        with open(path) as f:
            parts.append(f'#line 1 "{path}"\n{f.read()}\n')
    return "".join(parts)


def source_units(entries, build_dir, source_dir, clang):
    units = []
    for entry in entries:
        path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        flags = compiler_arguments(entry)
        deps = dependencies(build_dir, entry)
        sources = batch_sources(path, source_dir)
        if sources is None:
            units.append(Unit([clang] + flags + [path] + ANALYZER, entry["directory"], deps))
            continue
        # A quoted include is looked for beside the file that names it first.
        quoted = [arg for d in sorted({os.path.dirname(s) for s in sources}) for arg in ("-iquote", d)]
        units.append(Unit([clang] + flags + quoted + ["-x", "c++", "-"] + ANALYZER, entry["directory"],
                          deps, batch_text(sources)))
    return units


def header_units(entries, build_dir, source_dir, clang):
    """One unit a library: the headers under src/ its objects read that no library before it
    took, each included once, with the library's flags."""
    taken, units = set(), []
    by_target = {}
    for entry in entries:
        by_target.setdefault(target_of(entry), []).append(entry)
    for target in sorted(by_target):
        headers, reads = [], set()
        for entry in by_target[target]:
            deps = dependencies(build_dir, entry)
            if deps is None:
                return None
            reads.update(deps)
            for dep in deps:
                if dep.startswith(source_dir) and dep.endswith(".h") and dep not in taken:
                    taken.add(dep)
                    headers.append(dep)
        if headers:
            first = by_target[target][0]
            text = "".join(f'#include "{h}"\n' for h in sorted(headers))
            units.append(Unit([clang] + compiler_arguments(first) + ["-x", "c++", "-"] + ANALYZER + ANALYZE_INCLUDED,
                              first["directory"], sorted(reads), text))
    return units


def cache_key(unit, clang_version):
    digest = hashlib.sha256(" ".join(unit.command).encode() + clang_version.encode())
    if unit.text is not None:
        digest.update(unit.text.encode())
    if unit.inputs is None:
        preprocessed = subprocess.run(unit.command[:-len(ANALYZER)] + ["-E", "-P", "-o", "-"], cwd=unit.directory,
                                      input=unit.text.encode() if unit.text is not None else None,
                                      capture_output=True)
        if preprocessed.returncode != 0:
            return None
        digest.update(preprocessed.stdout)
        return digest.hexdigest()
    for path in unit.inputs:
        try:
            with open(path, "rb") as f:
                digest.update(path.encode() + b"\0" + f.read())
        except OSError:
            return None
    return digest.hexdigest()


def analyze(unit, cache_dir, clang_version):
    """The unit's findings, or None when the analyzer could not read it."""
    key = cache_key(unit, clang_version)
    cached = os.path.join(cache_dir, key) if key else None
    if cached and os.path.exists(cached):
        with open(cached) as f:
            return [tuple(finding) for finding in json.load(f)]
    result = subprocess.run(unit.command, cwd=unit.directory, input=unit.text, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        return None
    findings = FINDING.findall(result.stderr)
    if cached:
        with open(cached, "w") as f:
            json.dump(findings, f)
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=2)
    parser.add_argument("--clang", default=os.environ.get("CLANGXX", "clang++"))
    parser.add_argument("sources", nargs="*")
    options = parser.parse_intermixed_args()

    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build_dir = os.path.abspath(options.build_dir)
    wanted = [os.path.abspath(s) for s in options.sources]
    source_dir = os.path.join(root, "src") + os.sep

    def chosen(entry):
        path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if wanted:
            return path in wanted
        return path.startswith(source_dir) or batch_sources(path, source_dir) is not None

    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if chosen(e)]
    cache_dir = os.environ.get("VANTREL_CHECK_CACHE") or os.path.expanduser("~/.cache/vantrel/virtual-calls")
    os.makedirs(cache_dir, exist_ok=True)
    clang_version = subprocess.run([options.clang, "--version"], capture_output=True, text=True).stdout

    units = source_units(entries, build_dir, source_dir, options.clang)
    headers = header_units(entries, build_dir, source_dir, options.clang)
    if headers is None:
        # Without the build's record of what each object read, every unit looks at the
        # headers it brings in itself.
        for unit in units:
            unit.command += ANALYZE_INCLUDED
        headers = []
    findings, unread = set(), 0
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for found in pool.map(lambda u: analyze(u, cache_dir, clang_version), headers + units):
            if found is None:
                unread += 1
            else:
                findings.update(found)
    for where, what in sorted(findings):
        print(f"{os.path.relpath(os.path.abspath(where), root) if os.path.isabs(where) else where}: {what}")
    print(f"{len(entries)} sources and {len(headers)} sets of headers analysed, "
          f"{len(findings)} virtual calls during construction or destruction")
    if unread:
        print(f"{unread} units could not be analysed")
    return 1 if findings or unread else 0


if __name__ == "__main__":
    sys.exit(main())
