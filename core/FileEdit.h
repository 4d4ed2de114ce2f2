#pragma once
// One read-modify-write of a file: under the file's lock, its content is read
// as it is now, changed, and written back in one atomic replace.

#include "core/WriteResult.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillet
{

// `change` gets the file's current content (empty for a missing file) and
// changes it in place; a failure it returns stops the edit with nothing
// written. A file that exists but cannot be read is never replaced.
WriteResult editFile(std::string_view path, const std::function<WriteResult(std::string& content)>& change);

// Replaces the whole file under its lock (a backup put back, a copy made).
WriteResult replaceFile(std::string_view path, std::string_view bytes);

} // namespace quillet
