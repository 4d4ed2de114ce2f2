#include "textures/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace quillet
{

namespace
{

// The library reports a fatal error by calling error_exit, which must not
// return; it jumps back into the JpegReader method that was running. Those
// methods keep no object with a destructor alive across the jump.
struct ErrorHandler {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr info)
{
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    (*info->err->format_message)(info, handler->message);
    std::longjmp(handler->jump, 1);
}

// Warnings (a damaged but readable stream) are not worth a word.
void ignoreMessage(j_common_ptr, int)
{
}

class JpegReader
{
public:
    JpegReader()
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = jumpOnError;
        errors_.manager.emit_message = ignoreMessage;
        errors_.message[0] = '\0';
        jpeg_create_decompress(&info_);
    }
    ~JpegReader() { jpeg_destroy_decompress(&info_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    bool readHeader(const unsigned char* bytes, unsigned long size)
    {
        if (setjmp(errors_.jump))
            return false;
        jpeg_mem_src(&info_, bytes, size);
        jpeg_read_header(&info_, TRUE);
        info_.out_color_space = JCS_EXT_RGBA;
        return true;
    }

    int width() const { return int(info_.image_width); }
    int height() const { return int(info_.image_height); }

    // Writes the rows one below the other, four bytes a pixel.
    bool readPixels(unsigned char* target)
    {
        if (setjmp(errors_.jump))
            return false;
        jpeg_start_decompress(&info_);
        const std::size_t rowBytes = std::size_t(info_.output_width) * 4;
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = target + std::size_t(info_.output_scanline) * rowBytes;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    const char* message() const { return errors_.message; }

private:
    ErrorHandler errors_;
    jpeg_decompress_struct info_ {};
};

} // namespace

DecodedImage decodeJpeg(std::string_view bytes)
{
    JpegReader reader;
    if (!reader.readHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return { {}, std::string("это не читаемый файл JPEG: ") + reader.message() };
    if (reader.width() <= 0 || reader.height() <= 0 || reader.width() > kMaxTextureSide
        || reader.height() > kMaxTextureSide)
        return { {},
            "картинка JPEG размером " + std::to_string(reader.width()) + " × " + std::to_string(reader.height())
                + " больше, чем бывают текстуры игры" };
    DecodedImage decoded { RgbaImage(reader.width(), reader.height()), {} };
    if (!reader.readPixels(decoded.image.pixels.data()))
        return { {}, std::string("файл JPEG повреждён: ") + reader.message() };
    return decoded;
}

} // namespace quillet
