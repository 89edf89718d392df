// A sound read through file hooks while its bytes arrive: MPEG frames fed to
// libmpg123 in feed mode and kept as decoded pieces that voices queue one by
// one. Everything here runs on the thread that calls the kit (System::update
// pumps it), never on the mixer thread; the pieces are only read by FAudio.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"

#include <deque>
#include <vector>

struct mpg123_handle_struct;

namespace plat::audio
{
struct Sound::Stream
{
    FileHooks hooks;
    void* handle = nullptr;
    void* hookData = nullptr;
    uint64_t fileSize = 0;
    uint64_t position = 0;
    mpg123_handle_struct* decoder = nullptr;
    int channels = 0;
    int frequency = 0;
    // Decoded frames, interleaved float, in arrival order.
    std::deque<std::vector<float>> pieces;
    uint64_t frames = 0;
    // The hooks reached the end of the file.
    bool inputEnded = false;
    // Nothing more will be decoded.
    bool finished = false;

    ~Stream();
    // Opens the hooks on name and starts the decoder.
    Result open(const char* name, const FileHooks& fileHooks);
    // Reads at most maxBytes that have arrived and decodes what they hold.
    // kErrFormat when the bytes are no MPEG stream.
    Result pump(size_t maxBytes);
    bool formatKnown() const { return channels > 0 && frequency > 0; }
};
}
