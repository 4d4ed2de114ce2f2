#pragma once
// The value carried between containers and held by named cells: a tag, a
// payload and an optional link to a further value (a chain).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

enum class Tag {
    Null,
    Integer,
    String,
    Real,
    Bitmap,
    Array,
    Break,
    // Named by the value type but carrying nothing in this system.
    Data,
    Combo,
    StrList,
    Icon,
    Color,
    Script,
    Stream,
    Wave,
    ComboEx,
    Font,
    Matrix,
    Jpeg,
    Menu,
    Code,
    Object,
};

// Game text stays Windows-1251 bytes, so a list of strings is a list of bytes.
using StringList = std::vector<std::string>;
using StringListRef = std::shared_ptr<StringList>;

// A decoded picture owned by the widget layer; the model only passes it on.
class Bitmap
{
public:
    virtual ~Bitmap() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};
using BitmapRef = std::shared_ptr<Bitmap>;

class TData
{
public:
    TData() = default;
    TData(std::int32_t value);
    TData(std::string value);
    TData(const char* value);
    TData(std::string_view value);
    TData(double value);
    TData(StringListRef list);
    TData(BitmapRef bitmap);

    static TData breakValue();
    // A two-link chain such as (channel, value) or (edit index, text).
    static TData chain(TData first, TData second);

    Tag tag() const { return tag_; }
    bool isNull() const { return tag_ == Tag::Null; }

    std::string toText() const;
    std::int32_t toInteger() const;
    double toReal() const;

    // The referenced list, or null when this is no Array.
    const StringListRef& list() const { return list_; }
    const BitmapRef& bitmap() const { return bitmap_; }

    // The chain without its first link (NULL when there is no further link).
    TData rest() const;

private:
    Tag tag_ = Tag::Null;
    std::int32_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
    StringListRef list_;
    BitmapRef bitmap_;
    std::shared_ptr<const TData> next_;
};

// The shared conversions of text, used wherever text is taken as a number.
std::int32_t textToInteger(std::string_view text);
double textToReal(std::string_view text);
std::int32_t roundHalfEven(double value);
std::string realToText(double value);

} // namespace quillet
