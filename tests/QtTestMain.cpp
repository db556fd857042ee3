// The main of every widget test: the program's own application object, on the offscreen
// platform unless the environment names another, so that test discovery needs no display.

#include <gtest/gtest.h>

#include "TApplication.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
