/*
 * Installs Qt's and the program's translators for the user's locale, then looks texts up through
 * them. The application object must exist first, as it becomes the translators' owner.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QTranslator>
#include <memory>

namespace {

constexpr auto ProgramTranslations = ":/i18n";

// Installs the first of locale's languages that name_LANGUAGE.qm in folder has; owned by the
// application object.
bool Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    return false;
  }
  // installTranslator takes no ownership, so the parent is what deletes the translator.
  translator->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator.release());
  return true;
}

// The NAME parts of the program's translation files.
QSet<QString> ProgramTranslationNames() {
  QSet<QString> names;
  const QStringList files =
      QDir(ProgramTranslations).entryList({QStringLiteral("*_*.qm")}, QDir::Files);
  for (const QString& file : files) {
    // Cut at the last underscore, so my_app_de.qm gives my_app; the set keeps one entry however
    // many languages a name has.
    names.insert(file.left(file.lastIndexOf(u'_')));
  }
  return names;
}

}  // namespace

void LoadTranslations() {
  const QLocale locale;
  if (locale.language() == QLocale::C) {
    return;
  }
  // Qt searches the translator installed last first, so the program's texts go before Qt's own.
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  for (const QString& name : ProgramTranslationNames()) {
    Install(locale, name, ProgramTranslations);
  }
}

QString Translated(TText text) {
  if (!text.Source) {
    return {};
  }
  // Gives the source text back when no translator has it.
  return QCoreApplication::translate(text.Context, text.Source);
}
