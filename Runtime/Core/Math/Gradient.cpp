/*
 * Keeps colour and alpha keys as bytes with 16-bit times and blends linearly between them. The two
 * tracks are independent but share slots: a slot's rgb goes with its colour time and its a with
 * its alpha time. The setters quantize, sort and then repair the counts, so Evaluate finds at
 * least two keys per track. BuildEvaluationTable merges the times of both tracks and samples
 * Evaluate at each.
 */
#include "Runtime/Core/Math/Gradient.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
    // Exchange sort stepping back after each swap; equal times keep order.
    template<class Swap>
    void SortByTime(uint16_t* times, int count, Swap&& swap)
    {
        // After a swap the smaller time may also precede its new left neighbour, so i steps back
        // to compare them. Only times move here; the callback must move the values of the two
        // slots.
        int i = 0;
        while (i + 1 < count)
        {
            if (times[i + 1] < times[i])
            {
                std::swap(times[i], times[i + 1]);
                swap(i, i + 1);
                if (i > 0)
                    --i;
            }
            else
                ++i;
        }
    }

    uint8_t Lerp(uint8_t a, uint8_t b, float t)
    {
        // Adding 0.5 makes the cast round: 10 to 20 at t 0.25 gives 12.5 + 0.5 = 13.
        return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
    }

    // Index of the span around time, and the position within it.
    template<class Value>
    uint8_t EvaluateKeys(const uint16_t* times, int count, float t, Value&& value)
    {
        const float time = std::clamp(t, 0.0f, 1.0f) * 65535.0f;
        if (count <= 0)
            return 0;
        if (time <= times[0])
            return value(0);
        // The first key at or after time ends the search, so f is above 0 and at most 1. Where two
        // keys share a time, that exact time yields the first key and later times blend from the
        // second.
        for (int i = 1; i < count; ++i)
        {
            if (time <= times[i])
            {
                const float span = static_cast<float>(times[i] - times[i - 1]);
                const float f = span > 0.0f ? (time - times[i - 1]) / span : 1.0f;
                return Lerp(value(i - 1), value(i), f);
            }
        }
        return value(count - 1);
    }
}

uint8_t Gradient::ToByte(float component)
{
    // Halves round up: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
}

uint16_t Gradient::ToTime(float time)
{
    return static_cast<uint16_t>(std::clamp(time, 0.0f, 1.0f) * 65535.0f + 0.5f);
}

void Gradient::InitializeKeys()
{
    for (int i = 0; i < kMaxKeys; ++i)
    {
        // Transfer passes all eight slots, so the unused ones need defined values too.
        m_Keys[i] = i < 2 ? ColorRGBA32(255, 255, 255, 255) : ColorRGBA32(0, 0, 0, 0);
        m_ColorTimes[i] = 0;
        m_AlphaTimes[i] = 0;
    }
    m_ColorTimes[1] = 65535;
    m_AlphaTimes[1] = 65535;
    m_NumColorKeys = 2;
    m_NumAlphaKeys = 2;
}

void Gradient::SetColorKeys(const GradientColorKey* keys, int count)
{
    count = std::clamp(count, 0, kMaxKeys);
    for (int i = 0; i < count; ++i)
    {
        // The slot's a is left alone, here and in the swap below, because it belongs to the alpha
        // track.
        m_Keys[i].r = ToByte(keys[i].color.r);
        m_Keys[i].g = ToByte(keys[i].color.g);
        m_Keys[i].b = ToByte(keys[i].color.b);
        m_ColorTimes[i] = ToTime(keys[i].time);
    }
    m_NumColorKeys = static_cast<uint8_t>(count);
    SortByTime(m_ColorTimes, count, [this](int a, int b) {
        std::swap(m_Keys[a].r, m_Keys[b].r);
        std::swap(m_Keys[a].g, m_Keys[b].g);
        std::swap(m_Keys[a].b, m_Keys[b].b);
    });
    RepairCounts();
}

void Gradient::SetAlphaKeys(const GradientAlphaKey* keys, int count)
{
    count = std::clamp(count, 0, kMaxKeys);
    for (int i = 0; i < count; ++i)
    {
        m_Keys[i].a = ToByte(keys[i].alpha);
        m_AlphaTimes[i] = ToTime(keys[i].time);
    }
    m_NumAlphaKeys = static_cast<uint8_t>(count);
    SortByTime(m_AlphaTimes, count, [this](int a, int b) { std::swap(m_Keys[a].a, m_Keys[b].a); });
    RepairCounts();
}

void Gradient::RepairCounts()
{
    // A lone key loses its own time: one at 0.3 becomes a constant from 0 to 65535. With a count
    // of 0, the value already in slot 0 is spread instead.
    if (m_NumColorKeys < 2)
    {
        m_NumColorKeys = 2;
        m_Keys[1].r = m_Keys[0].r;
        m_Keys[1].g = m_Keys[0].g;
        m_Keys[1].b = m_Keys[0].b;
        m_ColorTimes[0] = 0;
        m_ColorTimes[1] = 65535;
    }
    if (m_NumAlphaKeys < 2)
    {
        m_NumAlphaKeys = 2;
        m_Keys[1].a = m_Keys[0].a;
        m_AlphaTimes[0] = 0;
        m_AlphaTimes[1] = 65535;
    }
    // A stored count past the key arrays reads no further than they go.
    m_NumColorKeys = std::min<uint8_t>(m_NumColorKeys, kMaxKeys);
    m_NumAlphaKeys = std::min<uint8_t>(m_NumAlphaKeys, kMaxKeys);
}

ColorRGBA32 Gradient::Evaluate(float t) const
{
    ColorRGBA32 result;
    result.r = EvaluateKeys(m_ColorTimes, m_NumColorKeys, t, [this](int i) { return m_Keys[i].r; });
    result.g = EvaluateKeys(m_ColorTimes, m_NumColorKeys, t, [this](int i) { return m_Keys[i].g; });
    result.b = EvaluateKeys(m_ColorTimes, m_NumColorKeys, t, [this](int i) { return m_Keys[i].b; });
    result.a = EvaluateKeys(m_AlphaTimes, m_NumAlphaKeys, t, [this](int i) { return m_Keys[i].a; });
    return result;
}

void Gradient::BuildEvaluationTable(GradientEvaluationTable& table) const
{
    uint16_t times[2 * kMaxKeys];
    int count = 0;
    for (int i = 0; i < m_NumColorKeys; ++i)
        times[count++] = m_ColorTimes[i];
    for (int i = 0; i < m_NumAlphaKeys; ++i)
        times[count++] = m_AlphaTimes[i];
    for (int i = 0; i < count; ++i)
    {
        // The last time fills a duplicate's place, so j stays put to test it. That disturbs the
        // order, hence the sort afterwards.
        for (int j = i + 1; j < count;)
        {
            if (times[j] == times[i])
                times[j] = times[--count];
            else
                ++j;
        }
    }
    SortByTime(times, count, [](int, int) {});
    table.count = count;
    for (int i = 0; i < count; ++i)
    {
        table.times[i] = times[i];
        table.colors[i] = Evaluate(static_cast<float>(times[i]) / 65535.0f);
        table.reciprocals[i] = 0;
        if (i > 0)
        {
            const uint32_t span = std::max<uint32_t>(1, times[i] - times[i - 1]);
            // A time offset times this is the fraction of the span scaled by 2^24. The + 1 makes a
            // full span reach at least 2^24: 65535 gives 256 + 1 = 257.
            table.reciprocals[i] = 16777216u / span + 1;
        }
    }
}
