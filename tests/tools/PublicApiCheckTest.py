#!/usr/bin/env python3
"""The published-names check lists what a library publishes and fails on a listed name gone or a
published name not listed."""
import itertools
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_public_api.py"

LAYERS = "vantrel_layer(base DIRS base)\nvantrel_layer(shapes DIRS shapes extra DEPS base)\n"

HEADER = """
#pragma once
#include "base/Base.h"
namespace detail { int Hidden(); }
namespace { struct TLocal { int X; }; }
class TOutline;
class TShape : public TBase {
public:
    TShape();
    explicit TShape(int Size);
    TShape(const TShape&);
    TShape(TShape&&);
    virtual ~TShape();
    TShape& operator=(const TShape&);
    bool operator==(const TShape&) const;
    int Width() const;
    int Width(int Scale) const;
    template <class U> U Scaled(U By) const;
    TShape Moved() &&;
    const char* Name;
    static const int Sides;
    enum class TKind { Square, Round };
    struct TCorner { int Radius; };
    union { int Tag; float Weight; };
    friend class TOutline;
protected:
    void Paint() override;
private:
    int FSize;
    void Resize();
    struct TCache { int Hits; };
};
int TShape::Width(int Scale) const { return Scale; }
class TPlain {
public:
    void Draw();
protected:
    void Helper();
};
class TLeaf final : public TShape {
public:
    using TShape::TShape;
    using TShape::Width;
protected:
    void Trim();
};
template <class T> class TSquare : public TShape {
public:
    template <class U> TSquare(U);
    T Area() const;
protected:
    T Side;
};
enum TColour { clRed, clBlue };
enum { kNoShape = -1, kMaxShapesOf = 8 };
using TShapes = TShape* [kMaxShapesOf];
typedef int TShapeId;
constexpr int kMaxShapes = 8;
int CountShapes();
int CountShapes(const TShape* From, int Sides = 4);
namespace geometry { double Area(const TShape&); }
"""

# What the fixture publishes, written out by hand: a function by its signature.
PUBLISHED = sorted(filter(None, """
CountShapes()
CountShapes(const TShape *, int)
TColour
TColour::clBlue
TColour::clRed
TLeaf
TLeaf::Width
TPlain
TPlain::Draw()
TShape
TShape::TShape()
TShape::TShape(int)
TShape::Name
TShape::Paint()
TShape::Sides
TShape::TCorner
TShape::TCorner::Radius
TShape::TKind
TShape::TKind::Round
TShape::TKind::Square
TShape::Tag
TShape::Weight
TShape::Width() const
TShape::Width(int) const
TShape::Scaled(U) const
TShape::Moved() &&
TShape::operator==(const TShape &) const
TShapeId
TShapes
TSquare
TSquare::TSquare(U)
TSquare::Area() const
TSquare::Side
geometry::Area(const TShape &)
kMaxShapes
kMaxShapesOf
kNoShape
TRing
""".splitlines()))

# What the lower library of the fixture publishes, listed as it stands.
BASE_PUBLISHED = ["TBase", "TBase::Paint()"]

FILES = {
    "CMakeLists.txt": LAYERS,
    # A lower library's header, included but not this library's.
    "base/Base.h": "#pragma once\nclass TBase { public: virtual ~TBase(); virtual void Paint(); };\n",
    "shapes/Shape.h": HEADER,
    "extra/Ring.h": "#pragma once\nclass TRing {};\n",
    "shapes/Shape.cpp": "#include \"shapes/Shape.h\"\nint FileLocal();\nclass TFileOnly { public: int X; };\n",
}


class PublicApiCheck(unittest.TestCase):
    def run_check(self, listed, *args, files=FILES):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            for name, text in files.items():
                (root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / name).write_text(text)
            (root / "api").mkdir()
            (root / "api" / "shapes.txt").write_text("".join(f"{n}\n" for n in listed))
            (root / "api" / "base.txt").write_text("".join(f"{n}\n" for n in BASE_PUBLISHED))
            done = subprocess.run([sys.executable, str(CHECK), "--src", str(root / "src"), "--api", str(root / "api"),
                                   "--build", str(root / "no-build"), *args], capture_output=True, text=True)
            return done, (root / "api" / "shapes.txt").read_text().splitlines()

    @staticmethod
    def reported(done, heading):
        """The names the check's output lists under its line that holds heading."""
        lines = done.stdout.splitlines()
        start = next((i + 1 for i, line in enumerate(lines) if heading in line), len(lines))
        return [line.strip() for line in itertools.takewhile(lambda line: line.startswith("  "), lines[start:])]

    @classmethod
    def reported_gone(cls, done):
        return cls.reported(done, "gone")

    def test_update_lists_the_published_names_and_no_other(self):
        done, written = self.run_check([], "--update")
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(written, PUBLISHED)

    def test_fails_on_the_listed_names_gone_and_only_on_them(self):
        cases = [
            # (what the list holds, the names the check says are gone)
            (PUBLISHED, []),
            (PUBLISHED + ["TShape::Height() const"], ["TShape::Height() const"]),           # a member removed
            (PUBLISHED + ["TCircle", "TCircle::Radius"], ["TCircle", "TCircle::Radius"]),   # a class removed
            (PUBLISHED + ["TShape::Resize()", "TPlain::Helper()"], ["TPlain::Helper()", "TShape::Resize()"]),  # private now
        ]
        for listed, gone in cases:
            with self.subTest(gone=gone):
                done, _ = self.run_check(listed)
                self.assertEqual((done.returncode, self.reported_gone(done)), (1 if gone else 0, gone), done.stdout)
                if gone:
                    self.assertIn("delete its line", done.stdout)

    def test_fails_on_the_published_names_not_listed_and_only_on_them(self):
        cases = [
            # (names left out of the list, the names the check says are not listed)
            (["TPlain::Draw()"], ["TPlain::Draw()"]),                                # a member added
            (["TRing", "kNoShape"], ["TRing", "kNoShape"]),                          # a class, an enumerator
            (["CountShapes(const TShape *, int)"], ["CountShapes(const TShape *, int)"]),  # an overload added
        ]
        for unlisted, new in cases:
            with self.subTest(new=new):
                done, _ = self.run_check([n for n in PUBLISHED if n not in unlisted])
                self.assertEqual((done.returncode, self.reported(done, "not listed"), self.reported_gone(done)),
                                 (1, sorted(new), []), done.stdout)
                self.assertIn("add its line", done.stdout)

    def test_fails_when_one_overload_changes_in_the_header_and_the_others_stay(self):
        cases = [
            # (edits to the header, the signatures the check says are gone)
            # One overload deleted, with its definition below the class.
            ([("    int Width(int Scale) const;\n", ""), ("int TShape::Width(int Scale) const { return Scale; }\n", "")],
             ["TShape::Width(int) const"]),
            # A free overload deleted, a parameter's type changed, a const dropped, a constructor
            # deleted; neither a parameter's name nor its default is part of a signature.
            ([("int CountShapes(const TShape* From, int Sides = 4);\n", ""),
              ("Width(int Scale)", "Width(long Scale)"),
              ("    int Width() const;", "    int Width();"),
              ("    explicit TShape(int Size);\n", ""),
              ("double Area(const TShape&);", "double Area(const TShape& Of = TShape());")],
             ["CountShapes(const TShape *, int)", "TShape::TShape(int)", "TShape::Width() const",
              "TShape::Width(int) const"]),
        ]
        for edits, gone in cases:
            with self.subTest(gone=gone):
                header = HEADER
                for before, after in edits:
                    self.assertIn(before, header)
                    header = header.replace(before, after)
                done, _ = self.run_check(PUBLISHED, files=dict(FILES, **{"shapes/Shape.h": header}))
                self.assertEqual((done.returncode, self.reported_gone(done)), (1, gone), done.stdout + done.stderr)

    def test_fails_when_the_headers_do_not_compile_together(self):
        clash = dict(FILES, **{"extra/Ring.h": "#pragma once\nclass TPlain {};\n"})
        done, _ = self.run_check(PUBLISHED, files=clash)
        self.assertEqual(done.returncode, 1)
        self.assertIn("redefinition of 'TPlain'", done.stdout)


if __name__ == "__main__":
    unittest.main()
