/*
 * Draws lens flares as textured quads strung along the line from a light's position on screen
 * through the view centre. Each registered LensFlare owns a slot in the manager's entry table and
 * copies its state there on registration, load and movement; each FlareLayer registers its camera,
 * for which the manager keeps one fade value per slot. RenderFlares first moves those fades
 * towards visible or hidden, then has each Flare build its quads in camera space. Slot numbers
 * index both the entries and every camera's fades, so the two must grow together and slots must
 * not shift.
 */
#include "Runtime/Graphics/Scene/Flare.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(Flare)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Flare)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(LensFlare, &LensFlare::InitializeClass, nullptr, &LensFlare::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LensFlare)
NUVRA_IMPLEMENT_OBJECT_CLASS(FlareLayer)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(FlareLayer)

namespace FlareDetail
{
void OnLensFlareTransformChanged(void* receiver, int, MessageData&)
{
    static_cast<LensFlare*>(static_cast<Object*>(receiver))->UpdateManagerEntry();
}

uint32_t LayerBit(const GameObject& gameObject)
{
    // Shifting a 32-bit value by 32 or more is undefined, so such a layer gets an empty mask, and
    // Update skips entries with an empty mask. Layer 3 gives 8.
    const uint32_t layer = gameObject.GetLayer();
    return layer < 32 ? 1u << layer : 0u;
}

Camera* CameraOf(const Behaviour& behaviour)
{
    GameObject* gameObject = behaviour.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->QueryComponent<Camera>() : nullptr;
}
} // namespace FlareDetail
using namespace FlareDetail;

// Flare

Flare::~Flare() = default;

void Flare::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // -1 marks the half texel size as unknown, so the next BuildElements reads it again from the
    // texture, which loading may have changed.
    m_HalfTexelSize[0] = m_HalfTexelSize[1] = -1.0f;
}

void Flare::Reset()
{
    Super::Reset();
    m_Elements.assign(1, FlareElement());
    m_UseFog = true;
    m_TextureLayout = 0;
}

// Writes four vertices per element to out, which must have room for all of m_Elements, and returns
// the number of elements written. p is the light in camera space and b its brightness after
// fading.
int Flare::BuildElements(const Vector3f& p, float b, const FlareEntry& entry, float fogFactor, LineVertex* out)
{
    if (m_HalfTexelSize[0] == -1.0f)
    {
        const Texture* texture = m_FlareTexture;
        m_HalfTexelSize[0] = texture != nullptr ? texture->GetTexelSizeX() * 0.5f : 0.0f;
        m_HalfTexelSize[1] = texture != nullptr ? texture->GetTexelSizeY() * 0.5f : 0.0f;
    }
    // Cell edges are moved inwards by half a texel so that filtering does not pick up colour from
    // the neighbouring image.
    const float hx = m_HalfTexelSize[0];
    const float hy = m_HalfTexelSize[1];
    float dx = p.x, dy = p.y;
    const float length2 = dx * dx + dy * dy;
    // A light almost at the view centre has no usable direction, so the x axis stands in and a
    // division by nearly zero is avoided.
    if (length2 <= 0.00001f)
    {
        dx = 1.0f;
        dy = 0.0f;
    }
    else
    {
        const float inverse = 1.0f / std::sqrt(length2);
        dx *= inverse;
        dy *= inverse;
    }
    // A fog factor of 0.25 leaves 75% of the brightness, and 1 leaves none.
    if (m_UseFog)
        b *= 1.0f - fogFactor;

    int written = 0;
    for (const FlareElement& e : m_Elements)
    {
        const int k = int(e.m_ImageIndex);
        float u0 = 0, u1 = 1, r0 = 0, r1 = 1;
        // Image 0 fills one half of the texture at full width; the others are cells half as wide
        // and a quarter as high in the other half. Image 4 gives c = 1 and w = 1, so u runs from
        // 0.5 to 1 and r from 0.75 to 1, before the inset.
        if (m_TextureLayout == 0)
        {
            if (k == 0)
            {
                u0 = hx, u1 = 1 - hx, r0 = hy, r1 = 0.5f - hy;
            }
            else
            {
                const int c = (k - 1) % 2, w = (k - 1) / 2;
                u0 = c / 2.0f + hx, u1 = (c + 1) / 2.0f - hx;
                r0 = 0.5f + w / 4.0f + hy, r1 = 0.5f + (w + 1) / 4.0f - hy;
            }
        }
        else if (m_TextureLayout == 1)
        {
            if (k == 0)
                u0 = 0, u1 = 1 - hx, r0 = 0, r1 = 0.5f - hy;
            else if (k == 1)
                u0 = 0, u1 = 0.5f - hx, r0 = 0.5f, r1 = 0.75f - hy;
            else if (k == 2)
                u0 = 0, u1 = 0.5f - hx, r0 = 0.75f, r1 = 1 - hy;
            else
            {
                // From image 3 on, cells are a quarter wide and an eighth high: image 6 gives c =
                // 1 and w = 1, so u runs from 0.75 to 1 and r from 0.625 to 0.75, before the
                // inset.
                const int c = (k - 3) % 2, w = (k - 3) / 2;
                u0 = 0.5f + c / 4.0f + hx, u1 = 0.5f + (c + 1) / 4.0f - hx;
                r0 = 0.5f + w / 8.0f + hy, r1 = 0.5f + (w + 1) / 8.0f - hy;
            }
        }
        else
        {
            // A grid of (layout - 1) images a side; a layout of 2 or less
            // than 1 leaves one image.
            const int g = std::max(1, m_TextureLayout - 1);
            // Images are numbered row by row: with layout 4, g is 3 and image 5 lands in column 2
            // of row 1.
            const int c = k % g, w = k / g;
            u0 = float(c) / g + hx, u1 = float(c + 1) / g - hx;
            r0 = float(w) / g + hy, r1 = float(w + 1) / g - hy;
        }
        // m_Size is in hundredths of the depth. Scaling by p.z cancels the perspective divide, so
        // an element keeps its size on screen at any distance; m_Zoom makes it shrink and grow
        // with brightness too.
        const float s = e.m_Zoom ? b * 0.01f : 0.01f;
        const float h = e.m_Size * p.z * s;
        float ax = h, ay = h;
        if (e.m_Rotate)
        {
            // Turns the square so that one diagonal follows the line through the view centre. 1.4
            // is about the square root of 2, the ratio of half a diagonal to half a side, so the
            // size stays nearly the same.
            ax = 1.4f * h * dx;
            ay = 1.4f * h * dy;
        }
        // Position 0 sits on the light, 1 at the view centre and 2 at the mirrored point beyond
        // it.
        const float cx = (1 - e.m_Position) * p.x, cy = (1 - e.m_Position) * p.y, cz = p.z;
        ColorRGBA colour(e.m_Color.r, e.m_Color.g, e.m_Color.b, e.m_Color.a);
        if (!e.m_UseLightColor)
            colour = ColorRGBA(colour.r * b, colour.g * b, colour.b * b, colour.a * b);
        else
        {
            colour = ColorRGBA(colour.r * entry.color.r, colour.g * entry.color.g, colour.b * entry.color.b,
                colour.a * entry.color.a);
            // Without m_Fade the element keeps full strength while the fade runs, and goes only
            // when RenderFlares skips the entry at a fade of 0.
            if (e.m_Fade)
                colour = ColorRGBA(colour.r * b, colour.g * b, colour.b * b, colour.a * b);
        }
        const ColorRGBA32 c32 = ToColorRGBA32(colour);
        // The corners go round the quad in order, as the quad primitive needs; r counts from the
        // opposite edge to v, hence 1 - r.
        LineVertex* v = out + size_t(written) * 4;
        v[0] = LineVertex {Vector3f(cx - ax, cy - ay, cz), c32, {u1, 1 - r0}};
        v[1] = LineVertex {Vector3f(cx + ay, cy - ax, cz), c32, {u0, 1 - r0}};
        v[2] = LineVertex {Vector3f(cx + ax, cy + ay, cz), c32, {u0, 1 - r1}};
        v[3] = LineVertex {Vector3f(cx - ay, cy + ax, cz), c32, {u1, 1 - r1}};
        ++written;
    }
    return written;
}

void Flare::DrawElements(const Vector3f& p, float brightness, const FlareEntry& entry, const VertexChannelMap& channels)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    DynamicVBO* vbo = device != nullptr ? device->GetDynamicVBO() : nullptr;
    if (vbo == nullptr || m_Elements.empty())
        return;
    const uint32_t count = uint32_t(m_Elements.size()) * 4;
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(kLineChannelMask, count, 0, kDynamicPrimitiveQuads, &vertices, &indices))
        return;
    const RenderSettings* settings = GetRenderSettings();
    const float fog = settings != nullptr ? settings->CalcFogFactor(p.z) : 0.0f;
    const int written = BuildElements(p, brightness, entry, fog, static_cast<LineVertex*>(vertices));
    // The chunk must be released before it is drawn; three elements make 12 vertices.
    vbo->ReleaseChunk(uint32_t(written) * 4, 0);
    vbo->DrawChunk(channels);
}

// LensFlare

LensFlare::~LensFlare() = default;

void LensFlare::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::LensFlare, kOnTransformChanged, &OnLensFlareTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void LensFlare::CleanupClass() {}

void LensFlare::Reset()
{
    Super::Reset();
    m_Color = ColorRGBA(1, 1, 1, 0);
    m_Brightness = 1.0f;
    m_FadeSpeed = 3.0f;
    m_IgnoreLayers.m_Bits = 6;
    m_Directional = false;
}

void LensFlare::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // A registered flare copies its newly loaded values to its slot; an unregistered one does so
    // later in AddToManager.
    if ((mode & 1) == 0 && m_FlareHandle != -1)
        UpdateManagerEntry();
}

void LensFlare::AddToManager()
{
    // The handle must be stored first, because UpdateManagerEntry does nothing while it is -1.
    m_FlareHandle = FlareManager::Get().AddFlare();
    UpdateManagerEntry();
}

void LensFlare::RemoveFromManager()
{
    if (m_FlareHandle != -1)
        FlareManager::Get().DeleteFlare(m_FlareHandle);
    // With -1 in place, later transform messages are ignored and cannot overwrite a slot that
    // another flare has since taken.
    m_FlareHandle = -1;
}

void LensFlare::UpdateManagerEntry()
{
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    if (m_FlareHandle == -1 || transform == nullptr)
        return;
    // For a directional flare the entry's position holds the forward direction instead of a point;
    // Update and RenderFlares check the directional flag before using it.
    const Vector3f position =
        m_Directional ? transform->TransformDirection(Vector3f(0, 0, 1)) : transform->GetPosition();
    FlareManager::Get().UpdateFlare(m_FlareHandle, m_Flare.GetInstanceID(), position, m_Directional, m_Brightness,
        m_Color, m_FadeSpeed, LayerBit(*gameObject), m_IgnoreLayers.m_Bits);
}

// FlareLayer

void FlareLayer::AddToManager()
{
    if (Camera* camera = CameraOf(*this))
        FlareManager::Get().AddCamera(*camera);
}

void FlareLayer::RemoveFromManager()
{
    if (Camera* camera = CameraOf(*this))
        FlareManager::Get().RemoveCamera(*camera);
}

bool CameraHasEnabledFlareLayer(const Camera& camera)
{
    GameObject* gameObject = camera.GetGameObjectPtr();
    const FlareLayer* layer = gameObject != nullptr ? gameObject->QueryComponent<FlareLayer>() : nullptr;
    return layer != nullptr && layer->GetEnabled();
}

// FlareManager

FlareManager& FlareManager::Get()
{
    static FlareManager manager;
    return manager;
}

void FlareManager::EnsureMaterial()
{
    FlareManager& manager = *this;
    // The sources are tried in order: the shader by name, the built-in resource, then the built-in
    // text. If all fail, the ID is 0 and a later call tries again.
    if (manager.GetMaterial() == nullptr && GetGfxDeviceBase() != nullptr)
    {
        Material* made = nullptr;
        if (Shader* shader = Shader::Find("Hidden/Internal-Flare"))
            made = Material::CreateFromShader(shader, 13);
        else if (Shader* builtin = static_cast<Shader*>(
                     GetBuiltinResourceManager().GetResource(ClassID::Shader, "Internal-Flare.shader")))
            made = Material::CreateFromShader(builtin, 13);
        else if (const char* text = GetBuiltinShaderText("Internal-Flare.shader"))
            made = Material::CreateFromShaderText(text, 13);
        manager.m_Material = made != nullptr ? made->GetInstanceID() : 0;
    }
}

Material* FlareManager::GetMaterial() const
{
    return PPtr<Material>(m_Material);
}

// Takes the first free slot before growing the table: with slots 0 to 2 and slot 1 deleted, the
// next flare gets 1.
int FlareManager::AddFlare()
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        if (m_Entries[i].used)
            continue;
        m_Entries[i].used = true;
        // Clears what the slot's former owner left, so the new flare fades in from dark for every
        // camera.
        for (auto& fades : m_Fades)
            fades.second[i] = 0.0f;
        return int(i);
    }
    m_Entries.push_back(FlareEntry());
    for (auto& fades : m_Fades)
        fades.second.push_back(0.0f);
    return int(m_Entries.size() - 1);
}

void FlareManager::UpdateFlare(int handle, int flare, const Vector3f& position, bool directional, float brightness,
    const ColorRGBA& color, float fadeSpeed, uint32_t layerMask, uint32_t ignoreLayers)
{
    if (handle < 0 || size_t(handle) >= m_Entries.size())
        return;
    FlareEntry& e = m_Entries[size_t(handle)];
    e.flare = flare;
    e.position = position;
    e.directional = directional;
    e.brightness = brightness;
    e.color = color;
    e.fadeSpeed = fadeSpeed;
    e.layerMask = layerMask;
    e.ignoreLayers = ignoreLayers;
}

void FlareManager::DeleteFlare(int handle)
{
    // The slot is only marked free, since erasing it would shift the handles that other flares
    // hold.
    if (handle >= 0 && size_t(handle) < m_Entries.size())
        m_Entries[size_t(handle)].used = false;
}

void FlareManager::AddCamera(const Camera& camera)
{
    // Every flare starts dark for this camera, and adding the camera again restarts its fades.
    m_Fades[camera.GetInstanceID()].assign(m_Entries.size(), 0.0f);
}

void FlareManager::RemoveCamera(const Camera& camera)
{
    m_Fades.erase(camera.GetInstanceID());
}

// Null means that the camera is not registered, which RenderFlares takes as nothing to draw.
const std::vector<float>* FlareManager::GetFades(const Camera& camera) const
{
    auto it = m_Fades.find(camera.GetInstanceID());
    return it != m_Fades.end() ? &it->second : nullptr;
}

void FlareManager::Update(const Camera& camera, float deltaTime)
{
    auto found = m_Fades.find(camera.GetInstanceID());
    if (found == m_Fades.end() || m_Entries.empty())
        return;
    std::vector<float>& fades = found->second;
    fades.resize(m_Entries.size(), 0.0f);
    GameObject* cameraObject = camera.GetGameObjectPtr();
    const Transform* cameraTransform = cameraObject != nullptr ? cameraObject->GetTransformComponent() : nullptr;
    const Vector3f eye = cameraTransform != nullptr ? cameraTransform->GetPosition() : Vector3f(0, 0, 0);
    IRaycast* raycast = GetIRaycast();
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const FlareEntry& e = m_Entries[i];
        // Skips free slots and flares whose own layer is among the ignored ones: layer 2 has mask
        // 4, and with ignore bits 6 nothing remains of it. The fade value stays as it was.
        if (!e.used || (e.layerMask & ~e.ignoreLayers) == 0)
            continue;
        const float in = e.fadeSpeed * deltaTime;
        // Fading out runs at half speed. With fade speed 3 and a step of 0.1 s, a flare gains 0.3
        // a step and is full after four, but loses 0.15 and needs seven to go dark.
        const float out = in / 2;
        float target = 0.0f;
        bool visible;
        if (e.directional)
        {
            const Vector3f v = camera.WorldToViewportPoint(eye + e.position);
            visible = v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
        }
        else
        {
            const Vector3f v = camera.WorldToViewportPoint(e.position);
            visible = v.z < camera.GetFar() && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
        }
        if (visible)
        {
            target = 1.0f;
            // Without a raycast service nothing can hide a flare, and being inside the view is
            // enough.
            if (raycast != nullptr)
            {
                Ray ray;
                ray.origin = eye;
                float distance = 10000.0f;
                // The stored direction is the one the light shines in, so the ray towards its
                // source runs the opposite way.
                if (e.directional)
                    ray.direction = -e.position;
                else
                {
                    const Vector3f toSource = e.position - eye;
                    distance = Magnitude(toSource);
                    // An eye exactly at the source gives length 0, so a fixed direction replaces
                    // the division.
                    ray.direction = distance > 0 ? toSource / distance : Vector3f(0, 0, 1);
                }
                RaycastServiceHit hit {};
                // The inverted mask leaves out the ignored layers, so colliders on them do not
                // block the flare. The ray to a positioned flare ends at its source, so objects
                // behind it do not count.
                if (raycast->Raycast(ray, distance, int(~e.ignoreLayers), hit))
                    target = 0.0f;
            }
        }
        float& f = fades[i];
        // Steps are clamped, so a fade stays within 0 to 1 and never overshoots its target.
        if (target > f)
            f = std::min(1.0f, f + in);
        else if (target < f)
            f = std::max(0.0f, f - out);
    }
}

void FlareManager::RenderFlares()
{
    EnsureMaterial();
    Material* material = GetMaterial();
    const Camera* camera = GetCurrentCamera();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (material == nullptr || camera == nullptr || device == nullptr || GetFades(*camera) == nullptr)
        return;
    Shader* shader = material->GetShaderOrDefault();
    if (shader == nullptr)
        return;
    const TimeManager* time = GetTimeManagerPtr();
    // Outside play mode a full second passes per call: at fade speed 3 the steps are 3 in and 1.5
    // out, so flares switch at once instead of fading.
    Update(*camera, IsInPlayMode() && time != nullptr ? time->GetDeltaTime() : 1.0f);
    const std::vector<float>& fades = *GetFades(*camera);

    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedWorld = device->GetWorldMatrix();
    const Matrix4x4f identity = Matrix4x4f().SetIdentity();
    // The quads are already in camera space, so view and world must be identity while they are
    // drawn. Both are restored after the loop, so no early return may be added between.
    device->SetViewMatrix(identity.GetPtr());
    device->SetWorldMatrix(identity.GetPtr());
    const Matrix4x4f& view = camera->GetWorldToCameraMatrix();
    const float near = camera->GetNear();
    static const int flareTexture = FastPropertyName::Intern("_FlareTexture");
    const Texture* lastTexture = nullptr;
    const VertexChannelMap* channels = nullptr;
    for (size_t i = 0; i < m_Entries.size() && i < fades.size(); ++i)
    {
        const FlareEntry& e = m_Entries[i];
        Flare* flare = PPtr<Flare>(e.flare);
        if (!e.used || fades[i] <= 0.0f || flare == nullptr)
            continue;
        Vector3f p;
        // A directional light has no position, so it is placed opposite its direction at twice the
        // near distance, 0.6 units for a near plane of 0.3. MultiplyVector3 leaves out the
        // camera's translation.
        if (e.directional)
            p = -view.MultiplyVector3(e.position * (2.0f * near));
        else
            p = view.MultiplyPoint3(e.position);
        Texture* texture = flare->m_FlareTexture;
        if (texture == nullptr)
            continue;
        // The texture must be set before the pass that uses it. Consecutive flares with the same
        // texture share one pass, and if that pass gave no channels they are all skipped.
        if (texture != lastTexture)
        {
            Prismol::GetGlobalProperties().SetTexture(flareTexture, texture);
            channels = material->SetPassWithShader(0, shader, -1);
            lastTexture = texture;
        }
        if (channels != nullptr)
            flare->DrawElements(p, fades[i] * e.brightness, e, *channels);
    }
    device->SetViewMatrix(savedView.GetPtr());
    device->SetWorldMatrix(savedWorld.GetPtr());
}
