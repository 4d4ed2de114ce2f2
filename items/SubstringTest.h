#pragma once
// The contains-test of the list builders: routes a text to one of two outputs
// by whether it holds a substring. Parents chain instances by wiring one
// instance's output to the next instance's test.

#include "core/TData.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillet
{

class SubstringTest
{
public:
    explicit SubstringTest(std::string substring);

    // Fires exactly one of the two outputs with the text, before it returns.
    void test(const TData& text) const;
    // The same for a text, without a copy of it.
    void test(const std::string& text) const;
    // The same, made a string only for an output that is wired.
    void test(std::string_view text) const;

    std::function<void(const std::string&)> onContains;
    std::function<void(const std::string&)> onLacks;

    // Byte for byte, case-sensitive; an empty text or substring never matches.
    static bool contains(std::string_view text, std::string_view substring);

private:
    std::string substring_;
};

} // namespace quillet
