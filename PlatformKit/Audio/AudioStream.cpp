/*
 * Decodes an MPEG stream whose bytes arrive through caller-supplied hooks, keeping the result as a
 * growing list of float pieces. Opening connects the hooks and prepares an mpg123 decoder in feed
 * mode; each pump then reads what the hooks can give, feeds it in and drains all the decoder can
 * produce. The format becomes known during a pump, once enough bytes have come. The finished flag
 * ends the work for good, whether through the end of input, a decoding error, a layout change or
 * the size limit.
 */
#include "PlatformKit/Audio/AudioStream.h"

#include "PlatformKit/Audio/AudioDecoders.h"

#include <mpg123.h>

#include <mutex>

namespace plat::audio
{
namespace
{
// Counted in 16-bit samples, so one decoder read asks for up to 32768 bytes.
constexpr size_t kDecodePiece = 16384;
}

Sound::Stream::~Stream()
{
    if (decoder != nullptr)
        mpg123_delete(decoder);
    if (hooks.close != nullptr && handle != nullptr)
        hooks.close(handle, hookData);
}

Result Sound::Stream::open(const char* name, const FileHooks& fileHooks)
{
    if (fileHooks.open == nullptr || fileHooks.read == nullptr)
        return kErrInvalidParam;
    hooks = fileHooks;
    const Result opened = hooks.open(name, &fileSize, &handle, &hookData);
    if (opened != kOk)
    {
        // Cleared so that the destructor does not call close for a source that never opened.
        handle = nullptr;
        return opened;
    }
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int error = MPG123_OK;
    decoder = mpg123_new(nullptr, &error);
    if (decoder == nullptr)
        return kErrMemory;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Signed 16-bit out at whatever rate and layout the stream has.
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Feed mode takes its bytes from mpg123_feed, so the decoder itself never reads or seeks a
    // file.
    if (mpg123_open_feed(decoder) != MPG123_OK)
        return kErrFormat;
    return kOk;
}

Result Sound::Stream::pump(size_t maxBytes)
{
    if (finished || decoder == nullptr)
        return kOk;
    std::vector<uint8_t> input(std::min<size_t>(maxBytes, 65536));
    size_t fed = 0;
    // The limit is checked before each read, so a pump may overshoot it: 100000 allows two full
    // reads of 65536.
    while (fed < maxBytes && !inputEnded)
    {
        uint32_t got = 0;
        const Result read = hooks.read(handle, input.data(), static_cast<uint32_t>(input.size()), &got, hookData);
        // End of file and not ready can both come with bytes, which have to be fed before the loop
        // stops or they would be lost.
        if (got > 0 && (read == kOk || read == kErrFileEof || read == kErrNotReady))
        {
            mpg123_feed(decoder, input.data(), std::min<size_t>(got, input.size()));
            position += got;
            fed += got;
        }
        if (read == kErrFileEof)
            inputEnded = true;
        if (read != kOk || got < input.size())
            break; // the rest has not arrived yet (or a fault): next pump
    }
    // Decoding runs even when this pump read nothing, since the decoder may still hold output from
    // earlier bytes.
    std::vector<int16_t> out(kDecodePiece);
    for (;;)
    {
        size_t done = 0;
        const int status = mpg123_read(decoder, reinterpret_cast<unsigned char*>(out.data()), out.size() * sizeof(int16_t), &done);
        // mpg123 reports the format before the first samples and may report it again later; a
        // repeat with the same rate and layout passes.
        if (status == MPG123_NEW_FORMAT)
        {
            long rate = 0;
            int layout = 0, encoding = 0;
            mpg123_getformat(decoder, &rate, &layout, &encoding);
            if (formatKnown() && (layout != channels || rate != frequency))
            {
                finished = true; // a stream may not change its layout halfway
                return kOk;
            }
            channels = layout;
            frequency = static_cast<int>(rate);
            continue;
        }
        if (done > 0 && formatKnown())
        {
            // Rounds down to whole frames: 7 stereo samples become 6.
            const size_t samples = done / sizeof(int16_t) / static_cast<size_t>(channels) * static_cast<size_t>(channels);
            std::vector<float> piece(samples);
            // Maps the 16-bit range to -1 up to just under 1.
            for (size_t i = 0; i < samples; ++i)
                piece[i] = out[i] * (1.0f / 32768.0f);
            frames += samples / static_cast<size_t>(channels);
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            // The piece that crosses the limit is kept; only what follows it is dropped.
            if (frames * static_cast<uint64_t>(channels) * sizeof(float) > kMaxDecodedBytes)
            {
                finished = true;
                return kOk;
            }
        }
        if (status == MPG123_OK)
            continue;
        if (status == MPG123_NEED_MORE)
        {
            // Running dry is the usual end of a pump and means the end of the stream only once the
            // hooks have reported end of file.
            if (inputEnded)
                finished = true;
            return kOk;
        }
        if (status == MPG123_DONE)
        {
            finished = true;
            return kOk;
        }
        // A broken frame ends the stream; before any format it is no MPEG.
        finished = true;
        return formatKnown() ? kOk : kErrFormat;
    }
}
}
