// Value sets: the current values of a described set, one array per storage
// kind, the masks that select entries, their copies, and the blends that
// combine the sets of several clips and layers.
#pragma once

#include "Runtime/Kinovar/KinovarMath.h"
#include "Runtime/Kinovar/ValueArrayRecords.h"

#include <cstdint>

namespace kinovar
{
// Stores the current values of a described set in six arrays, one per kind, and declares what
// works on them. A ValueArrayConstant gives each entry an id, a type code and a slot; ValueKindOf
// turns the code into the array to look in, and the slot picks the element. Masks have the same
// shape as values, with one byte per slot, so a mask and a value set fit together only when both
// follow the same description. Copies, mask operations and blends write into sets passed by
// reference, so the caller creates the destination first. FloatDamper stands apart and smooths a
// single number over time.
enum ValueTypeCode : std::uint32_t
{
    kFloatType = 1,
    kIntType = 3,
    kBoolType = 4,
    kPositionType = 6,
    kQuaternionType = 7,
    kScaleType = 8,
    kTriggerType = 9,
    kNoValueType = 10,
};

// Kinds number the arrays from 0 and are not type codes: a float has code 1 but kind 2. kKindCount
// comes out as 6 only while it directly follows the last real kind. kNoKind is -1, so a result of
// ValueKindOf has to be tested before it serves as an index.
enum ValueKind
{
    kBoolKind,
    kIntKind,
    kFloatKind,
    kPositionKind,
    kQuaternionKind,
    kScaleKind,
    kKindCount,
    kNoKind = -1,
};
// The storage kind of a type code, or kNoKind when it has no storage.
ValueKind ValueKindOf(std::uint32_t typeCode);

struct ValueArray
{
    std::uint32_t m_BoolCount = 0;
    // One whole byte per bool, not packed bits, so a slot is a plain index here as in the other
    // arrays.
    OffsetPtr<std::uint8_t> m_BoolValues;
    std::uint32_t m_IntCount = 0;
    OffsetPtr<std::int32_t> m_IntValues;
    std::uint32_t m_FloatCount = 0;
    OffsetPtr<float> m_FloatValues;
    std::uint32_t m_PositionCount = 0;
    OffsetPtr<float4> m_PositionValues;
    std::uint32_t m_QuaternionCount = 0;
    OffsetPtr<float4> m_QuaternionValues;
    std::uint32_t m_ScaleCount = 0;
    OffsetPtr<float4> m_ScaleValues;

    static const char* GetTypeString() { return "ValueArray"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        // The count goes in with its array and only the array is named, so each pair has to stay
        // matched.
        TransferBlobArray(transfer, m_BoolCount, m_BoolValues, "m_BoolValues");
        TransferBlobArray(transfer, m_IntCount, m_IntValues, "m_IntValues");
        TransferBlobArray(transfer, m_FloatCount, m_FloatValues, "m_FloatValues");
        TransferBlobArray(transfer, m_PositionCount, m_PositionValues, "m_PositionValues");
        TransferBlobArray(transfer, m_QuaternionCount, m_QuaternionValues, "m_QuaternionValues");
        TransferBlobArray(transfer, m_ScaleCount, m_ScaleValues, "m_ScaleValues");
    }
};

// Element i of a kind here speaks for element i of that kind in a ValueArray. For entries float,
// bool, float the slots are 0, 0, 1, so the mask has two float bytes and one bool byte.
struct ValueArrayMask
{
    std::uint32_t m_BoolCount = 0;
    OffsetPtr<std::uint8_t> m_BoolValues;
    std::uint32_t m_IntCount = 0;
    OffsetPtr<std::uint8_t> m_IntValues;
    std::uint32_t m_FloatCount = 0;
    OffsetPtr<std::uint8_t> m_FloatValues;
    std::uint32_t m_PositionCount = 0;
    OffsetPtr<std::uint8_t> m_PositionValues;
    std::uint32_t m_QuaternionCount = 0;
    OffsetPtr<std::uint8_t> m_QuaternionValues;
    std::uint32_t m_ScaleCount = 0;
    OffsetPtr<std::uint8_t> m_ScaleValues;

    static const char* GetTypeString() { return "ValueArrayMask"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        // The names equal those in ValueArray, but the elements are bytes throughout, so data of
        // one type cannot be read as the other.
        TransferBlobArray(transfer, m_BoolCount, m_BoolValues, "m_BoolValues");
        TransferBlobArray(transfer, m_IntCount, m_IntValues, "m_IntValues");
        TransferBlobArray(transfer, m_FloatCount, m_FloatValues, "m_FloatValues");
        TransferBlobArray(transfer, m_PositionCount, m_PositionValues, "m_PositionValues");
        TransferBlobArray(transfer, m_QuaternionCount, m_QuaternionValues, "m_QuaternionValues");
        TransferBlobArray(transfer, m_ScaleCount, m_ScaleValues, "m_ScaleValues");
    }
};

ValueConstant* AllocateValueConstants(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 4);
ValueArrayConstant* CreateValueArrayConstant(const std::uint32_t* typeCodes, std::uint32_t count, memory::Allocator& allocator);
void InitValueArrayConstant(ValueArrayConstant& constant, std::uint32_t typeCode, std::uint32_t count, memory::Allocator& allocator);
ValueArrayConstant* CreateUniformValueArrayConstant(std::uint32_t typeCode, std::uint32_t count, memory::Allocator& allocator);
ValueArrayConstant* CopyValueArrayConstant(const ValueArrayConstant& source, std::uint32_t count, memory::Allocator& allocator);
void DestroyValueArrayConstant(ValueArrayConstant* constant, memory::Allocator& allocator);
std::int32_t FindValueIndex(const ValueArrayConstant* constant, std::uint32_t id);
std::uint32_t GetWellKnownValueId(std::uint32_t index);
const char* GetWellKnownValueName(std::uint32_t index);
enum { kWellKnownValueCount = 103, kGravityWeightValue = 43 };
// Slot indices of each kind run 0, 1, 2 ... in entry order.
bool ValidateValueArrayConstant(const ValueArrayConstant& constant);

ValueArray* CreateValueArray(const ValueArrayConstant& constant, memory::Allocator& allocator);
void DestroyValueArray(ValueArray* values, memory::Allocator& allocator);
void ValueArrayCopy(const ValueArray& source, ValueArray& destination);
// Both descriptions are needed because a ValueArray does not know which entry a slot belongs to.
// The map comes without a length, so the caller has to make sure it covers the entries.
void ValueArrayGather(const ValueArrayConstant& sourceConstant, const ValueArray& source, const ValueArrayConstant& destinationConstant,
                      ValueArray& destination, const std::int32_t* map);
void ValueArrayScatter(const ValueArrayConstant& sourceConstant, const ValueArray& source, const ValueArrayConstant& destinationConstant,
                       ValueArray& destination, const std::int32_t* map);
// No description is passed, so elements can be matched only by kind and slot: source, destination
// and mask need the same layout.
void ValueArrayMaskedCopy(const ValueArray& source, ValueArray& destination, const ValueArrayMask& mask);

ValueArrayMask* CreateValueArrayMask(const ValueArrayConstant& constant, memory::Allocator& allocator);
void DestroyValueArrayMask(ValueArrayMask* mask, memory::Allocator& allocator);
void SetValueArrayMask(ValueArrayMask& mask, bool flag);
void CopyValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void OrValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void AndValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source);
void InvertValueArrayMask(ValueArrayMask& mask);

// Blending.
void ValueArrayBlend(const ValueArray* defaults, ValueArray& output, const ValueArray* const* inputs, const float* weights, std::uint32_t count,
                     const ValueArrayMask& mask);
// Unlike layerMask, pending can be changed by the call, so its state carries over from one layer
// to the next.
void ValueArrayBlendLayer(const ValueArray& defaults, const ValueArray& input, const ValueArrayMask& layerMask, float weight, bool additive,
                          ValueArray& output, ValueArrayMask& pending);
// The set named values is operand and result at once; its earlier contents are lost.
void ValueArraySub(const ValueArray& reference, ValueArray& values, const ValueArrayMask& mask);
void ValueArrayAddDelta(const ValueArray& a, const ValueArray& b, ValueArray& values, float weight, const ValueArrayMask& mask);
xform XformWeight(const xform& x, const float4& w);
xform XformBlend(const xform& a, const xform& b, const float4& w);

struct FloatDamper
{
    // Zero or less turns the damping off, and the value then jumps straight to the target.
    float m_DampTime = 0;
    // Carried from one Evaluate to the next; its starting value decides where the smoothing
    // begins.
    float m_Value = 0;
    // Covers the share dt / (m_DampTime + dt) of the remaining distance. With damp time 0.3, step
    // 0.1, value 0 and target 10 the share is 0.25, giving 2.5 and then 4.375. One step of 0.2
    // gives 4, so the result depends on how time is divided.
    void Evaluate(float target, float deltaTime)
    {
        if (m_DampTime > 0)
        {
            // A negative step counts by its size, which keeps the divisor above zero; a step of 0
            // leaves the value as it is.
            const float dt = deltaTime < 0 ? -deltaTime : deltaTime;
            m_Value = m_Value + (target - m_Value) * dt / (m_DampTime + dt);
        }
        else
            m_Value = target;
    }
};
}
