/*
 * Stores sets of typed values as one packed array per kind, and copies, masks and blends them. A
 * ValueArrayConstant is the layout: its entries give a type and an index into the array of that
 * kind. CreateValueArray and CreateValueArrayMask count the kinds in a layout to size their
 * arrays, so layouts, values and masks built from the same layout line up index by index. Gather
 * and scatter go through two layouts and a map, while the other copies and the blends walk the
 * kind arrays directly. Memory comes from the caller's allocator, and the same allocator must be
 * passed to the matching Destroy function.
 */
#include "Runtime/Kinovar/ValueArray.h"

#include "Runtime/Kinovar/KinovarHash.h"

#include <cstring>

namespace kinovar
{
using namespace math;

// Bool and trigger codes share one kind, so they are stored side by side in the bool array and
// numbered in one sequence. An unlisted code gives kNoKind, which callers must test before using
// the result as an array index.
ValueKind ValueKindOf(std::uint32_t typeCode)
{
    switch (typeCode)
    {
    case kFloatType: return kFloatKind;
    case kIntType: return kIntKind;
    case kBoolType:
    case kTriggerType: return kBoolKind;
    case kPositionType: return kPositionKind;
    case kQuaternionType: return kQuaternionKind;
    case kScaleType: return kScaleKind;
    default: return kNoKind;
    }
}

namespace value_detail
{
// Element address and count of one kind, for a value array or a mask.
template<class Array>
std::uint32_t CountOf(const Array& a, int kind)
{
    // The default branch stands for scale, so kNoKind must be filtered out before the call or it
    // would be read as scale. ElementOf and FlagsOf follow the same convention.
    switch (kind)
    {
    case kBoolKind: return a.m_BoolCount;
    case kIntKind: return a.m_IntCount;
    case kFloatKind: return a.m_FloatCount;
    case kPositionKind: return a.m_PositionCount;
    case kQuaternionKind: return a.m_QuaternionCount;
    default: return a.m_ScaleCount;
    }
}

// The index is not checked here; callers bound it with CountOf first. The array is const but the
// returned pointer is writable, which lets one helper serve both the source and the destination of
// a copy.
inline void* ElementOf(const ValueArray& a, int kind, std::uint32_t i)
{
    switch (kind)
    {
    case kBoolKind: return a.m_BoolValues.Get() + i;
    case kIntKind: return a.m_IntValues.Get() + i;
    case kFloatKind: return a.m_FloatValues.Get() + i;
    case kPositionKind: return a.m_PositionValues.Get() + i;
    case kQuaternionKind: return a.m_QuaternionValues.Get() + i;
    default: return a.m_ScaleValues.Get() + i;
    }
}

inline std::uint8_t* FlagsOf(const ValueArrayMask& m, int kind)
{
    switch (kind)
    {
    case kBoolKind: return m.m_BoolValues.Get();
    case kIntKind: return m.m_IntValues.Get();
    case kFloatKind: return m.m_FloatValues.Get();
    case kPositionKind: return m.m_PositionValues.Get();
    case kQuaternionKind: return m.m_QuaternionValues.Get();
    default: return m.m_ScaleValues.Get();
    }
}

// Must agree with the element types of the value arrays, since the memcpy calls use it as the byte
// count. Positions, quaternions and scales are float4, hence 16. Mask flags are one byte for every
// kind and do not use this.
inline size_t ElementSize(int kind)
{
    return kind == kBoolKind ? 1 : (kind == kIntKind || kind == kFloatKind ? 4 : 16);
}

// The five masked kinds, in the order masks and blends visit them.
const int kMaskKinds[5] = { kPositionKind, kQuaternionKind, kScaleKind, kFloatKind, kIntKind };

// Entries without a kind are skipped and take no storage. The types float, trigger, float, bool
// give 2 floats and 2 bools, the trigger being counted as a bool.
void CountKinds(const ValueArrayConstant& constant, std::uint32_t counts[kKindCount])
{
    for (int k = 0; k < kKindCount; ++k)
        counts[k] = 0;
    for (std::uint32_t i = 0; i < constant.m_Count; ++i)
    {
        const ValueKind kind = ValueKindOf(constant.m_ValueArray[i].m_Type);
        if (kind != kNoKind)
            ++counts[kind];
    }
}

// Keeps the rule that a nonzero count means a valid array: for n of 0 the allocator is not called,
// and after a failed allocation the count drops back to 0. Loops bounded by the count then need no
// null test. The elements are left uninitialised for the caller to fill.
template<class T>
void SetArray(std::uint32_t& count, OffsetPtr<T>& ptr, std::uint32_t n, memory::Allocator& allocator, size_t alignment)
{
    count = n;
    T* data = n == 0 ? nullptr : static_cast<T*>(allocator.Allocate(n * sizeof(T), alignment));
    if (data == nullptr)
        count = 0;
    SetOffsetPtr(ptr, data);
}

// The count decides whether there is anything to free, so a count must not be set to 0 while its
// array is still allocated.
template<class T>
void FreeArray(std::uint32_t count, OffsetPtr<T>& ptr, memory::Allocator& allocator)
{
    if (count != 0 && !ptr.IsNull())
        allocator.Deallocate(ptr.Get());
}
}
using namespace value_detail;

// Returns null both for a count of 0 and for a failed allocation. Callers treat the two alike and
// store a count of 0. Alignment is raised to at least 4.
ValueConstant* AllocateValueConstants(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    ValueConstant* entries = static_cast<ValueConstant*>(allocator.Allocate(count * sizeof(ValueConstant), alignment < 4 ? 4 : alignment));
    if (entries == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // The allocator hands back raw memory, so each entry is constructed in place before its
        // type is written.
        new (entries + i) ValueConstant();
        entries[i].m_Type = kNoValueType;
    }
    return entries;
}

// Numbers the entries separately within each kind, which is the numbering
// ValidateValueArrayConstant checks for. The types float, int, float get the indices 0, 0, 1. If
// the entry array can't be allocated, the result is a layout with no entries rather than null.
ValueArrayConstant* CreateValueArrayConstant(const std::uint32_t* typeCodes, std::uint32_t count, memory::Allocator& allocator)
{
    ValueArrayConstant* constant = allocator.Construct<ValueArrayConstant>();
    if (constant == nullptr)
        return nullptr;
    ValueConstant* entries = AllocateValueConstants(allocator, count);
    constant->m_Count = entries == nullptr ? 0 : count;
    SetOffsetPtr(constant->m_ValueArray, entries);
    std::uint32_t counts[kKindCount] = {};
    for (std::uint32_t i = 0; i < constant->m_Count; ++i)
    {
        entries[i].m_Type = typeCodes[i];
        const ValueKind kind = ValueKindOf(typeCodes[i]);
        // An entry without a kind keeps the index its constructor gave it and uses up no number.
        if (kind != kNoKind)
            entries[i].m_Index = counts[kind]++;
    }
    return constant;
}

// With a single type code, the position in the layout is also the index within the kind, so no
// counters are needed. An entry array already held by the constant is overwritten without being
// freed, so pass one that owns none.
void InitValueArrayConstant(ValueArrayConstant& constant, std::uint32_t typeCode, std::uint32_t count, memory::Allocator& allocator)
{
    ValueConstant* entries = AllocateValueConstants(allocator, count);
    constant.m_Count = entries == nullptr ? 0 : count;
    SetOffsetPtr(constant.m_ValueArray, entries);
    for (std::uint32_t i = 0; i < constant.m_Count; ++i)
    {
        entries[i].m_Type = typeCode;
        entries[i].m_Index = i;
    }
}

ValueArrayConstant* CreateUniformValueArrayConstant(std::uint32_t typeCode, std::uint32_t count, memory::Allocator& allocator)
{
    ValueArrayConstant* constant = allocator.Construct<ValueArrayConstant>();
    if (constant != nullptr)
        InitValueArrayConstant(*constant, typeCode, count, allocator);
    return constant;
}

// Copies the first count entries, capped at what the source has. Cutting off the tail keeps the
// per-kind numbering valid, because every index depends only on the entries before it: float 0,
// int 0, float 1 cut to two entries is still float 0, int 0.
ValueArrayConstant* CopyValueArrayConstant(const ValueArrayConstant& source, std::uint32_t count, memory::Allocator& allocator)
{
    ValueArrayConstant* constant = allocator.Construct<ValueArrayConstant>();
    if (constant == nullptr)
        return nullptr;
    if (count > source.m_Count)
        count = source.m_Count;
    ValueConstant* entries = AllocateValueConstants(allocator, count);
    constant->m_Count = entries == nullptr ? 0 : count;
    SetOffsetPtr(constant->m_ValueArray, entries);
    for (std::uint32_t i = 0; i < constant->m_Count; ++i)
        entries[i] = source.m_ValueArray[i];
    return constant;
}

void DestroyValueArrayConstant(ValueArrayConstant* constant, memory::Allocator& allocator)
{
    if (constant == nullptr)
        return;
    // The entry array goes first, since its pointer lives inside the record freed next.
    FreeArray(constant->m_Count, constant->m_ValueArray, allocator);
    allocator.Deallocate(constant);
}

// Linear search that returns the position in the layout, not the index within a kind. With
// duplicate ids the first entry wins, and -1 means not found or no layout. Gather and scatter skip
// negative map entries, so the result can go straight into their maps.
std::int32_t FindValueIndex(const ValueArrayConstant* constant, std::uint32_t id)
{
    if (constant == nullptr)
        return -1;
    for (std::uint32_t i = 0; i < constant->m_Count; ++i)
        if (constant->m_ValueArray[i].m_ID == id)
            return static_cast<std::int32_t>(i);
    return -1;
}

namespace value_detail
{
// The position in this list is the index taken by GetWellKnownValueId and GetWellKnownValueName,
// so inserting or reordering names changes what existing indices mean. The list must fill all
// kWellKnownValueCount slots, since a slot left out would be a null pointer passed to CRC32.
const char* const kWellKnownNames[kWellKnownValueCount] = {
    "T", "Q", "S", "A", "B", "C", "D", "E", "X", "Y", "Z", "W", "Result", "Min", "Max", "Value", "MinMin", "MinMax", "MaxMin", "MaxMax",
    "In", "Out", "RangeA", "RangeB", "RangeC", "RangeD", "RangeE", "WeightA", "WeightB", "WeightC", "WeightD", "WeightE", "OutA", "OutB",
    "OutC", "OutD", "OutE", "Num", "Den", "Rem", "DampTime", "DeltaTime", "PreviousValue", "GravityWeight", "SrcRefX", "DstRefX",
    "SrcPivotX", "DstPivotX", "RefWeight", "PivotWeight", "XI", "XO", "Condition", "StateTime", "StateSpeed", "StateExitTime",
    "DoTransition", "NextStateStartTime", "TransitionDuration", "TransitionOffset", "TransitionStartTime", "StateMachineWeight",
    "TransitionTime", "BlendWeight", "StateWeight", "StabilizeFeet", "RootX", "LeftFoot.WeightT", "LeftFoot.WeightR",
    "RightFoot.WeightT", "RightFoot.WeightR", "ComputeSource", "LookAt", "LeftFootX", "RightFootX", "LeftFootSpeedT",
    "LeftFootSpeedQ", "RightFootSpeedT", "RightFootSpeedQ", "LeftFootStableT", "LeftFootStableQ", "RightFootStableT",
    "RightFootStableQ", "RootSpeedT", "RootSpeedQ", "RootStableT", "RootStableQ", "LeftFootProjX", "RightFootProjX", "PlantFeet",
    "LeftFootSafeX", "RightFootSafeX", "PositionX", "PositionY", "PositionZ", "QuaternionX", "QuaternionY", "QuaternionZ",
    "QuaternionW", "ScaleX", "ScaleY", "ScaleZ", "DynamicCurve",
};

// Holds the hashes of the names at the same positions, so that a lookup by index does not hash the
// string again.
struct WellKnownTable
{
    std::uint32_t ids[kWellKnownValueCount];
    WellKnownTable()
    {
        for (std::uint32_t i = 0; i < kWellKnownValueCount; ++i)
            ids[i] = CRC32(kWellKnownNames[i]);
    }
};
}

std::uint32_t GetWellKnownValueId(std::uint32_t index)
{
    // Built on the first call and kept from then on; the language makes this initialisation happen
    // once even when threads race to it.
    static const WellKnownTable table;
    // An index out of range gives 0, whereas the name lookup gives null.
    return index < kWellKnownValueCount ? table.ids[index] : 0;
}

const char* GetWellKnownValueName(std::uint32_t index)
{
    return index < kWellKnownValueCount ? kWellKnownNames[index] : nullptr;
}

// Accepts a layout only if the indices of each kind run 0, 1, 2 and so on in entry order. That
// makes the highest index of a kind one less than its count, so every entry fits the arrays
// CreateValueArray sizes from the same layout.
bool ValidateValueArrayConstant(const ValueArrayConstant& constant)
{
    if (constant.m_Count > 0 && constant.m_ValueArray.IsNull())
        return false;
    std::uint32_t counts[kKindCount] = {};
    for (std::uint32_t i = 0; i < constant.m_Count; ++i)
    {
        const ValueConstant& entry = constant.m_ValueArray[i];
        const ValueKind kind = ValueKindOf(entry.m_Type);
        // The counter moves on only for entries that have a kind, because the test stops early
        // otherwise. Two floats indexed 0 and 2 fail at the second, where the counter stands at 1.
        if (kind != kNoKind && entry.m_Index != counts[kind]++)
            return false;
    }
    return true;
}

// Sizes the arrays from the layout and fills them with neutral values. If one array can't be
// allocated its count is 0 and the rest remain usable, so a non-null result does not prove that
// every value has storage.
ValueArray* CreateValueArray(const ValueArrayConstant& constant, memory::Allocator& allocator)
{
    ValueArray* values = allocator.Construct<ValueArray>();
    if (values == nullptr)
        return nullptr;
    std::uint32_t counts[kKindCount];
    CountKinds(constant, counts);
    SetArray(values->m_BoolCount, values->m_BoolValues, counts[kBoolKind], allocator, 1);
    SetArray(values->m_IntCount, values->m_IntValues, counts[kIntKind], allocator, 4);
    SetArray(values->m_FloatCount, values->m_FloatValues, counts[kFloatKind], allocator, 4);
    SetArray(values->m_PositionCount, values->m_PositionValues, counts[kPositionKind], allocator, 16);
    SetArray(values->m_QuaternionCount, values->m_QuaternionValues, counts[kQuaternionKind], allocator, 16);
    SetArray(values->m_ScaleCount, values->m_ScaleValues, counts[kScaleKind], allocator, 16);
    for (std::uint32_t i = 0; i < values->m_BoolCount; ++i)
        values->m_BoolValues[i] = 0;
    for (std::uint32_t i = 0; i < values->m_IntCount; ++i)
        values->m_IntValues[i] = 0;
    for (std::uint32_t i = 0; i < values->m_FloatCount; ++i)
        values->m_FloatValues[i] = 0;
    for (std::uint32_t i = 0; i < values->m_PositionCount; ++i)
        new (&values->m_PositionValues[i]) float4(0, 0, 0, 0);
    // Rotations start as the identity and scales below as one, so a value nobody writes leaves a
    // transform unchanged. All zeros would be no valid rotation.
    for (std::uint32_t i = 0; i < values->m_QuaternionCount; ++i)
        new (&values->m_QuaternionValues[i]) float4(0, 0, 0, 1);
    for (std::uint32_t i = 0; i < values->m_ScaleCount; ++i)
        new (&values->m_ScaleValues[i]) float4(1, 1, 1, 1);
    return values;
}

// Frees the per-kind arrays of a value array or a mask (same members).
template<class Record>
void FreeKindArrays(Record& record, memory::Allocator& allocator)
{
    FreeArray(record.m_BoolCount, record.m_BoolValues, allocator);
    FreeArray(record.m_IntCount, record.m_IntValues, allocator);
    FreeArray(record.m_FloatCount, record.m_FloatValues, allocator);
    FreeArray(record.m_PositionCount, record.m_PositionValues, allocator);
    FreeArray(record.m_QuaternionCount, record.m_QuaternionValues, allocator);
    FreeArray(record.m_ScaleCount, record.m_ScaleValues, allocator);
}

void DestroyValueArray(ValueArray* values, memory::Allocator& allocator)
{
    if (values == nullptr)
        return;
    FreeKindArrays(*values, allocator);
    allocator.Deallocate(values);
}

// Copies by position within each kind, without looking at any layout, so both arrays should come
// from matching layouts. If the counts differ, the shorter one decides and the remaining
// destination elements keep their values.
void ValueArrayCopy(const ValueArray& source, ValueArray& destination)
{
    for (int kind = 0; kind < kKindCount; ++kind)
    {
        const std::uint32_t s = CountOf(source, kind), d = CountOf(destination, kind);
        const std::uint32_t n = s < d ? s : d;
        if (n > 0)
            std::memcpy(ElementOf(destination, kind, 0), ElementOf(source, kind, 0), n * ElementSize(kind));
    }
}

namespace value_detail
{
// Compares type codes rather than kinds, so a trigger is not copied into a bool although both live
// in the bool array. A mismatch, a type without a kind or an index outside either array leaves the
// destination as it was.
void CopyEntry(const ValueConstant& from, const ValueArray& source, const ValueConstant& to, ValueArray& destination)
{
    if (from.m_Type != to.m_Type)
        return;
    const ValueKind kind = ValueKindOf(from.m_Type);
    if (kind == kNoKind || from.m_Index >= CountOf(source, kind) || to.m_Index >= CountOf(destination, kind))
        return;
    std::memcpy(ElementOf(destination, kind, to.m_Index), ElementOf(source, kind, from.m_Index), ElementSize(kind));
}
}

// The map has one item per destination entry, naming the source entry to read. With the map 2, -1,
// 0, destination 0 takes source 2, destination 1 keeps its value and destination 2 takes source 0.
// One source may feed several destinations.
void ValueArrayGather(const ValueArrayConstant& sourceConstant, const ValueArray& source, const ValueArrayConstant& destinationConstant,
                      ValueArray& destination, const std::int32_t* map)
{
    for (std::uint32_t i = 0; i < destinationConstant.m_Count; ++i)
    {
        const std::int32_t j = map[i];
        // The sign is tested before the cast, and the cast then makes the upper bound an unsigned
        // comparison.
        if (j < 0 || static_cast<std::uint32_t>(j) >= sourceConstant.m_Count)
            continue;
        CopyEntry(sourceConstant.m_ValueArray[j], source, destinationConstant.m_ValueArray[i], destination);
    }
}

// The reverse of gather: the map has one item per source entry, naming the destination entry to
// write. If two sources name the same destination, the later one wins.
void ValueArrayScatter(const ValueArrayConstant& sourceConstant, const ValueArray& source, const ValueArrayConstant& destinationConstant,
                       ValueArray& destination, const std::int32_t* map)
{
    for (std::uint32_t i = 0; i < sourceConstant.m_Count; ++i)
    {
        const std::int32_t j = map[i];
        if (j < 0 || static_cast<std::uint32_t>(j) >= destinationConstant.m_Count)
            continue;
        CopyEntry(sourceConstant.m_ValueArray[i], source, destinationConstant.m_ValueArray[j], destination);
    }
}

void ValueArrayMaskedCopy(const ValueArray& source, ValueArray& destination, const ValueArrayMask& mask)
{
    // Lists bool as well, unlike kMaskKinds, so bools are copied wherever the mask has flags for
    // them.
    const int kinds[6] = { kPositionKind, kQuaternionKind, kScaleKind, kFloatKind, kIntKind, kBoolKind };
    for (int kind : kinds)
    {
        const std::uint8_t* flags = FlagsOf(mask, kind);
        std::uint32_t n = CountOf(destination, kind);
        const std::uint32_t limit = CountOf(mask, kind) < CountOf(source, kind) ? CountOf(mask, kind) : CountOf(source, kind);
        // The smallest of the three counts bounds the loop. An array that is missing from either
        // side or from the mask has a count of 0, so its pointer is never read.
        if (n > limit)
            n = limit;
        for (std::uint32_t i = 0; i < n; ++i)
            if (flags[i])
                std::memcpy(ElementOf(destination, kind, i), ElementOf(source, kind, i), ElementSize(kind));
    }
}

// Allocates one byte per value for the kinds in kMaskKinds and starts with all of those flags
// clear. No bool flags are allocated here.
ValueArrayMask* CreateValueArrayMask(const ValueArrayConstant& constant, memory::Allocator& allocator)
{
    ValueArrayMask* mask = allocator.Construct<ValueArrayMask>();
    if (mask == nullptr)
        return nullptr;
    std::uint32_t counts[kKindCount];
    CountKinds(constant, counts);
    SetArray(mask->m_IntCount, mask->m_IntValues, counts[kIntKind], allocator, 1);
    SetArray(mask->m_FloatCount, mask->m_FloatValues, counts[kFloatKind], allocator, 1);
    SetArray(mask->m_PositionCount, mask->m_PositionValues, counts[kPositionKind], allocator, 1);
    SetArray(mask->m_QuaternionCount, mask->m_QuaternionValues, counts[kQuaternionKind], allocator, 1);
    SetArray(mask->m_ScaleCount, mask->m_ScaleValues, counts[kScaleKind], allocator, 1);
    SetValueArrayMask(*mask, false);
    return mask;
}

void DestroyValueArrayMask(ValueArrayMask* mask, memory::Allocator& allocator)
{
    if (mask == nullptr)
        return;
    FreeKindArrays(*mask, allocator);
    allocator.Deallocate(mask);
}

namespace value_detail
{
// Applies op to each flag and stores the result in the destination; without a source, op gets 0 as
// its second argument. Flags beyond the end of a shorter source are not visited, so an And with a
// shorter mask leaves the tail as it was instead of clearing it.
template<class Op>
void ForMaskFlags(ValueArrayMask& destination, const ValueArrayMask* source, Op op)
{
    for (int kind : kMaskKinds)
    {
        std::uint8_t* d = FlagsOf(destination, kind);
        std::uint32_t n = CountOf(destination, kind);
        const std::uint8_t* s = nullptr;
        if (source != nullptr)
        {
            s = FlagsOf(*source, kind);
            if (CountOf(*source, kind) < n)
                n = CountOf(*source, kind);
        }
        for (std::uint32_t i = 0; i < n; ++i)
            d[i] = op(d[i], s != nullptr ? s[i] : std::uint8_t(0));
    }
}
}

void SetValueArrayMask(ValueArrayMask& mask, bool flag)
{
    ForMaskFlags(mask, nullptr, [flag](std::uint8_t, std::uint8_t) { return std::uint8_t(flag ? 1 : 0); });
}
void CopyValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source)
{
    ForMaskFlags(destination, &source, [](std::uint8_t, std::uint8_t s) { return s; });
}
void OrValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source)
{
    // Any nonzero byte counts as set and the result is always 0 or 1, so 2 combined with 0 gives
    // 1. And and Invert normalise the same way, while Copy carries the source byte over unchanged.
    ForMaskFlags(destination, &source, [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d || s ? 1 : 0); });
}
void AndValueArrayMask(ValueArrayMask& destination, const ValueArrayMask& source)
{
    ForMaskFlags(destination, &source, [](std::uint8_t d, std::uint8_t s) { return std::uint8_t(d && s ? 1 : 0); });
}
void InvertValueArrayMask(ValueArrayMask& mask)
{
    ForMaskFlags(mask, nullptr, [](std::uint8_t d, std::uint8_t) { return std::uint8_t(d ? 0 : 1); });
}

// Blending ---------------------------------------------------------------

namespace value_detail
{
inline std::uint32_t MaskedCount(const ValueArray& output, const ValueArrayMask& mask, int kind)
{
    const std::uint32_t a = CountOf(output, kind), b = CountOf(mask, kind);
    return a < b ? a : b;
}
}

// Writes the weighted sum of the inputs to the values flagged in the mask; other values, and all
// bools, stay as they are. Loops are bounded by the output and the mask only, so every input, and
// defaults if given, must have at least that many elements of each kind. With no inputs the output
// is not touched, not even with defaults.
void ValueArrayBlend(const ValueArray* defaults, ValueArray& output, const ValueArray* const* inputs, const float* weights, std::uint32_t count,
                     const ValueArrayMask& mask)
{
    if (count == 0)
        return;
    float sum = 0;
    for (std::uint32_t k = 0; k < count; ++k)
        sum += weights[k];
    // Defaults fill up whatever weight is missing to 1: weights 0.5 and 0.3 leave 0.2 for them.
    // From a sum of 1 on they take no part, and the weights are used as given, without rescaling.
    const bool useDefault = defaults != nullptr && sum < 1.0f;
    const float defaultWeight = 1.0f - sum;

    // Positions and scales.
    for (int kind : { int(kPositionKind), int(kScaleKind) })
    {
        const std::uint8_t* flags = FlagsOf(mask, kind);
        const std::uint32_t n = MaskedCount(output, mask, kind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            // Summing into a local and storing at the end means element i of all inputs is read
            // before the output is written, so the output may also be one of the inputs.
            float4 acc(0, 0, 0, 0);
            for (std::uint32_t k = 0; k < count; ++k)
                acc = acc + *static_cast<const float4*>(ElementOf(*inputs[k], kind, i)) * weights[k];
            if (useDefault)
                acc = acc + *static_cast<const float4*>(ElementOf(*defaults, kind, i)) * defaultWeight;
            *static_cast<float4*>(ElementOf(output, kind, i)) = acc;
        }
    }
    // Floats.
    {
        const std::uint8_t* flags = mask.m_FloatValues.Get();
        const std::uint32_t n = MaskedCount(output, mask, kFloatKind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            float acc = 0;
            for (std::uint32_t k = 0; k < count; ++k)
                acc += inputs[k]->m_FloatValues[i] * weights[k];
            if (useDefault)
                acc += defaults->m_FloatValues[i] * defaultWeight;
            output.m_FloatValues[i] = acc;
        }
    }
    // Quaternions: each one turned to the hemisphere of the running sum.
    {
        const std::uint8_t* flags = mask.m_QuaternionValues.Get();
        const std::uint32_t n = MaskedCount(output, mask, kQuaternionKind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            float4 acc(0, 0, 0, 0);
            auto add = [&acc](const float4& q, float w) {
                // q and -q are the same rotation, but adding them would cancel out. With (0,0,0,1)
                // and (0,0,0,-1) at 0.5 each, the first gives w 0.5, the dot product is then -0.5,
                // and subtracting the second brings w to 1 instead of 0. The first quaternion
                // meets a zero sum and is added as it is, so it sets the hemisphere.
                if (Dot(acc, q) < 0)
                    acc = acc - q * w;
                else
                    acc = acc + q * w;
            };
            for (std::uint32_t k = 0; k < count; ++k)
                add(inputs[k]->m_QuaternionValues[i], weights[k]);
            if (useDefault)
                add(defaults->m_QuaternionValues[i], defaultWeight);
            // The sum is generally not of unit length, even with weights that add up to 1, so it
            // must be normalised to be a rotation again.
            output.m_QuaternionValues[i] = Normalize4(acc);
        }
    }
    // Ints: from the heaviest input, the first on a tie.
    {
        const std::uint8_t* flags = mask.m_IntValues.Get();
        const std::uint32_t n = MaskedCount(output, mask, kIntKind);
        std::uint32_t best = 0;
        for (std::uint32_t k = 1; k < count; ++k)
            if (weights[k] > weights[best])
                best = k;
        for (std::uint32_t i = 0; i < n; ++i)
            if (flags[i])
                output.m_IntValues[i] = inputs[best]->m_IntValues[i];
    }
}

// Blends one layer over the result so far; call it once per layer, in order, with the same output
// and pending mask. A pending flag marks a value no layer has written yet, so its base is the
// default instead of the output. With default 10, a layer of 20 at weight 0.25 gives 12.5, and a
// second layer of 0 at 0.5 starts from 12.5 and gives 6.25.
void ValueArrayBlendLayer(const ValueArray& defaults, const ValueArray& input, const ValueArrayMask& layerMask, float weight, bool additive,
                          ValueArray& output, ValueArrayMask& pending)
{
    for (int kind : kMaskKinds)
    {
        const std::uint8_t* flags = FlagsOf(layerMask, kind);
        std::uint8_t* pendingFlags = FlagsOf(pending, kind);
        std::uint32_t n = MaskedCount(output, layerMask, kind);
        if (CountOf(pending, kind) < n)
            n = CountOf(pending, kind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            const bool usesDefault = pendingFlags[i] != 0;
            // Cleared even for a weight of 0, because the base is written to the output either way
            // and later layers must build on that.
            pendingFlags[i] = 0;
            if (kind == kIntKind)
            {
                const std::int32_t base = usesDefault ? defaults.m_IntValues[i] : output.m_IntValues[i];
                // Ints can't be mixed, so the layer replaces the base only above half weight;
                // exactly 0.5 keeps the base. The additive setting has no effect here.
                output.m_IntValues[i] = weight <= 0.5f ? base : input.m_IntValues[i];
                continue;
            }
            if (kind == kFloatKind)
            {
                const float base = usesDefault ? defaults.m_FloatValues[i] : output.m_FloatValues[i];
                const float in = input.m_FloatValues[i];
                // Additive adds the weighted input, so 10 with input 20 at 0.25 becomes 15.
                // Otherwise a weight of 1 or more takes the input exactly, with no rounding and no
                // overshoot past it.
                output.m_FloatValues[i] = additive ? base + weight * in : (weight < 1.0f ? base + weight * (in - base) : in);
                continue;
            }
            // Copied by value, because base may be the very element that out refers to.
            const float4 base = *static_cast<const float4*>(ElementOf(usesDefault ? defaults : output, kind, i));
            const float4 in = *static_cast<const float4*>(ElementOf(input, kind, i));
            float4& out = *static_cast<float4*>(ElementOf(output, kind, i));
            if (kind == kQuaternionKind)
            {
                if (additive)
                    out = QuatMul(base, QuatWeight(in, weight));
                else if (weight < 1.0f)
                {
                    // Flips the input into the hemisphere of the base so that the blend takes the
                    // shorter way round.
                    const float4 turned = SignBit(Dot(base, in)) ? -in : in;
                    out = Normalize4(base + (turned - base) * weight);
                }
                else
                    out = in;
            }
            else
                out = additive ? base + in * weight : (weight < 1.0f ? base + (in - base) * weight : in);
        }
    }
}

// Turns values into differences from the reference, in the form the additive layer blend expects.
// Ints and bools are left alone. The reference must have at least as many elements as the loops
// visit, since its counts are not consulted.
void ValueArraySub(const ValueArray& reference, ValueArray& values, const ValueArrayMask& mask)
{
    for (int kind : { int(kPositionKind), int(kScaleKind), int(kQuaternionKind) })
    {
        const std::uint8_t* flags = FlagsOf(mask, kind);
        const std::uint32_t n = MaskedCount(values, mask, kind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            float4& v = *static_cast<float4*>(ElementOf(values, kind, i));
            const float4& r = *static_cast<const float4*>(ElementOf(reference, kind, i));
            // For a unit r, multiplying r by this result gives v back. Scales are subtracted, not
            // divided: 1.5 against a reference of 1 becomes 0.5, which an additive layer adds
            // back.
            v = kind == kQuaternionKind ? Normalize4(QuatMul(QuatConj(r), v)) : v - r;
        }
    }
    const std::uint32_t n = MaskedCount(values, mask, kFloatKind);
    for (std::uint32_t i = 0; i < n; ++i)
        if (mask.m_FloatValues[i])
            values.m_FloatValues[i] -= reference.m_FloatValues[i];
}

// Adds the weighted change from b to a to the masked values. With a value of 5, a of 3, b of 1 and
// weight 0.5, the result is 6. Ints and bools do not change, and a and b must cover every element
// visited.
void ValueArrayAddDelta(const ValueArray& a, const ValueArray& b, ValueArray& values, float weight, const ValueArrayMask& mask)
{
    for (int kind : { int(kPositionKind), int(kScaleKind), int(kQuaternionKind) })
    {
        const std::uint8_t* flags = FlagsOf(mask, kind);
        const std::uint32_t n = MaskedCount(values, mask, kind);
        for (std::uint32_t i = 0; i < n; ++i)
        {
            if (!flags[i])
                continue;
            float4& v = *static_cast<float4*>(ElementOf(values, kind, i));
            const float4& av = *static_cast<const float4*>(ElementOf(a, kind, i));
            const float4& bv = *static_cast<const float4*>(ElementOf(b, kind, i));
            // The conjugate of b times a is the rotation leading from b to a; it is weighted first
            // and then applied on the right of the current value.
            if (kind == kQuaternionKind)
                v = Normalize4(QuatMul(v, QuatWeight(QuatMul(QuatConj(bv), av), weight)));
            else
                v = v + (av - bv) * weight;
        }
    }
    const std::uint32_t n = MaskedCount(values, mask, kFloatKind);
    for (std::uint32_t i = 0; i < n; ++i)
        if (mask.m_FloatValues[i])
            values.m_FloatValues[i] += weight * (a.m_FloatValues[i] - b.m_FloatValues[i]);
}

// Weights translation by all of w but rotation by w.x alone. The scale of x is dropped and the
// result has a scale of one.
xform XformWeight(const xform& x, const float4& w)
{
    return MakeXform(x.t * w, QuatWeight(x.q, w.x), float4(1, 1, 1, 1));
}

// Moves from a at weight 0 to b at weight 1. b.q is negated first if it lies in the opposite
// hemisphere, so at weight 1 the rotation is that of b, though its sign may differ.
xform XformBlend(const xform& a, const xform& b, const float4& w)
{
    const float4 bq = SignBit(Dot(a.q, b.q)) ? -b.q : b.q;
    return MakeXform(a.t + (b.t - a.t) * w, Normalize4(a.q + (bq - a.q) * w), a.s + (b.s - a.s) * w);
}
}
