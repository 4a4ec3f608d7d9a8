#!/usr/bin/env python3
"""Keeps the list of the names the libraries publish equal to their headers: a name listed in
api/<library>.txt that the library's headers no longer declare fails the check, and so does a
name the headers publish that the list does not hold yet, so that a list never lags its headers.

A library is a layer of src/CMakeLists.txt (vantrel_layer), and its names are those declared
in the headers under its folders: classes, structs, unions and enumerations, their public
members (and their protected ones where the class is open to descendants: not final, with a
virtual member of its own or of a base), free functions, variables and constants,
enumerators, typedefs and aliases, each qualified by its namespaces and classes
(TRowFilter, an enumerator as TEnum::Value). A function, a member function and a
constructor are listed by their signature, the parameter types as the header spells them,
with a member's const and & or && (TRowFilter::SetActive(bool), TRowFilter::Active() const):
each overload is a line of its own, so one overload removed, or a parameter's type or a
member's qualifier changed, fails the check as a name gone does. Return types, default arguments
and parameter names are no part of a signature. Copy and move constructors, destructors,
assignments and conversion operators go with their class. Private members, friends, names in
anonymous and detail namespaces and whatever the .cpp files declare are not published.

The headers of a library are parsed as one translation unit by libclang, with the flags the
build gives the library (BUILD/compile_commands.json). Headers that do not compile together
fail the check as well: what the parser could not read would show as names gone.

Usage: check_public_api.py [--update] [--build DIR] [--src DIR] [--api DIR]
  without --update: exits 1 naming each listed name that is gone and each published name not listed
  --update: rewrites the lists from the headers (the one command after a merge)
  defaults: --build build-test, --src src, --api api, beside this script's folder
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import sys

try:
    from clang import cindex
except ImportError:
    # Debian's python3-clang installs into the system Python; a python3 of its own (pyenv, a
    # venv) first on PATH does not see it.
    if sys.executable != "/usr/bin/python3" and os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

K = cindex.CursorKind
CLASSES = {K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.CLASS_TEMPLATE}
FUNCTIONS = {K.FUNCTION_DECL, K.CXX_METHOD}
NAMED = {K.VAR_DECL, K.FIELD_DECL, K.TYPEDEF_DECL, K.TYPE_ALIAS_DECL, K.TYPE_ALIAS_TEMPLATE_DECL,
         K.USING_DECLARATION}
HIDDEN_NAMESPACES = {"", "detail"}
KEPT_FLAGS = ("-I", "-isystem", "-iquote", "-D", "-U", "-std=")


def layers(src):
    """{library: [its folders]} as src/CMakeLists.txt makes them."""
    found = {}
    for call in re.finditer(r"vantrel_layer\(([^)]*)\)", (src / "CMakeLists.txt").read_text()):
        words = call.group(1).split()
        dirs = words[words.index("DIRS") + 1:]
        found[words[0]] = dirs[:next((i for i, w in enumerate(dirs) if w.isupper()), len(dirs))]
    return found


def flags_of(library, build, src):
    """The include paths, definitions and language of the library's compile command."""
    flags = ["-x", "c++", "-std=c++20", f"-I{src}"]
    database = build / "compile_commands.json"
    if not database.exists():
        return flags
    entry = next((e for e in json.loads(database.read_text())
                  if f"/CMakeFiles/{library}.dir/" in e.get("output", e.get("command", ""))), None)
    if entry is None:
        return flags
    words = entry.get("arguments") or shlex.split(entry["command"])
    for i, word in enumerate(words):
        if word.startswith(KEPT_FLAGS):
            flags.append(word)
            if word in KEPT_FLAGS:
                flags.append(words[i + 1])
    return flags


def kind_of(cursor):
    """A function template's kind is that of the functions it makes (a constructor's too)."""
    if cursor.kind == K.FUNCTION_TEMPLATE:
        return K.from_id(cindex.conf.lib.clang_getTemplateCursorKind(cursor))
    return cursor.kind


REF_QUALIFIERS = {cindex.RefQualifierKind.LVALUE: " &", cindex.RefQualifierKind.RVALUE: " &&"}


def signature(function, name):
    """name(the parameter types as the header spells them), then a member's const and & or &&."""
    parameters = function.displayname[len(function.spelling):]
    const = " const" if function.is_const_method() else ""
    return f"{name}{parameters}{const}{REF_QUALIFIERS.get(function.type.get_ref_qualifier(), '')}"


class Published:
    def __init__(self, headers):
        self.headers = {str(h) for h in headers}
        self.names = set()
        self.open_classes = {}

    def declared_here(self, cursor):
        return cursor.location.file is not None and cursor.location.file.name in self.headers

    def open_to_descendants(self, cls):
        """Not final, and with a virtual member of its own or of a base."""
        usr = cls.get_usr()
        if usr not in self.open_classes:
            self.open_classes[usr] = False
            children = list(cls.get_children())
            virtual = any(c.kind in (K.CXX_METHOD, K.DESTRUCTOR) and c.is_virtual_method() for c in children)
            for base in (c for c in children if c.kind == K.CXX_BASE_SPECIFIER):
                definition = base.type.get_declaration().get_definition()
                virtual = virtual or (definition is not None and self.open_to_descendants(definition))
            self.open_classes[usr] = virtual and not any(c.kind == K.CXX_FINAL_ATTR for c in children)
        return self.open_classes[usr]

    def scope(self, cursor, prefix, open_class=None):
        """Collects what cursor declares; open_class is None outside classes."""
        for child in cursor.get_children():
            if child.kind == K.NAMESPACE:
                if child.spelling not in HIDDEN_NAMESPACES:
                    self.scope(child, f"{prefix}{child.spelling}::")
                continue
            if open_class is not None:
                access = child.access_specifier
                if access == cindex.AccessSpecifier.PRIVATE or (
                        access == cindex.AccessSpecifier.PROTECTED and not open_class):
                    continue
            # A member defined out of its class is listed where it is declared.
            parent = child.semantic_parent
            if not self.declared_here(child) or parent is None or parent != cursor:
                continue
            self.declaration(child, prefix, open_class)

    def declaration(self, child, prefix, open_class):
        name = child.spelling
        unnamed = not name or name.startswith("(")
        if child.kind in CLASSES and child.is_definition():
            if unnamed:  # an anonymous union's members are its class's
                self.scope(child, prefix, bool(open_class))
            elif child.kind == K.CLASS_TEMPLATE or "<" not in child.displayname:
                self.names.add(prefix + name)
                self.scope(child, f"{prefix}{name}::", self.open_to_descendants(child))
        elif child.kind == K.ENUM_DECL and child.is_definition():
            inner = prefix if unnamed else f"{prefix}{name}::"
            if not unnamed:
                self.names.add(prefix + name)
            self.names.update(inner + e.spelling for e in child.get_children() if e.kind == K.ENUM_CONSTANT_DECL)
        elif kind_of(child) in FUNCTIONS and name != "operator=":
            self.names.add(prefix + signature(child, name))
        elif kind_of(child) == K.CONSTRUCTOR:
            if not (child.is_copy_constructor() or child.is_move_constructor()):
                # A class template's constructor is spelt with its parameters (TList<T>).
                self.names.add(prefix + signature(child, prefix[:-2].rpartition("::")[2]))
        elif child.kind in NAMED:
            # using Base::Base; takes on the base's constructors, spelt as the class.
            if name != prefix[:-2].rpartition("::")[2]:
                self.names.add(prefix + name)


def published_names(library, dirs, build, src):
    headers = sorted(h for d in dirs for h in (src / d).rglob("*.h"))
    names = Published(headers)
    if not headers:
        return names.names, []
    unit = cindex.Index.create().parse(
        "published.cpp", args=flags_of(library, build, src),
        unsaved_files=[("published.cpp", "".join(f'#include "{h}"\n' for h in headers))],
        options=cindex.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    errors = [str(d) for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]
    names.scope(unit.cursor, "")
    return names.names, errors


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--update", action="store_true")
    parser.add_argument("--build", type=pathlib.Path, default=root / "build-test")
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--api", type=pathlib.Path, default=root / "api")
    args = parser.parse_args()
    src = args.src.resolve()
    libraries = layers(src)
    if not (args.build / "compile_commands.json").exists():
        print(f"No {args.build}/compile_commands.json (configure the build first): the headers are "
              f"read without the include paths of the libraries they use.", file=sys.stderr)
    with concurrent.futures.ProcessPoolExecutor() as pool:
        results = {lib: pool.submit(published_names, lib, dirs, args.build, src) for lib, dirs in libraries.items()}
        results = {lib: r.result() for lib, r in results.items()}

    failed = False
    for library, (names, errors) in results.items():
        if errors:
            # A declaration the parser could not read would show as a name gone.
            print(f"{library}: its headers do not compile together:", *errors, sep="\n  ")
            failed = True
            continue
        listing = args.api / f"{library}.txt"
        if args.update:
            listing.parent.mkdir(parents=True, exist_ok=True)
            listing.write_text("".join(f"{n}\n" for n in sorted(names)))
            print(f"{library}: {len(names)} names")
            continue
        listed = set(filter(None, listing.read_text().splitlines())) if listing.exists() else set()
        gone, new = sorted(listed - names), sorted(names - listed)
        if gone:
            print(f"{library}: {len(gone)} published names are gone from its headers:", *gone, sep="\n  ")
            print(f"A name removed or a signature changed on purpose leaves {listing} in the same change: "
                  f"delete its line there (a changed signature is listed anew), or run "
                  f"tools/check_public_api.py --update.")
            failed = True
        if new:
            print(f"{library}: {len(new)} published names are not listed yet:", *new, sep="\n  ")
            print(f"A name published on purpose is listed in {listing} in the same change: add its line, "
                  f"or run tools/check_public_api.py --update.")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
