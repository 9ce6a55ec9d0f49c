#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// The median and the 99th percentile of a benchmark's times.
struct Summary {
    double median = 0;
    double p99 = 0;
};

inline Summary summarize(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto p99 = size_t(double(ms.size() - 1) * 0.99 + 0.5);
    return {ms[ms.size() / 2], ms[p99]};
}

// The processor time the calling thread has used: what a step costs the interface thread,
// whatever else the machine runs meanwhile.
inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
