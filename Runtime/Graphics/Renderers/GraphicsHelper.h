// Small functions between callers and the graphics device: a mesh drawn at
// once with the pass set last (the scripting side's DrawMeshNow), draws
// without vertex data, clearing the render target, and the fixed-function
// state a pass sets with its bracketed values resolved through the
// material's property sheet (or handed to the device's recording entries
// while it records). Main thread only.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"

class ComputeBuffer;
class Mesh;
struct DeviceBlendState;
struct VertexChannelMap;

namespace Prismol
{
class PropertySheet;
}

// Submesh min(index, count - 1) (the index read as unsigned) of the mesh's
// buffer for the channels; nothing without a buffer or submeshes.
void DrawMeshSubset(const VertexChannelMap& channels, Mesh& mesh, int subMeshIndex);
// Index -1 draws every submesh. The device's view (the current camera's
// when there is one) and world matrices are restored afterwards.
void DrawMeshNow(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex,
    int transformType);
void DrawMeshNowTRS(const VertexChannelMap& channels, Mesh& mesh, const Vector3f& position, const Quaternionf& rotation,
    int subMeshIndex);
void DrawMeshNowMatrix(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex);

// Draws without vertex data: more than one instance needs instancing,
// which the ES devices do not report; the indirect form needs instancing
// and compute shaders and so always refuses here.
void DrawProcedural(int topology, int vertexCount, int instanceCount);
void DrawProceduralIndirect(int topology, const ComputeBuffer* buffer, int argumentOffset);

// Flag bits 1 colour, 2 depth, 4 stencil.
void ClearRenderTarget(unsigned flags, const float color[4], float depth, int stencil);

void ApplyBlendState(const DeviceBlendState* state, const Prismol::FloatRef& alphaReference,
    const Prismol::PropertySheet* sheet);
void ApplyMaterialColors(const Prismol::ColorRef& ambient, const Prismol::ColorRef& diffuse,
    const Prismol::ColorRef& specular, const Prismol::ColorRef& emission, const Prismol::FloatRef& shininess,
    const Prismol::PropertySheet* sheet);
void ApplyConstantColor(const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet);
void ApplyFog(int mode, const Prismol::FloatRef& start, const Prismol::FloatRef& end, const Prismol::FloatRef& density,
    const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet);
