#include "accessibility/AccessibleBusGuard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QEvent>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Where Qt's bridge stands, and the name it gives its connection to the accessibility bus.
constexpr auto BridgePath = "/org/a11y/atspi/accessible";
constexpr auto BridgeConnection = "a11y";

constexpr auto PropertiesInterface = "org.freedesktop.DBus.Properties";
constexpr auto IntrospectableInterface = "org.freedesktop.DBus.Introspectable";
constexpr auto AccessibleInterface = "org.a11y.atspi.Accessible";
constexpr auto TextInterface = "org.a11y.atspi.Text";
constexpr auto EditableTextInterface = "org.a11y.atspi.EditableText";
constexpr auto ValueInterface = "org.a11y.atspi.Value";
constexpr auto ApplicationInterface = "org.a11y.atspi.Application";

// The most any edit box holds (QLineEdit's largest length): the bridge copies what it is sent
// before the box leaves out what does not fit.
constexpr qsizetype LongestText = 32767;

QString Trimmed(const QString& text) {
  qsizetype kept = std::min(text.size(), LongestText);
  if (kept < text.size() && kept > 0 && text.at(kept - 1).isHighSurrogate()) {
    --kept;  // not half a character
  }
  return text.left(kept);
}

// An object's path ends in its accessible id.
QAccessibleInterface* AccessibleAt(const QString& path) {
  bool isId = false;
  const QAccessible::Id id = path.section(u'/', -1).toUInt(&isId);
  return isId ? QAccessible::accessibleInterface(id) : nullptr;
}

// The D-Bus types of the arguments as QtDBus read them: what was sent, also in a message made
// here.
QString Signature(const QList<QVariant>& arguments) {
  QString signature;
  for (const QVariant& argument : arguments) {
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>()) {
      signature += qvariant_cast<QDBusArgument>(argument).currentSignature();
    } else if (const char* type = QDBusMetaType::typeToSignature(argument.metaType())) {
      signature += QLatin1String(type);
    } else {
      signature += u'?';  // never declared
    }
  }
  return signature;
}

}  // namespace

TBusDeclarations ParsedDeclarations(const QString& introspection) {
  TBusDeclarations declared;
  // The bridge gives its interfaces one after the other, without the node that holds them.
  QXmlStreamReader xml(QStringLiteral("<node>") + introspection + QStringLiteral("</node>"));
  QString interface;
  QString method;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == u"method") {
      method.clear();
    }
    if (token != QXmlStreamReader::StartElement) {
      continue;
    }
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString name = attributes.value(QLatin1String("name")).toString();
    if (xml.name() == u"interface") {
      interface = name;
    } else if (xml.name() == u"method") {
      method = name;
      declared.Methods[interface][method];
    } else if (xml.name() == u"arg" && !method.isEmpty() &&
               attributes.value(QLatin1String("direction")) != u"out") {
      declared.Methods[interface][method] += attributes.value(QLatin1String("type"));
    } else if (xml.name() == u"property") {
      const QStringView access = attributes.value(QLatin1String("access"));
      declared.Properties[interface][name] = {attributes.value(QLatin1String("type")).toString(),
                                              access.startsWith(u"read"),
                                              access.endsWith(u"write")};
    }
  }
  return declared;
}

TBusRefusal CallRefusal(const QDBusMessage& message, const TBusDeclarations& declared) {
  const QList<QVariant> arguments = message.arguments();
  const QString signature = Signature(arguments);
  if (message.interface() == QLatin1String(PropertiesInterface)) {
    const bool get = message.member() == u"Get" && signature == u"ss";
    const bool set = message.member() == u"Set" && signature == u"ssv";
    if (!get && !set) {
      return {QDBusError::NotSupported,
              QStringLiteral("only Get(ss) and Set(ssv) of a declared property are answered")};
    }
    const auto properties = declared.Properties.constFind(arguments.at(0).toString());
    if (properties == declared.Properties.cend()) {
      return {QDBusError::UnknownInterface, QStringLiteral("no such interface")};
    }
    const auto property = properties->constFind(arguments.at(1).toString());
    if (property == properties->cend() || (get ? !property->Readable : !property->Writable)) {
      return {QDBusError::UnknownProperty,
              QStringLiteral("no such property to %1").arg(get ? u"read" : u"write")};
    }
    if (set) {
      const QVariant value = qvariant_cast<QDBusVariant>(arguments.at(2)).variant();
      const char* type = QDBusMetaType::typeToSignature(value.metaType());
      if (type == nullptr || property->Type != QLatin1String(type)) {
        return {QDBusError::InvalidArgs,
                QStringLiteral("the property's value is of type %1").arg(property->Type)};
      }
    }
    return {};
  }
  const auto methods = declared.Methods.constFind(message.interface());
  if (methods == declared.Methods.cend() || !methods->contains(message.member())) {
    return {QDBusError::UnknownMethod, QStringLiteral("no such method on this object")};
  }
  if (const QString wanted = methods->value(message.member()); signature != wanted) {
    return {QDBusError::InvalidArgs,
            QStringLiteral("the arguments are (%1), not (%2)").arg(wanted, signature)};
  }
  // The bridge cannot write its answer to this one, and the client would wait for it in vain.
  if (message.interface() == QLatin1String(TextInterface) &&
      message.member() == u"GetBoundedRanges") {
    return {QDBusError::NotSupported, QStringLiteral("Qt cannot answer it")};
  }
  return {};
}

QDBusMessage BoundedCall(const QDBusMessage& message, int textLength) {
  QList<QVariant> arguments = message.arguments();
  if (message.interface() == QLatin1String(TextInterface) &&
      message.member() == u"GetRangeExtents") {
    // The bridge measures every character from the start to the end it was sent.
    const int end = arguments.at(1).toInt();
    arguments[0] = std::clamp(arguments.at(0).toInt(), 0, textLength);
    arguments[1] = end == -1 ? textLength : std::clamp(end, 0, textLength);
  } else if (message.interface() == QLatin1String(EditableTextInterface) &&
             message.member() == u"InsertText") {
    // The bridge sizes the text to the length sent, filling it with whatever lay in memory, and
    // counts it in halves of the characters beyond 16 bits; the client counts characters.
    const QString sent = Trimmed(arguments.at(1).toString());
    const int characters = arguments.at(2).toInt();
    arguments[1] = sent;
    qsizetype size = 0;
    for (int taken = 0; taken < characters && size < sent.size(); ++taken) {
      size += sent.at(size).isHighSurrogate() && size + 1 < sent.size() ? 2 : 1;
    }
    arguments[2] = static_cast<int>(size);
  } else if (message.interface() == QLatin1String(EditableTextInterface) &&
             message.member() == u"SetTextContents") {
    arguments[0] = Trimmed(arguments.at(0).toString());
  } else if (message.interface() == QLatin1String(ValueInterface) &&
             message.member() == u"SetCurrentValue") {
    // The bridge reads the value where a property's Set has it, as the third argument.
    arguments = {QLatin1String(ValueInterface), QStringLiteral("CurrentValue"),
                 QVariant::fromValue(QDBusVariant(arguments.at(0)))};
  } else {
    return message;
  }
  QDBusMessage bounded = message;
  bounded.setArguments(arguments);
  return bounded;
}

AccessibleBusGuard::AccessibleBusGuard(QObject* parent) : QDBusVirtualObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

// The bridge starts once the event loop runs, when the session bus tells it that a client wants
// the program's accessibility. It makes its object on the bus, stands it at its place and only
// then goes back to the event loop: a check queued as the object is made runs before any call to
// it is delivered.
bool AccessibleBusGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildAdded && watched->inherits("QSpiAccessibleBridge")) {
    QMetaObject::invokeMethod(this, &AccessibleBusGuard::TakeBridgesPlace, Qt::QueuedConnection);
  }
  return false;
}

void AccessibleBusGuard::TakeBridgesPlace() {
  QDBusConnection bus(QString::fromLatin1(BridgeConnection));
  if (!bus.isConnected()) {
    return;
  }
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(BridgePath));
  if (bridge == nullptr || bridge == this) {
    return;
  }
  bus.unregisterObject(BridgePath);
  if (bus.registerVirtualObject(BridgePath, this, QDBusConnection::SubPath)) {
    bridge_ = bridge;
  } else {
    bus.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);  // as it was
  }
}

const TBusDeclarations& AccessibleBusGuard::Declarations(const QString& path) const {
  const QString introspection = bridge_->introspect(path);
  auto found = declarations_.find(introspection);
  if (found == declarations_.end()) {
    TBusDeclarations declared = ParsedDeclarations(introspection);
    // The one method the bridge answers without declaring it; clients ask it of every object.
    if (const auto accessible = declared.Methods.find(QLatin1String(AccessibleInterface));
        accessible != declared.Methods.end()) {
      accessible->insert(QStringLiteral("GetInterfaces"), QString());
    }
    found = declarations_.insert(introspection, std::move(declared));
  }
  return *found;
}

bool AccessibleBusGuard::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection) {
  if (bridge_ == nullptr || message.interface() == QLatin1String(IntrospectableInterface)) {
    return false;  // QtDBus answers it from introspect()
  }
  if (const TBusRefusal refusal = CallRefusal(message, Declarations(message.path()));
      refusal.Refused()) {
    connection.send(message.createErrorReply(refusal.Type, refusal.Why));
    return true;
  }
  QAccessibleInterface* accessible = AccessibleAt(message.path());
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  if (!bridge_->handleMessage(BoundedCall(message, text ? text->characterCount() : 0),
                              connection)) {
    return false;
  }
  // The bridge takes the application's id without answering, and the client would wait.
  if (message.interface() == QLatin1String(PropertiesInterface) && message.member() == u"Set" &&
      message.arguments().at(0).toString() == QLatin1String(ApplicationInterface) &&
      message.isReplyRequired()) {
    connection.send(message.createReply());
  }
  return true;
}

QString AccessibleBusGuard::introspect(const QString& path) const {
  return bridge_ ? bridge_->introspect(path) : QString();
}
