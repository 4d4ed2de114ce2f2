/*
 * Turns the bytes of a DDS file into the RGBA pixels of its top mip level, or into an empty image
 * with a Russian text telling the problem. decodeDds checks the header first, and the pixel format
 * flags then choose between block decompression by squish and the uncompressed reader. Both
 * compare the file's length with the bytes they need before they allocate or read pixels. Nothing
 * is kept between calls.
 */
#include "textures/DdsDecoder.h"

#include <squish.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace quillet
{

namespace
{

// The layout of the file's head: the magic "DDS ", then a 124-byte header
// whose pixel format block starts at byte 76 of the file; the top mip level
// follows at byte 128.
constexpr std::size_t kHeaderEnd = 128;
constexpr std::uint32_t kHeaderSize = 124;
// These offsets count from the start of the file, so they include the four bytes of the magic.
// Height is stored before width.
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kFormatFlagsAt = 80;
constexpr std::size_t kFourCcAt = 84;
constexpr std::size_t kBitCountAt = 88;
constexpr std::size_t kRedMaskAt = 92;
constexpr std::size_t kGreenMaskAt = 96;
constexpr std::size_t kBlueMaskAt = 100;
constexpr std::size_t kAlphaMaskAt = 104;

constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr std::uint32_t kRgbFlag = 0x40;

constexpr char kSupported[] = "читаются DXT1, DXT3, DXT5 и несжатые 24- и 32-битные RGB(A)";

// Puts a little-endian number together byte by byte, so neither alignment nor the machine's byte
// order matters. The caller must make sure that four bytes exist at the offset.
std::uint32_t readU32(std::string_view bytes, std::size_t offset)
{
    // Going through uint8_t keeps a byte above 0x7F from being sign-extended over the higher ones.
    const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[offset + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Packs the first character into the lowest byte, as readU32 does with the file's bytes: "DXT1"
// becomes 0x31545844. The array of five is four characters and the terminator, so a text of
// another length does not compile.
std::uint32_t fourCc(const char (&text)[5])
{
    return std::uint32_t(std::uint8_t(text[0])) | std::uint32_t(std::uint8_t(text[1])) << 8
        | std::uint32_t(std::uint8_t(text[2])) << 16 | std::uint32_t(std::uint8_t(text[3])) << 24;
}

// A four-character code as the reader should see it: printable characters
// as they are, anything else as its hexadecimal value.
std::string fourCcText(std::uint32_t code)
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((code >> (8 * i)) & 0xFF);
        // One unprintable byte turns the whole code into hexadecimal: 0x00000071 starts with a
        // printable "q", but its zero bytes make the result "0x00000071".
        if (c < 0x20 || c > 0x7E) {
            static const char digits[] = "0123456789ABCDEF";
            std::string hex = "0x";
            for (int shift = 28; shift >= 0; shift -= 4)
                hex += digits[(code >> shift) & 0xF];
            return hex;
        }
        text += c;
    }
    return "«" + text + "»";
}

DecodedImage failure(std::string problem)
{
    return { {}, std::move(problem) };
}

std::string sizeText(std::uint32_t width, std::uint32_t height)
{
    return std::to_string(width) + " × " + std::to_string(height);
}

// Fails when the file holds fewer bytes after the header than the top level needs.
std::optional<DecodedImage> checkLength(
    std::string_view bytes, std::uint64_t needed, std::uint32_t width, std::uint32_t height)
{
    // Cannot wrap below zero, because decodeDds has already refused files shorter than the header.
    // Surplus bytes, such as smaller mip levels, are accepted.
    const std::uint64_t present = bytes.size() - kHeaderEnd;
    if (present >= needed)
        return std::nullopt;
    return failure("файл обрезан: текстуре " + sizeText(width, height) + " нужно " + std::to_string(needed)
        + " байт после заголовка, а в файле их " + std::to_string(present));
}

DecodedImage decodeBlocks(std::string_view bytes, std::uint32_t width, std::uint32_t height, int flags)
{
    const std::uint64_t blockBytes = (flags & squish::kDxt1) ? 8 : 16;
    // Blocks cover 4 × 4 pixels and partial ones are stored whole, so both sides round up: 5 × 5
    // pixels in DXT1 take 2 * 2 * 8 = 32 bytes.
    const std::uint64_t needed = std::uint64_t((width + 3) / 4) * ((height + 3) / 4) * blockBytes;
    // Has to come before DecompressImage, which gets a bare pointer and cannot know where the file
    // ends.
    if (auto shortFile = checkLength(bytes, needed, width, height))
        return *shortFile;
    DecodedImage decoded { RgbaImage(int(width), int(height)), {} };
    squish::DecompressImage(
        decoded.image.pixels.data(), int(width), int(height), bytes.data() + kHeaderEnd, flags);
    return decoded;
}

// One channel of an uncompressed pixel: where its bits lie and how to widen
// or narrow them to eight.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 0;

    explicit Channel(std::uint32_t channelMask)
        : mask(channelMask)
    {
        // A channel without a mask keeps a maximum of 0, so read must return before it divides by
        // it.
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        // One bit is set for each bit of the mask: five bits give 31. The shift is done in 64 bits
        // because a full 32-bit mask would otherwise shift by the type's whole width, which is
        // undefined.
        maximum = (std::uint64_t(1) << std::popcount(mask)) - 1;
    }

    std::uint8_t read(std::uint32_t value, std::uint8_t missing) const
    {
        if (mask == 0)
            return missing;
        // A mask with gaps can give more than maximum: mask 0x5 has two bits and so a maximum of
        // 3, yet the value can be 5. The limit keeps the result within a byte.
        const std::uint64_t bits = std::min<std::uint64_t>((value & mask) >> shift, maximum);
        // Scales to 0..255 and rounds to the nearest: 16 of 31 gives (4080 + 15) / 31 = 132.
        return std::uint8_t((bits * 255 + maximum / 2) / maximum);
    }
};

DecodedImage decodeUncompressed(std::string_view bytes, std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t bitCount = readU32(bytes, kBitCountAt);
    if (bitCount != 24 && bitCount != 32)
        return failure("несжатый формат с " + std::to_string(bitCount) + " битами на пиксель не поддерживается; "
            + kSupported);
    const std::uint32_t pixelBytes = bitCount / 8;
    // Rows follow each other without padding.
    const std::uint64_t rowBytes = std::uint64_t(width) * pixelBytes;
    if (auto shortFile = checkLength(bytes, rowBytes * height, width, height))
        return *shortFile;

    const bool hasAlpha = readU32(bytes, kFormatFlagsAt) & kAlphaPixels;
    const Channel red(readU32(bytes, kRedMaskAt));
    const Channel green(readU32(bytes, kGreenMaskAt));
    const Channel blue(readU32(bytes, kBlueMaskAt));
    // Without the alpha flag the mask is ignored and taken as 0, which makes read return 255,
    // fully opaque; a missing colour channel reads as 0.
    const Channel alpha(hasAlpha ? readU32(bytes, kAlphaMaskAt) : 0);

    DecodedImage decoded { RgbaImage(int(width), int(height)), {} };
    const auto* source = reinterpret_cast<const std::uint8_t*>(bytes.data() + kHeaderEnd);
    std::uint8_t* target = decoded.image.pixels.data();
    const std::size_t pixelCount = std::size_t(width) * height;
    for (std::size_t i = 0; i < pixelCount; ++i, source += pixelBytes, target += 4) {
        std::uint32_t value = 0;
        // The first byte is the lowest: 10 20 30 in hexadecimal becomes 0x302010. With 24 bits the
        // top byte stays zero.
        for (std::uint32_t b = 0; b < pixelBytes; ++b)
            value |= std::uint32_t(source[b]) << (8 * b);
        target[0] = red.read(value, 0);
        target[1] = green.read(value, 0);
        target[2] = blue.read(value, 0);
        target[3] = alpha.read(value, 255);
    }
    return decoded;
}

} // namespace

DecodedImage decodeDds(std::string_view bytes)
{
    // Tested before the length, so that a short file of another kind is reported as not DDS rather
    // than as cut off.
    if (bytes.size() < 4 || bytes.substr(0, 4) != "DDS ")
        return failure("это не файл DDS: в начале нет метки «DDS »");
    // Once past this check, every header field can be read without a further test of the length.
    if (bytes.size() < kHeaderEnd)
        return failure("файл обрезан: в нём " + std::to_string(bytes.size()) + " байт, а заголовок DDS занимает "
            + std::to_string(kHeaderEnd));
    if (const std::uint32_t headerSize = readU32(bytes, 4); headerSize != kHeaderSize)
        return failure("заголовок DDS повреждён: в нём указан размер " + std::to_string(headerSize) + " вместо "
            + std::to_string(kHeaderSize));

    const std::uint32_t width = readU32(bytes, kWidthAt);
    const std::uint32_t height = readU32(bytes, kHeightAt);
    // Limits the sides before any size is computed from them or memory is taken for the pixels.
    if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide)
        return failure("заголовок DDS повреждён: размер " + sizeText(width, height) + " вне пределов от 1 до "
            + std::to_string(kMaxTextureSide) + " пикселей на сторону");

    const std::uint32_t formatFlags = readU32(bytes, kFormatFlagsAt);
    // The four-character code goes first: when both flags are set, the code decides and the RGB
    // masks are not looked at.
    if (formatFlags & kFourCcFlag) {
        const std::uint32_t code = readU32(bytes, kFourCcAt);
        if (code == fourCc("DXT1"))
            return decodeBlocks(bytes, width, height, squish::kDxt1);
        if (code == fourCc("DXT3"))
            return decodeBlocks(bytes, width, height, squish::kDxt3);
        if (code == fourCc("DXT5"))
            return decodeBlocks(bytes, width, height, squish::kDxt5);
        return failure("формат " + fourCcText(code) + " не поддерживается; " + kSupported);
    }
    if (formatFlags & kRgbFlag)
        return decodeUncompressed(bytes, width, height);
    return failure("формат пикселей не поддерживается (не RGB и не сжатый); " + std::string(kSupported));
}

} // namespace quillet
