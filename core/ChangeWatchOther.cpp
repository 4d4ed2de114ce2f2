#ifndef __linux__

#include "core/ChangeWatch.h"

namespace quillet
{

// Windows reports folder changes (ReadDirectoryChangesW) through an
// asynchronous completion, after the change and with no bound on the delay,
// and drops them when its buffer fills: a check right after another
// program's edit could miss it. Nothing is proven here, so every file is
// checked by its stamps.

ChangeWatch::~ChangeWatch() = default;

std::uint64_t ChangeWatch::watch(const std::filesystem::path::string_type&)
{
    return 0;
}

std::uint64_t ChangeWatch::period()
{
    return period_;
}

void ChangeWatch::reset()
{
    ++period_;
}

} // namespace quillet

#endif
