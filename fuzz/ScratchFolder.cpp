/*
 * Gives a fuzzing process its own folder and writes input files into it. The first
 * writeScratchFile call creates the folder through scratchFolder, and later calls share it until a
 * normal exit removes it.
 */
#include "fuzz/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace quillet::fuzz
{

namespace fs = std::filesystem;

namespace
{

fs::path makeScratchFolder()
{
    // mkdtemp replaces the six X in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "quillet-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("quillet fuzz: no scratch folder");
        std::abort();
    }
    return pattern;
}

// Removes the folder when the process ends normally (libFuzzer exits through
// exit() after -runs or -max_total_time).
struct Scratch {
    fs::path path = makeScratchFolder();
    ~Scratch()
    {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

} // namespace

const fs::path& scratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

std::string writeScratchFile(std::string_view relative, std::string_view bytes)
{
    const fs::path file = scratchFolder() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "quillet fuzz: property broken: %s\n", what);
    // abort() skips static destructors, so the scratch folder and its files remain after a broken
    // property.
    std::abort();
}

} // namespace quillet::fuzz
