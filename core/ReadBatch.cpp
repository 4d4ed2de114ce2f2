/*
 * Counts open batches per thread; the outermost takes a fresh number from a counter shared by all
 * threads, and its end restores 0.
 */
#include "core/ReadBatch.h"

#include <atomic>

namespace quillet
{

namespace
{

thread_local std::uint64_t currentBatch = 0;
thread_local int batchDepth = 0;
std::atomic<std::uint64_t> lastBatch { 0 };

} // namespace

ReadBatch::ReadBatch()
{
    if (batchDepth++ == 0)
        currentBatch = ++lastBatch;
}

ReadBatch::~ReadBatch()
{
    if (--batchDepth == 0)
        currentBatch = 0;
}

std::uint64_t currentReadBatch()
{
    return currentBatch;
}

} // namespace quillet
