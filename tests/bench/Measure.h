#pragma once
// What the benchmarks measure with: this thread's processor time, the kernel's
// part included (on a shared machine the wall clock also counts the time
// others had the processor), medians of interleaved runs, and the floor of
// reading files once.

#include <cstddef>
#include <string>
#include <vector>

namespace quillet::test
{

double threadSeconds();

template <class Work> double secondsOf(Work&& work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

double median(std::vector<double> values);

// Each file opened, stat'ed, read whole and closed once; the bytes read.
std::size_t readOnce(const std::vector<std::string>& files);

} // namespace quillet::test
