"""Sends random and malformed AT-SPI messages to a running program over the accessibility bus.

Usage: bus-fuzz.py PID SECONDS SEED RESIDENT_MIB
       bus-fuzz.py PID send PATH INTERFACE MEMBER BODY [no-reply]
Every round walks the program's accessible tree and its introspection from "/" again, then
sends one message to each method of every AT-SPI interface to each object found, and to three
paths that name no object: the object's own interfaces and those it does not have, each in a
shape drawn at random: well typed with hostile values (offsets and lengths -1, INT_MIN,
INT_MAX, at and past the end of the text, huge strings, NaN and infinite values), arguments
missing, extra arguments, arguments of the wrong types, a random body, an unknown member or
interface, or a call that asks for no reply. Every property is read and written the same way
through org.freedesktop.DBus.Properties. Rounds go on until SECONDS have passed.

After each edit of an editable text of its own, the object's text is read back: it may hold
only characters that some message sent.

It stops with status 1 and the offending message, and the ones sent before it, at the first
call unanswered within 2 s, when the program leaves the bus or ends, when its peak resident
memory passes RESIDENT_MIB, or when a text holds what no message sent. The same SEED sends the
same messages to the same tree.

send sends one message as a failure names it, BODY in GVariant's text form ("(1, 'x')", "()"),
and prints the reply.
"""

import collections
import random
import sys
import time

from gi.repository import Gio, GLib

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
UINT_MAX = 2**32 - 1
ANSWER_MS = 2000
ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "/org/a11y/atspi/accessible/"
ATSPI = "org.a11y.atspi."

# AT-SPI methods a client may call although Qt's bridge does not list them, with their input
# signatures: Qt answers what it knows by interface and member, whatever it advertises.
UNLISTED = {
    ATSPI + "Accessible": {"GetAccessibleId": "", "GetInterfaces": "", "GetAttributes": ""},
    ATSPI + "Text": {"GetStringAtOffset": "iu", "ScrollSubstringTo": "iiu",
                     "ScrollSubstringToPoint": "iiuii"},
    ATSPI + "Component": {"ScrollTo": "u", "ScrollToPoint": "uii"},
    ATSPI + "Selection": {"GetSelectedChild": "i", "SelectChild": "i", "DeselectSelectedChild": "i",
                          "IsChildSelected": "i", "SelectAll": "", "ClearSelection": "",
                          "DeselectChild": "i"},
    ATSPI + "Table": {"GetAccessibleAt": "ii", "GetIndexAt": "ii", "GetRowAtIndex": "i",
                      "GetColumnAtIndex": "i", "GetRowDescription": "i",
                      "GetColumnDescription": "i", "GetRowExtentAt": "ii",
                      "GetColumnExtentAt": "ii", "GetRowHeader": "i", "GetColumnHeader": "i",
                      "GetSelectedRows": "", "GetSelectedColumns": "", "IsRowSelected": "i",
                      "IsColumnSelected": "i", "IsSelected": "ii", "AddRowSelection": "i",
                      "AddColumnSelection": "i", "RemoveRowSelection": "i",
                      "RemoveColumnSelection": "i", "GetRowColumnExtentsAtIndex": "i"},
    ATSPI + "Image": {"GetImageExtents": "u", "GetImagePosition": "u", "GetImageSize": ""},
    ATSPI + "Hypertext": {"GetNLinks": "", "GetLink": "i", "GetLinkIndex": "i"},
    ATSPI + "Hyperlink": {"GetObject": "i", "GetURI": "i", "IsValid": ""},
    ATSPI + "Document": {"GetLocale": "", "GetAttributeValue": "s", "GetAttributes": ""},
    ATSPI + "Collection": {"GetMatches": "(aiia{ss}iaiiasib)uib"},
}
# Paths that name no object of the program, and some that only look like one.
STRANGERS = ["/", ACCESSIBLE + "0", ACCESSIBLE + "1", ACCESSIBLE + "2147483647",
             ACCESSIBLE + "4294967295", ACCESSIBLE + "18446744073709551616",
             ACCESSIBLE + "_1", ACCESSIBLE + "root/child", ACCESSIBLE + "null",
             "/org/a11y/atspi/accessible", "/org/a11y/atspi/null"]
SIMPLE_TYPES = "ybnqiuxtdsog"
SOME_TYPES = list(SIMPLE_TYPES) + ["v", "as", "ai", "ay", "a{sv}", "a{ss}", "(ii)", "(so)",
                                   "a(so)", "(iiii)", "au", "ad"]


class Stop(Exception):
    """A failure that ends the run."""


class Fuzzer:
    def __init__(self, pid, seed, resident_mib):
        self.pid = pid
        self.random = random.Random(seed)
        self.resident_kib = resident_mib * 1024
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, ANSWER_MS, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.name = self.find_program()
        self.sent = 0
        self.shapes = collections.Counter()
        self.recent = collections.deque(maxlen=12)
        self.slowest = (0.0, "")
        self.lengths = {}  # an object's text length, as last read
        self.peak_kib = 0
        # What a box may come to hold: the characters of every string sent, and those of the
        # numbers and truth values that stand where a string belongs, as Qt writes them.
        self.sent_characters = set("0123456789-+.e") | set("nan inf true false")

    # --- finding the program and its objects -------------------------------------------------

    def call(self, name, path, interface, member, body=None):
        return self.bus.call_sync(name, path, interface, member, body, None,
                                  Gio.DBusCallFlags.NONE, ANSWER_MS, None).unpack()

    def find_program(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            apps = self.call("org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible",
                             "GetChildren")[0]
            for name, _ in apps:
                try:
                    pid = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                    GLib.Variant("(s)", (name,)))[0]
                except GLib.Error:
                    continue  # an application that left meanwhile
                if pid == self.pid:
                    return name
            time.sleep(0.1)
        raise Stop(f"no application with process {self.pid} on the accessibility bus")

    def introspect(self, path):
        xml = self.checked(Gio.DBusMessage.new_method_call(
            self.name, path, "org.freedesktop.DBus.Introspectable", "Introspect"), "walk")
        return Gio.DBusNodeInfo.new_for_xml(xml.get_body().unpack()[0])

    def walk(self):
        """{path: {interface: {member: signature}}} for every object reached, and the
        properties {interface: {property: signature}} seen on any of them."""
        objects, properties = {}, {}

        def visit(path):
            if path in objects:
                return
            info = self.introspect(path)
            interfaces = {}
            for interface in info.interfaces:
                interfaces[interface.name] = {
                    method.name: "".join(arg.signature for arg in method.in_args)
                    for method in interface.methods}
                for prop in interface.properties:
                    properties.setdefault(interface.name, {})[prop.name] = prop.signature
            objects[path] = interfaces
            for node in info.nodes:
                visit(path.rstrip("/") + "/" + node.path)
            if ATSPI + "Accessible" in interfaces:
                reply = self.checked(Gio.DBusMessage.new_method_call(
                    self.name, path, ATSPI + "Accessible", "GetChildren"), "walk")
                for _, child in reply.get_body().unpack()[0]:
                    if child.startswith(ACCESSIBLE) and child != ACCESSIBLE + "null":
                        visit(child)

        visit("/")
        visit(ROOT)
        return objects, properties

    # --- values ----------------------------------------------------------------------------------

    def offset(self, path):
        length = self.lengths.get(path, 1)
        return self.random.choice([
            -1, 0, 1, 2, length - 1, length, length + 1, INT_MIN, INT_MAX, INT_MIN + 1,
            INT_MAX - 1, -2, -1505406824, 40, 65535, 32767, 32768,
            self.random.randint(-100, 100), self.random.randint(INT_MIN, INT_MAX)])

    def text(self):
        pick = self.random.random()
        if pick < 0.03:
            return self.random.choice("19x") * self.random.choice([32767, 32768, 100000])
        return self.random.choice([
            "", "0", "1", "5", "10", "11", "-1", "-0", "+3", "abc", " 7", "7 ", "1e3", "0x10",
            "99999999999999999999", "3.5", "Ж", "١٢", "٣", "２", "😀", "\U0010ffff", "\u0301",
            "\n", "\t", "\u202e5", "\ufeff", "%s%n", "x" * 300, "org.a11y.atspi.Text",
            "CharacterCount", "CurrentValue", "Name"])

    def value(self, signature, path, depth=0):
        """A GLib.Variant of the signature with a hostile value."""
        r = self.random
        if signature == "i":
            return GLib.Variant("i", self.offset(path))
        if signature == "u":
            return GLib.Variant("u", r.choice([0, 1, 2, 3, 4, 5, 6, 7, 100, 2**31, UINT_MAX,
                                               r.randint(0, UINT_MAX)]))
        if signature == "d":
            return GLib.Variant("d", r.choice([
                float("nan"), float("inf"), float("-inf"), 1e300, -1e300, 0.0, -0.0, 5.0, 0.5,
                2.5, 1e-300, 5e-324, 2147483648.0, -2147483649.0, 9007199254740993.0,
                r.uniform(-1000, 1000)]))
        if signature in "nq":
            bound = 2**15
            return GLib.Variant(signature, r.choice([0, 1, bound - 1]) if signature == "q"
                                else r.choice([-bound, -1, 0, bound - 1]))
        if signature in "xt":
            return GLib.Variant(signature, r.choice([0, 1, 2**31, 2**32]) if signature == "t"
                                else r.choice([-2**63, -1, 0, 2**63 - 1, 2**32 + 1]))
        if signature == "y":
            return GLib.Variant("y", r.choice([0, 1, 255]))
        if signature == "b":
            return GLib.Variant("b", r.random() < 0.5)
        if signature == "s":
            text = self.text()
            self.sent_characters.update(text)
            return GLib.Variant("s", text)
        if signature == "o":
            return GLib.Variant("o", r.choice([ROOT, "/", ACCESSIBLE + "0", path]))
        if signature == "g":
            return GLib.Variant("g", r.choice(["", "i", "a{sv}", "(so)"]))
        if signature == "v":
            inner = r.choice(SOME_TYPES) if depth < 2 else r.choice(SIMPLE_TYPES)
            return GLib.Variant("v", self.value(inner, path, depth + 1))
        if signature.startswith("a{"):
            key, item = signature[2], signature[3:-1]
            entries = [GLib.Variant.new_dict_entry(self.value(key, path, depth + 1),
                                                   self.value(item, path, depth + 1))
                       for _ in range(r.choice([0, 1, 3]))]
            return GLib.Variant.new_array(GLib.VariantType(signature[1:]), entries)
        if signature.startswith("a"):
            item = signature[1:]
            count = r.choice([0, 1, 3, 100]) if depth == 0 else r.choice([0, 1])
            items = [self.value(item, path, depth + 1) for _ in range(count)]
            return GLib.Variant.new_array(GLib.VariantType(item), items)
        if signature.startswith("("):
            return GLib.Variant.new_tuple(*[self.value(part, path, depth + 1)
                                            for part in split(signature[1:-1])])
        raise ValueError(f"no values for the signature {signature}")

    def other_type(self, signature):
        return self.random.choice([t for t in SOME_TYPES if t != signature])

    # --- messages ------------------------------------------------------------------------------

    def body(self, signature, path, shape):
        """The arguments of a call to a method taking the signature, in the shape named."""
        parts = split(signature)
        r = self.random
        if shape == "missing" and parts:
            parts = parts[:r.randrange(len(parts))]
        elif shape == "extra":
            parts = parts + [r.choice(SOME_TYPES) for _ in range(r.randint(1, 3))]
        elif shape == "wrong type" and parts:
            wrong = r.randrange(len(parts))
            parts = [self.other_type(part) if i == wrong or r.random() < 0.3 else part
                     for i, part in enumerate(parts)]
        elif shape == "random":
            parts = [r.choice(SOME_TYPES) for _ in range(r.randint(0, 4))]
        return GLib.Variant.new_tuple(*[self.value(part, path) for part in parts])

    def property_body(self, interface, name, signature, member, path, properties):
        """A well-formed Get, Set or GetAll of a property, and sometimes one that names what is
        not there or sets a value of another type."""
        r = self.random
        if r.random() < 0.2:
            interface = r.choice(list(properties) + ["", "org.a11y.atspi.Nothing", ATSPI + "Text"])
        if r.random() < 0.2:
            name = r.choice([n for props in properties.values() for n in props] + ["", "Nope"])
        if member == "GetAll":
            return GLib.Variant("(s)", (interface,))
        if member == "Get":
            return GLib.Variant("(ss)", (interface, name))
        kind = signature if r.random() < 0.6 else self.other_type(signature)
        return GLib.Variant.new_tuple(GLib.Variant("s", interface), GLib.Variant("s", name),
                                      GLib.Variant("v", self.value(kind, path)))

    def describe(self, message):
        body = message.get_body()
        flags = message.get_flags()
        text = body.print_(True) if body is not None else "()"
        if len(text) > 300:
            text = text[:300] + f"… ({len(text)} characters)"
        quiet = " [no reply expected]" if flags & Gio.DBusMessageFlags.NO_REPLY_EXPECTED else ""
        return (f"#{self.sent} {message.get_path()} {message.get_interface()}."
                f"{message.get_member()} {text}{quiet}")

    def program_state(self):
        try:
            with open(f"/proc/{self.pid}/status") as status:
                fields = dict(line.split(":", 1) for line in status)
        except OSError:
            return None, 0
        return fields["State"].split()[0], int(fields.get("VmHWM", "0 kB").split()[0])

    def check_program(self, description):
        state, peak = self.program_state()
        if state in (None, "Z", "X"):
            raise Stop(f"the program ended after {description}")
        self.peak_kib = max(self.peak_kib, peak)
        if peak > self.resident_kib:
            raise Stop(f"peak resident memory {peak // 1024} MiB passed "
                       f"{self.resident_kib // 1024} MiB after {description}")

    def checked(self, message, shape):
        """Sends the message and returns its reply (an error reply too); stops when none comes
        within 2 s or the program is gone."""
        self.sent += 1
        self.shapes[shape] += 1
        description = self.describe(message)
        self.recent.append(description)
        if message.get_flags() & Gio.DBusMessageFlags.NO_REPLY_EXPECTED:
            self.bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
            self.check_program(description)
            return None
        started = time.monotonic()
        try:
            reply, _ = self.bus.send_message_with_reply_sync(
                message, Gio.DBusSendMessageFlags.NONE, ANSWER_MS, None)
        except GLib.Error as error:
            if error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT):
                raise Stop(f"no answer within {ANSWER_MS // 1000} s to {description}"
                           f"{self.still_answering()}") from None
            raise Stop(f"the bus failed after {description}: {error.message}") from None
        took = time.monotonic() - started
        if took > self.slowest[0]:
            self.slowest = (took, description)
        if reply.get_message_type() == Gio.DBusMessageType.ERROR and reply.get_error_name() in (
                "org.freedesktop.DBus.Error.NoReply", "org.freedesktop.DBus.Error.ServiceUnknown",
                "org.freedesktop.DBus.Error.NameHasNoOwner"):
            raise Stop(f"the program left the bus after {description}: "
                       f"{reply.get_body().unpack()[0] if reply.get_body() else ''}")
        self.check_program(description)
        return reply

    def still_answering(self):
        # D-Bus's Ping is answered off the GUI thread; the bridge's own calls are answered on it.
        try:
            self.bus.call_sync(self.name, ROOT, ATSPI + "Accessible", "GetRole", None, None,
                               Gio.DBusCallFlags.NONE, ANSWER_MS, None)
            return " (the program answers other calls)"
        except GLib.Error:
            return " (nor another call after it: the program is frozen)"

    def send(self, path, interface, member, body, shape):
        message = Gio.DBusMessage.new_method_call(self.name, path, interface, member)
        message.set_body(body)
        if shape == "no reply":
            message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        return self.checked(message, shape)

    def read_length(self, path):
        body = GLib.Variant("(ss)", (ATSPI + "Text", "CharacterCount"))
        reply = self.send(path, "org.freedesktop.DBus.Properties", "Get", body, "read length")
        ok = reply.get_message_type() == Gio.DBusMessageType.METHOD_RETURN
        self.lengths[path] = reply.get_body().unpack()[0] if ok else 1

    def read_text(self, path):
        """Stops when the text holds a character that no message sent: the program's own
        memory, or bytes read past what a client gave."""
        reply = self.send(path, ATSPI + "Text", "GetText", GLib.Variant("(ii)", (0, -1)),
                          "read text")
        if reply.get_message_type() != Gio.DBusMessageType.METHOD_RETURN:
            raise Stop(f"the text cannot be read back after {self.recent[-2]}: "
                       f"{reply.get_body().print_(True)}")
        text = reply.get_body().unpack()[0]
        planted = set(text) - self.sent_characters
        if planted:
            raise Stop(f"the text {text[:80]!r} holds {''.join(sorted(planted))[:40]!r}, which no "
                       f"message sent, after {self.recent[-2]}")

    # --- rounds ----------------------------------------------------------------------------------

    def round(self):
        objects, properties = self.walk()
        methods = {}  # every method of every interface seen or known, with its signature
        for interfaces in objects.values():
            for interface, members in interfaces.items():
                methods.setdefault(interface, {}).update(members)
        for interface, members in UNLISTED.items():
            for member, signature in members.items():
                methods.setdefault(interface, {}).setdefault(member, signature)
        calls = []
        for path in list(objects) + self.random.sample(STRANGERS, 3):
            own = objects.get(path, {})
            for interface, members in methods.items():
                for member, signature in members.items():
                    calls.append((path, interface, member, signature, None, own))
            for interface, props in properties.items():
                for name, signature in props.items():
                    calls.append((path, interface, name, signature, "Get", own))
                    calls.append((path, interface, name, signature, "Set", own))
                calls.append((path, interface, name, signature, "GetAll", own))
        self.random.shuffle(calls)
        for call in calls:
            if time.monotonic() > self.deadline and self.rounds:
                return objects
            self.one(call, properties)
        self.rounds += 1
        return objects

    def one(self, call, properties):
        path, interface, member, signature, extra, own = call
        r = self.random
        if extra:  # a property, read or written through Properties
            body = self.property_body(interface, member, signature, extra, path, properties)
            self.send(path, "org.freedesktop.DBus.Properties", extra, body,
                      f"property {extra}")
            return
        meant = interface
        if meant in (ATSPI + "Text", ATSPI + "EditableText") and path not in self.lengths:
            self.read_length(path)
        shape = r.choices(["typed", "missing", "extra", "wrong type", "random", "unknown",
                           "no reply"], weights=[50, 12, 8, 14, 6, 4, 6])[0]
        if shape == "unknown":
            if r.random() < 0.5:
                member = r.choice(["", "X", member + "s", member.lower(), "Get" * 50])
            else:
                interface = r.choice([None, "org.a11y.atspi", ATSPI + "Unknown",
                                      interface + ".Extra"])
            if not member or not Gio.dbus_is_member_name(member):
                member = "Nothing"
        if member == "Introspect" and shape in ("typed", "no reply"):
            shape = "extra"  # the walk sends it well formed every round
        self.send(path, interface, member, self.body(signature, path, shape), shape)
        if meant == ATSPI + "EditableText":
            self.read_length(path)
            if meant in own:
                self.read_text(path)

    def run(self, seconds):
        started = time.monotonic()
        self.deadline = started + seconds
        self.rounds = 0
        while time.monotonic() < self.deadline or not self.rounds:
            objects = self.round()
        took = time.monotonic() - started
        accessible = sum(1 for path in objects if path.startswith(ACCESSIBLE))
        print(f"bus fuzz: {self.sent} messages in {took:.1f} s ({self.sent / took:.0f} a second),"
              f" {self.rounds} full rounds over {len(objects)} objects ({accessible} accessible)"
              f" and 3 of {len(STRANGERS)} paths of none a round;"
              f" peak resident {self.peak_kib // 1024} MiB;"
              f" slowest answer {self.slowest[0] * 1000:.0f} ms, to {self.slowest[1]}")
        print("bus fuzz shapes: " + ", ".join(f"{shape} {count}"
                                              for shape, count in sorted(self.shapes.items())))


def split(signature):
    """The complete types a signature is made of."""
    parts, i = [], 0
    while i < len(signature):
        j = i
        while signature[j] == "a":
            j += 1
        if signature[j] in "({":
            depth, j = 0, j
            while True:
                depth += {"(": 1, "{": 1, ")": -1, "}": -1}.get(signature[j], 0)
                j += 1
                if depth == 0:
                    break
        else:
            j += 1
        parts.append(signature[i:j])
        i = j
    return parts


def send_one(pid, path, interface, member, body, *flags):
    fuzzer = Fuzzer(pid, 0, 1 << 20)
    shape = "no reply" if "no-reply" in flags else "typed"
    reply = fuzzer.send(path, None if interface == "None" else interface, member,
                        GLib.Variant.parse(None, body, None, None), shape)
    if reply is not None:
        body = reply.get_body()
        print(reply.get_error_name() or "answer", body.print_(True) if body is not None else "()")


def main():
    if sys.argv[2] == "send":
        try:
            send_one(int(sys.argv[1]), *sys.argv[3:])
        except Stop as failure:
            sys.exit(f"FAIL: {failure}")
        return
    pid, seconds, seed, resident_mib = (int(argument) for argument in sys.argv[1:5])
    fuzzer = None
    try:
        fuzzer = Fuzzer(pid, seed, resident_mib)
        fuzzer.run(seconds)
    except Stop as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        if fuzzer is not None and fuzzer.recent:
            print("the messages sent last, oldest first:", file=sys.stderr)
            for description in fuzzer.recent:
                print(f"  {description}", file=sys.stderr)
        sys.exit(1)


main()
