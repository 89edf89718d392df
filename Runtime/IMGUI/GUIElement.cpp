// GUI elements, their registry and the GUI layer (see GUIElement.h).
#include "Runtime/IMGUI/GUIElement.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"

#include <algorithm>
#include <set>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS(GUIElement)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GUILayer, &GUILayer::InitializeClass, nullptr, &GUILayer::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(GUILayer)

namespace GUIElementDetail
{
struct PendingChange
{
    bool add;
    int instanceID;
};

struct Registry
{
    std::set<int> elements;
    std::vector<PendingChange> pending;
};

Registry* g_Registry = nullptr;

Registry& GetRegistry()
{
    // Elements may enable before any layer class set-up ran (tests, tools).
    if (g_Registry == nullptr)
        g_Registry = new Registry();
    return *g_Registry;
}

float LocalZ(GUIElement& element)
{
    GameObject* go = element.GetGameObjectPtr();
    Transform* transform = go != nullptr ? go->GetTransformComponent() : nullptr;
    return transform != nullptr ? transform->GetLocalPosition().z : 0.0f;
}

uint32_t LayerBit(GUIElement& element)
{
    GameObject* go = element.GetGameObjectPtr();
    return go != nullptr ? go->GetLayerMask() : 0u;
}

Camera* CameraOf(Behaviour& layer)
{
    GameObject* go = layer.GetGameObjectPtr();
    return go != nullptr ? static_cast<Camera*>(go->QueryComponentOfExactClass(ClassID::Camera)) : nullptr;
}
} // namespace GUIElementDetail

using namespace GUIElementDetail;

void GUIElement::AddToManager()
{
    GetRegistry().pending.push_back(PendingChange{true, GetInstanceID()});
}

void GUIElement::RemoveFromManager()
{
    GetRegistry().pending.push_back(PendingChange{false, GetInstanceID()});
}

bool GUIElement::HitTest(const Vector2f& point, const Rectf& cameraRect)
{
    const Rectf r = GetScreenRect(cameraRect);
    return r.x <= point.x && point.x < r.x + r.width && r.y <= point.y && point.y < r.y + r.height;
}

void ApplyPendingGUIElementChanges()
{
    Registry& registry = GetRegistry();
    for (const PendingChange& change : registry.pending)
    {
        if (change.add)
            registry.elements.insert(change.instanceID);
        else
            registry.elements.erase(change.instanceID);
    }
    registry.pending.clear();
}

size_t GetRegisteredGUIElementCount()
{
    return GetRegistry().elements.size();
}

void GUILayer::InitializeClass()
{
    GetRegistry();
}

void GUILayer::CleanupClass()
{
    delete g_Registry;
    g_Registry = nullptr;
}

void GUILayer::RenderGUILayer()
{
    ApplyPendingGUIElementChanges();
    Registry& registry = GetRegistry();
    if (registry.elements.empty())
        return;
    std::vector<GUIElement*> elements;
    elements.reserve(registry.elements.size());
    for (int id : registry.elements)
    {
        Object* object = InstanceIDToObjectLocked(id);
        if (object != nullptr && object->IsDerivedFrom(ClassID::GUIElement))
            elements.push_back(static_cast<GUIElement*>(object));
    }
    std::sort(elements.begin(), elements.end(), [](GUIElement* a, GUIElement* b) { return LocalZ(*a) < LocalZ(*b); });
    Camera* camera = CameraOf(*this);
    if (camera == nullptr)
        return;
    const uint32_t mask = camera->GetCullingMask();
    const Rectf cameraRect = camera->GetPixelRect();
    for (GUIElement* element : elements)
        if ((LayerBit(*element) & mask) != 0)
            element->RenderGUIElement(cameraRect);
}

GUIElement* GUILayer::HitTest(const Vector3f& screenPosition)
{
    Camera* camera = CameraOf(*this);
    if (camera == nullptr)
        return nullptr;
    const Rectf pixelRect = camera->GetPixelRect();
    if (pixelRect.width <= 0.0f || pixelRect.height <= 0.0f)
        return nullptr;
    const float vx = (screenPosition.x - pixelRect.x) / pixelRect.width;
    const float vy = (screenPosition.y - pixelRect.y) / pixelRect.height;
    if (!(vx >= 0.0f && vx < 1.0f && vy >= 0.0f && vy < 1.0f))
        return nullptr;
    Rectf window{0.0f, 0.0f, pixelRect.width, pixelRect.height};
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        window = manager->GetWindowRect();
    const Vector2f q(vx * window.width, vy * window.height);
    const uint32_t mask = camera->GetCullingMask() & ~(1u << 2);
    GUIElement* best = nullptr;
    float bestZ = 0.0f;
    for (int id : GetRegistry().elements)
    {
        Object* object = InstanceIDToObjectLocked(id);
        if (object == nullptr || !object->IsDerivedFrom(ClassID::GUIElement))
            continue;
        GUIElement* element = static_cast<GUIElement*>(object);
        if ((LayerBit(*element) & mask) == 0 || !element->HitTest(q, pixelRect))
            continue;
        const float z = LocalZ(*element);
        if (best == nullptr || z > bestZ)
        {
            best = element;
            bestZ = z;
        }
    }
    return best;
}

void RenderCameraGUILayer(Camera& camera)
{
    GameObject* go = camera.GetGameObjectPtr();
    if (go == nullptr)
        return;
    GUILayer* layer = static_cast<GUILayer*>(go->QueryComponentOfExactClass(ClassID::GUILayer));
    if (layer != nullptr && layer->GetEnabled())
        layer->RenderGUILayer();
}
