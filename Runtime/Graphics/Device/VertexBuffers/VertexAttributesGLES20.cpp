// Attribute array set-up of the OpenGL ES 2.0 device.
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <GLES2/gl2.h>

namespace VertexAttributesGLES20Detail
{
// The shader input each attribute location is fed for.
constexpr int kLocationInputs[kGLES20AttributeLocationCount] = {
    kVertexCompVertex, kVertexCompColor, kVertexCompNormal,
    5, 6, 7, 8, 9, 10, 11, 12};

// The inputs some location is fed for, and each one's location (the inverse
// of kLocationInputs, which rises with the location).
constexpr uint32_t LocationInputMask()
{
    uint32_t mask = 0;
    for (int location = 0; location < kGLES20AttributeLocationCount; ++location)
        mask |= 1u << kLocationInputs[location];
    return mask;
}
constexpr uint32_t kLocationInputMask = LocationInputMask();

struct InputLocations
{
    int8_t location[kVertexCompCount];
    constexpr InputLocations() : location{}
    {
        for (int input = 0; input < kVertexCompCount; ++input)
            location[input] = -1;
        for (int location = 0; location < kGLES20AttributeLocationCount; ++location)
            this->location[kLocationInputs[location]] = int8_t(location);
    }
};
constexpr InputLocations kInputLocations;

constexpr bool LocationInputsRise()
{
    for (int location = 1; location < kGLES20AttributeLocationCount; ++location)
        if (kLocationInputs[location] <= kLocationInputs[location - 1])
            return false;
    return true;
}
static_assert(LocationInputsRise(), "attributes are set in location order by walking the inputs upwards");

// The input a missing channel takes out of the program's mask.
const int kMissingChannelInput[kShaderChannelCount] = {
    kVertexCompVertex, kVertexCompNormal, kVertexCompColor, 5, 6, 7};

bool Normalized(int location, unsigned type)
{
    if (location == 0)
        return false;
    if (location == 1)
        return true;
    return type == GL_BYTE;
}


// Feeds texture units' generated coordinates from `channel`, for every unit
// the predicate selects.
template<class Needs>
void FeedTexGen(int channel, const VertexChannelPointers& data, uint32_t& enabled, Needs needs)
{
    const GfxCaps& caps = GetGraphicsCaps();
    int units = caps.maxTexUnits < 8 ? caps.maxTexUnits : 8;
    for (int unit = 0; unit < units; ++unit)
    {
        if (!needs(unit))
            continue;
        const int location = 3 + unit;
        enabled |= 1u << location;
        glVertexAttribPointer(GLuint(location), data.components[channel], data.types[channel], GL_FALSE,
            data.strides[channel], data.pointers[channel]);
    }
}
} // namespace VertexAttributesGLES20Detail

unsigned GetVertexFormatGLTypeGLES20(int format)
{
    switch (format)
    {
        case kChannelFormatFloat: return GL_FLOAT;
        case kChannelFormatFloat16:
        {
            const GfxCapsGLES* gles = GetGraphicsCapsGLES();
            return gles != nullptr ? gles->halfFloatVertexType : 0;
        }
        case kChannelFormatColor: return GL_UNSIGNED_BYTE;
        case kChannelFormatByte: return GL_BYTE;
        default: return 0;
    }
}

bool GetPrimitiveGLModeGLES20(int topology, unsigned& mode)
{
    switch (topology)
    {
        case kPrimitiveTriangles: mode = GL_TRIANGLES; return true;
        case kPrimitiveTriangleStripDeprecated: mode = GL_TRIANGLE_STRIP; return true;
        case kPrimitiveQuads: mode = GL_TRIANGLES; return true;
        case kPrimitiveLines: mode = GL_LINES; return true;
        case kPrimitiveLineStrip: mode = GL_LINE_STRIP; return true;
        case kPrimitivePoints: mode = GL_POINTS; return true;
        default: return false;
    }
}

namespace VertexAttributesGLES20Detail
{
// Hands each array the program's inputs need, in location order, to `emit`
// (location, components, type, normalized, stride, pointer); answers the
// mask of those locations.
template<class Emit>
uint32_t ForEachInputArray(const VertexChannelMap& channels, const VertexChannelPointers& data, uint32_t missingChannels,
    Emit emit)
{
    uint32_t inputs = channels.targetMap;
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (missingChannels & (1u << c))
            inputs &= ~(1u << kMissingChannelInput[c]);

    uint32_t enabled = 0;
    // Only the inputs in use, lowest first, which is location order.
    for (uint32_t pending = inputs & kLocationInputMask; pending != 0; pending &= pending - 1)
    {
        const int input = __builtin_ctz(pending);
        const int location = kInputLocations.location[input];
        const int channel = channels.GetSourceForTarget(input);
        // An input fed by no channel, by a missing one or by one without a GL
        // type would make GL read through a stale or null pointer: leave it.
        const bool use = channel >= 0 && channel < kShaderChannelCount &&
                         (missingChannels & (1u << channel)) == 0 && data.types[channel] != 0;
        if (!use)
            continue;
        enabled |= 1u << location;
        emit(location, data.components[channel], data.types[channel], Normalized(location, data.types[channel]),
            data.strides[channel], data.pointers[channel]);
    }
    return enabled;
}
} // namespace VertexAttributesGLES20Detail

bool PlanVertexAttributesGLES20(const VertexChannelMap& channels, const VertexChannelPointers& data,
    uint32_t missingChannels, const uint8_t* base, VertexAttributePlanGLES20& plan)
{
    using namespace VertexAttributesGLES20Detail;
    plan.count = 0;
    plan.enabled = 0;
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    if (hooks.AnyTexUnitNeedsPosition() || hooks.AnyTexUnitNeedsNormal())
        return false;
    plan.enabled = ForEachInputArray(channels, data, missingChannels,
        [&](int location, int components, unsigned type, bool normalized, int stride, const void* pointer) {
            VertexAttributePlanGLES20::Entry& e = plan.entries[plan.count++];
            e.location = unsigned(location);
            e.components = components;
            e.type = type;
            e.normalized = normalized;
            e.stride = stride;
            e.offset = reinterpret_cast<uintptr_t>(pointer) - reinterpret_cast<uintptr_t>(base);
        });
    return true;
}

void SetupVertexAttributesGLES20(const VertexChannelMap& channels, const VertexChannelPointers& data,
    uint32_t missingChannels)
{
    using namespace VertexAttributesGLES20Detail;
    uint32_t enabled = ForEachInputArray(channels, data, missingChannels,
        [](int location, int components, unsigned type, bool normalized, int stride, const void* pointer) {
            glVertexAttribPointer(GLuint(location), components, type, normalized ? GL_TRUE : GL_FALSE, stride, pointer);
        });

    VBODeviceHooks& hooks = GetVBODeviceHooks();
    if (hooks.AnyTexUnitNeedsPosition() && (channels.sourceMap & (1u << kShaderChannelVertex)) &&
        !(missingChannels & (1u << kShaderChannelVertex)) && data.types[kShaderChannelVertex] != 0)
        FeedTexGen(kShaderChannelVertex, data, enabled, [&](int unit) { return hooks.TexUnitNeedsPosition(unit); });
    if (hooks.AnyTexUnitNeedsNormal() && (channels.sourceMap & (1u << kShaderChannelNormal)) &&
        !(missingChannels & (1u << kShaderChannelNormal)) && data.types[kShaderChannelNormal] != 0)
        FeedTexGen(kShaderChannelNormal, data, enabled, [&](int unit) { return hooks.TexUnitNeedsNormal(unit); });

    // Pointers are set while arrays may still be disabled; GL reads them only
    // at the draw, so enabling afterwards touches just the changed arrays.
    hooks.SetEnabledVertexAttributes(enabled);
}

void ResetVertexAttributesGLES20()
{
    const GfxCapsGLES* gles = GetGraphicsCapsGLES();
    GetVBODeviceHooks().ResetVertexAttributes(gles != nullptr ? gles->maxAttributes : kGLES20AttributeLocationCount);
}

uint32_t GetEnabledVertexAttributesGLES20()
{
    return GetVBODeviceHooks().GetEnabledVertexAttributes();
}
