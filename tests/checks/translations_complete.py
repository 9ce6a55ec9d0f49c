#!/usr/bin/env python3
"""Fails on a translation file with a message left unfinished, vanished or obsolete.

lupdate marks a new or changed text unfinished (the program then shows it in English) and a
text the sources no longer hold vanished or obsolete.
    translations_complete.py FILE.ts...
"""
import sys
import xml.etree.ElementTree as ElementTree

LEFT_OVER = {"unfinished", "vanished", "obsolete"}


def left_over(path):
    found = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            kind = message.find("translation").get("type")
            if kind in LEFT_OVER:
                found.append(f"{path}: {name}: {kind}: {message.findtext('source')!r}")
    return found


def main(paths):
    problems = [problem for path in paths for problem in left_over(path)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
