// Compressed rotation curves: key times in hundredths as differences, the
// 32-bit rotation form's header, slopes kept once or with out-slopes, and
// the round trip through the clip's stored form.
#include "Runtime/Animation/CompressedAnimationCurve.h"
#include "Runtime/Graphics/Mesh/MeshCompression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ClipCompressionTests
{
// Unpacks a packed vector into plain integers so a whole row can be compared at once. The result
// is sized from numItems first, because DecodeIntegers is handed only a bare pointer to write
// through.
std::vector<uint32_t> Items(const PackedBitVector& v)
{
    std::vector<uint32_t> items(v.numItems);
    MeshCompression::DecodeIntegers(v, items.data());
    return items;
}

TEST(ClipCompressionTest, KeyTimesAreHundredthsFromTheSmallerOfZeroAndTheFirstKey)
{
    struct Case
    {
        const char* name;
        std::vector<float> times;
        std::vector<uint32_t> items;
        int bitSize;
        std::vector<float> decompressed;
    };
    const Case cases[] = {
        { "three keys", { 0.0f, 0.5f, 1.0f }, { 0, 50, 50 }, 6, { 0.0f, 0.5f, 1.0f } },
        // 0.016 x 100 in single precision is 1.6: toward zero, 1.
        { "toward zero", { 0.016f }, { 1 }, 1, { 0.01f } },
        // Negative keys come back shifted to start at 0.
        { "negative first key", { -0.5f, 0.5f }, { 0, 100 }, 7, { 0.0f, 1.0f } },
        { "one key at zero", { 0.0f }, { 0 }, 0, { 0.0f } },
        { "no keys", {}, {}, 0, {} },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        PackedBitVector packed;
        CompressedAnimationCurve::CompressTimeKeys(row.times.data(), static_cast<int>(row.times.size()), packed);
        EXPECT_EQ(Items(packed), row.items);
        EXPECT_EQ(packed.bitSize, row.bitSize);
        std::vector<float> times(packed.numItems);
        ASSERT_TRUE(CompressedAnimationCurve::DecompressTimeKeys(packed, times.data()));
        EXPECT_EQ(times, row.decompressed);
    }
}

// The low two bits of the first byte give the index of the component largest in magnitude, x = 0
// to w = 3, and bit 2 is set when that component is negative. So w = -1 gives 3 + 4 = 7 and y = -1
// gives 1 + 4 = 5. In the last row all magnitudes tie, so x is named, and being negative it gives
// 4.
TEST(ClipCompressionTest, RotationHeaderNamesTheLargestComponentAndItsSign)
{
    struct Case
    {
        Quaternionf q;
        uint32_t header;
    };
    const float h = 0.5f;
    const Case cases[] = {
        { Quaternionf(0, 0, 0, 1), 3 },
        { Quaternionf(0, 0, 0, -1), 7 },
        { Quaternionf(0, -1, 0, 0), 5 },
        // Ties keep the earlier component.
        { Quaternionf(h, h, h, h), 0 },
        { Quaternionf(-h, h, -h, h), 4 },
    };
    for (const Case& row : cases)
    {
        PackedBitVector packed;
        MeshCompression::EncodeRotations(packed, &row.q, 1);
        ASSERT_EQ(packed.data.size(), 4u);
        EXPECT_EQ(packed.data[0] & 7u, row.header);
        Quaternionf back;
        // The components are compared directly, with no allowance for q and -q being the same
        // rotation, so the stored sign has to bring back the very quaternion that went in.
        ASSERT_TRUE(MeshCompression::DecodeRotations(packed, &back));
        // One step of 9 bits around the sign of the small components.
        EXPECT_NEAR(back.x, row.q.x, 0.004f);
        EXPECT_NEAR(back.y, row.q.y, 0.004f);
        EXPECT_NEAR(back.z, row.q.z, 0.004f);
        EXPECT_NEAR(back.w, row.q.w, 0.004f);
    }
    // Short data decodes nothing.
    PackedBitVector shortData;
    shortData.SetRotationForm();
    // Two rotations of 32 bits need 8 bytes and only 4 are there.
    shortData.numItems = 2;
    shortData.data.assign(4, 0);
    Quaternionf out[2];
    EXPECT_FALSE(MeshCompression::DecodeRotations(shortData, out));
}

QuaternionCurve::KeyframeType Key(float time, const Quaternionf& value, const Quaternionf& in, const Quaternionf& out)
{
    return QuaternionCurve::KeyframeType(time, value, in, out);
}

// One differing key switches the whole curve to the longer form: two keys take 2 x 4 = 8 slope
// items when in and out agree everywhere, and 2 x 8 = 16 as soon as one key has two slopes.
TEST(ClipCompressionTest, OutSlopesAreKeptWhenAnyKeyDiffers)
{
    const Quaternionf identity(0, 0, 0, 1);
    const Quaternionf turned(0, std::sqrt(0.5f), 0, std::sqrt(0.5f));
    // Slope a alone already spans -0.5 to 0.5 and b stays inside that, so the slopes' range is 1
    // in each row and one tolerance fits them all.
    const Quaternionf a(0.25f, 0.5f, -0.5f, 0.0f), b(-0.25f, 0.0f, 0.5f, 0.125f);
    struct Case
    {
        const char* name;
        std::vector<QuaternionCurve::KeyframeType> keys;
        uint32_t slopeItems;
    };
    const Case cases[] = {
        { "same slopes: 4 per key", { Key(0, identity, a, a), Key(1, turned, b, b) }, 8 },
        { "one differs: 8 per key", { Key(0, identity, a, a), Key(1, turned, a, b) }, 16 },
        { "one key", { Key(0.25f, turned, a, a) }, 4 },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        QuaternionCurve curve;
        curve.SetKeys(row.keys);
        // The two wrap modes differ so that a round trip that swapped them would show.
        curve.SetInternalWrapModes(1, 0);
        CompressedAnimationCurve packed;
        packed.CompressQuatCurve(curve, "Body/Arm");
        EXPECT_EQ(packed.m_Slopes.numItems, row.slopeItems);
        EXPECT_EQ(packed.m_Slopes.bitSize, 6);

        QuaternionCurve back;
        std::string path;
        ASSERT_TRUE(packed.DecompressQuatCurve(back, path));
        EXPECT_EQ(path, "Body/Arm");
        EXPECT_EQ(back.GetPreInfinityInternal(), 1);
        EXPECT_EQ(back.GetPostInfinityInternal(), 0);
        ASSERT_EQ(back.GetKeyCount(), static_cast<int>(row.keys.size()));
        for (size_t i = 0; i < row.keys.size(); ++i)
        {
            const auto& k = back.GetKey(static_cast<int>(i));
            // The times can be compared exactly because 0, 0.25 and 1 are whole hundredths and
            // lose nothing when packed.
            EXPECT_EQ(k.time, row.keys[i].time);
            // 6 bits over the slopes' range of 1: one step is 1/63.
            EXPECT_NEAR(k.inSlope.x, row.keys[i].inSlope.x, 1.0f / 63);
            EXPECT_NEAR(k.outSlope.z, row.keys[i].outSlope.z, 1.0f / 63);
            EXPECT_NEAR(k.value.w, row.keys[i].value.w, 0.004f);
        }
    }
}

// Each bad curve is a copy of one that packs properly, with a single part spoiled, so the refusal
// can be put down to that part.
TEST(ClipCompressionTest, ABitSizeAbove32OrShortDataGivesNoKeys)
{
    QuaternionCurve curve;
    curve.SetKeys({ Key(0, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0)),
        Key(1, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0)) });
    CompressedAnimationCurve good;
    good.CompressQuatCurve(curve, "a");

    CompressedAnimationCurve wide = good;
    wide.m_Times.bitSize = 40;
    CompressedAnimationCurve shortTimes = good;
    // Two keys at 7 bits each fill 14 bits, while a thousand would need 7000.
    shortTimes.m_Times.numItems = 1000;
    CompressedAnimationCurve shortValues = good;
    shortValues.m_Values.data.resize(4);
    // Zero-bit times and rotations claiming a billion keys: nothing may be
    // sized by the count before it is checked against the data.
    CompressedAnimationCurve hugeCount = good;
    // Items of 0 bits need no data, so a size check on the times passes for any count. The
    // rotations are the ones that give it away, but 0x40000000 of them at 4 bytes each make 2^32
    // bytes, which is 0 in 32-bit arithmetic, so the comparison has to be made in a wider type.
    hugeCount.m_Times.bitSize = 0;
    hugeCount.m_Times.numItems = 0x40000000;
    hugeCount.m_Values.numItems = 0x40000000;
    hugeCount.m_Slopes.numItems = 0;
    for (const CompressedAnimationCurve* bad : { &wide, &shortTimes, &shortValues, &hugeCount })
    {
        QuaternionCurve out;
        std::string path;
        EXPECT_FALSE(bad->DecompressQuatCurve(out, path));
        EXPECT_EQ(out.GetKeyCount(), 0);
    }
}
}
