#pragma once

#include <optional>

// The program's budget of file descriptors, all of it here.
//
// Qt cannot fail gracefully when it runs out of file descriptors: a worker thread that cannot
// get its wakeup descriptor aborts the process, and Qt's painting starts such threads again
// after they have idled. So the component layer keeps a few descriptors for Qt: its own components
// take one only while that many others stay free.
inline constexpr int DescriptorReserve = 10;

// What start-up keeps open once the window is up, beside descriptors 0-2: the X connection, the
// wakeup descriptors of Qt's threads and, on a desktop with a screen reader, the accessibility
// bus's connection. It opens more for a moment (fontconfig's files, a pipe for the sanitizers'
// checks), never as many more as the reserve that must stay free after it. Measured in a real X
// session, with a margin for a start-up that does not repeat exactly.
inline constexpr int StartupOwnDescriptors = 11;

// Each running timer holds one.
inline constexpr int TimerDescriptors = 1;

// Start-up itself is not held to the reserve: the program refuses to start below a limit that
// leaves room for what start-up keeps, the reserve and one running timer (see TStartup).
inline constexpr int StartupDescriptors =
    StartupOwnDescriptors + DescriptorReserve + TimerDescriptors;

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
// Descriptors open at or above the limit (inherited from the parent) count where they are: a
// higher limit takes them in. Takes no descriptor itself, so that it can answer at any limit.
std::optional<TDescriptorShortage> DescriptorShortage(int wanted);
