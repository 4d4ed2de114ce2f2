#pragma once
// One LTX file read as the game's own reader reads it: each line trimmed of
// bytes up to 0x20, cut at the first ";" or "//" outside double quotes;
// `#include "name"` lines, section heads `[name]` with parents after "]:",
// and key lines (a line without "=" is a key with an empty value). Section and
// parent names are lowercased, as the game compares them. Built once per
// version of the file; keeps views into its bytes.

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

struct GameLtxLine {
    enum class Kind { Include, Head, Key };
    Kind kind;
    std::size_t number; // 1-based line number
    std::string name; // include name as written; section name lowercased; key as written
    std::string spelling; // heads: the section name as written
    std::vector<std::string> parents; // heads only, lowercased
    std::string_view rawValue; // keys: the line's text after "=", as the profile reads it
};

class GameLtxFile
{
public:
    explicit GameLtxFile(std::string_view bytes);
    const std::vector<GameLtxLine>& lines() const { return lines_; }

private:
    std::vector<GameLtxLine> lines_;
};

} // namespace quillet
