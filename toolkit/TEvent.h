#pragma once

#include <QObject>
#include <functional>

using TObject = QObject;

// An event handler; Sender is the component that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Calls a handler if one is attached. An exception it throws never crosses Qt's event loop: it
// goes to the application's standard error handling and the loop carries on.
void FireEvent(const TNotifyEvent& event, TObject* sender);
