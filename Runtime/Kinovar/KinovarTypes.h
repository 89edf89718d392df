// The value types of Kinovar blobs. Blob records hold only numbers, fixed
// inline arrays, element counts and self-relative pointers (OffsetPtr), so a
// blob is valid wherever its bytes are copied.
#pragma once

#include "Runtime/Loading/MemorySerialize/OffsetPtr.h"

#include <cstdint>

namespace kinovar
{
struct alignas(16) float4
{
    float x = 0, y = 0, z = 0, w = 0;

    float4() = default;
    float4(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}
    bool operator==(const float4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    static const char* GetTypeString() { return "float4"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
        transfer.Transfer(w, "w");
    }
};

struct alignas(16) xform
{
    float4 t { 0, 0, 0, 0 };
    float4 q { 0, 0, 0, 1 };
    float4 s { 1, 1, 1, 1 };

    static const char* GetTypeString() { return "xform"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(t, "t");
        transfer.Transfer(q, "q");
        transfer.Transfer(s, "s");
    }
};

static_assert(sizeof(float4) == 16 && alignof(float4) == 16, "float4 is 16 bytes, 16-aligned");
static_assert(sizeof(xform) == 48 && alignof(xform) == 16, "xform is 48 bytes, 16-aligned");
}
