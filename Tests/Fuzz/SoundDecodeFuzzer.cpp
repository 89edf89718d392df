// libFuzzer target: arbitrary bytes through the audio kit's decoders, as a
// clip's memory data reaches them. The first byte picks the path: bit 7 raw
// PCM (format from bits 0-2, channels from bits 3-5), else the suggested
// type from the low bits. A decoded sound has 1..8 channels, a rate in
// 1000..192000, whole frames and finite samples within the decode cap.
#include "PlatformKit/Audio/AudioDecoders.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    using namespace plat::audio;
    DecodedSound sound;
    const uint8_t options = data[0];
    Result result;
    if (options & 0x80)
        result = DecodeRaw(data + 1, size - 1, options & 7, (options >> 3) & 7, 48000, sound);
    else
    {
        static const int kTypes[8] = {kTypeUnknown, kTypeWav, kTypeOggVorbis, kTypeMpeg, kTypeIt, kTypeXm, kTypeS3m, kTypeMod};
        result = DecodeSound(data + 1, size - 1, kTypes[options & 7], sound);
    }
    if (result != kOk)
        return 0;
    if (sound.channels < 1 || sound.channels > 8 || sound.frequency < 1000 || sound.frequency > 192000)
        std::abort();
    if (sound.pcm.size() % static_cast<size_t>(sound.channels) != 0)
        std::abort();
    if (sound.pcm.size() * sizeof(float) > kMaxDecodedBytes)
        std::abort();
    for (float v : sound.pcm)
        if (!std::isfinite(v))
            std::abort();
    return 0;
}
