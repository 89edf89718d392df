/*
 * Renders one picture per tree prototype into a strip of texture and gives the shader the camera
 * values for showing them as billboards. The constructor fixes the rectangles and sets up the
 * hidden camera. UpdateImposters redraws once the viewing angle has moved far enough and records
 * the angles and axes of that draw. The angle factors and billboard axes come from this record,
 * not from the viewing camera, so UpdateImposters has to run before they are read. Where render
 * textures are off, nothing is created and the rectangle list stays empty.
 */
#include "Runtime/Terrain/TreeImposterAtlas.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Terrain/TreeDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TreeImposterAtlasDetail
{
const float kTwoPi = 6.28318531f;
const float kRedrawAngle = 0.00174533f;

// Brings an angle difference into about -pi to pi, so angles on either side of a full turn count
// as close: 6.25 - 0.05 = 6.2 wraps to about -0.083.
float Wrap(float d)
{
    float w = d - std::floor(d / kTwoPi) * kTwoPi;
    if (w > kTwoPi * 0.5f)
        w -= kTwoPi;
    return w;
}

Vector3f EulerOf(const Quaternionf& rotation)
{
    Vector3f euler = Vector3f::zero();
    QuaternionToEuler(rotation, euler);
    return euler;
}
}

TreeImposterAtlas::TreeImposterAtlas(TreeDatabase& database)
    : m_Database(&database)
    , m_LastPitch(std::numeric_limits<float>::infinity())
    , m_LastYaw(std::numeric_limits<float>::infinity())
{
    m_CameraToWorld.SetIdentity();
    if (!RenderTexture::IsEnabled())
        return;
    m_Supported = true;
    const auto& prototypes = database.GetPrototypes();
    float sum = 0.0f;
    for (const auto& prototype : prototypes)
        sum += float(kImageHeight) * std::min(prototype->aspect, 1.0f) + 1.0f;
    const int width = ComputeWidth(sum);
    const float t = 1.0f / float(width);
    float before = 0.0f;
    for (const auto& prototype : prototypes)
    {
        // A share of sum, not of the rounded width, so the images stretch or shrink with the
        // texture. Two prototypes of aspect 0.5 give sum 258 and width 256; l is 128 / 258 =
        // 0.496, about 127 texels, and a one-texel inset on both sides leaves 125.
        const float l = sum > 0.0f ? float(kImageHeight) * std::min(prototype->aspect, 1.0f) / sum : 0.0f;
        m_Rects.push_back(Rectf(t + before, 0.0f, l - 2.0f * t, 1.0f));
        before += l;
    }
    m_Texture = MakeTexture(width);
    GameObject& object = CreateGameObjectWithComponents("Imposter Camera", true, 13, "Transform", "Camera", nullptr);
    m_CameraObject = &object;
    m_Camera = object.QueryComponent<Camera>();
    if (m_Camera != nullptr)
    {
        m_Camera->SetTargetTexture(m_Texture);
        m_Camera->SetClearFlags(2);
        StoredColor background;
        background.r = background.g = background.b = 0.2f;
        background.a = 0.0f;
        m_Camera->SetBackgroundColor(background);
        m_Camera->SetOrthographic(true);
        // The empty mask keeps scene objects out of the images and the disabled camera out of
        // normal rendering; RenderImage issues the tree draws itself.
        m_Camera->SetCullingMask(0);
        m_Camera->SetEnabled(false);
    }
}

TreeImposterAtlas::~TreeImposterAtlas()
{
    if (m_CameraObject != nullptr)
        DestroyGameObjectHierarchy(*m_CameraObject);
    DestroyObjectNow(m_Texture);
}

// Finds the first power of two f not below the rounded sum, then picks f or f / 2. 700 gives 512,
// being 188 away against 324; the tie at 768 gives 1024. A sum of 0 gives 1.
int TreeImposterAtlas::ComputeWidth(float sum)
{
    const float rounded = sum + 0.5f;
    const uint64_t e = rounded >= 1.0f ? uint64_t(std::min(rounded, 4294967295.0f)) : 0u;
    uint64_t f = 1;
    while (f < e)
        f <<= 1;
    const uint64_t width = e - f / 2 < f - e ? f / 2 : f;
    return int(std::clamp<uint64_t>(width, 1, kMaxWidth));
}

bool TreeImposterAtlas::IsWithinRedrawAngle(float pitch, float yaw, float lastPitch, float lastYaw)
{
    using namespace TreeImposterAtlasDetail;
    // The last angles start as infinity, so the first update fails this test and draws.
    if (!std::isfinite(lastPitch) || !std::isfinite(lastYaw))
        return false;
    return std::fabs(Wrap(pitch - lastPitch)) < kRedrawAngle && std::fabs(Wrap(yaw - lastYaw)) < kRedrawAngle;
}

void TreeImposterAtlas::ComputeAngleFactors(float pitch, float& oneMinusCos, float& verticalFactor)
{
    float g = pitch * 57.2957795f;
    // Moves a pitch from the upper end of the turn below zero: 350 degrees becomes -10.
    if (g > 90.0f)
        g -= 360.0f;
    oneMinusCos = 1.0f - std::cos(g * 0.0174532925f);
    const float a = std::fabs(g);
    if (a < 40.0f)
        verticalFactor = 0.1f;
    else
    {
        // A smoothstep from 40 to 90 degrees: 65 gives t = 0.5 and a factor of 0.5. The floor of
        // 0.1 joins it to the constant used below 40 without a jump; 45 degrees would give 0.028.
        const float t = std::clamp((a - 40.0f) / 50.0f, 0.0f, 1.0f);
        verticalFactor = std::max(3.0f * t * t - 2.0f * t * t * t, 0.1f);
    }
}

// Before the first draw a level view is assumed, which gives 0 and 0.1.
void TreeImposterAtlas::GetAngleFactors(float& oneMinusCos, float& verticalFactor) const
{
    ComputeAngleFactors(std::isfinite(m_LastPitch) ? m_LastPitch : 0.0f, oneMinusCos, verticalFactor);
}

// The caller owns the result. Its sRGB flag records the colour space at creation, which
// UpdateImposters compares later, and the size and formats are set before Create is called.
RenderTexture* TreeImposterAtlas::MakeTexture(int width)
{
    RenderTexture* texture = NUVRA_NEW(RenderTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->SetHideFlags(4);
    texture->SetWidth(width);
    texture->SetHeight(kImageHeight);
    texture->SetColorFormat(0);
    texture->SetDepthFormat(kDepthFormat16RT);
    texture->SetSRGB(GetActiveColorSpace() == 1);
    texture->SetName("Tree Imposter Texture");
    GfxDeviceBase* device = GetGfxDeviceBase();
    const int renderer = device != nullptr ? int(device->GetRenderer()) : 0;
    texture->SetMipMap(renderer != kGfxRendererOpenGLES20 && renderer != kGfxRendererOpenGLES30);
    texture->SetMipMapBias(-1.0f);
    texture->AwakeFromLoad(kAwakeCreatedFromCode);
    texture->Create();
    return texture;
}

bool TreeImposterAtlas::UpdateImposters(Camera& viewing)
{
    using namespace TreeImposterAtlasDetail;
    if (!m_Supported || m_Camera == nullptr)
        return false;
    bool recreated = false;
    // A change of colour space needs a new texture. Its width is carried over, so the rectangles
    // keep their size in texels, and the camera is pointed at it before the old one is destroyed.
    if (m_Texture == nullptr || m_Texture->GetSRGB() != (GetActiveColorSpace() == 1))
    {
        RenderTexture* old = m_Texture;
        m_Texture = MakeTexture(old != nullptr ? old->GetDataWidth() : ComputeWidth(0.0f));
        m_Camera->SetTargetTexture(m_Texture);
        DestroyObjectNow(old);
        recreated = true;
    }
    Transform* viewingTransform = viewing.GetGameObject().GetTransformComponent();
    const Vector3f euler = EulerOf(viewingTransform != nullptr ? viewingTransform->GetRotation() : Quaternionf::identity());
    const float pitch = euler.x, yaw = euler.y;
    if (m_Texture->IsCreated() && IsWithinRedrawAngle(pitch, yaw, m_LastPitch, m_LastYaw))
        return recreated;
    m_LastPitch = pitch;
    m_LastYaw = yaw;
    Transform* transform = m_CameraObject->GetTransformComponent();
    // Roll is dropped, so the images depend on pitch and yaw alone.
    transform->SetRotation(EulerToQuaternion(Vector3f(pitch, yaw, 0.0f)));
    // Taken before RenderImage moves the camera; FillBillboardProperties reads just the axes, so
    // the position in it doesn't matter.
    m_CameraToWorld = m_Camera->GetCameraToWorldMatrix();

    Camera* remembered = GetCurrentCamera();
    // The viewport and flags are set again because RenderImage leaves them at its own rectangle
    // and at 4.
    m_Camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 1.0f, 1.0f));
    m_Camera->SetClearFlags(2);
    m_Camera->StandaloneRender(kRenderFlagSetTarget, nullptr, std::string());
    // The rectangles date from construction, so the loop ends with the shorter list if the
    // prototypes have changed since.
    for (size_t i = 0; i < m_Rects.size() && i < m_Database->GetPrototypes().size(); ++i)
        RenderImage(int(i), m_Rects[i]);
    m_Camera->SetClearFlags(2);
    if (remembered != nullptr)
        remembered->StandaloneSetup();
    ++m_RenderCount;
    return recreated;
}

// Aims at (0, topY - height / 2, 0), the middle of the tree's height on the axis through its
// origin, from far enough back that the tree lies in front of the camera. A prototype without a
// mesh or materials leaves its rectangle without a tree.
void TreeImposterAtlas::RenderImage(int index, const Rectf& rect)
{
    const TreeDatabase::Prototype& prototype = *m_Database->GetPrototypes()[size_t(index)];
    Mesh* mesh = prototype.mesh.Dereference();
    if (prototype.billboardMaterials.empty() || mesh == nullptr)
        return;
    const float H = prototype.height, V = prototype.topY, W = prototype.width;
    Transform* transform = m_CameraObject->GetTransformComponent();
    const Vector3f forward = transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
    const float back = 2.0f * (H + W);
    transform->SetPosition(Vector3f(-forward.x * back, V - H / 2.0f - forward.y * back, -forward.z * back));
    m_Camera->SetClearFlags(4);
    m_Camera->SetNormalizedViewportRect(rect);
    m_Camera->SetAspect(std::min(prototype.aspect, 1.0f));
    // Half the view height. Height 10 and width 5.7 give 5, and 5 * 0.57 = 2.85 to each side. For
    // width 20 and height 10 the aspect is capped at 1 and the size is 10, so the full width still
    // fits.
    m_Camera->SetOrthographicSize(std::max(H, W) / 2.0f);
    m_Camera->StandaloneRender(kRenderFlagSetTarget | kRenderFlagDontRestoreState, nullptr, std::string());
    Matrix4x4f identity;
    identity.SetIdentity();
    for (size_t j = 0; j < prototype.billboardMaterials.size(); ++j)
    {
        Material* material = prototype.billboardMaterials[j];
        if (material == nullptr)
            continue;
        const ColorRGBA& c = prototype.materialColors[j];
        const float colour[4] = { c.r, c.g, c.b, c.a };
        material->SetColor(FastPropertyName::Intern("_Color"), colour);
        material->SetFloat(FastPropertyName::Intern("_HalfOverCutoff"), prototype.halfOverCutoff[j]);
        // An identity bend draws the tree at rest, the pose near trees approach as they fade out.
        material->SetMatrix(FastPropertyName::Intern("_TerrainEngineBendTree"), identity.m_Data);
        for (int pass = 0; pass < material->GetPassCount(); ++pass)
            if (const VertexChannelMap* channels = material->SetPass(pass))
                DrawMeshNow(*channels, *mesh, identity, int(j), 0);
    }
}

// Packs two scalars into spare fourth components: the vertical factor beside the up axis and 1 -
// cos(pitch) beside the camera position. The position is the caller's current one, while the axes
// are those of the last draw.
void TreeImposterAtlas::FillBillboardProperties(MaterialPropertyBlock& block, const Vector3f& cameraPosition,
    float sqrMaxDistance) const
{
    block.Clear();
    float oneMinusCos = 0.0f, vertical = 0.1f;
    GetAngleFactors(oneMinusCos, vertical);
    const Vector3f right = m_CameraToWorld.GetAxisX();
    const Vector3f up = m_CameraToWorld.GetAxisY();
    const Vector3f front(m_CameraToWorld.m_Data[8], m_CameraToWorld.m_Data[9], m_CameraToWorld.m_Data[10]);
    const float rightValue[4] = { right.x, right.y, right.z, 0.0f };
    const float upValue[4] = { up.x, up.y, up.z, vertical };
    const float frontValue[4] = { front.x, front.y, front.z, 0.0f };
    const float position[4] = { cameraPosition.x, cameraPosition.y, cameraPosition.z, oneMinusCos };
    const float distances[4] = { sqrMaxDistance, 0.0f, 0.0f, 0.0f };
    block.AddVector(FastPropertyName::Intern("_TreeBillboardCameraRight"), rightValue);
    block.AddVector(FastPropertyName::Intern("_TreeBillboardCameraUp"), upValue);
    block.AddVector(FastPropertyName::Intern("_TreeBillboardCameraFront"), frontValue);
    block.AddVector(FastPropertyName::Intern("_TreeBillboardCameraPos"), position);
    block.AddVector(FastPropertyName::Intern("_TreeBillboardDistances"), distances);
}
