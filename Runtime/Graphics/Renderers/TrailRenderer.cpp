/*
 * Records where a moving object has been and draws that path as a triangle strip. A transform
 * message only sets a flag; the next scene refresh expires old points, samples the position and
 * widens the bounds, and Render builds the strip and replaces the bounds with those the builder
 * reports. m_Points and m_PointTimes run in parallel, newest at the front, so they must be pushed,
 * popped and cleared together.
 */
#include "Runtime/Graphics/Renderers/TrailRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Renderers/LineRenderer.h"

#include <algorithm>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TrailRenderer, &TrailRenderer::InitializeClass, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TrailRenderer)

namespace TrailRendererDetail
{
void OnTrailTransformChanged(void* receiver, int, MessageData&)
{
    // The void pointer is first taken back to Object, the type it is passed as, and only then cast
    // down the hierarchy.
    static_cast<TrailRenderer*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TrailTransformChanged();
}

Transform* TransformOf(const Component& component)
{
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
}
} // namespace TrailRendererDetail
using namespace TrailRendererDetail;

TrailRenderer::TrailRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererTrail, label, mode) {}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::TrailRenderer, kOnTransformChanged, &OnTrailTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void TrailRenderer::TrailTransformChanged()
{
    TransformChanged();
    // Only a flag is set, so several moves between two refreshes add at most one point.
    m_Moved = true;
}

void TrailRenderer::Reset()
{
    Super::Reset();
    for (int i = 0; i < 4; ++i)
        m_Colors[i] = ColorRGBA32(255, 255, 255, 255);
    m_Colors[4] = ColorRGBA32(255, 255, 255, 0);
    m_Time = 5.0f;
    // Lets the first refresh record a starting point before any transform message arrives.
    m_Moved = true;
    m_MinVertexDistance = 0.1f;
    m_Points.clear();
    m_PointTimes.clear();
}

void TrailRenderer::RefreshSceneRegistration()
{
    Super::RefreshSceneRegistration();
    const float now = float(GetTimeManager().GetCurTime());
    // The oldest time is at the back, so the loop can stop at the first point still young enough:
    // with m_Time 5, a point recorded at 2 goes once now passes 7.
    while (!m_PointTimes.empty() && now > m_Time + m_PointTimes.back())
    {
        m_PointTimes.pop_back();
        m_Points.pop_back();
    }
    if (m_Moved)
    {
        if (Transform* transform = TransformOf(*this))
        {
            const Vector3f p = transform->GetPosition();
            const float minimum = m_MinVertexDistance * m_MinVertexDistance;
            // Squared lengths save a square root: a minimum distance of 0.1 is compared as 0.01.
            if (m_Points.empty() || SqrMagnitude(m_Points.front() - p) > minimum)
            {
                m_Points.push_front(p);
                m_PointTimes.push_front(now);
            }
            // The box only grows here, by half the larger width around the newest recorded point;
            // it can shrink again in Render.
            const float half = std::max(m_Parameters.startWidth, m_Parameters.endWidth) * 0.5f;
            const Vector3f reach(half, half, half);
            m_TrailBounds.Encapsulate(m_Points.front() - reach);
            m_TrailBounds.Encapsulate(m_Points.front() + reach);
            BoundsChanged();
        }
    }
    // Fewer than two points make no ribbon. m_HadTrail keeps a new object that has not moved yet
    // from being destroyed on its first refresh.
    if (m_Points.size() >= 2)
        m_HadTrail = true;
    else if (m_Autodestruct && m_HadTrail && IsInPlayMode())
    {
        if (GameObject* gameObject = GetGameObjectPtr())
        {
            // The destruction is queued: this refresh still ends normally.
            DestroyObjectDelayed(gameObject, -100.0f);
        }
    }
    // Asks for another refresh each time, since points must expire even while the object stands
    // still.
    SetPendingSceneRefresh(true);
    m_Moved = false;
}

void TrailRenderer::UpdateTransformInfo()
{
    Transform* transform = TransformOf(*this);
    if (transform == nullptr)
        return;
    if (m_TransformDirty)
    {
        m_InvScale = 1.0f;
        m_TransformType = transform->ComputeLocalToWorldMatrix(m_WorldMatrix);
    }
    if (!m_BoundsDirty)
        return;
    // The points are in world space, so the world box comes first and the local box is derived
    // from it.
    m_WorldAABB = m_TrailBounds.ToAABB();
    InverseTransformAABB(m_WorldAABB, transform->GetPosition(), transform->GetRotation(), m_LocalAABB);
}

void TrailRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    const int count = int(m_Points.size());
    const Camera* camera = GetCurrentCamera();
    Transform* transform = TransformOf(*this);
    if (count < 2 || camera == nullptr || transform == nullptr)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    DynamicVBO* vbo = device != nullptr ? device->GetDynamicVBO() : nullptr;
    if (vbo == nullptr)
        return;

    alignas(16) Vector3f onStack[kLinePointsOnStack];
    std::vector<Vector3f> onHeap;
    Vector3f* points = onStack;
    if (count > kLinePointsOnStack)
    {
        onHeap.resize(size_t(count));
        points = onHeap.data();
    }
    // A deque is not contiguous, while the builder reads a flat array.
    std::copy(m_Points.begin(), m_Points.end(), points);
    // The ribbon starts exactly at the object, wherever it is now.
    points[0] = transform->GetPosition();

    const uint32_t vertexCount = uint32_t(count) * 2;
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(kLineChannelMask, vertexCount, 0, kDynamicPrimitiveTriangleStrip, &vertices, &indices))
        return;
    MinMaxAABB scratch;
    m_Parameters.outVertices = static_cast<LineVertex*>(vertices);
    m_Parameters.outBounds = &scratch;
    m_Parameters.colorTable = m_Colors;
    m_Parameters.worldToCamera = camera->GetWorldToCameraMatrix();
    BuildLineStrip(m_Parameters, points, count);
    // Neither pointer may outlive this call: the chunk is released just below and scratch is a
    // local.
    m_Parameters.outVertices = nullptr;
    m_Parameters.outBounds = nullptr;
    vbo->ReleaseChunk(vertexCount, 0);

    const float half = std::max(m_Parameters.startWidth, m_Parameters.endWidth) * 0.5f;
    const Vector3f reach(half, half, half);
    scratch.min -= reach;
    scratch.max += reach;
    // An unchanged box raises no bounds update, so a resting trail does not dirty its bounds at
    // every render.
    if (!(scratch.min == m_TrailBounds.min) || !(scratch.max == m_TrailBounds.max))
    {
        m_TrailBounds = scratch;
        BoundsChanged();
    }

    // The builder was given the world-to-camera matrix, so the inverse goes in as the world matrix
    // to bring the strip back to world space.
    device->SetWorldMatrix(camera->GetCameraToWorldMatrix().GetPtr());
    ApplyCustomProperties(*device);
    vbo->DrawChunk(channels);
}
