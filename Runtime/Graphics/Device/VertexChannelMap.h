// The record of which vertex channel feeds which program input: programs fill
// it once when they are built (or a pass from its channel table), and every
// draw hands it to the vertex buffers, which bind the channels it names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Vertex channels of a mesh; bit n of a channel mask is channel n.
enum ShaderChannel
{
    kShaderChannelNone = -1,
    kShaderChannelVertex = 0,
    kShaderChannelNormal = 1,
    kShaderChannelColor = 2,
    kShaderChannelTexCoord0 = 3,
    kShaderChannelTexCoord1 = 4,
    kShaderChannelTangent = 5,
    kShaderChannelCount = 6,
};

// Program inputs (vertex components) as the shader language numbers its
// binding targets: 1 position, 2 colour, 3 normal, 4 texture coordinate of
// every unit, 5-12 texture coordinates 0-7, 13-28 generic attributes 0-15;
// 0 is no input.
enum VertexComponent
{
    kVertexCompNone = 0,
    kVertexCompVertex = 1,
    kVertexCompColor = 2,
    kVertexCompNormal = 3,
    kVertexCompTexCoord = 4,
    kVertexCompTexCoord0 = 5,
    kVertexCompTexCoord7 = 12,
    kVertexCompAttrib0 = 13,
    kVertexCompCount = 29,
};

// The inputs in use (bit per input), the channels read (bit per channel), per
// input the feeding channel (-1: none), and whether every bound input is fed
// by its natural channel (1<-0, 2<-2, 3<-1, 5<-3, 6<-4, 7<-5), which lets a
// device draw a mesh as it is laid out. The fields are public so a pass can
// copy a parsed channel table in; it then calls RecomputeDirectlyWired.
struct VertexChannelMap
{
    uint32_t targetMap = 0;
    uint32_t sourceMap = 0;
    int8_t channels[kVertexCompCount];
    bool directlyWired = true;

    VertexChannelMap();

    // Feeds `input` (1-28) from `channel` (0-5), replacing the channel that
    // fed it before. Input 0 records the channel as read but binds no input.
    // Out-of-range channels and inputs are ignored.
    void Bind(int channel, int input);
    // Unbinds `input`; its channel stays in sourceMap while another input
    // still reads it. Inputs without a channel are left alone.
    void Unbind(int input);
    bool IsDirectlyWired() const { return directlyWired; }
    // Sets directlyWired from the channel bytes.
    void RecomputeDirectlyWired();
    // The channel feeding `input`, kShaderChannelNone when none or when the
    // input is out of range.
    int GetSourceForTarget(int input) const
    {
        return (input > 0 && input < kVertexCompCount) ? int(channels[input]) : int(kShaderChannelNone);
    }
    // The channel named "VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1"
    // or "TANGENT" in any letter case; -1 for any other name or null.
    static int GetChannelFromName(const char* name);

    // Both maps and the channel bytes; the directly-wired flag is not compared.
    // Every draw asks this, so it compares eight bytes at a time.
    bool operator==(const VertexChannelMap& other) const;
};

namespace VertexChannelMapDetail
{
inline uint64_t Word(const void* from, size_t offset)
{
    uint64_t word;
    std::memcpy(&word, static_cast<const uint8_t*>(from) + offset, sizeof(word));
    return word;
}
} // namespace VertexChannelMapDetail

inline bool VertexChannelMap::operator==(const VertexChannelMap& other) const
{
    using VertexChannelMapDetail::Word;
    // The two maps are one word; the channel bytes are four, the last one
    // overlapping the third.
    static_assert(offsetof(VertexChannelMap, sourceMap) == 4 && offsetof(VertexChannelMap, channels) == 8,
        "the maps are the first word");
    static_assert(sizeof(channels) > 24 && sizeof(channels) <= 32, "the channel bytes are four words");
    constexpr size_t kLast = sizeof(channels) - 8;
    return Word(this, 0) == Word(&other, 0) && Word(channels, 0) == Word(other.channels, 0) &&
        Word(channels, 8) == Word(other.channels, 8) && Word(channels, 16) == Word(other.channels, 16) &&
        Word(channels, kLast) == Word(other.channels, kLast);
}
