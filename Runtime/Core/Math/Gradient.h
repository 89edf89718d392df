// A colour gradient of up to eight colour keys and eight alpha keys, times in
// 0..65535 for 0..1, with its stored form and the evaluation table the
// particle systems step through.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

struct GradientColorKey
{
    ColorRGBA color;
    float time;
};

struct GradientAlphaKey
{
    float alpha;
    float time;
};

struct GradientEvaluationTable
{
    ColorRGBA32 colors[16];
    uint32_t times[16];
    uint32_t reciprocals[16];
    int count = 0;
};

class Gradient
{
public:
    static constexpr int kMaxKeys = 8;

    Gradient() { InitializeKeys(); }

    // Two opaque white keys at times 0 and 1.
    void InitializeKeys();
    // At most eight keys are kept, sorted by time; fewer than two become two
    // of the first key's value at times 0 and 1.
    void SetColorKeys(const GradientColorKey* keys, int count);
    void SetAlphaKeys(const GradientAlphaKey* keys, int count);
    void SetKeys(const GradientColorKey* colors, int colorCount, const GradientAlphaKey* alphas, int alphaCount)
    {
        SetColorKeys(colors, colorCount);
        SetAlphaKeys(alphas, alphaCount);
    }

    // Linear between the keys around t (0..1), the end keys' values outside.
    ColorRGBA32 Evaluate(float t) const;
    void BuildEvaluationTable(GradientEvaluationTable& table) const;

    int GetColorKeyCount() const { return m_NumColorKeys; }
    int GetAlphaKeyCount() const { return m_NumAlphaKeys; }
    const ColorRGBA32& GetKey(int index) const { return m_Keys[index]; }
    uint16_t GetColorTime(int index) const { return m_ColorTimes[index]; }
    uint16_t GetAlphaTime(int index) const { return m_AlphaTimes[index]; }

    static uint8_t ToByte(float component);
    static uint16_t ToTime(float time);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    // Key counts below two repaired as SetColorKeys and SetAlphaKeys do.
    void RepairCounts();

    ColorRGBA32 m_Keys[kMaxKeys];
    uint16_t m_ColorTimes[kMaxKeys];
    uint16_t m_AlphaTimes[kMaxKeys];
    uint8_t m_NumColorKeys;
    uint8_t m_NumAlphaKeys;
};

// A stored 32-bit colour ("ColorRGBA" holding one "rgba" word).
struct StoredColor32
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    uint32_t rgba = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { transfer.Transfer(rgba, "rgba"); }
};

template<class TransferFunction>
void Gradient::Transfer(TransferFunction& transfer)
{
    char name[16];
    for (int i = 0; i < kMaxKeys; ++i)
    {
        StoredColor32 stored;
        std::memcpy(&stored.rgba, &m_Keys[i], 4);
        std::snprintf(name, sizeof(name), "key%d", i);
        transfer.Transfer(stored, name);
        std::memcpy(&m_Keys[i], &stored.rgba, 4);
    }
    for (int i = 0; i < kMaxKeys; ++i)
    {
        std::snprintf(name, sizeof(name), "ctime%d", i);
        transfer.Transfer(m_ColorTimes[i], name);
    }
    for (int i = 0; i < kMaxKeys; ++i)
    {
        std::snprintf(name, sizeof(name), "atime%d", i);
        transfer.Transfer(m_AlphaTimes[i], name);
    }
    transfer.Transfer(m_NumColorKeys, "m_NumColorKeys");
    transfer.Transfer(m_NumAlphaKeys, "m_NumAlphaKeys");
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
        RepairCounts();
}
