#include "items/SubstringTest.h"

#include <utility>

namespace quillet
{

SubstringTest::SubstringTest(std::string substring)
    : substring_(std::move(substring))
{
}

void SubstringTest::test(const TData& text) const
{
    test(text.toText());
}

void SubstringTest::test(const std::string& text) const
{
    const auto& output = contains(text, substring_) ? onContains : onLacks;
    if (output)
        output(text);
}

void SubstringTest::test(std::string_view text) const
{
    const auto& output = contains(text, substring_) ? onContains : onLacks;
    if (output)
        output(std::string(text));
}

bool SubstringTest::contains(std::string_view text, std::string_view substring)
{
    return !text.empty() && !substring.empty() && text.find(substring) != std::string_view::npos;
}

} // namespace quillet
