// The pass a script applied last with Material.SetPass: the shader of that
// material (as an instance id, 0 before any) and the vertex channels the
// pass takes. GL and Graphics drawing read it; a shader id that no longer
// resolves counts as no pass. Main thread only.
#pragma once

#include "Runtime/Graphics/Device/VertexChannelMap.h"

struct CurrentScriptPass
{
    int shaderInstanceID = 0;
    VertexChannelMap channels;
};

CurrentScriptPass& GetCurrentScriptPass();
// The channels of the current pass, or null when its shader is gone or no
// pass was applied.
const VertexChannelMap* GetCurrentScriptPassChannels();
