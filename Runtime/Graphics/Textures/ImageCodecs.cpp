// libpng and libjpeg glue. Every function that calls into a codec after
// setting its recovery point (setjmp) keeps only trivially destructible
// locals: a longjmp out of the codec must not skip a destructor. Buffers
// are allocated by the callers, between the codec phases.
#include "Runtime/Graphics/Textures/ImageCodecs.h"

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <png.h>
// libjpeg's header needs FILE and size_t first.
#include <jpeglib.h>

namespace
{
// Decodes PNG and JPEG data into images and encodes images back, with the codec libraries
// reporting errors by longjmp. Each public function creates the codec object, runs a helper for
// each phase, allocates the image and row buffers between phases, and destroys the codec object on
// success and failure alike. The reader and writer structures carry the codec state and the memory
// source or target from phase to phase, so they must stay in place until the codec object is
// destroyed. Decoders build a local image and move it to the caller only after every row was read.
bool WithinBudget(uint64_t width, uint64_t height)
{
    // Both sides are checked before the product. An image of 4096 × 4096 meets the pixel limit
    // exactly and passes; 10000 × 2000 has acceptable sides but 20 million pixels, so it is
    // refused.
    return width > 0 && height > 0 && width <= kMaxDecodedImageSide && height <= kMaxDecodedImageSide
        && width * height <= kMaxDecodedImagePixels;
}

// ---- PNG ----

struct PngMemorySource
{
    const uint8_t* data;
    size_t size;
    size_t offset;
};

// Called by libpng for every read. The offset never passes size, so the subtraction cannot wrap.
// On a short read png_error does not return: it jumps to the recovery point of the phase that is
// running.
void ReadPngFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    PngMemorySource* source = static_cast<PngMemorySource*>(png_get_io_ptr(png));
    size_t n = std::min(count, source->size - source->offset);
    std::memcpy(out, source->data + source->offset, n);
    source->offset += n;
    if (n < count)
        png_error(png, "Read past the end of the PNG data");
}

void IgnorePngWarning(png_structp, png_const_charp) {}

struct PngReader
{
    png_structp png;
    png_infop info;
    PngMemorySource source;
    png_uint_32 width;
    png_uint_32 height;
};

// Reads the header and requests ARGB32 rows. False on a codec error.
bool ReadPngHeader(PngReader* r)
{
    // Each phase sets its own recovery point, because a jump into a helper that has already
    // returned is undefined behaviour.
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    // The codec refuses larger declared sizes before allocating anything.
    png_set_user_limits(r->png, kMaxDecodedImageSide, kMaxDecodedImageSide);
    png_set_read_fn(r->png, &r->source, ReadPngFromMemory);
    png_read_info(r->png, r->info);
    int bitDepth, colourType, interlace;
    png_get_IHDR(r->png, r->info, &r->width, &r->height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    // The transformations below bring every PNG colour type to four bytes per pixel: 16-bit
    // samples drop to 8, small samples get a byte each, palettes and transparency entries are
    // expanded, and grey becomes RGB.
    png_set_strip_16(r->png);
    png_set_packing(r->png);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_expand(r->png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand(r->png);
    if (png_get_valid(r->png, r->info, PNG_INFO_tRNS))
        png_set_expand(r->png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(r->png);
    // Alpha moves in front of the colour, and images without alpha get an opaque 0xFF byte in the
    // same place, so both kinds end up as ARGB.
    png_set_swap_alpha(r->png);
    png_set_filler(r->png, 0xFF, PNG_FILLER_BEFORE);
    double gamma;
    // Pixel values are adjusted only when the file states its gamma; otherwise they are kept as
    // stored.
    if (png_get_gAMA(r->png, r->info, &gamma))
        png_set_gamma(r->png, 2.0, gamma);
    // Must precede png_read_update_info, so that png_read_image can run all passes of an
    // interlaced file.
    png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    // The row pointers will lead into an image with four bytes per pixel. Any other row size would
    // make libpng write past a row or leave part of it unset, so it counts as a failure.
    return png_get_rowbytes(r->png, r->info) == size_t(r->width) * 4;
}

bool ReadPngRows(PngReader* r, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(r->png)))
        return false;
    png_read_image(r->png, rows);
    // Reads on to the end chunk, so data that stops after the last pixel still fails.
    png_read_end(r->png, nullptr);
    return true;
}

struct PngWriter
{
    png_structp png;
    png_infop info;
    std::vector<uint8_t>* output;
};

void WritePngToArray(png_structp png, png_bytep data, png_size_t count)
{
    PngWriter* writer = static_cast<PngWriter*>(png_get_io_ptr(png));
    writer->output->insert(writer->output->end(), data, data + count);
}

// Has nothing to do, but must be passed: given a null flush function, libpng falls back to one
// that treats the io pointer as a FILE.
void FlushPng(png_structp) {}

bool WritePng(PngWriter* w, png_bytepp rows, png_uint_32 width, png_uint_32 height, bool alpha)
{
    if (setjmp(png_jmpbuf(w->png)))
        return false;
    png_set_write_fn(w->png, w, WritePngToArray, FlushPng);
    // The fastest zlib level, which trades file size for speed.
    png_set_compression_level(w->png, 1);
    png_set_IHDR(w->png, w->info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w->png, w->info);
    png_write_image(w->png, rows);
    png_write_end(w->png, nullptr);
    return true;
}

// Row pointers from the last memory row up.
std::vector<png_bytep> BottomUpRows(const ImageReference& image)
{
    // For a height of 4, entry 0 points to memory row 3 and entry 3 to row 0. The pointers lead
    // into the image, which must outlive them.
    std::vector<png_bytep> rows(size_t(image.GetHeight()));
    for (int i = 0; i < image.GetHeight(); ++i)
        rows[size_t(i)] = image.GetRowPtr(image.GetHeight() - 1 - i);
    return rows;
}

// ---- JPEG ----

struct JpegError
{
    // Must stay the first member: libjpeg only knows a pointer to this manager, and JpegErrorExit
    // casts it back to the whole JpegError to reach the recovery point.
    jpeg_error_mgr manager;
    jmp_buf recovery;
};

// Replaces libjpeg's own handler, which would end the process. It must not return, since the codec
// does not expect to continue after an error.
void JpegErrorExit(j_common_ptr cinfo)
{
    JpegError* error = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->output_message)(cinfo);
    longjmp(error->recovery, 1);
}

// The codec's working memory for one decode (beyond the image itself).
constexpr long kJpegMaxWorkingMemory = 64L * 1024 * 1024;

struct JpegReader
{
    jpeg_decompress_struct cinfo;
    JpegError error;
};

bool ReadJpegHeader(JpegReader* r, const uint8_t* data, size_t size)
{
    if (setjmp(r->error.recovery))
        return false;
    jpeg_mem_src(&r->cinfo, data, static_cast<unsigned long>(size));
    // Can be set only after jpeg_create_decompress, which creates the memory manager.
    r->cinfo.mem->max_memory_to_use = kJpegMaxWorkingMemory;
    if (jpeg_read_header(&r->cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    // Checked before the codec allocates for the declared size.
    if (!WithinBudget(r->cinfo.image_width, r->cinfo.image_height))
        return false;
    // One component stays grey; everything else is requested as RGB. A conversion the codec does
    // not support raises an error and so fails the decode.
    r->cinfo.out_color_space = r->cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&r->cinfo);
    // ReadJpegRows handles only one or three bytes per pixel, and the scanline buffer is sized
    // from this count.
    return r->cinfo.output_components == 1 || r->cinfo.output_components == 3;
}

bool ReadJpegRows(JpegReader* r, uint8_t* scanline, ImageReference* image)
{
    if (setjmp(r->error.recovery))
        return false;
    const int height = image->GetHeight(), width = image->GetWidth();
    const bool grey = r->cinfo.output_components == 1;
    // The codec delivers the top row first, so filling starts at the last memory row. The second
    // condition stops before more rows are requested than the codec has.
    for (int n = height - 1; n >= 0 && r->cinfo.output_scanline < r->cinfo.output_height; --n)
    {
        JSAMPROW row = scanline;
        jpeg_read_scanlines(&r->cinfo, &row, 1);
        uint8_t* out = image->GetRowPtr(n);
        for (int i = 0; i < width; ++i, out += 3)
        {
            // The target is RGB24 in either case, so a grey sample is repeated in all three
            // channels.
            if (grey)
                out[0] = out[1] = out[2] = scanline[i];
            else
                std::memcpy(out, scanline + 3 * i, 3);
        }
    }
    jpeg_finish_decompress(&r->cinfo);
    return true;
}

struct JpegWriter
{
    jpeg_compress_struct cinfo;
    JpegError error;
    unsigned char* buffer;
    unsigned long size;
};

bool WriteJpeg(JpegWriter* w, const ImageReference* image, int quality)
{
    if (setjmp(w->error.recovery))
        return false;
    jpeg_mem_dest(&w->cinfo, &w->buffer, &w->size);
    w->cinfo.image_width = JDIMENSION(image->GetWidth());
    w->cinfo.image_height = JDIMENSION(image->GetHeight());
    w->cinfo.input_components = 3;
    // Rows are BGR24 in memory.
    w->cinfo.in_color_space = JCS_EXT_BGR;
    // Comes after the input colour space is set, because the defaults depend on it, and before the
    // quality, which it would otherwise reset.
    jpeg_set_defaults(&w->cinfo);
    jpeg_set_quality(&w->cinfo, quality, FALSE);
    jpeg_start_compress(&w->cinfo, TRUE);
    for (int n = image->GetHeight() - 1; n >= 0; --n)
    {
        JSAMPROW row = image->GetRowPtr(n);
        jpeg_write_scanlines(&w->cinfo, &row, 1);
    }
    jpeg_finish_compress(&w->cinfo);
    return true;
}
} // namespace

bool DecodePNG(const uint8_t* data, size_t size, Image& out)
{
    // The signature check reads eight bytes, so shorter data has to be turned away first.
    if (!data || size <= 7 || png_sig_cmp(data, 0, 8) != 0)
        return false;
    PngReader reader = {};
    reader.source = {data, size, 0};
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnorePngWarning);
    if (!reader.png)
        return false;
    reader.info = png_create_info_struct(reader.png);
    // The order matters: the header phase needs the info structure, and the size is known and
    // checked only after it. The image is allocated after all three succeed.
    bool ok = reader.info && ReadPngHeader(&reader) && WithinBudget(reader.width, reader.height);
    if (ok)
    {
        Image image(int(reader.width), int(reader.height), kTextureFormatARGB32);
        ok = image.HasData();
        if (ok)
        {
            std::vector<png_bytep> rows = BottomUpRows(image);
            ok = ReadPngRows(&reader, rows.data());
        }
        if (ok)
            out = std::move(image);
    }
    png_destroy_read_struct(&reader.png, reader.info ? &reader.info : nullptr, nullptr);
    return ok;
}

bool EncodePNG(const ImageReference& image, std::vector<uint8_t>& output)
{
    if (!image.HasData())
        return false;
    const int f = image.GetFormat();
    // These formats have no alpha to keep, so they are written with three channels; the choice has
    // to match the colour type passed to WritePng.
    const bool rgb = f == kTextureFormatRGB24 || f == kTextureFormatRGB565 || f == kTextureFormatBGR24;
    Image rows(image.GetWidth(), image.GetHeight(), rgb ? kTextureFormatRGB24 : kTextureFormatRGBA32);
    rows.BlitFrom(image, kBlitNoScale);
    PngWriter writer = {};
    writer.output = &output;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer.png)
        return false;
    writer.info = png_create_info_struct(writer.png);
    output.reserve(output.size() + 4096);
    const size_t before = output.size();
    std::vector<png_bytep> pointers = BottomUpRows(rows);
    bool ok = writer.info
        && WritePng(&writer, pointers.data(), png_uint_32(rows.GetWidth()), png_uint_32(rows.GetHeight()), !rgb);
    png_destroy_write_struct(&writer.png, writer.info ? &writer.info : nullptr);
    // The output may already hold bytes from the caller, so success is judged by growth and not by
    // being non-empty.
    return ok && output.size() > before;
}

bool EncodeImageToPNGFile(const ImageReference& image, const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!EncodePNG(image, bytes))
        return false;
    // Opened only after encoding succeeded, because opening truncates: a failed encode leaves an
    // existing file as it was. A failed open turns the write into a no-op and the result into
    // false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

bool DecodeJPEG(const uint8_t* data, size_t size, Image& out)
{
    if (!data || size == 0)
        return false;
    JpegReader reader;
    reader.cinfo.err = jpeg_std_error(&reader.error.manager);
    // Has to follow jpeg_std_error, which fills in every handler, including this one.
    reader.error.manager.error_exit = JpegErrorExit;
    jpeg_create_decompress(&reader.cinfo);
    bool ok = ReadJpegHeader(&reader, data, size);
    if (ok)
    {
        Image image(int(reader.cinfo.output_width), int(reader.cinfo.output_height), kTextureFormatRGB24);
        // Holds one row as the codec delivers it, one or three bytes per pixel. It lives here and
        // not in ReadJpegRows, where a longjmp would skip its destructor.
        std::vector<uint8_t> scanline(size_t(reader.cinfo.output_width) * size_t(reader.cinfo.output_components));
        ok = image.HasData() && ReadJpegRows(&reader, scanline.data(), &image);
        if (ok)
            out = std::move(image);
    }
    jpeg_destroy_decompress(&reader.cinfo);
    return ok;
}

bool EncodeJPEG(const ImageReference& image, std::vector<uint8_t>& output, int quality)
{
    if (!image.HasData())
        return false;
    Image rows(image.GetWidth(), image.GetHeight(), kTextureFormatBGR24);
    rows.BlitFrom(image, kBlitNoScale);
    JpegWriter writer;
    writer.buffer = nullptr;
    writer.size = 0;
    writer.cinfo.err = jpeg_std_error(&writer.error.manager);
    writer.error.manager.error_exit = JpegErrorExit;
    jpeg_create_compress(&writer.cinfo);
    bool ok = WriteJpeg(&writer, &rows, quality);
    // Appended only on success, so a failed encode leaves the caller's vector unchanged. The copy
    // is made before the codec's buffer is freed.
    if (ok)
        output.insert(output.end(), writer.buffer, writer.buffer + writer.size);
    jpeg_destroy_compress(&writer.cinfo);
    free(writer.buffer);
    return ok;
}

void MakePlaceholderImage(Image& out)
{
    // Rows top to bottom as seen (memory rows 7 down to 0).
    static const char* const kRows[8] = {
        "..RRRR..", ".RR..RR.", ".RR..RR.", "....RR..", "...RR...", "........", "...RR...", "...RR..."};
    Image image(8, 8, kTextureFormatRGB24);
    for (int row = 0; row < 8; ++row)
    {
        // The pattern is written top row first, so pattern row 0 goes to memory row 7. Marked
        // pixels become 255, 0, 0 and the others white.
        uint8_t* p = image.GetRowPtr(7 - row);
        for (int x = 0; x < 8; ++x, p += 3)
        {
            bool red = kRows[row][x] == 'R';
            p[0] = 255;
            p[1] = red ? 0 : 255;
            p[2] = red ? 0 : 255;
        }
    }
    out = std::move(image);
}

bool DecodeImageOrPlaceholder(const uint8_t* data, size_t size, Image& out)
{
    // JPEG is tried first. A failed attempt leaves out untouched, so the PNG attempt starts from
    // the caller's image. When this returns false, out still holds a usable image.
    if (DecodeJPEG(data, size, out) || DecodePNG(data, size, out))
        return true;
    MakePlaceholderImage(out);
    return false;
}
