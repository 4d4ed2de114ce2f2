/*
 * Converts text between code page 1251 bytes, Unicode code points and UTF-8, passing through code
 * points on the way. Bytes below 0x80 stand for themselves in both directions; the rest go through
 * one table, indexed by byte minus 0x80 when decoding and searched for the code point when
 * encoding. Decoding bytes cannot fail, while encoding gives up at the first character the table
 * lacks. No state is kept between calls.
 */
#include "core/Cp1251.h"

#include <array>

namespace quillet
{

namespace
{

// Unicode code points of the bytes 0x80 to 0xFF; 0x98, unassigned, maps to
// U+0098 so that every byte survives a round trip.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
    0x0410,
    0x0411,
    0x0412,
    0x0413,
    0x0414,
    0x0415,
    0x0416,
    0x0417,
    0x0418,
    0x0419,
    0x041A,
    0x041B,
    0x041C,
    0x041D,
    0x041E,
    0x041F,
    0x0420,
    0x0421,
    0x0422,
    0x0423,
    0x0424,
    0x0425,
    0x0426,
    0x0427,
    0x0428,
    0x0429,
    0x042A,
    0x042B,
    0x042C,
    0x042D,
    0x042E,
    0x042F,
    0x0430,
    0x0431,
    0x0432,
    0x0433,
    0x0434,
    0x0435,
    0x0436,
    0x0437,
    0x0438,
    0x0439,
    0x043A,
    0x043B,
    0x043C,
    0x043D,
    0x043E,
    0x043F,
    0x0440,
    0x0441,
    0x0442,
    0x0443,
    0x0444,
    0x0445,
    0x0446,
    0x0447,
    0x0448,
    0x0449,
    0x044A,
    0x044B,
    0x044C,
    0x044D,
    0x044E,
    0x044F,
};

// The lead byte's high bits tell the length, and each later byte carries six bits under 0x80:
// U+0416 becomes D0 96, U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8; a malformed byte becomes U+FFFD, which no code page byte holds.
std::u32string decodeUtf8(std::string_view in)
{
    std::u32string out;
    for (std::size_t i = 0; i < in.size();) {
        const auto lead = static_cast<unsigned char>(in[i]);
        // Continuation bytes yet to come, read from the lead's high bits; -1 for a byte that
        // cannot lead, such as a stray 0x96.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is caught here, so the loop below never reads
        // past it.
        if (extra < 0 || i + extra >= in.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead: 0x1F for one further byte, 0x0F for two,
        // 0x07 for three.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(in[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out += ok ? c : U'\uFFFD';
        // After a bad sequence only its lead is skipped, so a plain character right behind it is
        // still decoded.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

} // namespace

std::u32string cp1251ToUnicode(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        // Where char is signed, 0xC6 would be negative, pass the test below as ASCII and miss the
        // table.
        const auto byte = static_cast<unsigned char>(b);
        out += byte < 0x80 ? char32_t(byte) : kHighHalf[byte - 0x80];
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char32_t c : cp1251ToUnicode(bytes))
        appendUtf8(out, c);
    return out;
}

// Stops at the first character without a byte, stores it in `unmappable` unless that is null, and
// returns no partial text. On success `unmappable` is left untouched.
std::optional<std::string> unicodeToCp1251(std::u32string_view text, char32_t* unmappable)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        std::size_t index = 0;
        while (index < kHighHalf.size() && kHighHalf[index] != c)
            ++index;
        if (index == kHighHalf.size()) {
            if (unmappable)
                *unmappable = c;
            return std::nullopt;
        }
        // The place in the table gives the byte: U+0416 stands at 70, so it becomes 0xC6.
        out += static_cast<char>(0x80 + index);
    }
    return out;
}

// Malformed UTF-8 fails too, with U+FFFD reported as the unmappable character.
std::optional<std::string> utf8ToCp1251(std::string_view utf8, char32_t* unmappable)
{
    return unicodeToCp1251(decodeUtf8(utf8), unmappable);
}

} // namespace quillet
