#include "Runtime/Graphics/Renderers/GraphicsHelper.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GfxFogParams.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Prismol/PassState.h"

#include <algorithm>

namespace GraphicsHelperDetail
{
// Neither ES device reports instancing.
constexpr bool kDeviceHasInstancing = false;

// A float value through the colour resolver: the value as the red part of
// a colour of literals.
float ResolveFloat(const Prismol::FloatRef& value, const Prismol::PropertySheet* sheet)
{
    Prismol::ColorRef color = Prismol::ColorRef::Literal(0.0f, 0.0f, 0.0f, 0.0f);
    color.r = value;
    float out[4];
    Prismol::ResolveStateColor(color, sheet, out);
    return out[0];
}
} // namespace GraphicsHelperDetail
using namespace GraphicsHelperDetail;

void DrawMeshSubset(const VertexChannelMap& channels, Mesh& mesh, int subMeshIndex)
{
    VBO* vbo = mesh.GetSharedVBO(channels.sourceMap);
    if (vbo == nullptr || mesh.GetSubMeshCount() == 0)
        return;
    const uint32_t last = uint32_t(mesh.GetSubMeshCount() - 1);
    const SubMesh& sub = mesh.GetSubMesh(int(std::min(uint32_t(subMeshIndex), last)));
    vbo->Draw(channels, sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
}

void DrawMeshNow(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex,
    int transformType)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    const Matrix4x4f view = device->GetViewMatrix();
    const Matrix4x4f world = device->GetWorldMatrix();
    if (const Camera* camera = GetCurrentCamera())
        device->SetViewMatrix(camera->GetWorldToCameraMatrix().GetPtr());
    device->SetWorldMatrixAndType(matrix.GetPtr(), transformType);
    if (subMeshIndex == -1)
    {
        for (int i = 0; i < mesh.GetSubMeshCount(); ++i)
            DrawMeshSubset(channels, mesh, i);
    }
    else
        DrawMeshSubset(channels, mesh, subMeshIndex);
    device->SetViewMatrix(view.GetPtr());
    device->SetWorldMatrix(world.GetPtr());
}

void DrawMeshNowTRS(const VertexChannelMap& channels, Mesh& mesh, const Vector3f& position, const Quaternionf& rotation,
    int subMeshIndex)
{
    Matrix4x4f matrix;
    QuaternionToMatrix(rotation, matrix);
    matrix.SetPosition(position);
    DrawMeshNow(channels, mesh, matrix, subMeshIndex, 0);
}

void DrawMeshNowMatrix(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex)
{
    DrawMeshNow(channels, mesh, matrix, subMeshIndex, 1);
}

void DrawProcedural(int topology, int vertexCount, int instanceCount)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (instanceCount >= 2 && !kDeviceHasInstancing)
    {
        ErrorString("Can't do instanced Graphics.DrawProcedural");
        return;
    }
    device->DrawNullGeometry(topology, vertexCount, instanceCount);
    GfxDeviceStats& stats = device->GetFrameStats();
    const int drawn = vertexCount * instanceCount;
    stats.drawCalls += 1;
    stats.triangles += drawn;
    stats.primitives += drawn;
    stats.vertices += drawn;
}

void DrawProceduralIndirect(int topology, const ComputeBuffer* buffer, int argumentOffset)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (!kDeviceHasInstancing || !GetGraphicsCaps().supportsComputeShaders)
    {
        ErrorString("Can't do indirect Graphics.DrawProcedural");
        return;
    }
    if (buffer == nullptr || buffer->GetID() == 0)
    {
        ErrorString("Graphics.DrawProcedural with invalid buffer");
        return;
    }
    device->DrawNullGeometryIndirect(topology, buffer->GetID(), argumentOffset);
    GfxDeviceStats& stats = device->GetFrameStats();
    stats.drawCalls += 1;
    stats.triangles += 1;
    stats.primitives += 1;
    stats.vertices += 1;
}

void ClearRenderTarget(unsigned flags, const float color[4], float depth, int stencil)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->Clear(flags, color, depth, stencil);
}

void ApplyBlendState(const DeviceBlendState* state, const Prismol::FloatRef& alphaReference,
    const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (device->IsRecording())
        device->RecordSetBlendState();
    else
        device->SetBlendState(state, ResolveFloat(alphaReference, sheet));
}

void ApplyMaterialColors(const Prismol::ColorRef& ambient, const Prismol::ColorRef& diffuse,
    const Prismol::ColorRef& specular, const Prismol::ColorRef& emission, const Prismol::FloatRef& shininess,
    const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (device->IsRecording())
    {
        device->RecordSetMaterial();
        return;
    }
    float a[4], d[4], s[4], e[4];
    Prismol::ResolveStateColor(ambient, sheet, a);
    Prismol::ResolveStateColor(diffuse, sheet, d);
    Prismol::ResolveStateColor(specular, sheet, s);
    Prismol::ResolveStateColor(emission, sheet, e);
    device->SetMaterial(a, d, s, e, ResolveFloat(shininess, sheet));
}

void ApplyConstantColor(const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (device->IsRecording())
    {
        device->RecordSetColor();
        return;
    }
    float c[4];
    Prismol::ResolveStateColor(color, sheet, c);
    device->SetColor(c);
}

void ApplyFog(int mode, const Prismol::FloatRef& start, const Prismol::FloatRef& end, const Prismol::FloatRef& density,
    const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (device->IsRecording())
    {
        device->RecordEnableFog();
        return;
    }
    GfxFogParams fog;
    fog.mode = mode;
    Prismol::ResolveStateColor(color, sheet, fog.color);
    fog.start = ResolveFloat(start, sheet);
    fog.end = ResolveFloat(end, sheet);
    fog.density = ResolveFloat(density, sheet);
    device->EnableFog(fog);
}
