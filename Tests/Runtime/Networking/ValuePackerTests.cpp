// The value packer: plain values, delta compression against the previous
// image, the float threshold, short previous images and short reads.
#include "PlatformKit/Net/NetBitStream.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Networking/ValuePacker.h"

#include <gtest/gtest.h>

namespace
{
// One state: a bool, an int, a float (threshold 1), a view ID and a string.
struct State
{
    bool flag = false;
    int32_t count = 0;
    float position = 0.0f;
    NetworkViewID id;
    std::string name;

    // One routine for both directions: a writing packer reads the members, a reading one fills
    // them. The order of the calls is the layout of both the stream and the image, so the two
    // sides must use the same order.
    void Serialize(ValuePacker& packer)
    {
        packer.SerializeBool(flag);
        packer.SerializeInt(count);
        packer.SerializeFloat(position, 1.0f);
        packer.SerializeViewID(id);
        packer.SerializeString(name);
    }
};

// Writes a state against previous; the stream, the new image and the
// changed flag.
struct Written
{
    plat::NetBitStream stream;
    std::vector<uint8_t> image;
    bool changed = false;
};

// The state is taken by value because Serialize needs members it could modify. An empty previous
// becomes a null image, but delta compression stays on and compares with zero and the empty
// string.
Written Write(State state, const std::vector<uint8_t>& previous)
{
    Written out;
    ValuePacker packer(out.stream, &out.image, previous.empty() ? nullptr : previous.data(),
                       static_cast<uint32_t>(previous.size()), false);
    state.Serialize(packer);
    out.changed = packer.HasChanged();
    return out;
}

// The counterpart of Write. It also builds the receiver's image, which has to be passed as
// previous to the next Read.
State Read(plat::NetBitStream& stream, const std::vector<uint8_t>& previous, std::vector<uint8_t>& image, bool& ok)
{
    State state;
    ValuePacker packer(stream, &image, previous.empty() ? nullptr : previous.data(),
                       static_cast<uint32_t>(previous.size()), true);
    state.Serialize(packer);
    ok = packer.IsOk();
    return state;
}
}

TEST(ValuePacker, UnchangedStateCostsOneBitPerValueAndIsNotChanged)
{
    State state { true, 5, 2.0f, NetworkViewID::Allocated(3), "abc" };
    Written first = Write(state, {});
    EXPECT_TRUE(first.changed);
    Written second = Write(state, first.image);
    EXPECT_FALSE(second.changed);
    // The bool's own bit, then one change bit for each of the other four.
    EXPECT_EQ(second.stream.GetNumberOfBitsUsed(), 5u);
    EXPECT_EQ(second.image, first.image);
}

TEST(ValuePacker, ABoolCostsItsBitAndChangesOnlyWhenItDiffers)
{
    State state;
    Written initial = Write(state, {});
    // Everything equals 0 or "": five single bits, nothing changed.
    EXPECT_EQ(initial.stream.GetNumberOfBitsUsed(), 5u);
    EXPECT_FALSE(initial.changed);
    state.flag = true;
    Written flipped = Write(state, initial.image);
    EXPECT_EQ(flipped.stream.GetNumberOfBitsUsed(), 5u);
    EXPECT_TRUE(flipped.changed);
}

// The positions are 0.4, 0.8 and 1.2 with a threshold of 1. The first two are held back; the third
// is 1.2 away from the last value sent, which is 0, and goes out.
TEST(ValuePacker, FloatDriftIsSentWhenItAddsUpToTheThreshold)
{
    State state;
    std::vector<uint8_t> previous = Write(state, {}).image;
    std::vector<bool> sent;
    for (int update = 1; update <= 3; ++update)
    {
        state.position = 0.4f * static_cast<float>(update);
        Written written = Write(state, previous);
        sent.push_back(written.changed);
        // The image must keep the last sent value when a change is held back. If it took over 0.4
        // and 0.8, each step would differ by just 0.4 and the drift would not be sent.
        previous = written.image;
    }
    EXPECT_EQ(sent, (std::vector<bool> { false, false, true }));
}

TEST(ValuePacker, ReadsApplyChangesAndKeepPreviousValues)
{
    State first { true, 5, 2.0f, NetworkViewID::Scene(4, 1), "abc" };
    Written a = Write(first, {});
    std::vector<uint8_t> receivedImage;
    bool ok = false;
    State got = Read(a.stream, {}, receivedImage, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got.count, 5);
    EXPECT_EQ(got.name, "abc");
    EXPECT_EQ(got.id, NetworkViewID::Scene(4, 1));

    State second = first;
    second.count = 6;
    Written b = Write(second, a.image);
    std::vector<uint8_t> nextImage;
    // Uses the image the receiver built itself, not the sender's. The unsent name and position are
    // taken from it, so both sides must keep identical images, as the last check confirms.
    got = Read(b.stream, receivedImage, nextImage, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got.count, 6);
    EXPECT_EQ(got.name, "abc");
    EXPECT_EQ(got.position, 2.0f);
    EXPECT_EQ(nextImage, b.image);
}

TEST(ValuePacker, AShorterPreviousImageComparesTheRestWithZeroAndEmpty)
{
    // The previous image holds only a bool and an int.
    std::vector<uint8_t> shortImage;
    {
        plat::NetBitStream stream;
        ValuePacker packer(stream, &shortImage, nullptr, 0, false);
        bool flag = true;
        int32_t count = 5;
        packer.SerializeBool(flag);
        packer.SerializeInt(count);
    }
    // The first two values match the short image. The other three lie beyond its end and equal
    // zero or the empty string, so nothing counts as changed.
    State state { true, 5, 0.0f, NetworkViewID(), "" };
    Written written = Write(state, shortImage);
    EXPECT_FALSE(written.changed);
    state.name = "x";
    EXPECT_TRUE(Write(state, shortImage).changed);
}

TEST(ValuePacker, AShortReadClearsOkAndKeepsThePreviousValue)
{
    const uint8_t twentyBits[] = { 0xAB, 0xCD, 0xE0 };
    plat::NetBitStream stream(twentyBits, 3);
    stream.SetReadOffset(0);
    // Twenty readable bits in a three-byte stream: cut the last four.
    plat::NetBitStream cut;
    uint64_t bits;
    // Twenty bits move through an integer into a new stream, which then ends after exactly 20
    // bits: too few for the 32-bit int read below.
    stream.ReadBits(bits, 20);
    cut.WriteBits(bits, 20);
    ValuePacker packer(cut, true);
    int32_t value = 9;
    packer.SerializeInt(value);
    EXPECT_FALSE(packer.IsOk());

    // With delta compression a missing change bit keeps the previous value.
    plat::NetBitStream empty;
    std::vector<uint8_t> image;
    const int32_t previous = 41;
    // The bytes of an int in memory serve as the previous image, so images hold values in the
    // machine's own byte order, unlike the stream.
    ValuePacker delta(empty, &image, reinterpret_cast<const uint8_t*>(&previous), sizeof previous, true);
    // Differs from 41, so the expected result can come only from the previous image.
    int32_t got = 0;
    delta.SerializeInt(got);
    EXPECT_FALSE(delta.IsOk());
    EXPECT_EQ(got, 41);
}

TEST(ValuePacker, WithoutDeltaEveryWriteChangesAndValuesTravelMostSignificantFirst)
{
    plat::NetBitStream stream;
    ValuePacker packer(stream, false);
    int16_t value = 0x0102;
    Vector3f v(1.0f, 0.0f, 0.0f);
    packer.SerializeShort(value);
    packer.SerializeVector3(v, 0.0f);
    EXPECT_TRUE(packer.HasChanged());
    // Without delta compression there are no change bits, so the values stay on byte boundaries: 2
    // bytes for the short, then 3 times 4 for the vector, with 1.0f as 0x3F800000.
    const std::vector<uint8_t> expected { 0x01, 0x02, 0x3F, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(stream.CopyBytes(), expected);
}

TEST(ValuePacker, AnUnencodableViewIDMarksThePackerSoTheMessageIsDropped)
{
    plat::NetBitStream stream;
    ValuePacker packer(stream, false);
    // The prefix 40000 is above 32767, the largest that 15 bits can hold. SerializeViewID returns
    // nothing, so the caller learns of the failure from IsEncodable and has to ask before sending.
    NetworkViewID id = NetworkViewID::Scene(1, 40000);
    packer.SerializeViewID(id);
    EXPECT_FALSE(packer.IsEncodable());
}
