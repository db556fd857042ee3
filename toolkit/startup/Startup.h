#pragma once

// The program's start-up up to a running Qt: what must happen before QApplication's constructor
// (the descriptor check, the scale factors Qt will divide by, holding back Qt's messages) is done
// by this object's constructor, and what must follow it (is there a screen at all, of a depth Qt
// can draw on and at a scale that leaves room for a window, then Qt's messages passed on) by
// Started(). The application object has it as its first base,
// so that the constructor runs before QApplication's. Every start-up failure ends here with at most
// two lines on standard error, naming what was tried, and exit status 1.
class QWidget;

class TStartup {
 public:
  TStartup(int& argc, char** argv);
  TStartup(const TStartup&) = delete;
  TStartup& operator=(const TStartup&) = delete;

 protected:
  ~TStartup() = default;

  // To be called once QApplication is constructed.
  static void Started();

  // To be called before the main window is first shown: a scale factor that makes it too large
  // or too small to be seen ends the program here, as a failed start-up does.
  static void Showing(const QWidget& window);
};
