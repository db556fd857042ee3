// Preloaded into a benchmark (LD_PRELOAD) to run the program with and without MIT-SHM while the
// program itself stays as shipped: Qt asks getenv("QT_XCB_NO_MITSHM") once, when it connects to
// the X server, and this answers as BENCH_MITSHM says, "on" (shared memory used) or "off";
// without BENCH_MITSHM, it answers what the environment holds.

#include <dlfcn.h>

#include <cstring>

extern "C" char* getenv(const char* name) {
  using Getenv = char* (*)(const char*);
  static const auto real = reinterpret_cast<Getenv>(dlsym(RTLD_NEXT, "getenv"));
  if (std::strcmp(name, "QT_XCB_NO_MITSHM") == 0) {
    const char* choice = real("BENCH_MITSHM");
    static char set[] = "1";
    if (choice != nullptr && std::strcmp(choice, "on") == 0) {
      return nullptr;
    }
    if (choice != nullptr && std::strcmp(choice, "off") == 0) {
      return set;
    }
  }
  return real(name);
}
