/*
 * Stores accessible texts and label links as properties of the controls and announces changed
 * texts. Names and descriptions, translated or given directly, pass through one helper, which
 * drops unchanged values and sends the event where Qt would not.
 */
#include "AccessibleProperties.h"

#include <QAccessible>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// QWidget's own properties; on other objects the same names are dynamic properties.
constexpr char NameProperty[] = "accessibleName";
constexpr char DescriptionProperty[] = "accessibleDescription";
constexpr char LabelProperty[] = "accessibleLabel";

void SetAnnounced(QObject& control, const char* property, const QString& text,
                  QAccessible::Event change) {
  // An unset property reads as empty, so giving an empty text to a fresh control changes and
  // announces nothing.
  if (control.property(property).toString() == text) {
    return;
  }
  control.setProperty(property, text);
  // A widget announces its own properties' changes.
  if (!control.isWidgetType()) {
    // Sent after the property is set, so a listener that reads the text back gets the new one.
    QAccessibleEvent event(&control, change);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace

void SetAccessibleName(QObject& control, const QString& name) {
  SetAnnounced(control, NameProperty, name, QAccessible::NameChanged);
}

void SetAccessibleDescription(QObject& control, const QString& description) {
  SetAnnounced(control, DescriptionProperty, description, QAccessible::DescriptionChanged);
}

QString AccessibleName(const QObject& control) {
  return control.property(NameProperty).toString();
}

QString AccessibleDescription(const QObject& control) {
  return control.property(DescriptionProperty).toString();
}

void SetAccessibleTexts(QObject& control, TText name, TText description,
                        std::optional<TRange> range) {
  QString told = Translated(description);
  if (range && told.contains(u"%1")) {
    // Each arg() fills the lowest marker left, so Min must come first: "%1 to %2" with 0 and 10
    // becomes "0 to 10".
    told = told.arg(range->Min).arg(range->Max);
  }
  SetAccessibleName(control, Translated(name));
  SetAccessibleDescription(control, told);
}

void SetAccessibleLabel(QWidget& control, QWidget& label) {
  // Held weakly: destroying the label makes AccessibleLabel return null.
  control.setProperty(LabelProperty, QVariant::fromValue(QPointer<QWidget>(&label)));
}

QWidget* AccessibleLabel(const QWidget& control) {
  return control.property(LabelProperty).value<QPointer<QWidget>>().data();
}
