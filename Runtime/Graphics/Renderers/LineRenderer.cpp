/*
 * Stores a list of points with widths and end colours and builds the ribbon from them anew at each
 * draw. Setters that can move the line call BoundsChanged, and UpdateTransformInfo recomputes the
 * two boxes when they are dirty. Drawing brings the points to world space, reserves a chunk of the
 * dynamic buffer, has the builder fill it with camera-space vertices, releases it and then draws
 * it. Visibility follows the point count, so code that changes the number of points must also
 * update it.
 */
#include "Runtime/Graphics/Renderers/LineRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"

#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(LineRenderer, &LineRenderer::InitializeClass, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LineRenderer)

LineRenderer::LineRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererLine, label, mode)
{
    // There are no points yet, so the line stays hidden until loading, Reset or SetVertexCount
    // supplies two.
    SetVisible(false);
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::InitializeClass()
{
    if (GetFieldNameConversionRegistry() != nullptr)
        RegisterSystemFieldNameConversionsOfClass("LineRenderer");
}

void LineRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The number of loaded points decides, whatever visibility was set before.
    SetVisible(m_Positions.size() >= 2);
    if ((mode & 1) == 0)
        BoundsChanged();
}

void LineRenderer::Reset()
{
    Super::Reset();
    m_UseWorldSpace = true;
    // One unit along z: the shortest list that can be drawn, which is why Reset may show the line
    // at once.
    m_Positions.assign({Vector3f(0, 0, 0), Vector3f(0, 0, 1)});
    m_Parameters.startColor = ColorRGBA32(255, 255, 255, 255);
    m_Parameters.endColor = ColorRGBA32(255, 255, 255, 255);
    SetVisible(true);
}

void LineRenderer::SetWidth(float start, float end)
{
    m_Parameters.startWidth = start;
    m_Parameters.endWidth = end;
    BoundsChanged();
}

void LineRenderer::SetColors(const ColorRGBA& start, const ColorRGBA& end)
{
    // Stored as bytes, so channels outside 0..1 are clamped here. Colours do not move the line, so
    // the bounds stay as they are.
    m_Parameters.startColor = ToColorRGBA32(start);
    m_Parameters.endColor = ToColorRGBA32(end);
}

void LineRenderer::SetVertexCount(int count)
{
    if (count < 0)
    {
        ErrorString("LineRenderer.SetVertexCount: Vertex count can't be set to negative value!");
        // After the error the call goes on with zero points, which empties and hides the line.
        count = 0;
    }
    SetPendingSceneRefresh(true);
    // Points that remain keep their values; added ones sit at the origin until SetPosition moves
    // them.
    m_Positions.resize(size_t(count), Vector3f(0, 0, 0));
    SetVisible(count >= 2);
    BoundsChanged();
}

void LineRenderer::SetPosition(int index, const Vector3f& position)
{
    SetPendingSceneRefresh(true);
    // The list does not grow on demand: SetVertexCount has to make room first, and a bad index
    // changes no point.
    if (index < 0 || size_t(index) >= m_Positions.size())
        ErrorString("LineRenderer.SetPosition index out of bounds!");
    else
        m_Positions[size_t(index)] = position;
    BoundsChanged();
}

void LineRenderer::SetUseWorldSpace(bool useWorldSpace)
{
    // The points are not converted. The same numbers are read in the other space, so the line
    // moves unless the transform is the identity.
    m_UseWorldSpace = useWorldSpace;
    SetPendingSceneRefresh(true);
    BoundsChanged();
}

void LineRenderer::UpdateTransformInfo()
{
    Transform* transform = GetTransformForRendering();
    if (transform == nullptr)
        return;
    // The matrix comes before the boxes because the local-space case below uses it.
    if (m_TransformDirty)
    {
        m_InvScale = 1.0f;
        m_TransformType = transform->ComputeLocalToWorldMatrix(m_WorldMatrix);
    }
    if (!m_BoundsDirty)
        return;
    MinMaxAABB box;
    for (const Vector3f& p : m_Positions)
        box.Encapsulate(p);
    // An empty min-max box has no usable centre or extent, so a default box replaces it before any
    // transform.
    const AABB points = box.IsEmpty() ? AABB() : box.ToAABB();
    if (m_UseWorldSpace)
    {
        // The space the points are stored in gets its box straight from them; the other box comes
        // from transforming that box, not the points.
        m_WorldAABB = points;
        m_LocalAABB = TransformAABBFast(points, transform->GetWorldToLocalMatrix());
    }
    else
    {
        m_LocalAABB = points;
        m_WorldAABB = TransformAABBFast(points, m_WorldMatrix);
    }
}

void LineRenderer::RefreshSceneRegistration()
{
    Super::RefreshSceneRegistration();
    if (m_BoundsDirty)
        BoundsChanged();
}

void LineRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    const int count = int(m_Positions.size());
    const Camera* camera = GetCurrentCamera();
    if (count < 2 || camera == nullptr)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    DynamicVBO* vbo = device != nullptr ? device->GetDynamicVBO() : nullptr;
    if (vbo == nullptr)
        return;

    alignas(16) Vector3f onStack[kLinePointsOnStack];
    // Allocates nothing until it is resized, so lines of up to 165 points need no heap memory
    // here.
    std::vector<Vector3f> onHeap;
    Vector3f* points = onStack;
    if (count > kLinePointsOnStack)
    {
        onHeap.resize(size_t(count));
        points = onHeap.data();
    }
    GameObject* gameObject = GetGameObjectPtr();
    // Null means the points are used as they stand: they are in world space already, or there is
    // no object to transform them.
    Transform* transform = m_UseWorldSpace || gameObject == nullptr ? nullptr : gameObject->GetTransformComponent();
    for (int i = 0; i < count; ++i)
        points[i] = transform != nullptr ? transform->TransformPoint(m_Positions[size_t(i)]) : m_Positions[size_t(i)];

    // Two vertices a point, in strip order and without indices: 3 points give 6 vertices, which
    // make 4 triangles.
    const uint32_t vertexCount = uint32_t(count) * 2;
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(kLineChannelMask, vertexCount, 0, kDynamicPrimitiveTriangleStrip, &vertices, &indices))
        return;
    // The builder writes through outBounds without testing it, so it needs a box even though this
    // one is thrown away.
    MinMaxAABB scratch(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
    m_Parameters.outVertices = static_cast<LineVertex*>(vertices);
    m_Parameters.outBounds = &scratch;
    m_Parameters.worldToCamera = camera->GetWorldToCameraMatrix();
    BuildLineStrip(m_Parameters, points, count);
    // Both pointers refer to memory that is valid only during this draw; m_Parameters lives on and
    // must not keep them.
    m_Parameters.outVertices = nullptr;
    m_Parameters.outBounds = nullptr;
    vbo->ReleaseChunk(vertexCount, 0);

    // The vertices are in camera space. With camera-to-world as the world matrix, the view
    // transform takes them back to where the builder put them.
    device->SetWorldMatrix(camera->GetCameraToWorldMatrix().GetPtr());
    ApplyCustomProperties(*device);
    vbo->DrawChunk(channels);
}
