#pragma once
// Reads RFC 4180 text back into records, to check what the program exports.

#include <string>
#include <string_view>
#include <vector>

namespace quillet::test
{

// Fields separated by the separator, records ended by CR LF or LF; a quoted
// field may hold the separator, line breaks and doubled quotes.
std::vector<std::vector<std::string>> readDelimited(std::string_view text, char separator);

} // namespace quillet::test
