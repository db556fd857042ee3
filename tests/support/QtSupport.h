#pragma once

// Running Qt in the tests and the benchmarks.

// Qt's offscreen platform, unless the environment names another: test discovery at build time
// and the headless benchmarks need no display. Call before the application object exists.
void DefaultToOffscreenPlatform();

// Runs a real event loop for a while. QTest::qWait sleeps in 10 ms slices between its rounds of
// events, which would hold back any timer faster than that.
void RunEventLoopFor(int milliseconds);
