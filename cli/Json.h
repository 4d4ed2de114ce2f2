#pragma once
// Minimal JSON text for the command line's output.

#include <string>
#include <string_view>

namespace quillet::cli
{

// A JSON string literal of UTF-8 text.
std::string jsonString(std::string_view utf8);

} // namespace quillet::cli
