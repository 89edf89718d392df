// The per-vertex block of a mesh: up to six channels interleaved in up to
// four streams inside one allocation, laid out so that the device uploads it
// as it is. Layouts come from a channel mask, a stream layout (the channel
// mask of each stream) and a channel format layout (format and dimension of
// each channel). Streams start on 16-byte boundaries; the block is 32-byte
// aligned with 16 spare bytes after m_DataSize for vector loads.
//
// The channel and stream records here are the mesh's stored ones (in
// MeshLayout, beside the device's upload records of the same names, which
// carry no frequency or divider); uploads are filled from them.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MeshLayout
{
struct ChannelInfo
{
    uint8_t stream = 0;
    uint8_t offset = 0;
    uint8_t format = 0;
    uint8_t dimension = 0;

    bool IsValid() const { return dimension != 0; }
    bool operator==(const ChannelInfo&) const = default;

    static const char* GetTypeString() { return "ChannelInfo"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(stream, "stream", 1);
        transfer.Transfer(offset, "offset", 1);
        transfer.Transfer(format, "format", 1);
        transfer.Transfer(dimension, "dimension", 1);
    }
};

// Memory order differs from the stored order (stride and dividerOp come
// before frequency there), so records are always transferred field by field.
struct StreamInfo
{
    uint32_t channelMask = 0;
    uint32_t offset = 0;
    uint16_t frequency = 0;
    uint8_t stride = 0;
    uint8_t dividerOp = 0;

    bool operator==(const StreamInfo&) const = default;

    static const char* GetTypeString() { return "StreamInfo"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(channelMask, "channelMask", 1);
        transfer.Transfer(offset, "offset", 1);
        transfer.Transfer(stride, "stride", 1);
        transfer.Transfer(dividerOp, "dividerOp", 1);
        transfer.Transfer(frequency, "frequency", 1);
    }
};

}

// The stored records under the names the mesh code uses.
using MeshChannelInfo = MeshLayout::ChannelInfo;
using MeshStreamInfo = MeshLayout::StreamInfo;

struct VertexStreamsLayout
{
    uint32_t channelMasks[kMaxVertexStreams];
};

struct VertexChannelsLayout
{
    struct Channel
    {
        uint8_t format;
        uint8_t dimension;
    };
    Channel channels[kShaderChannelCount];
};

extern const VertexStreamsLayout kVertexStreamsDefault;
extern const VertexStreamsLayout kVertexStreamsSkinnedHotColdSplit;
extern const VertexChannelsLayout kVertexChannelsDefault;
extern const VertexChannelsLayout kVertexChannelsCompressed;
extern const VertexChannelsLayout kVertexChannelsCompressedAggressive;

struct StrideIterator
{
    uint8_t* pointer = nullptr;
    int stride = 0;
};

class VertexData
{
public:
    VertexData() = default;
    ~VertexData();
    VertexData(const VertexData&) = delete;
    VertexData& operator=(const VertexData&) = delete;

    // Layout only; the data pointer is not touched. Sizes are computed in 64
    // bits; a layout whose block would not fit 32 bits gives no channels and
    // false.
    bool ComputeLayout(uint32_t channelMask, uint32_t vertexCount, const VertexStreamsLayout& streams,
        const VertexChannelsLayout& channels);
    // Moves to a new layout keeping the data of the channels common to both
    // for the vertices common to both. False (and an empty, layout-less
    // record) when the layout is too large.
    bool Resize(uint32_t vertexCount, uint32_t channelMask, const VertexStreamsLayout& streams,
        const VertexChannelsLayout& channels);
    void Deallocate();
    void Swap(VertexData& other);

    VertexStreamsLayout GetStreamsLayout() const;
    VertexChannelsLayout GetChannelsLayout() const;
    bool ConformsToStreamsLayout(const VertexStreamsLayout& layout) const;
    bool ConformsToChannelsLayout(const VertexChannelsLayout& layout) const;

    // Copies the channels in mask for count vertices between two layouts,
    // converting half and byte components to float; other pairs log
    // "Unsupported conversion of vertex formats" and leave that channel.
    static void CopyChannels(uint32_t count, uint32_t mask, const MeshChannelInfo* srcChannels, const MeshStreamInfo* srcStreams,
        const uint8_t* srcData, const MeshChannelInfo* dstChannels, const MeshStreamInfo* dstStreams, uint8_t* dstData);
    void CopyChannelsTo(VertexData& destination, uint32_t count, uint32_t mask) const;

    StrideIterator GetChannelBegin(int channel) const;
    StrideIterator GetChannelEnd(int channel) const;
    bool HasChannel(int channel) const { return (m_CurrentChannels & (1u << channel)) != 0; }
    static int GetFormatSize(int format);

    const MeshChannelInfo& GetChannel(int channel) const { return m_Channels[channel]; }
    const MeshStreamInfo& GetStream(int stream) const { return m_Streams[stream]; }
    const MeshChannelInfo* GetChannels() const { return m_Channels; }
    const MeshStreamInfo* GetStreams() const { return m_Streams; }
    uint32_t GetChannelMask() const { return m_CurrentChannels; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    uint32_t GetVertexSize() const { return m_VertexSize; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint8_t* GetDataPtr() const { return m_Data; }

    // Reading recomputes the layout from the stored stream masks (or from
    // the channel mask in the single-stream float layout when none are
    // stored) and refuses a stored byte count below what that layout needs:
    // the record is then left empty with an error, so no reader walks past
    // the block.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    static const char* GetTypeString() { return "VertexData"; }

private:
    void Clear();
    // Recomputes the layout after reading the tables; false when unusable.
    bool RecomputeLayoutAfterRead(bool streamsStored);
    static uint8_t* AllocateBlock(size_t dataSize);
    static void FreeBlock(uint8_t* data);
    // Finishes a read of the data bytes (declared here so the template stays
    // small): checks the size against the layout.
    bool AcceptStoredSize(int storedSize);

    MeshChannelInfo m_Channels[kShaderChannelCount];
    MeshStreamInfo m_Streams[kMaxVertexStreams];
    uint32_t m_VertexSize = 0;
    uint8_t* m_Data = nullptr;
    uint32_t m_CurrentChannels = 0;
    uint32_t m_VertexCount = 0;
    uint32_t m_DataSize = 0;
};

// Half float (IEEE 754 binary16) to float, exact for every value.
float HalfToFloat(uint16_t half);

template<class TransferFunction>
void VertexData::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(1);
    transfer.Transfer(m_CurrentChannels, "m_CurrentChannels", 1);
    transfer.Transfer(m_VertexCount, "m_VertexCount", 1);

    std::vector<MeshChannelInfo> channels(m_Channels, m_Channels + kShaderChannelCount);
    std::vector<MeshStreamInfo> streams(m_Streams, m_Streams + kMaxVertexStreams);
    transfer.Transfer(channels, "m_Channels", 1);
    transfer.Transfer(streams, "m_Streams", 1);

    if constexpr (TransferFunction::IsReading())
    {
        if (channels.size() == kShaderChannelCount)
            for (int i = 0; i < kShaderChannelCount; ++i)
                m_Channels[i] = channels[size_t(i)];
        const bool streamsStored = streams.size() == kMaxVertexStreams;
        for (int i = 0; i < kMaxVertexStreams; ++i)
            m_Streams[i] = streamsStored ? streams[size_t(i)] : MeshStreamInfo();
        FreeBlock(m_Data);
        m_Data = nullptr;
        const bool layoutOk = RecomputeLayoutAfterRead(streamsStored);

        int storedSize = 0;
        transfer.TransferTypelessDataSize(storedSize, "m_DataSize", 1);
        if (layoutOk && AcceptStoredSize(storedSize))
        {
            m_Data = AllocateBlock(size_t(storedSize));
            transfer.TransferTypelessDataBytes(storedSize, m_Data);
            m_DataSize = uint32_t(storedSize);
            if (transfer.HasError())
                Clear();
        }
        else
        {
            transfer.TransferTypelessDataBytes(storedSize, nullptr);
            Clear();
        }
    }
    else
    {
        int size = int(m_DataSize);
        transfer.TransferTypelessDataSize(size, "m_DataSize", 1);
        transfer.TransferTypelessDataBytes(size, m_Data);
    }
}
