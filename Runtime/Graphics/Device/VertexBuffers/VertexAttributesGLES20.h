// The vertex attribute arrays of the OpenGL ES 2.0 device: one mask of the
// arrays currently enabled (the device's state cache, or the vertex-buffer
// hooks' own without a device), so that a draw enables or disables only the
// arrays whose state changes. Shared by the vertex buffers, the dynamic
// buffer, immediate mode and the device's state invalidation.
//
// Fixed attribute locations: 0 position (shader input 1), 1 colour (input 2),
// 2 normal (input 3), 3-10 texture coordinates 0-7 (inputs 5-12).
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

#include <cstdint>

enum
{
    kGLES20AttributeLocationCount = 11,
};

// Per channel what glVertexAttribPointer needs: the pointer (a client address,
// or an offset into the bound GL_ARRAY_BUFFER), the stride, the component
// count and the GL type (0 for a channel that cannot be drawn).
struct VertexChannelPointers
{
    const void* pointers[kShaderChannelCount] = {};
    int strides[kShaderChannelCount] = {};
    int components[kShaderChannelCount] = {};
    unsigned types[kShaderChannelCount] = {};
};

// Enables and feeds the attribute arrays the program's inputs need and
// disables the others. `missingChannels`: channels the program reads that the
// geometry lacks; their inputs are not bound, nor is any input whose channel
// has no GL type. Texture units that generate coordinates from positions or
// normals (asked of the installed vertex-buffer device hooks) get their
// location fed from channel 0 or 1.
void SetupVertexAttributesGLES20(const VertexChannelMap& channels, const VertexChannelPointers& data,
    uint32_t missingChannels);
// The attribute arrays one draw sets, made once for a channel map over a
// vertex layout and set again for each later draw of that pair: per array
// what glVertexAttribPointer takes, the pointer as an offset from where the
// vertices start.
struct VertexAttributePlanGLES20
{
    struct Entry
    {
        unsigned location;
        int components;
        unsigned type;
        bool normalized;
        int stride;
        uintptr_t offset;
    };
    Entry entries[kGLES20AttributeLocationCount];
    int count = 0;
    uint32_t enabled = 0;
};
// The plan of what SetupVertexAttributesGLES20 sets for `data`, whose
// pointers lie `base` onwards (null for offsets into a GL buffer). False,
// with no plan, while texture units generate coordinates: what they read
// follows the device's state, not the layout.
bool PlanVertexAttributesGLES20(const VertexChannelMap& channels, const VertexChannelPointers& data,
    uint32_t missingChannels, const uint8_t* base, VertexAttributePlanGLES20& plan);
// Disables every array below the device's attribute limit and clears the mask.
void ResetVertexAttributesGLES20();
// The arrays enabled now (bit n = location n).
uint32_t GetEnabledVertexAttributesGLES20();

// The ES 2.0 GL type of a channel format (GL_FLOAT, the half-float type of
// the capabilities, GL_UNSIGNED_BYTE, GL_BYTE); 0 for an unknown format.
unsigned GetVertexFormatGLTypeGLES20(int format);
// The GL mode of a topology (0-5); false for another.
bool GetPrimitiveGLModeGLES20(int topology, unsigned& mode);
