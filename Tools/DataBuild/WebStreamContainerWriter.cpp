// Lays out the header, the directory and the (compressed) data area.
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <lzma.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Writes the high byte first, whatever the byte order of the machine: 258 is appended as 0, 0, 1,
// 2. The header and directory words all go through here.
void AppendBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value >> 24));
    out.push_back(uint8_t(value >> 16));
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

// The zero byte ends the text for the reader and no length is stored, so a text that held a zero
// byte itself would end early and shift every field after it.
void AppendString(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Appends the 13-byte payload header (5 property bytes, then two 4-byte words) and the raw LZMA1
// stream to out. On failure out may already hold part of this, so the caller must drop it.
bool CompressLzma1(const std::vector<uint8_t>& data, const WebStreamContainerOptions& options,
    std::vector<uint8_t>& out, std::string& error)
{
    lzma_options_lzma lzmaOptions;
    // The preset call returns true when it fails, unlike the calls below, which return a status
    // code.
    if (lzma_lzma_preset(&lzmaOptions, 6))
    {
        error = "LZMA preset unavailable";
        return false;
    }
    // Replaces the preset's dictionary size, and must come before the properties are encoded,
    // because they record the size a decoder has to provide.
    lzmaOptions.dict_size = options.dictionarySize;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &lzmaOptions}, {LZMA_VLI_UNKNOWN, nullptr}};

    uint8_t properties[5] = {};
    if (lzma_properties_encode(&filters[0], properties) != LZMA_OK)
    {
        error = "LZMA properties cannot be encoded";
        return false;
    }
    out.insert(out.end(), properties, properties + 5);
    // These two words go low byte first, unlike the container's own: a size of 300 is written as
    // 44, 1, 0, 0.
    const uint32_t size = static_cast<uint32_t>(data.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(size >> shift));
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(options.sizeHighWord >> shift));

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
    {
        error = "LZMA encoder cannot start";
        return false;
    }
    stream.next_in = data.data();
    stream.avail_in = data.size();
    uint8_t buffer[65536];
    lzma_ret result = LZMA_OK;
    // All input is handed over at once, so each call already asks to finish. LZMA_OK means that
    // more output is waiting; the last call returns LZMA_STREAM_END, and its partly filled buffer
    // is still appended before the loop ends.
    do
    {
        stream.next_out = buffer;
        stream.avail_out = sizeof(buffer);
        result = lzma_code(&stream, LZMA_FINISH);
        out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
    } while (result == LZMA_OK);
    // Runs before the result is checked, so that the encoder's memory is released on failure too.
    lzma_end(&stream);
    if (result != LZMA_STREAM_END)
    {
        error = "LZMA encoder failed";
        return false;
    }
    return true;
}
}

WebStreamContainerOptions BundleFileContainerOptions()
{
    WebStreamContainerOptions options;
    options.compressed = false;
    // "NuvraRaw\0", the version word and these two strings take 27 bytes, so
    // the five words that follow end at byte 43.
    options.firstString = "3.x.x";
    options.secondString = "4.6.1f1";
    options.recordDirectorySize = true;
    return options;
}

bool WriteWebStreamContainer(const std::vector<WebStreamContainerFile>& files, const WebStreamContainerOptions& options,
    WebStreamContainer& out, std::string& error)
{
    // Starts with the 4-byte file count; each entry then adds its name, a zero byte and two words.
    // One file "a.txt" of 10 bytes gives 4 + 5 + 1 + 8 = 18, and 28 bytes of data in all.
    uint64_t directorySize = 4;
    uint64_t filesSize = 0;
    for (const WebStreamContainerFile& file : files)
    {
        directorySize += file.name.size() + 1 + 8;
        filesSize += file.bytes.size();
    }
    // The sums are kept in 64 bits and checked here, before the sizes and offsets below are
    // narrowed to 32.
    if (directorySize + filesSize > kWebStreamMaxDataSize)
    {
        error = "web-stream container data too large";
        return false;
    }

    std::vector<uint8_t> data;
    data.reserve(static_cast<size_t>(directorySize + filesSize));
    AppendBigEndian32(data, static_cast<uint32_t>(files.size()));
    // Offsets count from the start of the uncompressed data, directory included, so the first file
    // begins where the directory ends (at 18 in the example above).
    uint32_t offset = static_cast<uint32_t>(directorySize);
    for (const WebStreamContainerFile& file : files)
    {
        AppendString(data, file.name);
        AppendBigEndian32(data, offset);
        AppendBigEndian32(data, static_cast<uint32_t>(file.bytes.size()));
        offset += static_cast<uint32_t>(file.bytes.size());
    }
    // Covers the files' bytes but neither the directory nor the header, so the stored and the
    // compressed form of the same files have the same CRC.
    uint32_t crc = InitCRC32();
    for (const WebStreamContainerFile& file : files)
    {
        data.insert(data.end(), file.bytes.begin(), file.bytes.end());
        crc = UpdateCRC32(crc, file.bytes.data(), file.bytes.size());
    }

    std::vector<uint8_t> area;
    if (options.compressed)
    {
        if (!CompressLzma1(data, options, area, error))
            return false;
    }
    else
    {
        area = data;
    }

    // Header fields after the strings are fixed in size, so its length is
    // known before it is written.
    const uint32_t levelCount = std::min<uint32_t>(options.levelCount, 1);
    // The 9 is either signature with its zero byte, the 4 the version word. With the default
    // options the sum is 9 + 4 + 2 + 8 + 16 + 8 = 47, and the two version-dependent words below
    // make it 55. It must match the fields appended further down, one for one.
    uint64_t headerSize = 9 + 4 + options.firstString.size() + 1
        + options.secondString.size() + 1 + 4 + 4 + 4 + 4 + levelCount * 8;
    if (options.formatVersion >= 2)
        headerSize += 4;
    if (options.formatVersion >= 3)
        headerSize += 4;
    if (headerSize + area.size() > 0xFFFFFFFFull)
    {
        error = "web-stream container too large";
        return false;
    }

    // The result is touched only from here on, after every check has passed, so a failed call
    // leaves it as it was.
    std::vector<uint8_t>& bytes = out.bytes;
    bytes.clear();
    AppendString(bytes, options.compressed ? "NuvraWeb" : "NuvraRaw");
    AppendBigEndian32(bytes, options.formatVersion);
    AppendString(bytes, options.firstString);
    AppendString(bytes, options.secondString);
    AppendBigEndian32(bytes, options.unnamedValue);
    AppendBigEndian32(bytes, static_cast<uint32_t>(headerSize));
    AppendBigEndian32(bytes, levelCount);
    AppendBigEndian32(bytes, levelCount);
    if (levelCount == 1)
    {
        // The size as stored comes first, then the uncompressed size; the two are equal when the
        // data is not compressed.
        AppendBigEndian32(bytes, static_cast<uint32_t>(area.size()));
        AppendBigEndian32(bytes, static_cast<uint32_t>(data.size()));
    }
    if (options.formatVersion >= 2)
        AppendBigEndian32(bytes, static_cast<uint32_t>(headerSize + area.size()));
    if (options.formatVersion >= 3)
        AppendBigEndian32(bytes, options.recordDirectorySize ? static_cast<uint32_t>(directorySize) : 0);
    bytes.insert(bytes.end(), area.begin(), area.end());

    out.headerSize = static_cast<uint32_t>(headerSize);
    out.uncompressedSize = static_cast<uint32_t>(data.size());
    out.crc = FinalizeCRC32(crc);
    return true;
}
