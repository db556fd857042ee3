#pragma once

// The user's language for everything a program does not fix: Qt's own texts (standard menus,
// buttons of message boxes) and the program's translatable texts, which are written in English.
//
// The translations are the files NAME_LANGUAGE.qm under the resource folder :/i18n, where
// qt_add_translations puts them; each set of texts (the program's, the component layer's) keeps
// one for every language it speaks, English too (empty, as the source texts need none), so that
// the first language of the user's list that it speaks wins. For the user's languages, as the
// locale tells them, both Qt's and the program's are loaded; a set that speaks none of them stays
// English, which a screen reader reading another language is likelier to read than another
// script. Under the C locale, which names no language, English stays.

#include <QString>

// A text in the source language and the context its translations are kept under.
struct TText {
  const char* Context = nullptr;
  const char* Source = nullptr;
};

// Marks a text for translation where it is written. lupdate reads the mark as Qt's
// QT_TRANSLATE_NOOP (the build tells it so): the context and the text must be string literals,
// and a comment "//:" just before the mark is the translator's note on the text.
#define TRANSLATABLE(context, source) (TText{context, source})

// Once, after the application object is made and before any window is.
void LoadTranslations();

// text in the user's language; no text gives an empty one.
QString Translated(TText text);
