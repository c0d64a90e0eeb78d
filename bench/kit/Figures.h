#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// What the benchmarks print of their series of ratios and times.

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

inline double maximum(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// Each iteration's time of the agent beside the reference's, measured in the same run: printed as
// the ratio's median and minimum and each side's median and minimum, in milliseconds, every
// name after prefix; an empty agentName leaves the agent's times out (printed with another
// series).
class PairedTimes {
public:
    void add(double agentSeconds, double referenceSeconds)
    {
        agent_.push_back(agentSeconds);
        reference_.push_back(referenceSeconds);
        ratios_.push_back(agentSeconds / referenceSeconds);
    }

    bool empty() const { return ratios_.empty(); }

    void report(benchmark::State& state, const std::string& agentName, const std::string& referenceName,
        const std::string& prefix = "") const
    {
        if (empty())
            return;
        state.counters[prefix + "ratio_median"] = median(ratios_);
        state.counters[prefix + "ratio_min"] = minimum(ratios_);
        if (!agentName.empty()) {
            state.counters[prefix + agentName + "_ms_median"] = median(agent_) * 1e3;
            state.counters[prefix + agentName + "_ms_min"] = minimum(agent_) * 1e3;
        }
        state.counters[prefix + referenceName + "_ms_median"] = median(reference_) * 1e3;
        state.counters[prefix + referenceName + "_ms_min"] = minimum(reference_) * 1e3;
    }

private:
    std::vector<double> agent_;
    std::vector<double> reference_;
    std::vector<double> ratios_;
};
