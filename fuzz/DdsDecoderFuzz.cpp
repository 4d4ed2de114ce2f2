// The DDS reader over any bytes: it gives a picture whose pixels fill exactly
// its size, or no picture and a reason; it never reads past the bytes.

#include "fuzz/ScratchFolder.h"
#include "textures/DdsDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedImage decoded = decodeDds(std::string_view(reinterpret_cast<const char*>(data), size));
    if (decoded.image.isEmpty()) {
        fuzz::require(!decoded.problem.empty(), "a file without a picture says why");
        return 0;
    }
    fuzz::require(decoded.image.width <= kMaxTextureSide && decoded.image.height <= kMaxTextureSide,
        "a picture is no larger than the game allows");
    fuzz::require(decoded.image.pixels.size() == std::size_t(decoded.image.width) * decoded.image.height * 4,
        "the pixels fill the picture exactly");
    return 0;
}
