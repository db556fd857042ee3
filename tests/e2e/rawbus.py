"""Sends a program's accessible objects the calls of AT-SPI as raw D-Bus messages, malformed ones
among them, and checks that each is answered, in time, and harms nothing.

Usage: rawbus.py PID [values COUNT]
With values, it only sets the first scroll bar's value COUNT times, to 2, 3, 2, 3, …, each
call answered before the next. Otherwise each case prints "ok: …" or "FAIL: …"; the exit status is the number of failures. A call left
unanswered for 5 s fails, and so does a program that no longer answers at all.
"""

import sys

from gi.repository import Gio, GLib

INT_MAX = 2**31 - 1
INT_MIN = -(2**31)
ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
VALUE = "org.a11y.atspi.Value"

failures = 0


def report(passed, what):
    global failures
    print(("ok: " if passed else "FAIL: ") + what, flush=True)
    failures += 0 if passed else 1


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


class Program:
    def __init__(self, bus, pid):
        self.bus = bus
        self.name = None
        for name in self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "ListNames").unpack()[0]:
            if name.startswith(":") and self.pid_of(name) == pid:
                if self.ask(name, "/org/a11y/atspi/accessible/root", ACCESSIBLE,
                            "GetChildren", timeout=2000) is not None:
                    self.name = name
        if self.name is None:
            sys.exit(f"no accessible application of process {pid} on the bus")

    def pid_of(self, name):
        try:
            return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                             GLib.Variant("(s)", (name,))).unpack()[0]
        except GLib.Error:
            return None

    def call(self, name, path, interface, member, body=None):
        return self.bus.call_sync(name, path, interface, member, body, None,
                                  Gio.DBusCallFlags.NONE, 5000, None)

    # Sends one message as it is, any body or none; the reply, or None when none came in time.
    def ask(self, name, path, interface, member, body=None, timeout=5000):
        message = Gio.DBusMessage.new_method_call(name, path, interface, member)
        if body is not None:
            message.set_body(body)
        try:
            reply, _ = self.bus.send_message_with_reply_sync(
                message, Gio.DBusSendMessageFlags.NONE, timeout, None)
        except GLib.Error:
            return None
        return reply

    def send(self, path, interface, member, signature=None, *arguments):
        body = None if signature is None else GLib.Variant(f"({signature})", arguments)
        return self.ask(self.name, path, interface, member, body)

    def answers(self):
        return self.send("/org/a11y/atspi/accessible/root", ACCESSIBLE, "GetChildren") is not None

    def objects(self, path="/org/a11y/atspi/accessible/root"):
        reply = self.send(path, ACCESSIBLE, "GetChildren")
        for _, child in reply.get_body().unpack()[0]:
            yield child
            yield from self.objects(child)

    def role(self, path):
        return self.send(path, ACCESSIBLE, "GetRoleName").get_body().unpack()[0]

    def text(self, path):
        return self.send(path, TEXT, "GetText", "ii", 0, -1).get_body().unpack()[0]


def is_error(reply):
    return reply is not None and reply.get_message_type() == Gio.DBusMessageType.ERROR


def answered(reply):
    return reply is not None and reply.get_message_type() == Gio.DBusMessageType.METHOD_RETURN


def main():
    program = Program(accessibility_bus(), int(sys.argv[1]))
    by_role = {}
    for path in program.objects():
        by_role.setdefault(program.role(path), []).append(path)
    spin = by_role["spin box"][0]
    label = by_role["label"][0]
    button = by_role["push button"][0]
    bar = by_role["scroll bar"][0]
    program.send(spin, EDITABLE, "SetTextContents", "s", "3")

    # A screen reader reading by words, sentences or lines with the caret at the end.
    for member in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
        for boundary in range(7):
            for offset in (-1, 0, 1, 2, INT_MIN, INT_MAX):
                reply = program.send(spin, TEXT, member, "iu", offset, boundary)
                if not answered(reply):
                    report(False, f"{member}({offset}, {boundary}) on \"3\" is answered: "
                           + (reply.get_error_name() if reply else "no reply"))
                    return
    report(True, "every text item of \"3\" at -1, 0, 1, 2 and the ends is answered")

    program.send(spin, EDITABLE, "SetTextContents", "s", "7" * 32767)
    for start, end in ((0, INT_MAX), (INT_MIN, 0), (0, 32767), (INT_MIN, INT_MAX), (0, -1)):
        reply = program.send(spin, TEXT, "GetRangeExtents", "iiu", start, end, 0)
        report(answered(reply), f"GetRangeExtents({start}, {end}) over 32,767 characters")
    program.send(spin, EDITABLE, "SetTextContents", "s", "3")

    # Calls with their arguments missing, or of other types.
    for path, interface, member, signature, arguments in (
            (spin, TEXT, "GetText", None, ()),
            (spin, TEXT, "GetText", "i", (0,)),
            (spin, TEXT, "GetText", "ss", ("0", "1")),
            (spin, PROPERTIES, "Get", None, ()),
            (spin, PROPERTIES, "Get", "s", (ACCESSIBLE,)),
            (spin, PROPERTIES, "GetAll", "s", (ACCESSIBLE,)),
            (spin, PROPERTIES, "Set", "ss", (VALUE, "CurrentValue")),
            (spin, EDITABLE, "InsertText", None, ()),
            (spin, EDITABLE, "InsertText", "is", (0, "5")),
            (spin, ACCESSIBLE, "GetChildAtIndex", None, ()),
            (button, ACCESSIBLE, "GetChildAtIndex", "s", ("0",)),
            ("/org/a11y/atspi/accessible/root", PROPERTIES, "Set", "ss",
             ("org.a11y.atspi.Application", "Id")),
            (spin, TEXT, "GetRangeExtents", "ii", (0, 1)),
            (bar, "org.a11y.atspi.Component", "GetExtents", None, ()),
    ):
        reply = program.send(path, interface, member, signature, *arguments)
        report(is_error(reply) and program.answers(),
               f"{interface}.{member}({signature or ''}) is refused and the program goes on")
    report(program.text(spin) == "3", "the spin edit's text is untouched by the refused calls")

    # Editing objects that have no text to edit.
    for path in (label, button):
        for member, signature, arguments in (
                ("CutText", "ii", (0, -1505406824)),
                ("DeleteText", "ii", (INT_MIN, INT_MAX)),
                ("InsertText", "isi", (INT_MAX, "x", 1)),
                ("InsertText", "isi", (0, "x", INT_MAX)),
                ("PasteText", "i", (INT_MAX,)),
                ("SetTextContents", "s", ("x",))):
            reply = program.send(path, EDITABLE, member, signature, *arguments)
            report(is_error(reply) and program.answers(),
                   f"{member}{arguments} on a {program.role(path)} is refused")

    # Only what the client sent enters the box.
    for arguments, expected in (((1, "", 40), "3"), ((1, "4", 40), "34"), ((0, "12", 1), "134"),
                                ((0, "9", -5), "134"), ((INT_MAX, "5", INT_MAX), "1345")):
        reply = program.send(spin, EDITABLE, "InsertText", "isi", *arguments)
        text = program.text(spin)
        report(answered(reply) and text == expected,
               f"InsertText{arguments} leaves \"{expected}\" (got \"{text}\")")
    program.send(spin, EDITABLE, "SetTextContents", "s", "3")
    # The length counts characters, and none is cut in half.
    for arguments, expected in (((0, "\U0010ffff", 1), "\U0010ffff3"),
                                ((0, "\U0001F600\U0001F600", 1), "\U0001F600\U0010ffff3"),
                                ((0, "a\U0001F600b", 2), "a\U0001F600\U0001F600\U0010ffff3")):
        program.send(spin, EDITABLE, "InsertText", "isi", *arguments)
        text = program.text(spin)
        report(text == expected, f"InsertText{arguments} leaves {expected!r} (got {text!r})")
    program.send(spin, EDITABLE, "SetTextContents", "s", "3")

    # A value that is no number.
    for path in (spin, bar):
        before = program.send(path, PROPERTIES, "Get", "ss", VALUE, "CurrentValue").get_body()
        for value in (GLib.Variant("s", "abc"), GLib.Variant("s", ""), GLib.Variant("i", 7)):
            reply = program.send(path, PROPERTIES, "Set", "ssv", VALUE, "CurrentValue", value)
            after = program.send(path, PROPERTIES, "Get", "ss", VALUE, "CurrentValue").get_body()
            report(is_error(reply) and after == before,
                   f"CurrentValue set to {value} on a {program.role(path)} changes nothing")
        reply = program.send(path, PROPERTIES, "Set", "ssv", VALUE, "CurrentValue",
                             GLib.Variant("d", 4.0))
        after = program.send(path, PROPERTIES, "Get", "ss", VALUE, "CurrentValue").get_body()
        report(answered(reply) and after.unpack()[0] == 4.0,
               f"CurrentValue set to 4.0 on a {program.role(path)} gives 4")

    # Well-formed calls the bridge itself mishandles.
    reply = program.send(spin, TEXT, "GetBoundedRanges", "iiiiuuu", 0, 0, 100, 100, 0, 0, 0)
    report(is_error(reply), "GetBoundedRanges is answered, with an error")
    reply = program.send("/org/a11y/atspi/accessible/root", PROPERTIES, "Set", "ssv",
                         "org.a11y.atspi.Application", "Id", GLib.Variant("i", 5))
    report(answered(reply), "setting the application's id is answered")
    for _ in range(4):
        reply = program.send(bar, VALUE, "SetCurrentValue", "d", 9007199254740992.0)
    after = program.send(bar, PROPERTIES, "Get", "ss", VALUE, "CurrentValue").get_body()
    report(answered(reply) and after.unpack()[0] == 500.0,
           "SetCurrentValue(2^53) on a scroll bar gives its highest value")

    report(program.answers(), "the program still answers")


def set_values(count):
    program = Program(accessibility_bus(), int(sys.argv[1]))
    bar = next(path for path in program.objects() if program.role(path) == "scroll bar")
    for index in range(count):
        reply = program.send(bar, PROPERTIES, "Set", "ssv", VALUE, "CurrentValue",
                             GLib.Variant("d", 2.0 + index % 2))
        if not answered(reply):
            report(False, f"value {index + 1} of {count} is answered")


if len(sys.argv) > 3 and sys.argv[2] == "values":
    set_values(int(sys.argv[3]))
else:
    main()
sys.exit(failures)
