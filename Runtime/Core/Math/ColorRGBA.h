// The engine's colour records: ColorRGBA, four floats (nominally 0 to 1, never
// clamped) exchanged with materials, lights and the managed Color; and
// ColorRGBA32, four bytes for pixel and vertex data, the layout of the managed
// Color32.
#pragma once

#include <cstdint>
#include <type_traits>

struct ColorRGBA
{
    float r, g, b, a;

    ColorRGBA() = default;
    constexpr ColorRGBA(float inR, float inG, float inB, float inA) : r(inR), g(inG), b(inB), a(inA) {}
};

struct ColorRGBA32
{
    uint8_t r, g, b, a;

    ColorRGBA32() = default;
    constexpr ColorRGBA32(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA) : r(inR), g(inG), b(inB), a(inA) {}
};

static_assert(sizeof(ColorRGBA) == 16);
static_assert(std::is_standard_layout_v<ColorRGBA> && std::is_trivially_copyable_v<ColorRGBA>);
static_assert(sizeof(ColorRGBA32) == 4);
static_assert(std::is_standard_layout_v<ColorRGBA32> && std::is_trivially_copyable_v<ColorRGBA32>);
