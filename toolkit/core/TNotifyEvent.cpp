/*
 * Runs event handlers and turns what they throw into a message for one process-wide reporter,
 * which is empty until one is installed.
 */
#include "core/TNotifyEvent.h"

#include <exception>

namespace {

TErrorReporter& InstalledReporter() {
  // Built on first use, so a call during static initialisation finds it ready.
  static TErrorReporter reporter;
  return reporter;
}

void Report(const QString& message) {
  if (const TErrorReporter& reporter = InstalledReporter()) {
    reporter(message);
  }
}

}  // namespace

void SetErrorReporter(TErrorReporter reporter) {
  InstalledReporter() = std::move(reporter);
}

void FireEvent(const TNotifyEvent& event, TObject* sender) {
  if (!event) {
    return;
  }
  try {
    event(sender);
  } catch (const std::exception& error) {
    Report(QString::fromUtf8(error.what()));
  } catch (...) {
    Report(QStringLiteral("Unknown exception"));
  }
}
