// What a call on the accessibility bus must be to reach Qt's bridge, and what it is cut to: the
// declarations read from introspection data like the bridge's, each call checked against them.

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>
#include <limits>

#include "Printers.h"
#include "accessibility/AccessibleBusGuard.h"

namespace {

// As the bridge gives them: interfaces one after the other, without a node around them.
const QString Introspection = R"xml(
  <interface name="org.a11y.atspi.Accessible">
    <property access="read" type="s" name="Name"/>
    <method name="GetChildAtIndex">
      <arg direction="in" type="i" name="index"/>
      <arg direction="out" type="(so)"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Text">
    <method name="GetRangeExtents">
      <arg direction="in" type="i" name="startOffset"/>
      <arg direction="in" type="i" name="endOffset"/>
      <arg direction="out" type="i" name="x"/>
      <arg direction="in" type="u" name="coordType"/>
    </method>
    <method name="GetNSelections">
      <arg direction="out" type="i"/>
    </method>
  </interface>
  <interface name="org.a11y.atspi.Value">
    <property access="readwrite" type="d" name="CurrentValue"/>
    <property access="read" type="d" name="MaximumValue"/>
  </interface>
)xml";

// The same for each message built here; the cases differ in interface, member and arguments.
constexpr auto Path = "/org/a11y/atspi/accessible/2147483650";

// Builds the message without sending it, so no bus is needed. Each argument keeps its C++ type in
// its QVariant, and that type is what is held against the declared signature: 0 is an "i", 0u a
// "u", a string literal an "s".
QDBusMessage Call(const char* interface, const char* member, const QList<QVariant>& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(":1.1", Path, interface, member);
  message.setArguments(arguments);
  return message;
}

// The value in a Properties.Set call travels as a D-Bus variant, so it needs this wrapper inside
// the QVariant. Without it the call would carry a bare number or string.
QVariant Boxed(const QVariant& value) {
  return QVariant::fromValue(QDBusVariant(value));
}

// The error tells what was wrong: a method call on an undeclared interface is an UnknownMethod,
// while a property read on one is an UnknownInterface. Get and Set with too few arguments, GetAll
// and other members of Properties are NotSupported. Writing a read-only property answers as if the
// property did not exist.
TEST(AccessibleBusGuard, OnlyWhatIsDeclaredWithItsArgumentsPassesTheRestIsAnsweredWithAnError) {
  // Parsed once and shared by all cases. GetRangeExtents has an "out" between its "in" arguments,
  // so the parser must leave it out of the signature: the call takes i, i, u and not four values.
  const TBusDeclarations declared = ParsedDeclarations(Introspection);
  constexpr auto accessible = "org.a11y.atspi.Accessible";
  constexpr auto text = "org.a11y.atspi.Text";
  constexpr auto properties = "org.freedesktop.DBus.Properties";
  constexpr auto value = "org.a11y.atspi.Value";
  const struct {
    const char* Name;
    QDBusMessage Message;
    QDBusError::ErrorType Answer;  // NoError: passed on
  } cases[] = {
      {"a read of an interface the object lacks",
       Call(properties, "Get", {"org.a11y.atspi.EditableText", "X"}), QDBusError::UnknownInterface},
      {"a declared method", Call(accessible, "GetChildAtIndex", {0}), QDBusError::NoError},
      {"its argument missing", Call(accessible, "GetChildAtIndex", {}), QDBusError::InvalidArgs},
      {"an argument of another type", Call(accessible, "GetChildAtIndex", {"0"}),
       QDBusError::InvalidArgs},
      {"an argument more", Call(accessible, "GetChildAtIndex", {0, 1}), QDBusError::InvalidArgs},
      {"ins around an out", Call(text, "GetRangeExtents", {0, 1, 0u}), QDBusError::NoError},
      {"the last in missing", Call(text, "GetRangeExtents", {0, 1}), QDBusError::InvalidArgs},
      {"no arguments where none are declared", Call(text, "GetNSelections", {}),
       QDBusError::NoError},
      {"a method of an interface the object lacks",
       Call("org.a11y.atspi.EditableText", "CutText", {0, -1505406824}), QDBusError::UnknownMethod},
      {"a method not declared", Call(accessible, "GetNothing", {}), QDBusError::UnknownMethod},
      {"a property read", Call(properties, "Get", {accessible, "Name"}), QDBusError::NoError},
      {"a property read without its name", Call(properties, "Get", {accessible}),
       QDBusError::NotSupported},
      {"a read without arguments", Call(properties, "Get", {}), QDBusError::NotSupported},
      {"a property not declared", Call(properties, "Get", {accessible, "Locale"}),
       QDBusError::UnknownProperty},
      {"all properties at once", Call(properties, "GetAll", {accessible}),
       QDBusError::NotSupported},
      {"another member", Call(properties, "X", {"a", "b", "c"}), QDBusError::NotSupported},
      {"a number written", Call(properties, "Set", {value, "CurrentValue", Boxed(4.0)}),
       QDBusError::NoError},
      {"a string written", Call(properties, "Set", {value, "CurrentValue", Boxed("abc")}),
       QDBusError::InvalidArgs},
      {"a whole number written", Call(properties, "Set", {value, "CurrentValue", Boxed(4)}),
       QDBusError::InvalidArgs},
      {"a property only to read, written",
       Call(properties, "Set", {value, "MaximumValue", Boxed(4.0)}), QDBusError::UnknownProperty},
      {"a write without its value", Call(properties, "Set", {value, "CurrentValue"}),
       QDBusError::NotSupported},
  };
  // Types must match exactly: CurrentValue is declared "d", so 4.0 passes while the int 4 and the
  // string "abc" are refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A call that may go on comes back with the type NoError, so passing and refused calls are
    // compared in the same way.
    const TBusRefusal refusal = CallRefusal(c.Message, declared);
    EXPECT_EQ(refusal.Type, c.Answer) << refusal.Why.toStdString();
  }
}

// Two units are in play: the client counts whole characters, Qt counts 16-bit units. For "a", the
// face and "b", a length of 2 characters becomes 3 units, because the face takes two.
TEST(AccessibleBusGuard, OffsetsAndLengthsAreCutToWhatIsThere) {
  constexpr int highest = std::numeric_limits<int>::max();
  constexpr int lowest = std::numeric_limits<int>::min();
  // One character outside the 16-bit range, held by QString as a surrogate pair.
  const QString face = QString::fromUcs4(U"\U0001F600");
  const struct {
    const char* Name;
    QDBusMessage Message;
    // What the arguments must be after the cut. For SetCurrentValue they are those of a property
    // write: interface, property name and boxed value.
    QList<QVariant> Arguments;
  } cases[] = {
      {"a range past the end",
       Call("org.a11y.atspi.Text", "GetRangeExtents", {0, highest, 0u}),
       {0, 10, 0u}},
      {"a range before the start",
       Call("org.a11y.atspi.Text", "GetRangeExtents", {lowest, 0, 0u}),
       {0, 0, 0u}},
      {"a range to the end, -1",
       Call("org.a11y.atspi.Text", "GetRangeExtents", {3, -1, 2u}),
       {3, 10, 2u}},
      {"a length past what was sent",
       Call("org.a11y.atspi.EditableText", "InsertText", {1, "", 40}),
       {1, "", 0}},
      {"a length below 0",
       Call("org.a11y.atspi.EditableText", "InsertText", {1, "ab", -5}),
       {1, "ab", 0}},
      {"a length in characters",
       Call("org.a11y.atspi.EditableText", "InsertText", {0, "a" + face + "b", 2}),
       {0, "a" + face + "b", 3}},
      {"a text longer than any box",
       Call("org.a11y.atspi.EditableText", "SetTextContents", {QString(40000, u'7')}),
       {QString(32767, u'7')}},
      {"the value method",
       Call("org.a11y.atspi.Value", "SetCurrentValue", {2.5}),
       {"org.a11y.atspi.Value", "CurrentValue", Boxed(2.5)}},
      {"anything else",
       Call("org.a11y.atspi.Text", "GetText", {lowest, highest}),
       {lowest, highest}},
  };
  // An offset below 0 becomes 0 and one past the end becomes the end, but -1 as a range's end
  // means the end itself: 3..-1 becomes 3..10. GetText keeps its extreme offsets, as this cut does
  // not apply to it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // 10 is the length of the object's text, the bound for the range offsets. An inserted text's
    // length is bounded by the string sent with it instead: 40 for an empty string becomes 0.
    const QList<QVariant> bounded = BoundedCall(c.Message, 10).arguments();
    // Must hold before the loop, which indexes both lists by the same i.
    ASSERT_EQ(bounded.size(), c.Arguments.size());
    for (qsizetype i = 0; i < bounded.size(); ++i) {
      // Boxed values are unwrapped and compared inside. If the result were not boxed, the cast
      // would give an empty variant and the comparison would fail.
      if (c.Arguments[i].metaType() == QMetaType::fromType<QDBusVariant>()) {
        EXPECT_EQ(qvariant_cast<QDBusVariant>(bounded[i]).variant(),
                  qvariant_cast<QDBusVariant>(c.Arguments[i]).variant());
      } else {
        EXPECT_EQ(bounded[i], c.Arguments[i]) << i;
      }
    }
  }
}

}  // namespace
