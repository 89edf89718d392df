// The managed RenderBuffer record as scripts pass it to internal calls: the
// render texture's instance id (0: the screen), then its native buffer word.
#pragma once

#include <cstddef>
#include <cstdint>

struct ScriptingRenderBuffer
{
    int32_t renderTextureInstanceID;
    void* bufferPointer;
};
static_assert(offsetof(ScriptingRenderBuffer, bufferPointer) == sizeof(void*));
