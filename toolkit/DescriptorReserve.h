#pragma once

#include <vector>

// Qt cannot fail gracefully when it runs out of file descriptors: a worker thread that cannot
// get its wakeup descriptor aborts the process, and Qt's painting starts such threads again
// after they have idled. So the component layer keeps a few descriptors for Qt: its own components
// take one only while that many others stay free, and the application holds them through Qt's
// start-up, so that start-up cannot use them up either.
inline constexpr int DescriptorReserve = 10;

// Whether a component may take a descriptor of its own now: true while, beside that one, the
// reserve stays free. Looks without taking any, so that no other thread can be starved meanwhile.
bool CanTakeDescriptor();

// Holds the reserve's descriptors from construction until Release().
class TDescriptorReserve {
 public:
  TDescriptorReserve();
  ~TDescriptorReserve();
  TDescriptorReserve(const TDescriptorReserve&) = delete;
  TDescriptorReserve& operator=(const TDescriptorReserve&) = delete;

  void Release();

 private:
  std::vector<int> descriptors_;
};
