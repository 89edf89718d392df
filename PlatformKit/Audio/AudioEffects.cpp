// The built-in DSP units, run by a group's chain effect on the mixer thread:
// biquad low- and high-pass, echo, tanh distortion, a three-tap chorus and a
// feedback-delay reverb.
#include "PlatformKit/Audio/AudioKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::audio
{
// Memory a unit carries from one process call to the next, so filters and tails run on across
// block borders. All unit types share this struct and each uses only its own part.
struct DSP::State
{
    // Biquad history per channel.
    float x1[8] = {}, x2[8] = {}, y1[8] = {}, y2[8] = {};
    // Delay lines (echo, chorus, reverb), interleaved.
    std::vector<float> line;
    // Counts frames, so it is multiplied by the channel count when indexing line; combCursor
    // counts samples.
    size_t cursor = 0;
    int lineRate = 0;
    float phase = 0;
    std::vector<float> combs[4];
    size_t combCursor[4] = {};
};

namespace
{
constexpr float kPi = 3.14159265358979f;

// Filters in place, with coefficients worked out anew on each call: a changed parameter acts from
// the next block while the history runs on. Channels past the eighth have no history and pass
// unfiltered.
void Biquad(DSP::State& s, float* buffer, unsigned frames, int channels, int rate, float cutoff, float q, bool high)
{
    // Stays below half the sample rate, where sin(w) would reach zero and the filter degenerate:
    // at 48000 Hz the highest cutoff is 23520 Hz.
    cutoff = std::clamp(cutoff, 10.0f, rate * 0.49f);
    q = std::max(q, 0.1f);
    const float w = 2 * kPi * cutoff / rate;
    const float alpha = std::sin(w) / (2 * q);
    const float c = std::cos(w);
    const float a0 = 1 + alpha;
    const float b0 = (high ? (1 + c) : (1 - c)) / 2 / a0;
    const float b1 = (high ? -(1 + c) : (1 - c)) / a0;
    const float b2 = b0;
    const float a1 = -2 * c / a0;
    const float a2 = (1 - alpha) / a0;
    for (int ch = 0; ch < std::min(channels, 8); ++ch)
        for (unsigned i = 0; i < frames; ++i)
        {
            float& v = buffer[i * channels + ch];
            const float y = b0 * v + b1 * s.x1[ch] + b2 * s.x2[ch] - a1 * s.y1[ch] - a2 * s.y2[ch];
            // The older value is moved before the newer one is replaced, and v is overwritten last
            // because x1 needs the unfiltered input.
            s.x2[ch] = s.x1[ch];
            s.x1[ch] = v;
            s.y2[ch] = s.y1[ch];
            s.y1[ch] = y;
            v = y;
        }
}

void EnsureLine(DSP::State& s, size_t samples)
{
    // A new length clears the line, so changing the echo delay cuts off the sounding tail. The
    // cursor returns to 0 because it could lie past the end of a shorter line.
    if (s.line.size() != samples)
    {
        s.line.assign(samples, 0.0f);
        s.cursor = 0;
    }
}
}

DSP::DSP(System* system, int type, ReadCallback read)
    : m_System(system), m_Type(type), m_Read(read), m_State(std::make_unique<State>())
{
    // What a parameter index means depends on the type, and process reads the same indices; the
    // two switches have to change together.
    switch (type)
    {
    case kDspLowPass:
    case kDspHighPass:
        m_Params[0] = 5000; // cutoff Hz
        m_Params[1] = 1; // resonance (Q)
        break;
    case kDspEcho:
        m_Params[0] = 500; // delay ms
        m_Params[1] = 0.5f; // decay
        m_Params[2] = 0; // max channels
        m_Params[3] = 1; // dry mix
        m_Params[4] = 1; // wet mix
        break;
    case kDspDistortion: m_Params[0] = 0.5f; break; // level
    case kDspChorus:
        m_Params[0] = 0.5f; // dry mix
        m_Params[1] = 0.5f; // wet mix 1
        m_Params[2] = 0.5f; // wet mix 2
        m_Params[3] = 0.5f; // wet mix 3
        m_Params[4] = 40; // delay ms
        m_Params[5] = 0.8f; // rate Hz
        m_Params[6] = 0.03f; // depth
        break;
    case kDspSfxReverb:
        m_Params[0] = -1000; // dry level mB
        m_Params[1] = -1000; // room mB
        m_Params[3] = 1.49f; // decay time s
        break;
    default: break;
    }
}

// Defined here because destroying m_State needs the complete State type.
DSP::~DSP() = default;

void DSP::process(float* buffer, unsigned frames, int channels, int rate)
{
    State& s = *m_State;
    switch (m_Type)
    {
    case kDspUser:
        if (m_Read != nullptr)
        {
            // The callback may write in place; the kit hands it the same block.
            m_Read(this, buffer, buffer, frames, channels);
        }
        break;
    case kDspLowPass: Biquad(s, buffer, frames, channels, rate, m_Params[0], m_Params[1], false); break;
    case kDspHighPass: Biquad(s, buffer, frames, channels, rate, m_Params[0], m_Params[1], true); break;
    case kDspDistortion:
    {
        // Level 0.5 gives a drive of 11. Dividing by tanh(drive) keeps full scale at 1 for any
        // level. Level 0 still bends the signal, since drive is then 1: an input of 0.5 comes out
        // as about 0.61.
        const float drive = 1 + std::clamp(m_Params[0], 0.0f, 1.0f) * 20;
        for (unsigned i = 0; i < frames * channels; ++i)
            buffer[i] = std::tanh(buffer[i] * drive) / std::tanh(drive);
        break;
    }
    case kDspEcho:
    {
        // 500 ms at 48000 Hz is 24000 frames. At least one frame is kept because the cursor is
        // taken modulo this length.
        const size_t delayFrames = std::max<size_t>(1, static_cast<size_t>(std::clamp(m_Params[0], 10.0f, 5000.0f) * rate / 1000));
        EnsureLine(s, delayFrames * channels);
        const float decay = std::clamp(m_Params[1], 0.0f, 1.0f);
        for (unsigned i = 0; i < frames; ++i)
        {
            for (int ch = 0; ch < channels; ++ch)
            {
                // The cell holds what was stored one delay ago and must be read before it is
                // overwritten. With decay 0.5 and both mixes at 1, a single 1 comes out at once,
                // again as 1 after one delay, then as 0.5 and 0.25.
                float& delayed = s.line[s.cursor * channels + ch];
                const float in = buffer[i * channels + ch];
                const float out = in * m_Params[3] + delayed * m_Params[4];
                delayed = in + delayed * decay;
                buffer[i * channels + ch] = out;
            }
            s.cursor = (s.cursor + 1) % delayFrames;
        }
        break;
    }
    case kDspChorus:
    {
        // A fifth of a second, 9600 frames at 48000 Hz, leaves room for the longest base delay of
        // 100 ms plus its modulation.
        const size_t lineFrames = static_cast<size_t>(rate / 5);
        EnsureLine(s, lineFrames * channels);
        const float base = std::clamp(m_Params[4], 1.0f, 100.0f) * rate / 1000;
        for (unsigned i = 0; i < frames; ++i)
        {
            // The dry frame is stored before the output replaces it in the buffer.
            for (int ch = 0; ch < channels; ++ch)
                s.line[s.cursor * channels + ch] = buffer[i * channels + ch];
            for (int ch = 0; ch < channels; ++ch)
            {
                float wet = 0;
                for (int tap = 0; tap < 3; ++tap)
                {
                    // The three taps sweep a third of a cycle apart. With 40 ms at 48000 Hz base
                    // is 1920 frames, and a depth of 0.03 moves each tap by up to about 58 frames
                    // either way.
                    const float mod = std::sin(s.phase + tap * 2 * kPi / 3) * m_Params[6] * base;
                    // Between 1 and lineFrames - 1, so a tap never lands on the frame just
                    // written. Adding lineFrames before subtracting d below keeps the unsigned
                    // index from wrapping.
                    const size_t d = static_cast<size_t>(std::clamp(base + mod, 1.0f, lineFrames - 1.0f));
                    wet += s.line[((s.cursor + lineFrames - d) % lineFrames) * channels + ch] * m_Params[1 + tap];
                }
                float& v = buffer[i * channels + ch];
                v = v * m_Params[0] + wet;
            }
            s.cursor = (s.cursor + 1) % lineFrames;
            // Advances once per frame, so all channels share one sweep; wrapping it keeps the
            // float precise in long runs.
            s.phase += 2 * kPi * m_Params[5] / rate;
            if (s.phase > 2 * kPi)
                s.phase -= 2 * kPi;
        }
        break;
    }
    case kDspSfxReverb:
    {
        // Four parallel feedback combs; the feedback gives a 60 dB decay in
        // the decay time. Room -10000 mB (preset off) is silent wet.
        static const float kCombMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
        const float decay = std::clamp(m_Params[3], 0.1f, 20.0f);
        // Levels are millibels; -10000 is silence.
        const float dry = m_Params[0] <= -10000 ? 0 : std::pow(10.0f, std::clamp(m_Params[0], -10000.0f, 0.0f) / 2000.0f);
        // 2000 mB are a factor of ten in amplitude, so -1000 mB gives about 0.316.
        const float room = m_Params[1] <= -10000 ? 0 : std::pow(10.0f, std::clamp(m_Params[1], -10000.0f, 0.0f) / 2000.0f);
        // Unlike the other two levels this one may amplify, up to ten times at 2000 mB.
        const float late = m_Params[7] <= -10000 ? 0 : std::pow(10.0f, std::clamp(m_Params[7], -10000.0f, 2000.0f) / 2000.0f);
        for (int c = 0; c < 4; ++c)
        {
            // Rounded to whole frames before the channel count is applied, so the length is a
            // multiple of channels and cursor + ch stays inside. The 29.7 ms comb at 48000 Hz has
            // 1425 frames, 2850 samples in stereo.
            const size_t len = static_cast<size_t>(kCombMs[c] * rate / 1000) * channels;
            if (s.combs[c].size() != len)
            {
                s.combs[c].assign(len, 0.0f);
                s.combCursor[c] = 0;
            }
        }
        for (unsigned i = 0; i < frames; ++i)
            for (int ch = 0; ch < channels; ++ch)
            {
                const float in = buffer[i * channels + ch];
                float wet = 0;
                for (int c = 0; c < 4; ++c)
                {
                    const float seconds = kCombMs[c] / 1000;
                    // Longer combs get a smaller gain so that all four fade at the same pace. For
                    // 29.7 ms and a decay of 1.49 s it is about 0.871, and some 50 passes bring
                    // the level down to a thousandth.
                    const float g = std::pow(10.0f, -3.0f * seconds / decay);
                    float& cell = s.combs[c][s.combCursor[c] + ch];
                    const float out = cell;
                    cell = in + out * g;
                    wet += out;
                }
                buffer[i * channels + ch] = in * dry + wet * 0.25f * room * late;
                // The cursors move only after the last channel, since all channels of a frame
                // index from the same position.
                if (ch == channels - 1)
                    for (int c = 0; c < 4; ++c)
                        s.combCursor[c] = (s.combCursor[c] + channels) % s.combs[c].size();
            }
        break;
    }
    default: break;
    }
}
}
