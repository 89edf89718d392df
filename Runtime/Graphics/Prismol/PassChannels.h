// The channel-binding table of a BindChannels block, of the parser state and
// of a sub-program: for each program input (target 0-28, as the scanner's
// channel tokens number them) the vertex channel (source 0-5: vertex,
// normal, colour, first and second texture coordinates, tangent) feeding it.
#pragma once

#include <cstdint>

namespace Prismol
{
class ShaderErrors;

struct PassChannels
{
    enum
    {
        kTargetCount = 29,
        kSourceCount = 6,
    };

    // -1 where no source is bound; target 0 never records one.
    int32_t sources[kTargetCount];
    // Bit t for every bound target 1-28.
    uint32_t targetMask;
    // Bit s for every source channel used.
    uint32_t sourceMask;

    PassChannels() { Init(); }
    void Init();
};

// Whether the pair may be written in a BindChannels block: target 0 and the
// attributes 13-28 take any vertex channel; vertex 1, colour 2, normal 3 and
// the texture coordinates 4-12 take their own kinds. Otherwise adds "Invalid
// channel binding (%d to %d)" (line 0, an error) and answers false. A source
// that names no vertex channel (an unknown name gives -1) or a target past
// 28 is invalid for every target.
bool IsValidChannelBinding(int source, int target, ShaderErrors& errors);

// Records source -> target (target 0 only marks the source as used). With
// check set an invalid pair is reported and skipped; without it (the Bind
// lines of sub-programs) only pairs outside the channel and target ranges
// are skipped, silently.
void AddChannelBinding(PassChannels& table, int source, int target, bool check, ShaderErrors& errors);

// Copies every bound target of src into dst, with its source bit.
void MergeChannelBindings(PassChannels& dst, const PassChannels& src);
}
