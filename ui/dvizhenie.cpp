/*
 * Creates the form before entering Run, whose result becomes the exit code.
 */
#include "Unit1.h"
#include "application/TApplication.h"

int main(int argc, char* argv[]) {
  TApplication Application(argc, argv);
  Application.Initialize();
  Application.CreateForm(Form1);
  return Application.Run();
}
