#pragma once
// How quillet-cli words a failed write on stderr.

#include "core/WriteResult.h"

#include <string>

namespace quillet::cli
{

// The reason, in English; a file held by another program also in the
// editor's own words.
std::string describe(const WriteResult& result);

} // namespace quillet::cli
