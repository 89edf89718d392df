/*
 * Works out where each vertex channel lives, owns the memory block behind it and moves vertices
 * between layouts. ComputeLayout is the centre: Resize and RecomputeLayoutAfterRead both go
 * through it, and the tables it fills are what GetChannelBegin and CopyChannels turn into
 * pointers. It does not allocate, so the layout comes first and the block second, sized from
 * m_DataSize. CopyChannels takes bare tables and pointers, which lets Resize read the old layout
 * while the members already describe the new one. A refused layout leaves the object in the state
 * Clear gives.
 */
#include "Runtime/Graphics/Mesh/VertexData.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

const VertexStreamsLayout kVertexStreamsDefault = {{kAllChannelsMask, 0, 0, 0}};
// Mask 0x23 puts channels 0, 1 and 5 in stream 0, and 0x1C puts 2, 3 and 4 in stream 1. The masks
// share no bit, as ComputeLayout needs: it keeps one record per channel, so a later stream would
// overwrite the place given by an earlier one.
const VertexStreamsLayout kVertexStreamsSkinnedHotColdSplit = {{0x23, 0x1C, 0, 0}};

// With all six channels in one stream the offsets are 0, 12, 24, 28, 36 and 44, and the stride is
// 60 bytes.
const VertexChannelsLayout kVertexChannelsDefault = {{
    {kChannelFormatFloat, 3},
    {kChannelFormatFloat, 3},
    {kChannelFormatColor, 1},
    {kChannelFormatFloat, 2},
    {kChannelFormatFloat, 2},
    {kChannelFormatFloat, 4},
}};
// Channel 1 has four halves where the float layout has three components, so it takes 8 bytes and
// the later offsets stay multiples of four. The full stride is 40 bytes.
const VertexChannelsLayout kVertexChannelsCompressed = {{
    {kChannelFormatFloat, 3},
    {kChannelFormatFloat16, 4},
    {kChannelFormatColor, 1},
    {kChannelFormatFloat16, 2},
    {kChannelFormatFloat16, 2},
    {kChannelFormatFloat16, 4},
}};
// Four one-byte components bring channels 1 and 5 down to 4 bytes each, for a full stride of 32.
const VertexChannelsLayout kVertexChannelsCompressedAggressive = {{
    {kChannelFormatFloat, 3},
    {kChannelFormatByte, 4},
    {kChannelFormatColor, 1},
    {kChannelFormatFloat16, 2},
    {kChannelFormatFloat16, 2},
    {kChannelFormatByte, 4},
}};

namespace
{
constexpr size_t kBlockPadding = 16;
constexpr size_t kBlockAlignment = 32;
}

// Splits the half into sign, exponent and mantissa and rebuilds them at the float's bit positions.
// For 0x3C00 the exponent is 15 and the mantissa 0; 15 + 112 = 127 gives 1.0f. The 112 is the
// difference of the two exponent biases, 127 - 15. Exponent 31 becomes the float's all-ones
// exponent, so infinities and NaNs stay what they are, and a zero keeps its sign.
float HalfToFloat(uint16_t half)
{
    const uint32_t sign = uint32_t(half & 0x8000u) << 16;
    const uint32_t exponent = (half >> 10) & 0x1Fu;
    const uint32_t mantissa = half & 0x3FFu;
    uint32_t bits;
    if (exponent == 0)
    {
        if (mantissa == 0)
            bits = sign;
        else
        {
            // Subnormal: value = mantissa x 2^-24, exact in a float.
            const float value = std::ldexp(float(mantissa), -24);
            std::memcpy(&bits, &value, 4);
            bits |= sign;
        }
    }
    else if (exponent == 31)
        bits = sign | 0x7F800000u | (mantissa << 13);
    else
        bits = sign | ((exponent + 112u) << 23) | (mantissa << 13);
    float result;
    std::memcpy(&result, &bits, 4);
    return result;
}

VertexData::~VertexData()
{
    FreeBlock(m_Data);
}

uint8_t* VertexData::AllocateBlock(size_t dataSize)
{
    // The padding is added here and is not part of m_DataSize; the reallocation in Resize must add
    // the same amount and use the same alignment and label.
    return static_cast<uint8_t*>(
        AllocateWithLabel(dataSize + kBlockPadding, kBlockAlignment, kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
}

void VertexData::FreeBlock(uint8_t* data)
{
    if (data != nullptr)
        FreeWithLabel(data, kMemVertexData);
}

// Bytes per component, not per channel: callers multiply by the dimension. A colour counts as one
// 4-byte component. An unknown format gives 0 and so adds nothing to a stride.
int VertexData::GetFormatSize(int format)
{
    switch (format)
    {
        case kChannelFormatFloat: return 4;
        case kChannelFormatFloat16: return 2;
        case kChannelFormatColor: return 4;
        case kChannelFormatByte: return 1;
        default: return 0;
    }
}

void VertexData::Clear()
{
    FreeBlock(m_Data);
    m_Data = nullptr;
    for (MeshChannelInfo& c : m_Channels)
        c = MeshChannelInfo();
    for (MeshStreamInfo& s : m_Streams)
        s = MeshStreamInfo();
    m_VertexSize = 0;
    m_CurrentChannels = 0;
    m_VertexCount = 0;
    m_DataSize = 0;
}

// Places the channels of each stream in index order, packed without gaps, and the streams one
// after another. A channel that is in channelMask but in no stream is dropped from
// m_CurrentChannels. Example: all channels, the skinned split, default formats and 5 vertices give
// strides 40 and 20; stream 0 takes 200 bytes, stream 1 starts at 208, m_DataSize is 308 and
// m_VertexSize 60.
bool VertexData::ComputeLayout(uint32_t channelMask, uint32_t vertexCount, const VertexStreamsLayout& streams,
    const VertexChannelsLayout& channels)
{
    m_CurrentChannels = 0;
    m_VertexCount = vertexCount;
    m_VertexSize = 0;
    uint64_t runningOffset = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        MeshStreamInfo& stream = m_Streams[s];
        stream = MeshStreamInfo();
        stream.channelMask = channelMask & streams.channelMasks[s] & kAllChannelsMask;
        if (stream.channelMask == 0)
            continue;
        m_CurrentChannels |= stream.channelMask;
        uint32_t stride = 0;
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if ((stream.channelMask & (1u << c)) == 0)
                continue;
            MeshChannelInfo& channel = m_Channels[c];
            channel.stream = uint8_t(s);
            channel.offset = uint8_t(stride);
            channel.format = channels.channels[c].format;
            channel.dimension = channels.channels[c].dimension;
            stride += uint32_t(GetFormatSize(channel.format)) * channel.dimension;
        }
        // Six channels of at most 4 x 4 bytes: the stride always fits its byte.
        stream.stride = uint8_t(stride);
        // Rounds up to the next multiple of 16, so 200 becomes 208 and 208 stays. An empty stream
        // never gets here and adds no padding.
        const uint64_t offset = (runningOffset + 15u) & ~uint64_t(15u);
        runningOffset = offset + uint64_t(stride) * vertexCount;
        // The clamp only keeps the narrowing defined; a layout that reaches it is rejected by the
        // total check below.
        stream.offset = uint32_t(std::min<uint64_t>(offset, std::numeric_limits<uint32_t>::max()));
        m_VertexSize += stride;
    }
    // Records of absent channels are reset because Resize compares the whole table, and a stale
    // entry would make equal layouts look different.
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if ((m_CurrentChannels & (1u << c)) == 0)
            m_Channels[c] = MeshChannelInfo();
    }
    // The limit leaves room for the padding, so the allocation size also fits 32 bits.
    if (runningOffset > std::numeric_limits<uint32_t>::max() - kBlockPadding)
    {
        ErrorString("Vertex data of " + std::to_string(vertexCount) + " vertices is too large");
        // A failure releases the block the object holds as well as the layout. Resize detaches its
        // block beforehand and frees it itself.
        FreeBlock(m_Data);
        m_Data = nullptr;
        Clear();
        return false;
    }
    m_DataSize = uint32_t(runningOffset);
    return true;
}

// Saves the old tables, computes the new layout in the members, then either grows the block in
// place or copies channel by channel. Vertices and channels without old data are not initialised.
// Format changes follow the conversions of CopyChannels, so going from float to half logs an error
// for that channel.
bool VertexData::Resize(uint32_t vertexCount, uint32_t channelMask, const VertexStreamsLayout& streams,
    const VertexChannelsLayout& channels)
{
    MeshChannelInfo oldChannels[kShaderChannelCount];
    MeshStreamInfo oldStreams[kMaxVertexStreams];
    std::copy(m_Channels, m_Channels + kShaderChannelCount, oldChannels);
    std::copy(m_Streams, m_Streams + kMaxVertexStreams, oldStreams);
    const uint32_t oldMask = m_CurrentChannels;
    const uint32_t oldCount = m_VertexCount;
    uint8_t* oldData = m_Data;
    // Detached so that a failing ComputeLayout, which frees m_Data, cannot free the block that
    // oldData still refers to.
    m_Data = nullptr;

    if (!ComputeLayout(channelMask, vertexCount, streams, channels))
    {
        FreeBlock(oldData);
        return false;
    }
    const bool sameLayout = std::equal(m_Channels, m_Channels + kShaderChannelCount, oldChannels) &&
        std::equal(m_Streams, m_Streams + kMaxVertexStreams, oldStreams);
    // Equal tables mean that every old byte keeps its offset, so a plain reallocation is enough.
    // The vertex count shifts the start of later streams: with stride 40, going from 5 to 6
    // vertices moves stream 1 from 208 to 240, and the copying path is taken.
    if (oldData != nullptr && sameLayout)
    {
        m_Data = static_cast<uint8_t*>(ReallocateWithLabel(
            oldData, m_DataSize + kBlockPadding, kBlockAlignment, kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
        return true;
    }
    m_Data = AllocateBlock(m_DataSize);
    if (oldData != nullptr)
    {
        // The smaller count and the shared mask keep the reads inside the old block and the writes
        // inside the new one.
        CopyChannels(std::min(oldCount, vertexCount), oldMask & m_CurrentChannels, oldChannels, oldStreams, oldData,
            m_Channels, m_Streams, m_Data);
        FreeBlock(oldData);
    }
    return true;
}

// Frees the block only. The tables, counts and m_DataSize stay, so GetDataSize can be non-zero
// while GetDataPtr is null.
void VertexData::Deallocate()
{
    FreeBlock(m_Data);
    m_Data = nullptr;
}

// Exchanges block ownership through the pointers; no vertex is copied. A new member must be added
// here too.
void VertexData::Swap(VertexData& other)
{
    std::swap(m_Channels, other.m_Channels);
    std::swap(m_Streams, other.m_Streams);
    std::swap(m_VertexSize, other.m_VertexSize);
    std::swap(m_Data, other.m_Data);
    std::swap(m_CurrentChannels, other.m_CurrentChannels);
    std::swap(m_VertexCount, other.m_VertexCount);
    std::swap(m_DataSize, other.m_DataSize);
}

VertexStreamsLayout VertexData::GetStreamsLayout() const
{
    VertexStreamsLayout layout{};
    for (int s = 0; s < kMaxVertexStreams; ++s)
        layout.channelMasks[s] = m_Streams[s].channelMask;
    return layout;
}

VertexChannelsLayout VertexData::GetChannelsLayout() const
{
    VertexChannelsLayout layout{};
    for (int c = 0; c < kShaderChannelCount; ++c)
        layout.channels[c] = {m_Channels[c].format, m_Channels[c].dimension};
    return layout;
}

// A subset test: a stream may hold fewer channels than the layout allows, but none that the layout
// puts elsewhere. An object without channels conforms to any layout.
bool VertexData::ConformsToStreamsLayout(const VertexStreamsLayout& layout) const
{
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        if ((m_Streams[s].channelMask & ~layout.channelMasks[s]) != 0)
            return false;
    }
    return true;
}

bool VertexData::ConformsToChannelsLayout(const VertexChannelsLayout& layout) const
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!HasChannel(c))
            continue;
        if (m_Channels[c].format != layout.channels[c].format || m_Channels[c].dimension != layout.channels[c].dimension)
            return false;
    }
    return true;
}

// Walks one channel at a time with separate source and destination strides, so the two sides may
// interleave differently. Channels in mask must exist in both tables, and count must not exceed
// either block; the blocks must not overlap, as memcpy is used.
void VertexData::CopyChannels(uint32_t count, uint32_t mask, const MeshChannelInfo* srcChannels, const MeshStreamInfo* srcStreams,
    const uint8_t* srcData, const MeshChannelInfo* dstChannels, const MeshStreamInfo* dstStreams, uint8_t* dstData)
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if ((mask & (1u << c)) == 0)
            continue;
        const MeshChannelInfo& sc = srcChannels[c];
        const MeshChannelInfo& dc = dstChannels[c];
        const MeshStreamInfo& ss = srcStreams[sc.stream];
        const MeshStreamInfo& ds = dstStreams[dc.stream];
        const uint8_t* src = srcData + ss.offset + sc.offset;
        uint8_t* dst = dstData + ds.offset + dc.offset;
        const int shared = std::min(sc.dimension, dc.dimension);
        if (sc.format == dc.format)
        {
            // Only the components both sides have are copied, so a wider
            // source never writes into the next channel; the rest are zero.
            const size_t bytes = size_t(GetFormatSize(sc.format)) * size_t(shared);
            const size_t dstBytes = size_t(GetFormatSize(dc.format)) * dc.dimension;
            for (uint32_t v = 0; v < count; ++v, src += ss.stride, dst += ds.stride)
            {
                std::memcpy(dst, src, bytes);
                std::memset(dst + bytes, 0, dstBytes - bytes);
            }
        }
        else if (dc.format == kChannelFormatFloat && sc.format == kChannelFormatFloat16)
        {
            for (uint32_t v = 0; v < count; ++v, src += ss.stride, dst += ds.stride)
            {
                float out[4] = {0, 0, 0, 0};
                for (int k = 0; k < shared; ++k)
                {
                    uint16_t h;
                    // Read through memcpy because the byte pointer carries no alignment promise.
                    std::memcpy(&h, src + 2 * k, 2);
                    out[k] = HalfToFloat(h);
                }
                std::memcpy(dst, out, 4u * dc.dimension);
            }
        }
        else if (dc.format == kChannelFormatFloat && sc.format == kChannelFormatByte)
        {
            for (uint32_t v = 0; v < count; ++v, src += ss.stride, dst += ds.stride)
            {
                float out[4] = {0, 0, 0, 0};
                for (int k = 0; k < shared; ++k)
                    out[k] = float(src[k]) / 255.0f * 2.0f - 1.0f;
                std::memcpy(dst, out, 4u * dc.dimension);
            }
        }
        else
            ErrorString("Unsupported conversion of vertex formats");
    }
}

void VertexData::CopyChannelsTo(VertexData& destination, uint32_t count, uint32_t mask) const
{
    CopyChannels(count, mask, m_Channels, m_Streams, m_Data, destination.m_Channels, destination.m_Streams,
        destination.m_Data);
}

StrideIterator VertexData::GetChannelBegin(int channel) const
{
    if (m_Data == nullptr || !HasChannel(channel))
        return {};
    const MeshChannelInfo& c = m_Channels[channel];
    const MeshStreamInfo& s = m_Streams[c.stream];
    return {m_Data + s.offset + c.offset, s.stride};
}

// One stride past the last vertex of the channel, to be compared with a begin iterator advanced by
// the stride. Without data or channel both iterators are null, so such a loop runs zero times.
StrideIterator VertexData::GetChannelEnd(int channel) const
{
    StrideIterator it = GetChannelBegin(channel);
    if (it.pointer != nullptr)
        it.pointer += size_t(m_VertexCount) * size_t(it.stride);
    return it;
}

// Stored offsets and strides are not used: only masks, formats and dimensions go into
// ComputeLayout, which derives the rest. With stored streams, their combined mask also replaces
// the stored channel mask.
bool VertexData::RecomputeLayoutAfterRead(bool streamsStored)
{
    uint32_t streamMask = 0;
    VertexStreamsLayout streams{};
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        streams.channelMasks[s] = m_Streams[s].channelMask;
        streamMask |= m_Streams[s].channelMask;
    }
    if (!streamsStored || streamMask == 0)
        return ComputeLayout(m_CurrentChannels, m_VertexCount, kVertexStreamsDefault, kVertexChannelsDefault);

    // A stored channel may not sit in two streams, and formats and
    // dimensions must be ones a reader can walk.
    uint32_t seen = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        if ((streams.channelMasks[s] & seen) != 0 || (streams.channelMasks[s] & ~kAllChannelsMask) != 0)
        {
            ErrorString("Mesh vertex streams are corrupt");
            Clear();
            return false;
        }
        seen |= streams.channelMasks[s];
    }
    VertexChannelsLayout formats{};
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        const MeshChannelInfo& info = m_Channels[c];
        // Only channels in use are checked. A dimension of at most 4 matches the four-float buffer
        // in CopyChannels and holds the stride to 96 bytes.
        if ((streamMask & (1u << c)) != 0 && (info.format > kChannelFormatByte || info.dimension == 0 || info.dimension > 4))
        {
            ErrorString("Mesh vertex channels are corrupt");
            Clear();
            return false;
        }
        formats.channels[c] = {info.format, info.dimension};
    }
    return ComputeLayout(streamMask, m_VertexCount, streams, formats);
}

bool VertexData::AcceptStoredSize(int storedSize)
{
    // The sign is tested first because the cast would turn -1 into 4294967295 and pass it. A
    // larger size is accepted, and Transfer then takes it as m_DataSize.
    if (storedSize < 0 || uint32_t(storedSize) < m_DataSize)
    {
        ErrorString("Mesh vertex data holds " + std::to_string(storedSize) + " bytes but its layout needs " +
            std::to_string(m_DataSize));
        return false;
    }
    return true;
}
