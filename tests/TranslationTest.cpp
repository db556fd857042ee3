// The user's language for what the design does not fix: the accessible names and descriptions,
// the circles' colours and Qt's own texts (the spin edit's context menu), for each kind of
// locale; the captions stay as designed. The same through AT-SPI under real locales is in
// e2e/accessibility-test.sh.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>

#include "Printers.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

// The translations as LoadTranslations installs them for locale.
void LoadTranslationsFor(const QLocale& locale) {
  qDeleteAll(qApp->findChildren<QTranslator*>());  // a translator removes itself
  QLocale::setDefault(locale);
  LoadTranslations();
}

class Translation : public testing::Test {
 protected:
  ~Translation() override { LoadTranslationsFor(QLocale::c()); }
};

QString AccessibleText(QObject* object, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(object)->text(text);
}

// The entries of the spin edit's context menu as the user opens it, without their accelerator
// marks and shortcuts. An edit box pops its menu up and returns.
QStringList ContextMenuEntries(QWidget& edit) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&edit, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) {
    ADD_FAILURE() << "no context menu";
    return {};
  }
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      entries.append(action->text().section(u'\t', 0, 0).remove(u'&'));
    }
  }
  menu->close();
  return entries;
}

TEST_F(Translation, EachLocaleGetsItsLanguageOrEnglishAndTheCaptionsStay) {
  const struct {
    const char* Locale;
    QString Button1;
    QString Interval;
    QString Colour;
    QString QtCopy;  // Qt's own "&Copy" of an edit box
  } cases[] = {
      {"en_US", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Copy"},
      {"en_GB", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Copy"},
      {"ru_RU", "Пуск первого круга", "Время между шагами первого круга, от 1 до 500 миллисекунд",
       "фуксия", "&Копировать"},
      {"ru_UA", "Пуск первого круга", "Время между шагами первого круга, от 1 до 500 миллисекунд",
       "фуксия", "&Копировать"},
      {"de_DE", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Kopieren"},
      {"C", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Copy"},
      {"C.UTF-8", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Copy"},
      {"POSIX", "Start the first circle",
       "Time between the first circle's steps, from 1 to 500 milliseconds", "fuchsia", "&Copy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Locale);
    LoadTranslationsFor(QLocale(c.Locale));
    TForm1 form;
    EXPECT_EQ(AccessibleText(form.Button1, QAccessible::Name), c.Button1);
    EXPECT_EQ(AccessibleText(form.ScrollBar1, QAccessible::Description), c.Interval);
    EXPECT_EQ(AccessibleText(form.Shape1, QAccessible::Description), c.Colour);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), c.QtCopy);
    EXPECT_EQ(form.Button1->text(), "Пуск");
    EXPECT_EQ(form.Label1->text(), "Шаг по горизонтали");
    EXPECT_EQ(form.windowTitle(), "Движение");
  }
}

// Every name and description a screen reader is told of the window's parts, in a fixed order.
QStringList ScreenReaderTexts(TForm1& form) {
  QStringList texts;
  for (QObject* part : form.findChildren<QObject*>()) {
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(part)) {
      texts << told->text(QAccessible::Name) << told->text(QAccessible::Description);
    }
  }
  return texts;
}

// A text given without its translation would reach a Russian screen reader in English; the
// captions, in Russian whatever the language, are the same in both.
TEST_F(Translation, EveryEnglishTextHasItsRussian) {
  LoadTranslationsFor(QLocale::c());
  TForm1 english;
  LoadTranslationsFor(QLocale("ru_RU"));
  TForm1 russian;
  const QStringList source = ScreenReaderTexts(english);
  const QStringList translated = ScreenReaderTexts(russian);
  ASSERT_EQ(source.size(), translated.size());
  const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
  int englishTexts = 0;
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (source[i].contains(latin)) {
      ++englishTexts;
      EXPECT_NE(translated[i], source[i]);
      EXPECT_FALSE(translated[i].contains(latin)) << translated[i].toStdString();
    }
  }
  EXPECT_GT(englishTexts, 0);
}

TEST_F(Translation, TheSpinEditsContextMenuIsRussianUnderARussianLocale) {
  LoadTranslationsFor(QLocale("ru_RU"));
  TForm1 form;
  form.Show();
  const QStringList entries = ContextMenuEntries(*form.SpinEdit1);
  const QStringList russian = {"Отменить действие", "Повторить действие", "Вырезать",
                               "Копировать",        "Вставить",           "Удалить",
                               "Выделить всё"};
  for (const QString& entry : entries) {
    EXPECT_TRUE(russian.contains(entry)) << entry.toStdString();
  }
  for (const char* entry : {"Вырезать", "Копировать", "Вставить", "Выделить всё"}) {
    EXPECT_TRUE(entries.contains(QString::fromUtf8(entry))) << entry;
  }
}

}  // namespace
