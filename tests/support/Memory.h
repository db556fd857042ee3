#pragma once

// The process's memory, as the soak judges it.

#include <malloc.h>
#include <unistd.h>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0  // an architecture without valgrind runs nothing under it
#endif

#include <fstream>

inline long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program holds from the allocator, in its arenas and in blocks mapped on their own.
// Unlike the resident size it does not move with the allocator's caches, so a short run can be
// judged by it.
inline long AllocatedKiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Under valgrind the resident size and the allocator are valgrind's, and AddressSanitizer holds
// freed memory back in quarantine; there memcheck and LeakSanitizer watch the memory instead.
#if defined(__SANITIZE_ADDRESS__)  // GCC's name for it
#define MEMORY_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang's
#define MEMORY_UNDER_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#else
#define MEMORY_UNDER_ADDRESS_SANITIZER 0
#endif
inline bool MemoryFiguresAreOurs() {
#if MEMORY_UNDER_ADDRESS_SANITIZER
  return false;
#else
  return !RUNNING_ON_VALGRIND;
#endif
}
