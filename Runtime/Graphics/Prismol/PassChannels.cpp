// Channel-binding tables and their validity rule.
#include "Runtime/Graphics/Prismol/PassChannels.h"

#include "Runtime/Graphics/Prismol/ShaderErrors.h"

#include <string>

namespace Prismol
{
namespace
{
// Checks source-to-target pairs and records them as one source per target plus two bit masks.
// IsValidChannelBinding applies the kind rules and reports a refusal, AddChannelBinding passes a
// pair through that test or the bare range test before it touches the table, and
// MergeChannelBindings overlays one table on another.
bool InRange(int source, int target)
{
    return source >= 0 && source < PassChannels::kSourceCount && target >= 0 && target < PassChannels::kTargetCount;
}

bool PairAccepted(int source, int target)
{
    if (!InRange(source, target))
        return false;
    if (target == 0 || target >= 13)
        return true;
    switch (target)
    {
        // The numberings cross: source 2 feeds target 2, but source 1 feeds target 3, so (1, 2) is
        // refused.
        case 1: return source == 0;
        case 2: return source == 2;
        case 3: return source == 1;
        default: return source == 3 || source == 4 || source == 5;
    }
}
}

void PassChannels::Init()
{
    for (int32_t& source : sources)
        source = -1;
    targetMask = 0;
    sourceMask = 0;
}

bool IsValidChannelBinding(int source, int target, ShaderErrors& errors)
{
    if (PairAccepted(source, target))
        return true;
    errors.Add("Invalid channel binding (" + std::to_string(source) + " to " + std::to_string(target) + ")", 0,
        false, false);
    return false;
}

void AddChannelBinding(PassChannels& table, int source, int target, bool check, ShaderErrors& errors)
{
    // Either branch proves the ranges, which keeps the array index and the shifts below in bounds.
    if (check ? !IsValidChannelBinding(source, target, errors) : !InRange(source, target))
        return;
    if (target != 0)
    {
        table.sources[target] = source;
        table.targetMask |= 1u << target;
    }
    table.sourceMask |= 1u << source;
}

void MergeChannelBindings(PassChannels& dst, const PassChannels& src)
{
    for (int target = 0; target < PassChannels::kTargetCount; ++target)
    {
        const int source = src.sources[target];
        if (source < 0 || source >= PassChannels::kSourceCount)
            continue;
        if (target != 0)
        {
            // Where both tables bind a target, src wins; dst's older source bit stays set.
            dst.sources[target] = source;
            dst.targetMask |= 1u << target;
        }
        dst.sourceMask |= 1u << source;
    }
}
}
