#pragma once

// The program's start-up up to a running Qt: what must happen before QApplication's constructor
// (the descriptor check, the environment Qt reads, holding back Qt's messages) is done by this
// object's constructor, and what must follow it (is there a screen at all, of a depth Qt can draw
// on, then Qt's messages passed on) by Started(). The application object has it as its first base,
// so that the constructor runs before QApplication's. Every start-up failure ends here with at most
// two lines on standard error, naming what was tried, and exit status 1.
class TStartup {
 public:
  TStartup(int& argc, char** argv);
  TStartup(const TStartup&) = delete;
  TStartup& operator=(const TStartup&) = delete;

 protected:
  ~TStartup() = default;

  // To be called once QApplication is constructed.
  static void Started();
};
