// Gradient keys, their stored form and evaluation table, and segment bounds.
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/SegmentBounds.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <gtest/gtest.h>

namespace GradientTests
{
    // The tests put values through the gradient and segment-bounds routines and compare the
    // results with numbers worked out by hand. Keys go in as floats and are read back as bytes and
    // 16-bit times, so rounding, clamping and sorting show up in the stored form. The second test
    // writes a default gradient to bytes, alters those bytes and reads them into another gradient,
    // whose evaluation table is then built. The last test uses plain boxes and segments and shares
    // no state with the others.
    TEST(GradientKeys, StoredFormsAndKeyCounts)
    {
        EXPECT_EQ(Gradient::ToByte(1.2f), 255);
        EXPECT_EQ(Gradient::ToByte(-0.5f), 0);
        EXPECT_EQ(Gradient::ToByte(0.5f), 128);
        EXPECT_EQ(Gradient::ToTime(0.5f), 32768);

        Gradient gradient;
        const GradientColorKey one[] = { { ColorRGBA(1, 0, 0, 1), 0.3f } };
        // A single key is stored as two, at the ends of the time range, so the 0.3 given here is
        // not kept.
        gradient.SetColorKeys(one, 1);
        ASSERT_EQ(gradient.GetColorKeyCount(), 2);
        EXPECT_EQ(gradient.GetKey(1).r, 255);
        EXPECT_EQ(gradient.GetColorTime(0), 0);
        EXPECT_EQ(gradient.GetColorTime(1), 65535);

        GradientColorKey ten[10];
        for (int i = 0; i < 10; ++i)
            ten[i] = { ColorRGBA(i / 10.0f, 0, 0, 1), 1.0f - i / 10.0f };
        gradient.SetColorKeys(ten, 10);
        // Ten keys are cut to the first eight before sorting. Key 7 has time 0.3 and red 0.7, the
        // earliest of those kept; keys 8 and 9 are earlier still but are dropped.
        ASSERT_EQ(gradient.GetColorKeyCount(), 8);
        // Sorted by time: the key made last of the eight comes first.
        EXPECT_EQ(gradient.GetKey(0).r, Gradient::ToByte(0.7f));
        EXPECT_LT(gradient.GetColorTime(0), gradient.GetColorTime(7));
    }

    TEST(GradientKeys, ReadingRepairsCountsAndTheTableHasItsSpans)
    {
        InitializeRuntimeStatics();
        Gradient stored;
        TransferTestSupport::Bytes bytes = TransferTestSupport::WriteBytes(kNoTransferFlags,
            [&](BinaryWriteTransfer& transfer) { stored.Transfer(transfer); });
        ASSERT_EQ(bytes.size(), 8u * 4 + 8 * 2 + 8 * 2 + 2 + 2);
        // The colours and two time arrays fill 32 + 16 + 16 = 64 bytes, so bytes 64 and 65 are the
        // two key counts. Zero in either must come back as 2.
        bytes[64] = 0;
        bytes[65] = 0;
        Gradient read;
        auto result = TransferTestSupport::ReadBytes(bytes, kNoTransferFlags,
            [&](BinaryReadTransfer& transfer) { read.Transfer(transfer); });
        ASSERT_FALSE(result.error);
        EXPECT_EQ(read.GetColorKeyCount(), 2);
        EXPECT_EQ(read.GetAlphaKeyCount(), 2);

        GradientEvaluationTable table;
        read.BuildEvaluationTable(table);
        ASSERT_EQ(table.count, 2);
        EXPECT_EQ(table.reciprocals[1], 257u);
        EXPECT_EQ(table.colors[1].a, 255);
    }

    TEST(SegmentBounds, ListBoundsAndTouchingBoxes)
    {
        const SegmentRecord segments[] = { { 0, Vector3f(0, 0, 0), Vector3f(2, -1, 4) }, { 0, Vector3f(-3, 5, 1), Vector3f(1, 1, 1) } };
        MinMaxBox box = ComputeSegmentListBounds(segments, 2);
        EXPECT_EQ(box.min.x, -3.0f);
        EXPECT_EQ(box.max.y, 5.0f);
        EXPECT_EQ(box.max.z, 4.0f);
        // With no segments the box stays inverted, min above max.
        MinMaxBox empty = ComputeSegmentListBounds(segments, 0);
        EXPECT_GT(empty.min.x, empty.max.x);

        const SegmentRecord unit { 0, Vector3f(0, 0, 0), Vector3f(2, 2, 2) };
        // The second box spans 2 to 4 in x and meets the segment's bounds only at x = 2, which
        // counts as overlap. With count 1 only the distant box is looked at.
        const CenterExtentsAABB touching[] = { { Vector3f(10, 10, 10), Vector3f(1, 1, 1) }, { Vector3f(3, 1, 1), Vector3f(1, 1, 1) } };
        EXPECT_TRUE(SegmentBoundsOverlapAnyAABB(unit, touching, 2));
        EXPECT_FALSE(SegmentBoundsOverlapAnyAABB(unit, touching, 1));
        EXPECT_FALSE(SegmentBoundsOverlapAnyAABB(unit, touching, 0));
    }
}
