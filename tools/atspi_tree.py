#!/usr/bin/python3
"""Lists what a screen reader finds of Zephyrane: role, name and labels of every object.

On the session bus the program runs on, with the accessibility bus started first:
  dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1; (cd build/run && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./zephyrane &)
    sleep 6; tools/atspi_tree.py'
The bus activates the registry itself.
"""
import sys

import pyatspi


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def states_of(node):
    states = node.getState()
    kept = [pyatspi.STATE_CHECKABLE, pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSED,
            pyatspi.STATE_SHOWING]
    return [pyatspi.stateToString(s) for s in kept if states.contains(s)]


# A grid or a list of thousands of rows: its first rows tell enough.
MOST_CHILDREN = 12


def walk(node, depth, out):
    try:
        line = '%s%s "%s"' % ('  ' * depth, node.getRoleName(), node.name)
        labels = labels_of(node)
        if labels:
            line += ' labelled by %s' % labels
        line += ' [%s]' % ','.join(states_of(node))
        out.write(line + '\n')
        count = node.childCount
        for index in range(min(count, MOST_CHILDREN)):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child, depth + 1, out)
        if count > MOST_CHILDREN:
            out.write('%s... %d more\n' % ('  ' * (depth + 1), count - MOST_CHILDREN))
    except Exception as error:  # an object gone while it was read
        out.write('%s<%s>\n' % ('  ' * depth, error))


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else 'zephyrane'
    desktop = pyatspi.Registry.getDesktop(0)
    found = [app for app in desktop if app is not None and program in (app.name or '').lower()]
    if not found:
        sys.exit('no application named %s on the accessibility bus (found: %s)' %
                 (program, [app.name for app in desktop if app is not None]))
    for app in found:
        walk(app, 0, sys.stdout)


if __name__ == '__main__':
    main()
