// One number for every value the devices' pre-draw program binding reads
// (GfxDeviceGLES20::SetShaders): each write of one moves it, so equal numbers
// mean none of them was written in between. Values kept in device fields are
// declared as DrawStateValue or DrawStateColor, so no write can leave the
// number behind; the built-in values, the fog record, the program caches and
// the state cache's program binding move it where they move their own
// versions.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace DrawStateVersionDetail
{
inline std::atomic<uint64_t> g_Version{0};
}

inline uint64_t GetDrawStateVersion()
{
    return DrawStateVersionDetail::g_Version.load(std::memory_order_relaxed);
}
inline void DrawStateChanged()
{
    DrawStateVersionDetail::g_Version.fetch_add(1, std::memory_order_relaxed);
}

// A value the pre-draw program binding reads. It reads as the value; every
// write goes through an assignment, which moves the draw-state version.
template <class T>
class DrawStateValue
{
public:
    constexpr DrawStateValue() = default;
    constexpr DrawStateValue(const T& value) : m_Value(value) {}
    DrawStateValue(const DrawStateValue& other) = default;
    DrawStateValue& operator=(const DrawStateValue& other) { return *this = other.m_Value; }
    DrawStateValue& operator=(const T& value)
    {
        m_Value = value;
        DrawStateChanged();
        return *this;
    }
    operator const T&() const { return m_Value; }
    const T& Get() const { return m_Value; }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return m_Value;
    }
    DrawStateValue& operator|=(const T& bits) { return *this = T(m_Value | bits); }
    DrawStateValue& operator&=(const T& bits) { return *this = T(m_Value & bits); }
    DrawStateValue& operator++() { return *this = T(m_Value + 1); }

private:
    T m_Value{};
};

// Four floats the pre-draw program binding reads (a colour or a material
// term): read through the pointer or an index, written only through Set.
class DrawStateColor
{
public:
    DrawStateColor() = default;
    DrawStateColor(float r, float g, float b, float a) : m_Values{r, g, b, a} {}
    DrawStateColor(const DrawStateColor& other) = default;
    DrawStateColor& operator=(const DrawStateColor& other)
    {
        Set(other.m_Values);
        return *this;
    }
    operator const float*() const { return m_Values; }
    const float& operator[](size_t i) const { return m_Values[i]; }
    void Set(const float values[4])
    {
        for (int i = 0; i < 4; ++i)
            m_Values[i] = values[i];
        DrawStateChanged();
    }
    void Set(size_t i, float value)
    {
        m_Values[i] = value;
        DrawStateChanged();
    }
    void Fill(float value)
    {
        const float values[4] = {value, value, value, value};
        Set(values);
    }

private:
    float m_Values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
