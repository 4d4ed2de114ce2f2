#pragma once
// The profile functions' reads of an item's keys, taken from the game view's
// parse of its file where that parse sees the file as they do: the start
// reads the names of every item, and would otherwise index each item file a
// second time after the game view has found its heads.

#include "core/GameView.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillet
{

// What profile::findTexts gives for these keys of the section of the file.
void findTextsThroughView(const GameView& view, std::string_view file, std::string_view section,
    std::span<const std::string_view> keys, std::span<std::optional<std::string>> values);

} // namespace quillet
