#!/usr/bin/env python3
"""Fails on an include that goes against the layers of the source folders.

    include_layers.py SRC_FOLDER

The folders under src/plain and src/windows, bottom up: a file includes headers of its own
folder and of folders below it only. So the plain library includes nothing of the windows' one,
and no two folders include each other, directly or round about. An include names its folder
("data/Settings.h"), as the include path holds only src/plain and src/windows.
"""
import os
import re
import sys

LAYERS = [
    "plain/fonts",  # the font substitution table, which the settings' fonts name
    "plain/database",
    "plain/search",
    "plain/corpus",
    "plain/data",
    "plain/presentation",
    "plain/copying",
    "plain/engine",
    "windows/platform",
    "windows/presentation",
    "windows/copying",
    "windows/mainwindow",
    "windows/app",
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def source_files(src):
    for library in ("plain", "windows"):
        for subject in sorted(os.listdir(os.path.join(src, library))):
            folder = os.path.join(src, library, subject)
            if os.path.isdir(folder):
                for name in sorted(os.listdir(folder)):
                    if name.endswith((".cpp", ".h")):
                        yield f"{library}/{subject}", os.path.join(folder, name)


def faults(src):
    headers = {}
    for folder, path in source_files(src):
        if path.endswith(".h"):
            headers.setdefault(os.path.basename(path), []).append(folder)
    found = []
    for folder, path in source_files(src):
        where = os.path.relpath(path, src)
        if folder not in LAYERS:
            found.append(f"{where}: the folder {folder} has no place in the layers")
            continue
        for included in INCLUDE.findall(open(path, encoding="utf-8").read()):
            target = next((f"{library}/{included.split('/')[0]}" for library in ("plain", "windows")
                           if os.path.isfile(os.path.join(src, library, included))), None)
            if target is None:
                if os.path.basename(included) in headers:
                    found.append(f"{where}: \"{included}\" is to be written with its folder")
                continue
            if target == folder:
                continue
            if folder.startswith("plain/") and target.startswith("windows/"):
                found.append(f"{where}: the plain library includes \"{included}\" of the windows")
            elif target not in LAYERS or LAYERS.index(target) > LAYERS.index(folder):
                found.append(f"{where}: \"{included}\" is in {target}, above {folder}")
    return found


def main(argv):
    found = faults(argv[1])
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
