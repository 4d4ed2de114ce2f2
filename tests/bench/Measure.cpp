/*
 * Reads the calling thread's processor clock, picks the median of a set of timings, and reads
 * files with plain system calls as a lower bound to compare with.
 */
#include "Measure.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::test
{

double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

std::size_t readOnce(const std::vector<std::string>& files)
{
    std::size_t total = 0;
    // One buffer serves all files, so that memory is not allocated anew for each.
    std::string buffer;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {
        };
        ::fstat(fd, &status);
        buffer.resize(static_cast<std::size_t>(status.st_size));
        total += static_cast<std::size_t>(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
    return total;
}

} // namespace quillet::test
