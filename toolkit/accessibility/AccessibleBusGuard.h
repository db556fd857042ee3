#pragma once

// Qt's bridge to the accessibility bus reads every call's arguments without looking whether the
// client sent them: a call with an argument missing reads past the message's end and crashes,
// an edit of an object without text writes wherever the offsets point, a range's extents loop
// as far as the client says, and inserted text is sized by the client's length, not by what it
// sent. So every call to the program's objects passes here first: it reaches the bridge only if
// the bridge itself declares that method, or that property, on that object, with those
// arguments, and with the offsets and the length it sends within the object's text. Anything else
// is answered with an error and changes nothing.

#include <QDBusError>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QString>

class QDBusMessage;

// What an object declares on the bus: each interface's methods with the signature of their
// arguments, and its properties with their types.
struct TBusProperty {
  QString Type;
  bool Readable = false;
  bool Writable = false;
};
struct TBusDeclarations {
  QHash<QString, QHash<QString, QString>> Methods;
  QHash<QString, QHash<QString, TBusProperty>> Properties;
};

// Reads the declarations from an object's introspection data.
TBusDeclarations ParsedDeclarations(const QString& introspection);

// Why a call may not be passed on to the object that made those declarations, as the error the
// client is answered with; none when it may.
struct TBusRefusal {
  QDBusError::ErrorType Type = QDBusError::NoError;
  QString Why;
  bool Refused() const { return Type != QDBusError::NoError; }
};
TBusRefusal CallRefusal(const QDBusMessage& message, const TBusDeclarations& declared);

// The call as the bridge may take it: offsets beyond a text of textLength characters at its
// ends, and inserted text no longer than what was sent, cut between characters.
QDBusMessage BoundedCall(const QDBusMessage& message, int textLength);

// Stands at the bridge's place on the accessibility bus once the bridge has taken it, and hands
// on what may pass.
class AccessibleBusGuard : public QDBusVirtualObject {
 public:
  // Watches for the bridge starting, as it does once a client asks for the program's
  // accessibility, and takes its place then; owned by parent, the application.
  explicit AccessibleBusGuard(QObject* parent);

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
  QString introspect(const QString& path) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeBridgesPlace();
  const TBusDeclarations& Declarations(const QString& path) const;

  QPointer<QDBusVirtualObject> bridge_;
  mutable QHash<QString, TBusDeclarations> declarations_;  // by introspection data
};
