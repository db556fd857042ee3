// The program's own start-up path, quitting after its first paint.

#include "FirstPaint.h"
#include "Unit1.h"
#include "application/TApplication.h"

int main(int argc, char* argv[]) {
  TApplication Application(argc, argv);
  QuitAfterFirstPaint quit(Application);
  Application.Initialize();
  Application.CreateForm(Form1);
  return Application.Run();
}
