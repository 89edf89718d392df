/*
 * Lists capture devices, some declared in an environment variable and the rest from SDL, and
 * records one of them as mono floats into a ring described by offsets. Starting resets the ring
 * state under the lock, then either pushes a whole file on the calling thread or opens an SDL
 * device whose callback pushes blocks from SDL's thread. Both routes meet in push, which cuts the
 * samples into pieces that wait until the owner drains them. The lock guards the ring state and
 * the waiting pieces, while the SDL device id is touched only by starting and stopping.
 */
#include "PlatformKit/Audio/AudioRecord.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace plat::audio
{
namespace
{
    struct Device
    {
        std::string name;
        std::string file; // empty for an SDL device
        int sdlIndex = -1;
    };

    std::vector<Device> ListDevices()
    {
        std::vector<Device> devices;
        if (const char* declared = std::getenv("NUVRA_RECORD_DEVICES"))
        {
            std::string text = declared;
            size_t at = 0;
            while (at < text.size())
            {
                const size_t end = std::min(text.find(';', at), text.size());
                const std::string entry = text.substr(at, end - at);
                const size_t equals = entry.find('=');
                // An entry without "=" or with an empty name is skipped, so "Mic=a.raw;=b.raw;x"
                // declares one device.
                if (equals != std::string::npos && equals > 0)
                    devices.push_back({entry.substr(0, equals), entry.substr(equals + 1), -1});
                // For the last entry end is the text's size, so this steps past it and ends the
                // loop.
                at = end + 1;
            }
        }
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        {
            const int count = SDL_GetNumAudioDevices(1);
            for (int i = 0; i < count; ++i)
            {
                const char* name = SDL_GetAudioDeviceName(i, 1);
                devices.push_back({name != nullptr ? name : "", "", i});
            }
        }
        // The second "Mic" becomes "Mic 1", the third "Mic 2".
        std::map<std::string, int> seen;
        for (Device& device : devices)
        {
            // Counts by the listed name, before any number is appended, so a third "Mic" finds 2
            // here.
            const int n = seen[device.name]++;
            if (n > 0)
                device.name += " " + std::to_string(n);
        }
        return devices;
    }

    void Captured(void* user, Uint8* stream, int length)
    {
        static_cast<Recorder*>(user)->push(reinterpret_cast<const float*>(stream),
            static_cast<uint64_t>(length) / sizeof(float));
    }
}

std::vector<std::string> GetRecordDeviceNames()
{
    std::vector<std::string> names;
    for (const Device& device : ListDevices())
        names.push_back(device.name);
    return names;
}

Recorder::~Recorder() { stop(); }

bool Recorder::start(int index, int frequency, uint64_t frames, bool loop)
{
    stop();
    // The list is built afresh on each start, so the index counts in the devices present now.
    const std::vector<Device> devices = ListDevices();
    if (devices.empty() || frames == 0 || frequency <= 0)
        return false;
    const Device& device = devices[index >= 0 && static_cast<size_t>(index) < devices.size() ? index : 0];
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Frames = frames;
        m_Written = 0;
        m_Loop = loop;
        // Set before any samples can arrive, because push drops everything while this is false.
        m_Recording = true;
        m_Pending.clear();
    }
    if (!device.file.empty())
    {
        std::ifstream in(device.file, std::ios::binary);
        if (!in)
        {
            stop();
            return false;
        }
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The division drops a trailing partial float: 10 bytes give 2 samples.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy(bytes.begin(), bytes.begin() + static_cast<long>(samples.size() * sizeof(float)),
            reinterpret_cast<char*>(samples.data()));
        push(samples.data(), samples.size());
        return true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Captured;
    want.userdata = this;
    // Allowing no changes makes SDL convert to the wanted format, which is why Captured can read
    // the stream as mono floats.
    m_SdlDevice = SDL_OpenAudioDevice(SDL_GetAudioDeviceName(device.sdlIndex, 1), 1, &want, &have, 0);
    if (m_SdlDevice == 0)
    {
        stop();
        return false;
    }
    // SDL opens devices paused; the callback gets no captured audio until this call.
    SDL_PauseAudioDevice(m_SdlDevice, 0);
    return true;
}

void Recorder::stop()
{
    // Closed before the lock is taken: SDL waits for a running callback, and that callback needs
    // the lock in push, so closing under it could deadlock.
    if (m_SdlDevice != 0)
        SDL_CloseAudioDevice(m_SdlDevice);
    m_SdlDevice = 0;
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Recording = false;
}

bool Recorder::isRecording()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Recording;
}

uint64_t Recorder::position()
{
    std::lock_guard<std::mutex> guard(m_Lock);
    // With a ring of 100 frames and 250 written, a looping record answers 50 and a single one
    // stops at 100.
    return m_Loop ? m_Written % m_Frames : std::min(m_Written, m_Frames);
}

// A looping record rings; a single one ends when its clip is full.
void Recorder::push(const float* samples, uint64_t count)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    while (count > 0 && m_Recording && m_Frames > 0)
    {
        const uint64_t offset = m_Written % m_Frames;
        // A piece never crosses the ring's end: with 100 frames, 90 written and 30 arriving, a
        // looping record queues 10 at offset 90, then 20 at offset 0.
        uint64_t take = std::min(count, m_Frames - offset);
        if (!m_Loop)
            take = std::min(take, m_Frames - std::min(m_Written, m_Frames));
        if (take == 0)
        {
            m_Recording = false;
            break;
        }
        m_Pending.push_back({std::vector<float>(samples, samples + take), offset});
        m_Written += take;
        samples += take;
        count -= take;
        // Ends a single record as soon as its last frame is in; the loop condition then discards
        // whatever is left of the block.
        if (!m_Loop && m_Written >= m_Frames)
            m_Recording = false;
    }
}
}
