#pragma once
// Plain text replacement, as the game's file names and lines are rewritten.

#include <string>
#include <string_view>

namespace quillet
{

// Every occurrence, left to right; replaced text is not searched again.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace quillet
