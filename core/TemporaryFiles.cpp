#include "core/Paths.h"

#include <chrono>

namespace quillet
{

namespace fs = std::filesystem;

void removeStaleTemporaryFiles(std::string_view folder)
{
    // A write keeps its temporary file for the time it takes to write the
    // file once; a minute is far beyond that.
    const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (fs::directory_iterator it(nativePath(folder), error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (!entry.path().filename().string().starts_with(kTemporaryPrefix) || !entry.is_regular_file(entryError)
            || entry.is_symlink(entryError))
            continue;
        const auto written = entry.last_write_time(entryError);
        if (!entryError && written < staleBefore)
            fs::remove(entry.path(), entryError);
    }
}

} // namespace quillet
