#pragma once

class QApplication;

// Writes every top-level window's legacy X names, WM_NAME and WM_ICON_NAME, from its title and
// icon text in an encoding that does not depend on the locale: Qt writes them in the locale's
// encoding, so under the C locale a title outside Latin-1 becomes unreadable there, while tools
// and older window managers look the window up by them. Does nothing off X.
void KeepX11NamesReadable(QApplication& application);
