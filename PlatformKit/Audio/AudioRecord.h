// Recording: the capture devices SDL lists, plus devices fed from files that
// "NUVRA_RECORD_DEVICES" declares ("Name=path;Name=path", each file mono
// 32-bit float samples handed over in one piece when recording starts).
// Equal names are told apart by number: "Mic", "Mic 1", "Mic 2".
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::audio
{
std::vector<std::string> GetRecordDeviceNames();

// One recording into a ring of mono float frames. Capture may run on
// SDL's thread; the owner takes the new frames with drain on its own.
class Recorder
{
public:
    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // device indexes GetRecordDeviceNames (out of range: the first).
    bool start(int device, int frequency, uint64_t frames, bool loop);
    void stop();
    bool isRecording();
    // Frames written so far, wrapped to the ring when looping.
    uint64_t position();
    // New frames since the last drain, as (samples, count, ring offset)
    // pieces in order.
    template<class F>
    void drain(F&& take)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        for (const Piece& piece : m_Pending)
            take(piece.samples.data(), static_cast<uint64_t>(piece.samples.size()), piece.offset);
        m_Pending.clear();
    }

    // Called with captured samples (any thread).
    void push(const float* samples, uint64_t count);

private:
    struct Piece
    {
        std::vector<float> samples;
        uint64_t offset;
    };
    std::mutex m_Lock;
    std::vector<Piece> m_Pending;
    uint64_t m_Frames = 0, m_Written = 0;
    bool m_Loop = false, m_Recording = false;
    uint32_t m_SdlDevice = 0;
};
}
