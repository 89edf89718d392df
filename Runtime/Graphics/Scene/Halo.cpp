/*
 * Turns enabled halos into one triangle strip per camera. A Halo obtains a handle in AddToManager
 * and then pushes its transform, colour, size and layer through UpdateEntry into the manager's
 * list, where handle 0 stands for no entry. The manager hooks itself into the scene's render queue
 * when it awakes; from there RenderRenderable has BuildHaloVertices cull, fade and write the list
 * in view space, then draws it with identity matrices. The material is shared by all halos and
 * built lazily, so drawing quietly stops while it can't be made.
 */
#include "Runtime/Graphics/Scene/Halo.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Scene/CullResults.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Halo, &Halo::InitializeClass, nullptr, &Halo::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Halo)
NUVRA_IMPLEMENT_OBJECT_CLASS(HaloLayer)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(HaloLayer)
NUVRA_IMPLEMENT_OBJECT_CLASS(HaloManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(HaloManager)

namespace HaloDetail
{
PPtr<Material> g_HaloMaterial;

void OnHaloTransformChanged(void* receiver, int, MessageData&)
{
    // The receiver arrives as an untyped Object pointer, so it goes back through Object before the
    // downcast to Halo.
    static_cast<Halo*>(static_cast<Object*>(receiver))->UpdateEntry();
}

uint32_t LayerMaskOf(const GameObject& gameObject)
{
    const uint32_t layer = gameObject.GetLayer();
    // Shifting a 32-bit value by 32 or more is undefined, so such a layer gets mask 0, which
    // matches no culling mask and leaves the halo undrawn.
    return layer < 32 ? 1u << layer : 0u;
}

void SetVertex(LineVertex& v, float x, float y, float z, ColorRGBA32 color, float u, float w)
{
    v.position = Vector3f(x, y, z);
    v.color = color;
    v.uv[0] = u;
    v.uv[1] = w;
}
} // namespace HaloDetail
using namespace HaloDetail;

// Halo

Halo::~Halo() = default;

void Halo::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Halo, kOnTransformChanged, &OnHaloTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void Halo::CleanupClass()
{
    // Dropping the reference makes the next GetHaloMaterial call build or find a material anew.
    g_HaloMaterial = PPtr<Material>();
}

void Halo::Reset()
{
    Super::Reset();
    m_Color = ColorRGBA32(128, 128, 128, 255);
    m_Size = 5.0f;
}

void Halo::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if ((mode & 1) == 0)
        UpdateEntry();
    GetHaloMaterial();
}

void Halo::AddToManager()
{
    HaloManager* manager = GetHaloManager();
    if (manager == nullptr)
        return;
    m_Handle = manager->AddHalo();
    // A new entry holds placeholder values, so it is filled at once from the component.
    UpdateEntry();
}

void Halo::RemoveFromManager()
{
    if (HaloManager* manager = GetHaloManagerIfExists())
        manager->DeleteHalo(m_Handle);
    // Cleared even when the manager is already gone, so a later transform message stops at the
    // handle test in UpdateEntry. A kept handle could also come to name another halo's entry,
    // because AddHalo can hand out a number again.
    m_Handle = 0;
}

void Halo::UpdateEntry()
{
    if (m_Handle == 0)
        return;
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    HaloManager* manager = GetHaloManagerIfExists();
    if (transform == nullptr || manager == nullptr)
        return;
    manager->UpdateHalo(m_Handle, transform->GetPosition(), m_Color, m_Size, LayerMaskOf(*gameObject));
}

// HaloManager

HaloManager* GetHaloManager()
{
    Object* manager = GetGameManagerPointerByIndex(kHaloManagerSlot);
    if (manager == nullptr && FindClassInfo(ClassID::HaloManager) != nullptr)
    {
        manager = CreateGameManagerFromCode(ClassID::HaloManager);
        // The manager goes into its slot before it awakes, so a lookup made during AwakeFromLoad
        // finds this one and doesn't create a second.
        SetGameManagerByIndex(kHaloManagerSlot, manager);
        if (manager != nullptr)
            manager->AwakeFromLoad(kAwakeCreatedFromCode);
    }
    return dynamic_cast<HaloManager*>(manager);
}

HaloManager* GetHaloManagerIfExists()
{
    return dynamic_cast<HaloManager*>(GetGameManagerPointerByIndex(kHaloManagerSlot));
}

HaloManager::~HaloManager()
{
    // The scene was given a reference to this object, so the callback has to be withdrawn before
    // the object dies.
    if (m_Registered)
    {
        if (SceneRenderManager* scene = GetSceneRenderManagerPtr())
            scene->RemoveRenderQueueCallback(*this);
    }
}

void HaloManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    SceneRenderManager* scene = GetSceneRenderManagerPtr();
    // The flag keeps a repeated awake from adding the callback twice. Without a scene manager it
    // stays false, and a later awake can still register.
    if (!m_Registered && scene != nullptr)
    {
        scene->AddRenderQueueCallback(*this, 3000);
        m_Registered = true;
    }
}

int HaloManager::AddHalo()
{
    // Handles rise along the list, so the last one is the largest and adding one gives a number no
    // live entry has. With handles 1, 2, 5 the next is 6; if 5 is deleted first, the next is 3.
    const int handle = m_Halos.empty() ? 1 : m_Halos.back().handle + 1;
    m_Halos.push_back(HaloEntry {Vector3f(0, 0, 0), ColorRGBA32(0, 0, 0, 255), 1.0f, handle, 1});
    return handle;
}

void HaloManager::UpdateHalo(int handle, const Vector3f& position, ColorRGBA32 color, float size, uint32_t layerMask)
{
    for (HaloEntry& entry : m_Halos)
    {
        if (entry.handle != handle)
            continue;
        entry.position = position;
        entry.color = color;
        entry.size = size;
        entry.layerMask = layerMask;
        return;
    }
}

void HaloManager::DeleteHalo(int handle)
{
    auto it = std::find_if(m_Halos.begin(), m_Halos.end(), [handle](const HaloEntry& e) { return e.handle == handle; });
    // The erase must keep the order. Moving the last entry into the gap would turn 1, 2, 3 into 3,
    // 2 after deleting 1, and AddHalo would then give out 3 a second time.
    if (it != m_Halos.end())
        m_Halos.erase(it);
}

int BuildHaloVertices(const std::vector<HaloEntry>& halos, const Matrix4x4f& worldToCamera, uint32_t cullingMask,
    LineVertex* out)
{
    const int n = std::min(int(halos.size()), kMaxHalos);
    int written = 0;
    for (int i = 0; i < n; ++i)
    {
        const HaloEntry& entry = halos[size_t(i)];
        const Vector3f p = worldToCamera.MultiplyPoint3(entry.position);
        const float s = entry.size;
        // View space looks down negative z, so a halo of size 5 needs z of -5 or less. Written as
        // a negated test, it also rejects a NaN depth.
        if (!(p.z <= -s) || (entry.layerMask & cullingMask) == 0)
            continue;
        ColorRGBA32 c = entry.color;
        // Size 0 never reaches the division below: passing the cull then means z <= 0, which
        // satisfies this limit too.
        if (!(p.z <= -2.0f * s))
        {
            // Fades out over the last size in front of the camera.
            float f = p.z * -255.0f / s + -255.0f;
            f += 0.5f;
            if (f < 0.0f)
                f += -0.99999994f;
            // k runs from 1 at one size away to 256 at two sizes, so the shift by 8 gives black at
            // the near end and the unchanged colour at the far end. For size 5 at z = -7.5, f is
            // 127.5, then 128 after rounding, k is 129, and a channel of 128 becomes 64.
            const int k = int(f) + 1;
            c = ColorRGBA32(uint8_t((c.r * k) >> 8), uint8_t((c.g * k) >> 8), uint8_t((c.b * k) >> 8),
                uint8_t((c.a * k) >> 8));
        }
        // The centre sits a third of the size nearer the camera than the rim, making a shallow
        // cone. As z is at most -s, the centre still stays in front of the camera.
        const float cz = p.z + 0.333f * s;
        struct Ring
        {
            float dx, dy, u, v;
        };
        static const Ring kRing[8] = {{-1, 0, 0, 0.5f}, {-1, -1, 0, 0}, {0, -1, 0.5f, 0}, {1, -1, 1, 0},
            {1, 0, 1, 0.5f}, {1, 1, 1, 1}, {0, 1, 0.5f, 1}, {-1, 1, 0, 1}};
        // Placed by the count written, not by i, so culled halos leave no gaps in the strip.
        LineVertex* v = out + size_t(written) * kHaloVertices;
        int k = 0;
        SetVertex(v[k++], p.x, p.y, cz, c, 0.5f, 0.5f);
        // Centre and rim vertices alternate, so every second strip triangle repeats the centre and
        // has no area; the ninth step returns to the first rim point and closes the eighth visible
        // triangle.
        for (int r = 0; r < 9; ++r)
        {
            const Ring& ring = kRing[r % 8];
            SetVertex(v[k++], p.x, p.y, cz, c, 0.5f, 0.5f);
            SetVertex(v[k++], p.x + ring.dx * s, p.y + ring.dy * s, p.z, c, ring.u, ring.v);
        }
        // Two closing centres bring the total to 1 + 18 + 2 = 21 and join this fan to the next
        // without visible area. With just one, the last rim point, this centre and the next halo's
        // centre would form a stray triangle.
        SetVertex(v[k++], p.x, p.y, cz, c, 0.5f, 0.5f);
        SetVertex(v[k++], p.x, p.y, cz, c, 0.5f, 0.5f);
        ++written;
    }
    return written;
}

void HaloManager::RenderRenderable(const CullResults& results)
{
    if (m_Halos.empty() || results.replacementShader != nullptr)
        return;
    Material* material = GetHaloMaterial();
    const Camera* camera = GetCurrentCamera();
    GfxDeviceBase* device = GetGfxDeviceBase();
    DynamicVBO* vbo = device != nullptr ? device->GetDynamicVBO() : nullptr;
    if (material == nullptr || camera == nullptr || vbo == nullptr)
        return;
    // Space is reserved for the worst case, before culling is known. The cap gives at most 3120 *
    // 21 = 65520 vertices.
    const int n = std::min(int(m_Halos.size()), kMaxHalos);
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(kLineChannelMask, uint32_t(n * kHaloVertices), 0, kDynamicPrimitiveTriangleStrip, &vertices,
            &indices))
        return;
    const int written = BuildHaloVertices(m_Halos, camera->GetWorldToCameraMatrix(), camera->GetCullingMask(),
        static_cast<LineVertex*>(vertices));
    // The chunk is released with the count really used, and before the early return, so that it is
    // handed back even when every halo was culled.
    vbo->ReleaseChunk(uint32_t(written * kHaloVertices), 0);
    if (written == 0)
        return;

    static const int strength = FastPropertyName::Intern("_HaloStrength");
    const RenderSettings* settings = GetRenderSettings();
    material->SetFloat(strength, settings != nullptr ? settings->m_HaloStrength : 0.5f);
    const Matrix4x4f view = device->GetViewMatrix();
    const Matrix4x4f world = device->GetWorldMatrix();
    // The vertices are already in view space, so view and world must be identity or the camera
    // transform would apply twice. The old matrices are copied first and put back even if SetPass
    // yields no channels and the draw is skipped.
    const Matrix4x4f identity = Matrix4x4f().SetIdentity();
    device->SetViewMatrix(identity.GetPtr());
    device->SetWorldMatrix(identity.GetPtr());
    if (const VertexChannelMap* channels = material->SetPass(0))
        vbo->DrawChunk(*channels);
    device->SetViewMatrix(view.GetPtr());
    device->SetWorldMatrix(world.GetPtr());
}

Material* GetHaloMaterial()
{
    if (Material* kept = g_HaloMaterial)
        return kept;
    if (GetGfxDeviceBase() == nullptr)
        return nullptr;
    Material* made = nullptr;
    Shader* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(ClassID::Shader, "Internal-Halo.shader"));
    if (shader != nullptr)
        made = Material::CreateFromShader(shader, 13);
    else if (const char* text = GetBuiltinShaderText("Internal-Halo.shader"))
        made = Material::CreateFromShaderText(text, 13);
    // A failed attempt stores null, so the next call tries again; once a material exists, the test
    // at the top returns it.
    g_HaloMaterial = made;
    return made;
}
