#pragma once

#include <QObject>
#include <QString>
#include <functional>

using TObject = QObject;

// An event handler; Sender is the component that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Shows the message of an error that a handler raised. The application object installs the one
// reporter for as long as it lives; with none installed, such errors are dropped.
using TErrorReporter = std::function<void(const QString& message)>;
void SetErrorReporter(TErrorReporter reporter);

// Calls a handler if one is attached. An exception it throws never crosses Qt's event loop: its
// message goes to the installed reporter and the loop carries on.
void FireEvent(const TNotifyEvent& event, TObject* sender);
