// PNG writing and reading over libpng, with its errors turned into logged
// failures (libpng reports errors by a long jump out of its own frames; no
// C++ object with a destructor lives across those calls).
#include "PlatformKit/GL/PngFile.h"

#include "PlatformKit/Foundation/Log.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace plat
{
namespace PngFileDetail
{
// The side limit for both directions: WritePng checks it itself, while ReadRows hands it to
// libpng.
constexpr png_uint_32 kMaxDimension = 16384;
// A read never allocates more than 64 MiB of pixels, whatever the header says.
constexpr uint64_t kMaxReadPixels = 16u << 20;

// libpng requires that an error handler never returns. The message is copied into the caller's
// string first, then the jump lands at the setjmp of WriteRows or ReadRows.
void OnError(png_structp png, png_const_charp message)
{
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    if (text)
        *text = message ? message : "unknown error";
    png_longjmp(png, 1);
}

// Passing a handler that does nothing keeps libpng's default one from printing warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

// Relies on WritePng having matched the buffer to the dimensions, as the rows are read without a
// bounds check.
bool WriteRows(FILE* file, const FrameImage& image, std::string& error)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Answers 0 when set and 1 when OnError jumps back. It has to precede the first call that can
    // fail on this struct, and it frees both structs for all of them.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed without padding: at a width of 100, row 2 starts at byte 800.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Reads into `pixels`, sized once the header is known and checked. Both
// buffers belong to the caller, so the error jump leaves no object behind.
bool ReadRows(FILE* file, std::vector<uint8_t>& pixels, std::vector<png_bytep>& rows, png_uint_32& width, png_uint_32& height,
              std::string& error)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    // Must precede png_read_info, which then raises an error for a header with a longer side.
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // Two sides within the limit can still be too many pixels: 16384x1024 is exactly the maximum
    // and passes, 16384x1025 is refused.
    if (static_cast<uint64_t>(width) * height > kMaxReadPixels)
    {
        error = "image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is too large";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The type and depth as stored in the file. The calls below only request conversions, which
    // together bring every format to four 8-bit channels; 8-bit grey, for example, becomes RGB and
    // then gains an opaque filler byte.
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    if (depth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Only for images with neither an alpha channel nor a tRNS chunk, since those already get
    // their fourth channel.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the requests to `info`, so that the row size checked next is the converted one.
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart; longer rows would run past the end
    // of the buffer.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    {
        error = "unexpected row layout";
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    pixels.resize(static_cast<size_t>(width) * height * 4);
    rows.assign(height, nullptr);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
} // namespace PngFileDetail

bool WritePng(const std::string& path, const FrameImage& image)
{
    // The sign is tested before the casts, which would turn a negative side into a huge one. A 2x3
    // image must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 || static_cast<png_uint_32>(image.width) > PngFileDetail::kMaxDimension ||
        static_cast<png_uint_32>(image.height) > PngFileDetail::kMaxDimension ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    {
        Log(LogLevel::Error, "PNG: malformed %dx%d image for \"%s\"", image.width, image.height, path.c_str());
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        Log(LogLevel::Error, "PNG: cannot open \"%s\" for writing", path.c_str());
        return false;
    }
    std::string error;
    bool ok = PngFileDetail::WriteRows(file, image, error);
    // Closing comes first in the expression so that it happens even after a failure. It also
    // flushes buffered data, so a full disk may show only here.
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
    {
        Log(LogLevel::Error, "PNG: cannot write \"%s\": %s", path.c_str(), error.empty() ? "write failed" : error.c_str());
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return ok;
}

bool ReadPng(const std::string& path, FrameImage& image)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        Log(LogLevel::Error, "PNG: cannot open \"%s\"", path.c_str());
        return false;
    }
    std::string error;
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0, height = 0;
    bool ok = PngFileDetail::ReadRows(file, pixels, rows, width, height, error);
    std::fclose(file);
    if (!ok)
    {
        Log(LogLevel::Error, "PNG: cannot read \"%s\": %s", path.c_str(), error.empty() ? "read failed" : error.c_str());
        return false;
    }
    // The caller's image is changed only after a complete read.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba = std::move(pixels);
    return true;
}

FrameCapture::FrameCapture(std::string folder) : m_Folder(std::move(folder))
{
    std::error_code ec;
    std::filesystem::create_directories(m_Folder, ec);
    // After a failure no observer is registered, so ok() stays false and no frame is written.
    if (ec || !std::filesystem::is_directory(m_Folder))
    {
        Log(LogLevel::Error, "capture: cannot create the folder \"%s\"", m_Folder.c_str());
        return;
    }
    m_Ok = true;
    m_Observer = GLContext::addPresentObserver([this](const FrameImage& image) {
        if (WritePng(pathForFrame(m_Next), image))
            ++m_Written;
        // Advances after a failed write as well, so file numbers keep matching frames: if frame 2
        // fails, frames 1 and 3 exist and m_Written is 2.
        ++m_Next;
    });
}

FrameCapture::~FrameCapture()
{
    // The observer holds `this`, so it must be gone before the object is. Zero means none was
    // registered.
    if (m_Observer)
        GLContext::removePresentObserver(m_Observer);
}

// Number 7 gives "frame-000007.png"; numbers above 999999 simply grow longer and still fit the
// buffer.
std::string FrameCapture::pathForFrame(unsigned number) const
{
    char name[32];
    std::snprintf(name, sizeof(name), "frame-%06u.png", number);
    return (std::filesystem::path(m_Folder) / name).string();
}
} // namespace plat
