#pragma once
// What every benchmark shares: a median timer, the peak resident set, and one
// result line per measure that tools/run-benchmarks.sh gathers into a table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Median wall time, in seconds, of `runs` calls of `fn`.
inline double medianSeconds(int runs, const std::function<void()>& fn) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Peak resident set of this process so far, in megabytes.
inline double peakRssMegabytes() {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
        std::fclose(f);
    }
    return kb / 1024.0;
}

// One measure next to its limit. The line format is read by the runner:
// BENCH|measure|seconds|limit|limit seconds|goal ratio
inline void report(const std::string& measure, double seconds, const std::string& limit, double limitSeconds,
                   double goal) {
    std::printf("BENCH|%s|%.6f|%s|%.6f|%.2f\n", measure.c_str(), seconds, limit.c_str(), limitSeconds, goal);
    std::fflush(stdout);
}

// A figure that is not a time (a size, a growth) next to its goal, which it
// must not exceed; the runner shows these in a table of their own.
// GOAL|measure|value|unit|goal
inline void goal(const std::string& measure, double value, const std::string& unit, double goal) {
    std::printf("GOAL|%s|%.2f|%s|%.2f\n", measure.c_str(), value, unit.c_str(), goal);
    std::fflush(stdout);
}

// A figure that is not a time (peak memory, counts), shown under the table.
inline void note(const std::string& text) {
    std::printf("NOTE|%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace bench
