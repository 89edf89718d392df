/*
 * Issues immediate draws and state changes on the current graphics device. The mesh entry points
 * build a matrix and meet in DrawMeshNow, which sets the view and world matrices, draws through
 * DrawMeshSubset and puts the matrices back. Procedural draws check the device's abilities first
 * and then add to the frame statistics. The Apply functions either record the change or hand it to
 * Prismol at once. Functions that fetch the device do nothing when there is none.
 */
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Prismol/PassState.h"

#include <algorithm>

namespace GraphicsHelperDetail
{
// What the device reports in its caps record.
inline bool DeviceHasInstancing() { return GetGraphicsCaps().hasInstancing; }
} // namespace GraphicsHelperDetail
using namespace GraphicsHelperDetail;

void DrawMeshSubset(const VertexChannelMap& channels, Mesh& mesh, int subMeshIndex)
{
    VBO* vbo = mesh.GetSharedVBO(channels.sourceMap);
    // The count test also protects the subtraction below, which would wrap for a mesh without
    // submeshes.
    if (vbo == nullptr || mesh.GetSubMeshCount() == 0)
        return;
    const uint32_t last = uint32_t(mesh.GetSubMeshCount() - 1);
    // The unsigned cast sends negative indices to the top of the range, so they end at the last
    // submesh too. With 3 submeshes, 7 becomes 2, and -1 becomes 4294967295 and then 2.
    const SubMesh& sub = mesh.GetSubMesh(int(std::min(uint32_t(subMeshIndex), last)));
    vbo->Draw(channels, sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
}

void DrawMeshNow(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex,
    int transformType)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // These are copies, because the device's own matrices change before they are restored.
    const Matrix4x4f view = device->GetViewMatrix();
    const Matrix4x4f world = device->GetWorldMatrix();
    // Without a current camera the view already set on the device stays in use.
    if (const Camera* camera = GetCurrentCamera())
        device->SetViewMatrix(camera->GetWorldToCameraMatrix().GetPtr());
    device->SetWorldMatrixAndType(matrix.GetPtr(), transformType);
    // -1 asks for all submeshes and has to be handled here, since DrawMeshSubset would clamp it to
    // the last one.
    if (subMeshIndex == -1)
    {
        for (int i = 0; i < mesh.GetSubMeshCount(); ++i)
            DrawMeshSubset(channels, mesh, i);
    }
    else
        DrawMeshSubset(channels, mesh, subMeshIndex);
    // Both matrices go back, so draws after this call see the view and world they had before.
    device->SetViewMatrix(view.GetPtr());
    device->SetWorldMatrix(world.GetPtr());
}

void DrawMeshNowTRS(const VertexChannelMap& channels, Mesh& mesh, const Vector3f& position, const Quaternionf& rotation,
    int subMeshIndex)
{
    Matrix4x4f matrix;
    QuaternionToMatrix(rotation, matrix);
    // The matrix holds rotation and position only; no scale enters it.
    matrix.SetPosition(position);
    DrawMeshNow(channels, mesh, matrix, subMeshIndex, 0);
}

void DrawMeshNowMatrix(const VertexChannelMap& channels, Mesh& mesh, const Matrix4x4f& matrix, int subMeshIndex)
{
    // The caller's matrix is passed on unchanged with transform type 1, where the position and
    // rotation form passes 0.
    DrawMeshNow(channels, mesh, matrix, subMeshIndex, 1);
}

void DrawProcedural(int topology, int vertexCount, int instanceCount)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // A single instance needs no instancing support, so only counts of 2 and more are refused.
    if (instanceCount >= 2 && !DeviceHasInstancing())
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
    // Both abilities are required, even if the buffer asks for a single instance.
    if (!DeviceHasInstancing() || !GetGraphicsCaps().supportsComputeShaders)
    {
        ErrorString("Can't do indirect Graphics.DrawProcedural");
        return;
    }
    // Null is tested first, so GetID is called only on a real buffer; an ID of 0 counts as
    // invalid.
    if (buffer == nullptr || buffer->GetID() == 0)
    {
        ErrorString("Graphics.DrawProcedural with invalid buffer");
        return;
    }
    device->DrawNullGeometryIndirect(topology, buffer->GetID(), argumentOffset);
    GfxDeviceStats& stats = device->GetFrameStats();
    // The real counts are in the argument buffer, which is not read here, so each statistic grows
    // by a fixed 1.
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
    // Exactly one branch runs: while the device is recording, the call is only recorded and
    // Prismol does not apply the state.
    if (device->IsRecording())
        device->RecordSetBlendState();
    else
        Prismol::ApplyBlendToDevice(*device, state, alphaReference, sheet);
}

void ApplyMaterialColors(const Prismol::ColorRef& ambient, const Prismol::ColorRef& diffuse,
    const Prismol::ColorRef& specular, const Prismol::ColorRef& emission, const Prismol::FloatRef& shininess,
    const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // The same split as for the blend state; the sheet is handed on only when the colours are
    // applied at once.
    if (device->IsRecording())
        device->RecordSetMaterial();
    else
        Prismol::ApplyMaterialToDevice(*device, ambient, diffuse, specular, emission, shininess, sheet);
}

void ApplyConstantColor(const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (device->IsRecording())
        device->RecordSetColor();
    else
        Prismol::ApplyColorToDevice(*device, color, sheet);
}

void ApplyFog(int mode, const Prismol::FloatRef& start, const Prismol::FloatRef& end, const Prismol::FloatRef& density,
    const Prismol::ColorRef& color, const Prismol::PropertySheet* sheet)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // The mode, the range, the density and the colour reach Prismol only when the device is not
    // recording.
    if (device->IsRecording())
        device->RecordEnableFog();
    else
        Prismol::ApplyFogToDevice(*device, mode, start, end, density, color, sheet);
}
