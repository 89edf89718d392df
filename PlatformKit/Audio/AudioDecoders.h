// Decoding sound files from memory into interleaved float PCM: WAV, Ogg
// Vorbis and MP3 through libsndfile, IT, XM, S3M and MOD through libopenmpt,
// raw PCM of a given format. The container is found from its magic bytes;
// the suggested type is used only when they say nothing.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::audio
{
// Decoded PCM larger than this is refused (kErrMemory).
constexpr uint64_t kMaxDecodedBytes = 256ull * 1024 * 1024;

struct DecodedSound
{
    std::vector<float> pcm;
    int channels = 0;
    int frequency = 0;
    int type = kTypeUnknown;
    int format = kFormatNone;
};

int DetectSoundType(const uint8_t* data, size_t size);
int BytesPerSample(int format);
Result DecodeSound(const uint8_t* data, size_t size, int suggestedType, DecodedSound& out);
Result DecodeRaw(const uint8_t* data, size_t size, int format, int channels, int frequency, DecodedSound& out);
}
