// Two ways of drawing the same frame timed in turn, frame by frame, so a busy
// machine slows both alike: for benchmarks under manual time that report one
// against the other.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// Runs `first` then `second` once per iteration, and reports each one's
// milliseconds per frame as `<firstName>_ms` and `<secondName>_ms`, and
// "ratio", first over second.
template <class First, class Second>
void TimeAlternating(benchmark::State& state, const std::string& firstName, First first,
                     const std::string& secondName, Second second) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> firstTime{0};
    std::chrono::duration<double, std::milli> secondTime{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        first();
        const Clock::time_point middle = Clock::now();
        second();
        const Clock::time_point end = Clock::now();
        firstTime += middle - start;
        secondTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double frames = double(state.iterations());
    state.counters[firstName + "_ms"] = firstTime.count() / frames;
    state.counters[secondName + "_ms"] = secondTime.count() / frames;
    state.counters["ratio"] = firstTime.count() / secondTime.count();
}
