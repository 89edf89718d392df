// Value sets: slot numbering per storage kind, copies, gathers, masks, the
// well-known names, and the blends (weighted, layered, deltas, damper).
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Kinovar/ValueArray.h"
#include "Tests/Runtime/Kinovar/KinovarTestSupport.h"

#include <vector>

namespace ValueArrayTests
{
using namespace kinovar;
using namespace kinovar::math;
using namespace KinovarTestSupport;

// Checks value sets, which a constant describes entry by entry and which store values in one array
// per kind. The first tests cover slot numbering, copies, index maps, masks and well-known names
// on small hand-made sets. The blend tests share a fixture with one slot of most kinds and a mask
// that starts fully set, make sets with easily traced numbers and compare the results with sums
// worked out by hand. Outputs are often reused from one case to the next, so a case first restores
// what it depends on.
std::vector<std::uint32_t> Counts(const ValueArray& v)
{
    return { v.m_BoolCount, v.m_IntCount, v.m_FloatCount, v.m_PositionCount, v.m_QuaternionCount, v.m_ScaleCount };
}

TEST(ValueArrayTest, EntriesTakeSlotsOfTheirKind)
{
    memory::ChainedAllocator allocator(4096);
    // Eleven entries, but eight slots in total: three of these codes have no storage among the six
    // counted kinds and keep index 0. Codes 4 and 9 share one storage, so 9 takes slot 1 after 4
    // took slot 0; the second 1 also gets slot 1.
    const std::uint32_t codes[] = { 1, 4, 9, 3, 6, 7, 8, 1, 2, 5, 10 };
    ValueArrayConstant* constant = CreateValueArrayConstant(codes, 11, allocator);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < constant->m_Count; ++i)
        indices.push_back(constant->m_ValueArray[i].m_Index);
    EXPECT_EQ(indices, (std::vector<std::uint32_t> { 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0 }));
    EXPECT_TRUE(ValidateValueArrayConstant(*constant));

    ValueArray* values = CreateValueArray(*constant, allocator);
    EXPECT_EQ(Counts(*values), (std::vector<std::uint32_t> { 2, 1, 2, 1, 1, 1 }));
    // A new set starts neutral: identity rotation and scale 1, not all zeros. An unwritten slot
    // therefore still holds a usable transform.
    EXPECT_EQ(values->m_QuaternionValues[0], float4(0, 0, 0, 1));
    EXPECT_EQ(values->m_ScaleValues[0], float4(1, 1, 1, 1));
    EXPECT_EQ(values->m_PositionValues[0], float4(0, 0, 0, 0));
    ValueArrayMask* mask = CreateValueArrayMask(*constant, allocator);
    // Masks carry no flags for bools, in line with the blends, which leave bools alone. The other
    // counts equal those of the values.
    EXPECT_EQ(mask->m_BoolCount, 0u);
    EXPECT_EQ((std::vector<std::uint32_t> { mask->m_IntCount, mask->m_FloatCount, mask->m_PositionCount, mask->m_QuaternionCount, mask->m_ScaleCount }),
              (std::vector<std::uint32_t> { 1, 2, 1, 1, 1 }));

    // Lookups: the first of two equal identifiers; -1 for none or no constant.
    constant->m_ValueArray[3].m_ID = 77;
    // Entry 5 now repeats the identifier of entry 3. The lookup returns the position in the
    // constant, not the storage slot, and stops at the first match.
    constant->m_ValueArray[5].m_ID = 77;
    EXPECT_EQ(FindValueIndex(constant, 77), 3);
    EXPECT_EQ(FindValueIndex(constant, 78), -1);
    EXPECT_EQ(FindValueIndex(nullptr, 77), -1);

    // A slot out of order fails the check.
    constant->m_ValueArray[7].m_Index = 0;
    // Entry 7 is the second of its kind, so its slot must be 1. With 0 it would share storage with
    // entry 0.
    EXPECT_FALSE(ValidateValueArrayConstant(*constant));

    ValueConstant* fresh = AllocateValueConstants(allocator, 2);
    EXPECT_EQ(fresh[1].m_Type, 10u);
    DestroyValueArray(nullptr, allocator);
    DestroyValueArrayMask(nullptr, allocator);
    DestroyValueArrayConstant(nullptr, allocator);
}

TEST(ValueArrayTest, CopiesGathersAndMasks)
{
    memory::ChainedAllocator allocator(4096);
    // Two sets of different length, so copies in both directions show that the shorter one sets
    // the limit.
    ValueArrayConstant* three = CreateUniformValueArrayConstant(kFloatType, 3, allocator);
    ValueArrayConstant* two = CreateUniformValueArrayConstant(kFloatType, 2, allocator);
    ValueArray* a = CreateValueArray(*three, allocator);
    ValueArray* b = CreateValueArray(*two, allocator);
    a->m_FloatValues[0] = 1, a->m_FloatValues[1] = 2, a->m_FloatValues[2] = 3;
    // The source comes first here: a's values arrive in b.
    ValueArrayCopy(*a, *b);
    EXPECT_EQ(b->m_FloatValues[1], 2.0f);
    ValueArrayCopy(*b, *a);  // the common prefix only
    EXPECT_EQ(a->m_FloatValues[2], 3.0f);

    // Gather: destination 0 from source 2; -1 and a type mismatch keep the value.
    const std::uint32_t mixed[] = { kFloatType, kIntType };
    // The destination mixes a float and an int while the source holds floats alone, so the second
    // entry of the map meets a type mismatch.
    ValueArrayConstant* destinationConstant = CreateValueArrayConstant(mixed, 2, allocator);
    ValueArray* destination = CreateValueArray(*destinationConstant, allocator);
    destination->m_IntValues[0] = 9;
    // A gather map has one entry per destination and names sources: destination 0 reads source 2,
    // which is 3, and the int at destination 1 refuses the float from source 0 and keeps 9.
    const std::int32_t map[] = { 2, 0 };
    ValueArrayGather(*three, *a, *destinationConstant, *destination, map);
    EXPECT_EQ(destination->m_FloatValues[0], 3.0f);
    EXPECT_EQ(destination->m_IntValues[0], 9);
    const std::int32_t skip[] = { -1, -1 };
    destination->m_FloatValues[0] = 5;
    ValueArrayGather(*three, *a, *destinationConstant, *destination, skip);
    EXPECT_EQ(destination->m_FloatValues[0], 5.0f);
    // Scatter: source entry i goes to destination map[i].
    const std::int32_t scatter[] = { -1, 0, -1 };
    // Here the map has one entry per source: source 1, holding 2, goes to destination 0, and the
    // sources marked -1 go nowhere.
    ValueArrayScatter(*three, *a, *destinationConstant, *destination, scatter);
    EXPECT_EQ(destination->m_FloatValues[0], 2.0f);

    ValueArrayMask* mask = CreateValueArrayMask(*three, allocator);
    ValueArrayMask* other = CreateValueArrayMask(*three, allocator);
    mask->m_FloatValues[1] = 1;
    // Inverting twice must restore the mask exactly to 0, 1, 0.
    InvertValueArrayMask(*mask);
    InvertValueArrayMask(*mask);
    EXPECT_EQ((std::vector<int> { mask->m_FloatValues[0], mask->m_FloatValues[1], mask->m_FloatValues[2] }), (std::vector<int> { 0, 1, 0 }));
    other->m_FloatValues[2] = 1;
    OrValueArrayMask(*mask, *other);
    EXPECT_EQ(mask->m_FloatValues[2], 1);
    ValueArray* c = CreateValueArray(*three, allocator);
    // The mask is now 0, 1, 1. Slot 0 of the copy stays at the 0 it was created with, although the
    // source holds 1 there.
    ValueArrayMaskedCopy(*a, *c, *mask);
    EXPECT_EQ((std::vector<float> { c->m_FloatValues[0], c->m_FloatValues[1], c->m_FloatValues[2] }), (std::vector<float> { 0, 2, 3 }));
    SetValueArrayMask(*other, false);
    // The result goes into the first mask; combined with an all-clear mask, both flags that were
    // set go out.
    AndValueArrayMask(*mask, *other);
    EXPECT_EQ(mask->m_FloatValues[1] + mask->m_FloatValues[2], 0);
    SetValueArrayMask(*other, true);
    // The destination comes first, unlike in ValueArrayCopy. The first mask is all clear at this
    // point, so the 1 found afterwards can only have come from the second.
    CopyValueArrayMask(*mask, *other);
    EXPECT_EQ(mask->m_FloatValues[0], 1);
}

TEST(ValueArrayTest, WellKnownNamesHashOnce)
{
    EXPECT_EQ(GetWellKnownValueId(43), CRC32("GravityWeight"));
    EXPECT_EQ(GetWellKnownValueId(0), CRC32("T"));
    EXPECT_EQ(GetWellKnownValueId(102), CRC32("DynamicCurve"));
    // A repeated request for the same index has to give the same identifier as the earlier one.
    EXPECT_EQ(GetWellKnownValueId(43), GetWellKnownValueId(43));
    EXPECT_STREQ(GetWellKnownValueName(67), "LeftFoot.WeightT");
}

// Shared by the blend tests. One entry per type puts each value in slot 0 of its kind, and a test
// that needs a clear flag clears it itself.
struct BlendFixture
{
    memory::ChainedAllocator allocator { 8192 };
    ValueArrayConstant* constant;
    ValueArrayMask* mask;
    BlendFixture()
    {
        const std::uint32_t codes[] = { kPositionType, kQuaternionType, kScaleType, kFloatType, kIntType, kBoolType };
        constant = CreateValueArrayConstant(codes, 6, allocator);
        mask = CreateValueArrayMask(*constant, allocator);
        SetValueArrayMask(*mask, true);
    }
    // Builds a set from a few numbers. The position value also fills the three scale components,
    // so one expected sum serves both, and the bool keeps its initial value.
    ValueArray* Make(float position, float4 q, float f, std::int32_t i)
    {
        ValueArray* v = CreateValueArray(*constant, allocator);
        v->m_PositionValues[0] = float4(position, 0, 0, 0);
        v->m_QuaternionValues[0] = q;
        v->m_ScaleValues[0] = float4(position, position, position, 1);
        v->m_FloatValues[0] = f;
        v->m_IntValues[0] = i;
        return v;
    }
};

TEST(ValueBlendTest, WeightedBlends)
{
    BlendFixture fx;
    const float4 q = Normalize4(float4(0.2f, 0.3f, 0.1f, 0.9f));
    ValueArray* a = fx.Make(10, q, 1, 1);
    // The same rotation as a with the opposite sign. Summed as they stand, 0.5 q and -0.5 q would
    // cancel to zero, so the blend has to bring the signs together first.
    ValueArray* b = fx.Make(20, -q, 2, 2);
    ValueArray* d = fx.Make(100, float4(0, 0, 0, 1), 10, 3);
    ValueArray* out = fx.Make(0, float4(0, 0, 0, 1), 0, 0);
    const ValueArray* inputs[] = { a, b, d };

    // q and -q, half each: q.
    const float halves[] = { 0.5f, 0.5f };
    ValueArrayBlend(nullptr, *out, inputs, halves, 2, *fx.mask);
    ExpectNear4(out->m_QuaternionValues[0], q, 1e-6);

    struct Case
    {
        const char* name;
        bool withDefault;
        std::vector<float> weights;
        float position, scale, value;
        std::int32_t integer;
    };
    // The default takes the weight missing from 1: with 0.2 and 0.3 it gets 0.5, so the position
    // is 2 + 6 + 50 = 58. Without a default the sum stays at 8 and is not scaled up. The int comes
    // from the heaviest input, here 2 from b at 0.3; the default doesn't compete, although its
    // share is larger.
    const Case cases[] = {
        // 0.2 a + 0.3 b + 0.5 default, and without it just 0.2 a + 0.3 b.
        { "with default", true, { 0.2f, 0.3f }, 0.2f * 10 + 0.3f * 20 + 0.5f * 100, 0.2f * 10 + 0.3f * 20 + 0.5f * 100, 0.2f + 0.6f + 5, 2 },
        { "without default", false, { 0.2f, 0.3f }, 8, 8, 0.8f, 2 },
        // Ints from the heaviest, the first on a tie.
        { "int tie", false, { 0.4f, 0.4f, 0.2f }, 4 + 8 + 20, 4 + 8 + 20, 0.4f + 0.8f + 2, 1 },
    };
    for (const Case& c : cases)
    {
        // The weight count limits how many inputs are read, so the first two cases never look at
        // the third set.
        ValueArrayBlend(c.withDefault ? d : nullptr, *out, inputs, c.weights.data(), std::uint32_t(c.weights.size()), *fx.mask);
        EXPECT_NEAR(out->m_PositionValues[0].x, c.position, 1e-4) << c.name;
        EXPECT_NEAR(out->m_ScaleValues[0].y, c.scale, 1e-4) << c.name;
        EXPECT_NEAR(out->m_FloatValues[0], c.value, 1e-5) << c.name;
        EXPECT_EQ(out->m_IntValues[0], c.integer) << c.name;
    }
    // Bools are never touched, and a clear flag keeps its value.
    out->m_BoolValues[0] = 1;
    // Clears the float's flag and plants -1, a value the blend wouldn't produce from inputs 1 and
    // 2.
    fx.mask->m_FloatValues[0] = 0;
    out->m_FloatValues[0] = -1;
    ValueArrayBlend(nullptr, *out, inputs, halves, 2, *fx.mask);
    EXPECT_EQ(out->m_BoolValues[0], 1);
    EXPECT_EQ(out->m_FloatValues[0], -1.0f);
}

TEST(ValueBlendTest, LayersOverrideOrAdd)
{
    BlendFixture fx;
    // Default, input and output hold different floats and ints, so a result shows which of them it
    // was built from.
    ValueArray* defaults = fx.Make(0, float4(0, 0, 0, 1), 2, 10);
    ValueArray* input = fx.Make(4, Normalize4(float4(0, 0, 0.5f, 1)), 5, 20);
    ValueArray* output = fx.Make(1, float4(0, 0, 0, 1), 3, 30);
    // A set flag means that no layer has written the slot yet, so the next layer has to start from
    // the default instead of the output.
    ValueArrayMask* pending = CreateValueArrayMask(*fx.constant, fx.allocator);

    struct Case
    {
        const char* name;
        bool pendingSet;
        bool additive;
        float weight;
        float value;
        std::int32_t integer;
    };
    // Additive layers add the weighted input to their base: 2 + 1.5 = 3.5 from the default, 3 +
    // 1.5 = 4.5 from the output. The int stays that of the base. Overrides move from the output
    // towards the input: at 0.6, 3 + 0.6 * 2 = 4.2. An int can't be mixed, so it switches once the
    // weight is above 0.5; exactly 0.5 keeps the old one.
    const Case cases[] = {
        { "additive from the default", true, true, 0.3f, 2 + 0.3f * 5, 10 },
        { "additive from the output", false, true, 0.3f, 3 + 0.3f * 5, 30 },
        { "override at weight 1", false, false, 1.0f, 5, 20 },
        { "override at 0.6 takes the int", false, false, 0.6f, 3 + 0.6f * (5 - 3), 20 },
        { "override at 0.5 keeps the int", false, false, 0.5f, 3 + 0.5f * (5 - 3), 30 },
    };
    for (const Case& c : cases)
    {
        // Each layer writes into the output, so it is restored before each case.
        output->m_FloatValues[0] = 3;
        output->m_IntValues[0] = 30;
        SetValueArrayMask(*pending, c.pendingSet);
        ValueArrayBlendLayer(*defaults, *input, *fx.mask, c.weight, c.additive, *output, *pending);
        EXPECT_NEAR(output->m_FloatValues[0], c.value, 1e-6) << c.name;
        EXPECT_EQ(output->m_IntValues[0], c.integer) << c.name;
        // Writing a slot clears its pending flag, so a following layer would build on the output
        // rather than on the default again.
        EXPECT_EQ(pending->m_FloatValues[0], 0) << c.name;
    }
    // The pending copy fills what no layer wrote.
    SetValueArrayMask(*pending, false);
    pending->m_FloatValues[0] = 1;
    // Runs after the last layer: the slot still marked pending receives the default, 2.
    ValueArrayMaskedCopy(*defaults, *output, *pending);
    EXPECT_EQ(output->m_FloatValues[0], 2.0f);
}

TEST(ValueBlendTest, DeltasAndTheDamper)
{
    BlendFixture fx;
    const float4 q = Normalize4(float4(0.1f, 0.2f, 0.3f, 0.9f));
    ValueArray* a = fx.Make(3, q, 4, 0);
    // The quaternion has length 2 on purpose, which makes the normalising visible even when the
    // delta is nothing.
    ValueArray* values = fx.Make(10, float4(0, 0, 0, 2), 7, 0);
    // Start and end of the delta are the same set, so whatever the weight, position and float must
    // come out exactly unchanged.
    ValueArrayAddDelta(*a, *a, *values, 0.7f, *fx.mask);
    EXPECT_EQ(values->m_PositionValues[0].x, 10.0f);
    EXPECT_EQ(values->m_FloatValues[0], 7.0f);
    ExpectNear4(values->m_QuaternionValues[0], float4(0, 0, 0, 1), 1e-6);  // only renormalised
    // The first set is taken from the second, in place: 10 - 3 = 7. For the rotation this means
    // multiplying by the inverse of q, and as the value was the identity, the conjugate of q
    // remains.
    ValueArraySub(*a, *values, *fx.mask);
    EXPECT_EQ(values->m_PositionValues[0].x, 7.0f);
    ExpectNear4(values->m_QuaternionValues[0], QuatConj(q), 1e-6);

    struct Case
    {
        float dampTime, value, target, dt, expected;
    };
    // With damp time and step both 0.5 the value covers half the way from 0 to 1. A negative step
    // gives the same result as a positive one. A damp time of 0 or below turns the damping off, so
    // the value jumps to the target, as from 3 to 1.
    const Case cases[] = { { 0.5f, 0, 1, 0.5f, 0.5f }, { 0.5f, 0, 1, -0.5f, 0.5f }, { 0, 0, 1, 0.1f, 1 }, { -1, 3, 1, 0.1f, 1 } };
    for (const Case& c : cases)
    {
        FloatDamper damper { c.dampTime, c.value };
        damper.Evaluate(c.target, c.dt);
        EXPECT_FLOAT_EQ(damper.m_Value, c.expected);
    }
    const xform x = MakeXform(float4(2, 4, 6, 0), q, float4(3, 3, 3, 1));
    // Weighting halves the translation but doesn't carry the scale over: 3 becomes 1, where a
    // linear mix with 1 would give 2.
    const xform half = XformWeight(x, Splat(0.5f));
    EXPECT_EQ(half.t, float4(1, 2, 3, 0));
    EXPECT_EQ(half.s, float4(1, 1, 1, 1));
    xform y = x;
    y.q = -q;
    const xform blended = XformBlend(x, y, Splat(0.5f));  // -q is turned to q
    ExpectNear4(blended.q, q, 1e-6);
}
}
