// The main of every widget test: the program's own application object, on the offscreen
// platform unless the environment names another.

#include <gtest/gtest.h>

#include "QtSupport.h"
#include "application/TApplication.h"

int main(int argc, char* argv[]) {
  DefaultToOffscreenPlatform();
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
