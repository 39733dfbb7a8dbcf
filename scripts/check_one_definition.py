#!/usr/bin/env python3
"""Checks that no function or variable of the program's libraries is defined twice.

Two objects that define the same global symbol (two functions of one name and one
signature, say) link without a word from the linker when one of them is an inline
definition or when they lie in static libraries: the linker takes one of them for every
caller. An optimised build inlines most calls and hides it; an unoptimised one then calls
the other function. This lists every global symbol that one object of the build's static
libraries defines for good (nm type T, D, B, R) and another object defines too, for good
or as an inline (weak) definition. Inline definitions alone (templates, inline functions
of a header) are the same code in every object and are not looked at.

Usage: check_one_definition.py BUILD_DIR      (exits 1 when it finds any)
"""
import collections
import os
import subprocess
import sys

STRONG = set("TDBR")
WEAK = set("WVu")


def libraries(build_dir):
    """The static libraries of the program's folders (the test support aside)."""
    found = []
    for top, dirs, files in os.walk(build_dir):
        dirs[:] = [d for d in dirs if d not in ("_deps", "CMakeFiles", "tests", "bench", "fuzz")]
        found += [os.path.join(top, f) for f in files if f.startswith("libkz_") and f.endswith(".a")]
    return sorted(found)


def definitions(library):
    """(symbol, kind, object) of every global definition in the library."""
    out = subprocess.run(["nm", "--defined-only", "-A", library], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        # "lib.a:object.o:0000000000000000 T symbol"
        parts = line.split(" ", 2)
        if len(parts) != 3:
            continue
        head, kind, symbol = parts
        where = head.rpartition(":")[0]
        if kind in STRONG or kind in WEAK:
            yield symbol, kind, where


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    libs = libraries(build_dir)
    if not libs:
        print(f"no libkz_*.a under {build_dir}")
        return 1
    defined = collections.defaultdict(list)
    for lib in libs:
        for symbol, kind, where in definitions(lib):
            defined[symbol].append((kind, where))
    bad = 0
    for symbol, places in sorted(defined.items()):
        strong = [p for p in places if p[0] in STRONG]
        objects = {where for _, where in places}
        if strong and len(objects) > 1:
            demangled = subprocess.run(["c++filt", symbol], capture_output=True, text=True).stdout.strip()
            print(f"{demangled} is defined in {len(objects)} objects:")
            for kind, where in places:
                library, _, member = where.rpartition(":")
                print(f"  {kind} {os.path.relpath(library, build_dir)}:{member}")
            bad += 1
    print(f"{len(libs)} libraries, {len(defined)} global symbols, {bad} defined more than once")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
