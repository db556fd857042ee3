#pragma once

#include <optional>

// Qt cannot fail gracefully when it runs out of file descriptors: a worker thread that cannot
// get its wakeup descriptor aborts the process, and Qt's painting starts such threads again
// after they have idled. So the component layer keeps a few descriptors for Qt: its own components
// take one only while that many others stay free. Start-up itself is not held to the reserve: the
// program refuses to start below a limit that leaves room for both (see TStartup).
inline constexpr int DescriptorReserve = 10;

// Whether a component may take a descriptor of its own now: true while, beside that one, the
// reserve stays free. Looks without taking any, so that no other thread can be starved meanwhile.
bool CanTakeDescriptor();

// The soft limit on descriptors, and the lowest one at which `wanted` more would be free beside
// those open now.
struct TDescriptorShortage {
  long long Limit;
  long long Needed;
};

// Nothing when `wanted` descriptors are free below the soft limit; otherwise how far short it is.
// Takes no descriptor itself, so that it can answer at any limit.
std::optional<TDescriptorShortage> DescriptorShortage(int wanted);
