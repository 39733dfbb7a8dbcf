#!/usr/bin/env python3
"""Checks that the libraries stand on each other in one direction.

Each folder may use only the folders it stands on (directly or through them): no source
includes a header of a folder above its own, and no target_link_libraries of a folder's
target names a target of a folder above it. Prints every offence and exits 1 if any.

Usage: check_layers.py [SOURCE_DIR]
"""
import os
import re
import sys

# What each folder stands on directly; the README's table of folders says the same.
STANDS_ON = {
    "resources": [],
    "platform": ["resources"],
    "data": ["platform"],
    "layout": ["data"],
    "calc": ["layout"],
    "graphics": ["calc"],
    "controls": ["graphics"],
    "designer": ["controls"],
    "dialogs": ["controls"],
    "texts": ["controls"],
    "panes": ["texts"],
    "print": ["panes"],
    "app": ["print", "designer", "dialogs"],
    "updater": ["controls"],
    "tools": ["data"],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
TARGET_DEF = re.compile(r"\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_:.-]+)")
LINKS = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.S)


def below(folder):
    """Every folder that `folder` may use, itself included."""
    seen, todo = set(), [folder]
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(STANDS_ON.get(f, []))
    return seen


def library_files(root, suffixes):
    for folder in STANDS_ON:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(suffixes):
                    yield folder, os.path.join(dirpath, name)


def header_folders(root):
    where = {}
    for folder, path in library_files(root, SOURCE_SUFFIXES):
        where.setdefault(os.path.basename(path), set()).add(folder)
    return where


def include_offences(root):
    where = header_folders(root)
    for folder, path in library_files(root, SOURCE_SUFFIXES):
        allowed = below(folder)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for inc in INCLUDE.findall(text):
            if os.path.exists(os.path.join(os.path.dirname(path), inc)):
                continue
            owners = where.get(os.path.basename(inc), set())
            if owners and not owners & allowed:
                rel = os.path.relpath(path, root)
                yield f"{rel} includes \"{inc}\" of {'/'.join(sorted(owners))}/, above {folder}/"


def cmake_files(root):
    for folder, path in library_files(root, ("CMakeLists.txt", ".cmake")):
        with open(path, encoding="utf-8") as f:
            yield folder, path, re.sub(r"#[^\n]*", "", f.read())


def link_offences(root):
    owner = {}
    for folder, _, text in cmake_files(root):
        for target in TARGET_DEF.findall(text):
            owner[target] = folder
    for folder, path, text in cmake_files(root):
        for body in LINKS.findall(text):
            words = body.split()
            if not words:
                continue
            user = owner.get(words[0], folder)
            for lib in words[1:]:
                used = owner.get(lib)
                if used and used not in below(user):
                    rel = os.path.relpath(path, root)
                    yield f"{rel}: {words[0]} ({user}/) links {lib} of {used}/, above it"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    offences = list(include_offences(root)) + list(link_offences(root))
    for line in offences:
        print(line)
    if offences:
        print(f"{len(offences)} uses of a folder above the user's own")
        return 1
    print("every library uses only the folders it stands on")
    return 0


if __name__ == "__main__":
    sys.exit(main())
