// Stored forms of the engine's math records: plain floats in a fixed order.
// Vectors and quaternions store their components by name; a Matrix4x4f
// stores "e00" to "e33" ("eRC" = row R, column C) row by row, which is not
// its column-major memory order.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Transfer/SerializeTraits.h"

// Arrays of this type may be copied as one block, so the visiting order x, y has to match the
// members' order in memory, with no padding. Swapping the two calls would make single values and
// block-copied arrays disagree.
template<>
struct SerializeTraits<Vector2f>
{
    static const char* GetTypeString() { return "Vector2f"; }
    template<class TransferFunction>
    static void Transfer(Vector2f& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
    }
    static constexpr bool kIsPlainData = true;
    // Two floats make 8 bytes, so with 20 bytes left in the stream a reader can accept a count of
    // at most 2.
    static constexpr size_t kMinimumStreamSize = sizeof(Vector2f);
};

template<>
struct SerializeTraits<Vector3f>
{
    static const char* GetTypeString() { return "Vector3f"; }
    template<class TransferFunction>
    static void Transfer(Vector3f& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
    }
    static constexpr bool kIsPlainData = true;
    // This holds while the type is exactly three packed floats, 12 bytes. Padding it to 16 would
    // make the minimum too large and break the plain-data claim above as well.
    static constexpr size_t kMinimumStreamSize = sizeof(Vector3f);
};

template<>
struct SerializeTraits<Vector4f>
{
    static const char* GetTypeString() { return "Vector4f"; }
    template<class TransferFunction>
    static void Transfer(Vector4f& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
        transfer.Transfer(data.w, "w");
    }
    static constexpr bool kIsPlainData = true;
    static constexpr size_t kMinimumStreamSize = sizeof(Vector4f);
};

template<>
struct SerializeTraits<Quaternionf>
{
    static const char* GetTypeString() { return "Quaternionf"; }
    template<class TransferFunction>
    static void Transfer(Quaternionf& data, TransferFunction& transfer)
    {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
        transfer.Transfer(data.w, "w");
    }
    // Being plain data also lets the remap transfer skip whole arrays of quaternions, since they
    // hold no references.
    static constexpr bool kIsPlainData = true;
    static constexpr size_t kMinimumStreamSize = sizeof(Quaternionf);
};

template<>
struct SerializeTraits<Matrix4x4f>
{
    static const char* GetTypeString() { return "Matrix4x4f"; }
    template<class TransferFunction>
    static void Transfer(Matrix4x4f& data, TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
            "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
        // Row 1, column 2 is visited seventh and takes kNames[1 * 4 + 2], "e12", while in
        // column-major memory it is float 2 * 4 + 1 = 9. The name table and the loops must keep
        // the same row-first order.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                transfer.Transfer(data.Get(row, column), kNames[row * 4 + column]);
    }
    // The stream order differs from the memory order.
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 64;
};
