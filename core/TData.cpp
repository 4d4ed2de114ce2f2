/*
 * Builds tagged values and converts them to text, integer or real by their tag; kinds with no such
 * meaning give empty text or zero. Text is read leniently, keeping whatever part makes a number,
 * so bad input yields a value and not an error. Text and reals on their way to an integer both end
 * in one clamp to 32 bits, which keeps the final cast defined.
 */
#include "core/TData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace quillet
{

TData::TData(std::int32_t value)
    : tag_(Tag::Integer)
    , integer_(value)
{
}
TData::TData(std::string value)
    : tag_(Tag::String)
    , text_(std::move(value))
{
}
// Without this overload a string literal would be ambiguous between std::string and
// std::string_view. The pointer must not be null.
TData::TData(const char* value)
    : tag_(Tag::String)
    , text_(value)
{
}
TData::TData(std::string_view value)
    : tag_(Tag::String)
    , text_(value)
{
}
TData::TData(double value)
    : tag_(Tag::Real)
    , real_(value)
{
}
TData::TData(StringListRef list)
    : tag_(Tag::Array)
    , list_(std::move(list))
{
}
TData::TData(BitmapRef bitmap)
    : tag_(Tag::Bitmap)
    , bitmap_(std::move(bitmap))
{
}

TData TData::breakValue()
{
    TData value;
    value.tag_ = Tag::Break;
    return value;
}

TData TData::chain(TData first, TData second)
{
    // Replaces any link the first value already had; the second keeps its own, so longer chains
    // are built from the tail.
    first.next_ = std::make_shared<const TData>(std::move(second));
    return first;
}

TData TData::rest() const
{
    return next_ ? *next_ : TData();
}

std::string TData::toText() const
{
    switch (tag_) {
    case Tag::Integer:
        return std::to_string(integer_);
    case Tag::String:
        return text_;
    case Tag::Real:
        return realToText(real_);
    default:
        return {};
    }
}

// Reals are rounded but text is cut at its first non-digit: the real 2.7 gives 3, the text "2.7"
// gives 2.
std::int32_t TData::toInteger() const
{
    switch (tag_) {
    case Tag::Integer:
        return integer_;
    case Tag::Real:
        return roundHalfEven(real_);
    case Tag::String:
        return textToInteger(text_);
    default:
        return 0;
    }
}

double TData::toReal() const
{
    switch (tag_) {
    case Tag::Integer:
        return integer_;
    case Tag::Real:
        return real_;
    case Tag::String:
        return textToReal(text_);
    default:
        return 0.0;
    }
}

namespace
{

std::int32_t saturate(long double value)
{
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (value <= low)
        return low;
    if (value >= high)
        return high;
    return static_cast<std::int32_t>(value);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t textToInteger(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        pos = 1;
    }
    long double value = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > 1e12L)
            break; // far beyond 32 bits; saturates below
    }
    return saturate(negative ? -value : value);
}

double textToReal(std::string_view text)
{
    const bool negative = !text.empty() && text[0] == '-';
    // The digits are gathered with the power of ten they stand for and
    // converted once, so that "0.21" gives the double nearest to 0.21; adding
    // up digit by digit drifts in the last bits and turns exact halves such as
    // 0.21 * 50 the wrong way when rounded.
    std::string digits;
    // For "-1.5e2" the digits are "15" and the exponent goes from -1 to 1, so "15e1" is converted
    // and negated to -150. 64 bits leave room for a saturated exponent plus the fraction's count.
    std::int64_t exponent = 0;
    bool inFraction = false;
    for (std::size_t pos = negative ? 1 : 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            digits += c;
            if (inFraction)
                --exponent;
        } else if (c == '.') {
            if (inFraction)
                break;
            inFraction = true;
        } else if (c == 'e' || c == 'E') {
            exponent += textToInteger(text.substr(pos + 1));
            break;
        }
        // every other character is skipped
    }
    double value = 0.0;
    if (!digits.empty()) {
        const std::string number = digits + 'e' + std::to_string(exponent);
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars reports too large and too small alike and leaves the value unchanged, so the
        // magnitude decides: "1e400" becomes infinity, "1e-400" becomes 0.
        if (result.ec == std::errc::result_out_of_range)
            value = static_cast<std::int64_t>(digits.size()) + exponent > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

std::int32_t roundHalfEven(double value)
{
    // NaN fails both comparisons in saturate and would reach its cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return saturate(static_cast<long double>(std::nearbyint(value)));
}

std::string realToText(double value)
{
    char buffer[40];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

} // namespace quillet
