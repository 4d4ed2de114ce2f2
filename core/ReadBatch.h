#pragma once
// One operation's reads (the start, one record) as one batch: each file and
// each folder listing is checked once for it, so that what the operation
// reads comes from one version of each.

#include <cstdint>

namespace quillet
{

// While one is alive in a thread, every file is checked once for it; the
// outermost one decides, nested ones change nothing.
class ReadBatch
{
public:
    ReadBatch();
    ~ReadBatch();
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;
};

// The number of this thread's read batch, never given to another batch; 0
// outside one.
std::uint64_t currentReadBatch();

} // namespace quillet
