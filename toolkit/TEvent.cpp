/*
 * Runs an attached handler so that nothing it throws reaches the caller: each exception becomes a
 * message for the application's error display.
 */
#include "TEvent.h"

#include "Exceptions.h"
#include "TApplication.h"

void FireEvent(const TNotifyEvent& event, TObject* sender) {
  // Calling an empty std::function would itself throw.
  if (!event) {
    return;
  }
  try {
    event(sender);
  } catch (const Exception& error) {
    TApplication::HandleException(QString::fromStdString(error.Message()));
  } catch (const std::exception& error) {
    TApplication::HandleException(QString::fromUtf8(error.what()));
  } catch (...) {
    TApplication::HandleException(QStringLiteral("Unknown exception"));
  }
}
