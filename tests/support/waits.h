#pragma once

// How long a test waits for something that a quiet machine does at once: room enough for a
// loaded two-core machine running the whole suite, and still short enough that a wait that
// fails ends the test well within its time limit.
inline constexpr int wait_milliseconds = 20'000;
