/*
 * Turns encoded or raw bytes held in memory into interleaved float samples. DecodeSound goes by
 * the detected type, or the caller's suggestion when detection finds none, and sends tracker types
 * to libopenmpt and the rest to libsndfile, which reads the block through the MemoryFile
 * callbacks. DecodeRaw takes the layout from its caller and converts sample by sample with
 * ReadSample. Each route checks the decoded size against kMaxDecodedBytes before sizing the
 * output. A call that returns kErrFormat or kErrMemory has not touched the DecodedSound.
 */
#include "PlatformKit/Audio/AudioDecoders.h"

#include <libopenmpt/libopenmpt.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::audio
{
namespace
{
// Read position over bytes that are borrowed, not copied: the block must outlive the decoder
// handle.
struct MemoryFile
{
    const uint8_t* data;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t MemoryLength(void* user) { return static_cast<MemoryFile*>(user)->size; }
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user)
{
    // Moves only to targets within 0..size, and a refused seek leaves the position as it was.
    // MemoryRead relies on this when it subtracts position from size. The end itself is allowed,
    // and a read there returns 0.
    MemoryFile& file = *static_cast<MemoryFile*>(user);
    sf_count_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? file.position + offset : file.size + offset;
    if (target < 0 || target > file.size)
        return -1;
    file.position = target;
    return file.position;
}
sf_count_t MemoryRead(void* out, sf_count_t count, void* user)
{
    MemoryFile& file = *static_cast<MemoryFile*>(user);
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, file.size - file.position));
    std::memcpy(out, file.data + file.position, static_cast<size_t>(n));
    file.position += n;
    return n;
}
// Fills the write slot of the callback table; the handle is opened with SFM_READ.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// Float data from a file may hold NaN or infinities; they would poison every
// mix they reach, so they become silence.
void ClearNonFinite(std::vector<float>& pcm)
{
    for (float& v : pcm)
        if (!std::isfinite(v))
            v = 0.0f;
}

bool HasAt(const uint8_t* data, size_t size, size_t offset, const char* magic)
{
    // The length is tested first, so a block shorter than the offset plus the magic is a mismatch
    // and memcmp stays inside it.
    const size_t n = std::strlen(magic);
    return size >= offset + n && std::memcmp(data + offset, magic, n) == 0;
}

Result DecodeWithSndfile(const uint8_t* data, size_t size, DecodedSound& out)
{
    // libsndfile keeps a pointer to this local and calls back through it until sf_close, so the
    // handle has to be closed before this function returns.
    MemoryFile file{data, static_cast<sf_count_t>(size), 0};
    SF_VIRTUAL_IO io{&MemoryLength, &MemorySeek, &MemoryRead, &MemoryWrite, &MemoryTell};
    SF_INFO info{};
    SNDFILE* handle = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (handle == nullptr)
        return kErrFormat;
    Result result = kOk;
    if (info.channels <= 0 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 192000 || info.frames < 0)
        result = kErrFormat;
    else if (static_cast<uint64_t>(info.frames) * static_cast<uint64_t>(info.channels) * sizeof(float) > kMaxDecodedBytes)
        result = kErrMemory;
    if (result == kOk)
    {
        out.channels = info.channels;
        out.frequency = info.samplerate;
        out.pcm.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t read = sf_readf_float(handle, out.pcm.data(), info.frames);
        // Cut down to the frames really read: a file that ends before its announced frame count
        // gives a shorter sound, not one padded with silence.
        out.pcm.resize(static_cast<size_t>(std::max<sf_count_t>(read, 0)) * static_cast<size_t>(info.channels));
        ClearNonFinite(out.pcm);
        const int major = info.format & SF_FORMAT_TYPEMASK;
        // type and format describe the source; pcm is float whatever they say. A container other
        // than Ogg or MPEG is reported as WAV, and a subformat not listed, such as a compressed
        // one, as kFormatPcm16.
        out.type = major == SF_FORMAT_OGG ? kTypeOggVorbis : major == SF_FORMAT_MPEG ? kTypeMpeg : kTypeWav;
        const int sub = info.format & SF_FORMAT_SUBMASK;
        out.format = sub == SF_FORMAT_PCM_U8 || sub == SF_FORMAT_PCM_S8 ? kFormatPcm8
            : sub == SF_FORMAT_PCM_24                                   ? kFormatPcm24
            : sub == SF_FORMAT_PCM_32                                   ? kFormatPcm32
            : sub == SF_FORMAT_FLOAT                                    ? kFormatPcmFloat
                                                                        : kFormatPcm16;
    }
    sf_close(handle);
    return result;
}

Result DecodeTracker(const uint8_t* data, size_t size, int type, DecodedSound& out)
{
    int error = 0;
    openmpt_module* module =
        openmpt_module_create_from_memory2(data, size, nullptr, nullptr, nullptr, nullptr, &error, nullptr, nullptr);
    if (module == nullptr)
        return kErrFormat;
    constexpr int kRate = 48000;
    // The cap bounds long or looping modules. 600 s at 48000 Hz in stereo floats take 230,400,000
    // bytes, below the 268,435,456 of kMaxDecodedBytes; a cap above about 699 s would let the
    // check below refuse modules.
    const double seconds = std::min(openmpt_module_get_duration_seconds(module), 600.0);
    const uint64_t frames = static_cast<uint64_t>(std::max(seconds, 0.0) * kRate);
    if (frames * 2 * sizeof(float) > kMaxDecodedBytes)
    {
        openmpt_module_destroy(module);
        return kErrMemory;
    }
    out.pcm.resize(static_cast<size_t>(frames) * 2);
    size_t done = 0;
    while (done < frames)
    {
        const size_t chunk = std::min<size_t>(4096, static_cast<size_t>(frames) - done);
        const size_t got = openmpt_module_read_interleaved_float_stereo(module, kRate, chunk, out.pcm.data() + done * 2);
        // The module can end before its computed duration; the loop stops and the resize below
        // drops the unfilled tail.
        if (got == 0)
            break;
        done += got;
    }
    out.pcm.resize(done * 2);
    openmpt_module_destroy(module);
    out.channels = 2;
    out.frequency = kRate;
    out.type = type;
    out.format = kFormatPcm16;
    return kOk;
}

float ReadSample(const uint8_t* p, int format)
{
    // Integer formats scale to -1 up to just under 1. Unsigned 8-bit has its zero at 128, so 0
    // gives -1 and 255 gives about 0.992.
    switch (format)
    {
    case kFormatPcm8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case kFormatPcm16: return static_cast<int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case kFormatPcm24:
    {
        int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
        // Sign extension from 24 bits: bytes 00 00 80 make 0x800000, which becomes -8388608 and so
        // -1.0.
        if (v & 0x800000)
            v -= 0x1000000;
        return v / 8388608.0f;
    }
    case kFormatPcm32:
    {
        int32_t v;
        std::memcpy(&v, p, 4);
        return static_cast<float>(v / 2147483648.0);
    }
    default:
    {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}
}

int BytesPerSample(int format)
{
    // 0 marks a format without a fixed sample width; DecodeRaw refuses it before dividing by the
    // frame size.
    switch (format)
    {
    case kFormatPcm8: return 1;
    case kFormatPcm16: return 2;
    case kFormatPcm24: return 3;
    case kFormatPcm32:
    case kFormatPcmFloat: return 4;
    default: return 0;
    }
}

int DetectSoundType(const uint8_t* data, size_t size)
{
    if (HasAt(data, size, 0, "RIFF") && HasAt(data, size, 8, "WAVE"))
        return kTypeWav;
    if (HasAt(data, size, 0, "OggS"))
        return kTypeOggVorbis;
    // Without an ID3 tag, eleven set bits of frame sync are enough: FF FB matches, since FB & E0
    // is E0.
    if (HasAt(data, size, 0, "ID3") || (size >= 2 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0))
        return kTypeMpeg;
    if (HasAt(data, size, 0, "IMPM"))
        return kTypeIt;
    if (HasAt(data, size, 0, "Extended Module: "))
        return kTypeXm;
    if (HasAt(data, size, 44, "SCRM"))
        return kTypeS3m;
    // These modules carry their tag at offset 1080 instead of a magic at the start, so they are
    // tried after the other types.
    for (const char* tag : {"M.K.", "M!K!", "FLT4", "4CHN", "6CHN", "8CHN"})
        if (HasAt(data, size, 1080, tag))
            return kTypeMod;
    return kTypeUnknown;
}

Result DecodeSound(const uint8_t* data, size_t size, int suggestedType, DecodedSound& out)
{
    if (data == nullptr || size == 0)
        return kErrFormat;
    int type = DetectSoundType(data, size);
    // Magic bytes win over the suggestion, so a mislabelled file still reaches the right decoder.
    // A suggestion of kTypeRaw ends in kErrFormat, because raw data needs the layout that only
    // DecodeRaw receives.
    if (type == kTypeUnknown)
        type = suggestedType;
    switch (type)
    {
    case kTypeIt:
    case kTypeXm:
    case kTypeS3m:
    case kTypeMod: return DecodeTracker(data, size, type, out);
    case kTypeWav:
    case kTypeOggVorbis:
    case kTypeMpeg: return DecodeWithSndfile(data, size, out);
    default: return kErrFormat;
    }
}

Result DecodeRaw(const uint8_t* data, size_t size, int format, int channels, int frequency, DecodedSound& out)
{
    const int width = BytesPerSample(format);
    if (width == 0 || channels <= 0 || channels > 8 || frequency < 1000 || frequency > 192000)
        return kErrFormat;
    const size_t frameBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // Rounds down, so an incomplete last frame is dropped: 10 bytes of 16-bit stereo have 4-byte
    // frames and give 2 frames, leaving 2 bytes unread.
    const size_t frames = size / frameBytes;
    if (static_cast<uint64_t>(frames) * channels * sizeof(float) > kMaxDecodedBytes)
        return kErrMemory;
    out.pcm.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.pcm.size(); ++i)
        out.pcm[i] = ReadSample(data + i * static_cast<size_t>(width), format);
    ClearNonFinite(out.pcm);
    out.channels = channels;
    out.frequency = frequency;
    out.type = kTypeRaw;
    out.format = format;
    return kOk;
}
}
