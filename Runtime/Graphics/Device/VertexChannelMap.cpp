// Binding channels to program inputs, the directly-wired verdict and channel
// names of program text.
#include "Runtime/Graphics/Device/VertexChannelMap.h"

#include <cstring>
#include <strings.h>

namespace VertexChannelMapDetail
{
// The channel that feeds an input when a mesh is drawn as it is laid out;
// -2 for inputs without one, so no channel matches.
inline int NaturalChannel(int input)
{
    switch (input)
    {
    case kVertexCompVertex: return kShaderChannelVertex;
    case kVertexCompColor: return kShaderChannelColor;
    case kVertexCompNormal: return kShaderChannelNormal;
    case kVertexCompTexCoord0: return kShaderChannelTexCoord0;
    case kVertexCompTexCoord0 + 1: return kShaderChannelTexCoord1;
    case kVertexCompTexCoord0 + 2: return kShaderChannelTangent;
    default: return -2;
    }
}
} // namespace VertexChannelMapDetail

VertexChannelMap::VertexChannelMap()
{
    // Setting every byte to -1 sets every int8_t entry to -1, the mark of an unfed input.
    std::memset(channels, -1, sizeof(channels));
}

void VertexChannelMap::Bind(int channel, int input)
{
    if (channel < 0 || channel >= kShaderChannelCount || input < 0 || input >= kVertexCompCount)
        return;
    if (input == kVertexCompNone)
    {
        sourceMap |= 1u << channel;
        return;
    }
    // Going through Unbind drops the old channel's source bit if no other input reads it, and
    // recomputes the flag in case the old channel was what cleared it.
    if (channels[input] >= 0 && channels[input] != channel)
        Unbind(input);
    channels[input] = int8_t(channel);
    targetMap |= 1u << input;
    sourceMap |= 1u << channel;
    // This can only clear the flag. A natural binding must not set it, since another input may
    // still be fed by a foreign channel.
    if (VertexChannelMapDetail::NaturalChannel(input) != channel)
        directlyWired = false;
}

void VertexChannelMap::Unbind(int input)
{
    if (input <= 0 || input >= kVertexCompCount || channels[input] < 0)
        return;
    const int old = channels[input];
    // The entry is cleared before the scan below; otherwise the input would count itself as a
    // remaining reader of its old channel.
    channels[input] = -1;
    targetMap &= ~(1u << input);
    bool stillRead = false;
    for (int i = 1; i < kVertexCompCount; ++i)
        if (channels[i] == old)
            stillRead = true;
    if (!stillRead)
        sourceMap &= ~(1u << old);
    // The removed binding may have been the only unnatural one, so the flag can return to true.
    RecomputeDirectlyWired();
}

void VertexChannelMap::RecomputeDirectlyWired()
{
    directlyWired = true;
    // Unfed inputs are skipped, so an empty map counts as directly wired.
    for (int i = 0; i < kVertexCompCount; ++i)
        if (channels[i] >= 0 && VertexChannelMapDetail::NaturalChannel(i) != channels[i])
            directlyWired = false;
}

int VertexChannelMap::GetChannelFromName(const char* name)
{
    if (name == nullptr)
        return -1;
    static const char* const kNames[kShaderChannelCount] = {"VERTEX", "NORMAL", "COLOR", "TEXCOORD", "TEXCOORD1", "TANGENT"};
    // The position in the table is the channel number. Whole names are compared, so "TEXCOORD1"
    // does not match "TEXCOORD".
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (strcasecmp(name, kNames[c]) == 0)
            return c;
    return -1;
}

