"""Reads and drives a program's window through AT-SPI, as a screen reader does.

Usage: atspi.py PID tree | focused | active | value NAME | set-value NAME VALUE | text NAME
                   | press NAME | edit NAME OPERATION ARGUMENTS… | log EVENT…
The tree lists every named object of the program's window, one a line, indented by depth: its
role, its name, then what a screen reader would read of it (value and range, text, labels,
place relative to its parent).
edit calls one operation of the editable text interface as a client sends it, any offsets
allowed: delete START END, insert POSITION TEXT, cut START END, copy START END, paste POSITION,
select START END, caret POSITION, read START END (prints the text read); then it prints the
whole text, the selection and the caret as "TEXT|START,END|CARET".
log listens for the AT-SPI events named (such as object:property-change:accessible-value)
from every object of the program, a menu's items among them, until it is stopped, and prints
each as "TYPE|NAME|TELLS", TELLS being the object's value, or else its description, when the
event comes; a state's loss is left out. The program learns of a new listener through the
registry a while later, and of several in the order in which they are named.
"""

import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application with process {pid} on the accessibility bus")


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def find(node, name):
    if node.name == name:
        return node
    for child in children(node):
        found = find(child, name)
        if found is not None:
            return found
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def number(value):
    return f"{value:g}"


def details(node, parent_box):
    parts = []
    interfaces = node.get_interfaces()
    if "Value" in interfaces:
        value = node.queryValue()
        parts.append(f"value {number(value.currentValue)} of "
                     f"{number(value.minimumValue)}..{number(value.maximumValue)}")
    if "Text" in interfaces:
        parts.append(f'text "{node.queryText().getText(0, -1)}"')
    related = {}
    for relation in node.getRelationSet():
        kind = {pyatspi.RELATION_LABEL_FOR: "label for",
                pyatspi.RELATION_LABELLED_BY: "labelled by"}.get(relation.getRelationType())
        if kind:
            related.setdefault(kind, []).extend(
                relation.getTarget(i).name for i in range(relation.getNTargets()))
    parts.extend(f"{kind} {', '.join(targets)}" for kind, targets in related.items())
    if node.getRole() == pyatspi.ROLE_IMAGE:
        x, y, width, height = extents(node)
        parts.append(f"at {x - parent_box[0]},{y - parent_box[1]} {width}x{height}")
    if node.description:
        parts.append(f"({node.description})")
    return "; ".join(parts)


def print_tree(node, depth, parent_box):
    box = extents(node) if "Component" in node.get_interfaces() else parent_box
    shown = node.getState().contains(pyatspi.STATE_SHOWING)
    if node.name and shown:
        line = f"{'  ' * depth}{node.getRoleName()} \"{node.name}\""
        more = details(node, parent_box)
        print(f"{line}: {more}" if more else line)
        depth += 1
    for child in children(node):
        print_tree(child, depth, box)


def focused(node):
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return node
    for child in children(node):
        found = focused(child)
        if found is not None:
            return found
    return None


def edit(node, operation, arguments):
    text = node.queryText()
    editable = node.queryEditableText()
    numbers = [int(argument) for argument in arguments if argument.lstrip("-").isdigit()]
    if operation == "delete":
        editable.deleteText(*numbers[:2])
    elif operation == "insert":
        editable.insertText(numbers[0], arguments[1], len(arguments[1]))
    elif operation == "cut":
        editable.cutText(*numbers[:2])
    elif operation == "copy":
        editable.copyText(*numbers[:2])
    elif operation == "paste":
        editable.pasteText(numbers[0])
    elif operation == "select":
        text.setSelection(0, *numbers[:2])
    elif operation == "caret":
        text.setCaretOffset(numbers[0])
    elif operation == "read":
        print(text.getText(*numbers[:2]))
    else:
        sys.exit(f"unknown edit operation {operation}")
    start, end = text.getSelection(0) if text.getNSelections() else (0, 0)
    print(f"{text.getText(0, -1)}|{start},{end}|{text.caretOffset}")


def log(event_types):
    def listener(event):
        if event.source is None:
            return
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return  # a state lost
        if "Value" in event.source.get_interfaces():
            tells = number(event.source.queryValue().currentValue)
        else:
            tells = event.source.description
        print(f"{event.type}|{event.source.name}|{tells}", flush=True)

    for event_type in event_types:
        pyatspi.Registry.registerEventListener(listener, event_type)
    GLib.MainLoop().run()


def main():
    app = application(int(sys.argv[1]))
    command, arguments = sys.argv[2], sys.argv[3:]
    if command == "tree":
        for window in children(app):
            print_tree(window, 0, extents(window))
        return
    if command == "active":
        windows = [window for window in children(app)
                   if window.getState().contains(pyatspi.STATE_ACTIVE)]
        print("active" if windows else "inactive")
        return
    if command == "focused":
        node = focused(app)
        print(node.name if node is not None else "")
        return
    if command == "log":
        log(arguments)
        return
    node = find(app, arguments[0])
    if node is None:
        sys.exit(f'no object named "{arguments[0]}"')
    if command == "value":
        print(number(node.queryValue().currentValue))
    elif command == "set-value":
        node.queryValue().currentValue = float(arguments[1])
    elif command == "text":
        print(node.queryText().getText(0, -1))
    elif command == "press":
        node.queryAction().doAction(0)
    elif command == "edit":
        edit(node, arguments[1], arguments[2:])
    else:
        sys.exit(f"unknown command {command}")


main()
