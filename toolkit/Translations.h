#pragma once

// The user's language for everything a program does not fix: Qt's own texts (standard menus,
// buttons of message boxes) and the program's translatable texts.
//
// The program's translations are the files NAME_LANGUAGE.qm under the resource folder :/i18n,
// where qt_add_translations puts them; it keeps one for every language it speaks, its source
// language's too (empty, as the source texts need none). For the user's language, as the locale
// tells it, both Qt's and the program's are loaded. When the program speaks none of the user's
// languages, its English is taken: a screen reader reading another language is likelier to read
// English than the source's script. Under the C locale, which names no language, the program's
// source texts and Qt's English stay.

// Once, after the application object is made and before any window is.
void LoadTranslations();
