// Turns a camera's settings into view and projection matrices, culls the scene with them and draws
// what remains. A render has two steps that share a CullResults: culling fills it and marks it
// valid, and Render refuses one that is not. The matrices are caches behind dirty flags, and the
// view and projection can be replaced by explicit ones. Scripts run during both steps and may
// destroy renderers, lights or the camera itself, so the camera is held by instance ID and checked
// after their messages. Stereo and cube rendering repeat the two steps with the camera's settings
// changed for the time.
bool LiveSurface(int renderTextureID, RenderSurfaceHandle surface, bool depth, RenderSurfaceHandle& out)
{
    return RenderTexture::ResolveLiveSurface(renderTextureID, surface.object, depth, out);
}
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/ShadowCasters.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Blit.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/Flare.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Camera/ShaderReplacement.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Scene/Skybox.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

#include <algorithm>
#include <cmath>
#include <optional>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Camera, &Camera::InitializeClass, nullptr, &Camera::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Camera)

namespace CameraDetail
{
// Null until SetCameraGUILayerHook is called; Render then skips this step.
CameraGUILayerHook g_GUILayerHook = nullptr;

void OnCameraTransformChanged(void* receiver, int, MessageData&)
{
    // The receiver goes back to Object first and then down the hierarchy, so that the compiler can
    // adjust the pointer at each step. A direct cast from void* to Camera* would leave such
    // adjustments out.
    static_cast<Camera*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged();
}

// This platform has one display.
constexpr uint32_t kDisplayCount = 1;

Transform* TransformOf(const Camera& camera)
{
    // Null for a camera without a game object or without a transform; callers fall back to the
    // origin or to identity.
    GameObject* gameObject = camera.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
}

float Length(const Vector3f& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
}

Camera* GetCurrentCamera()
{
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    if (manager == nullptr)
        return nullptr;
    // The manager keeps an ID, not a pointer, so a current camera destroyed since gives null here.
    return dynamic_cast<Camera*>(InstanceIDToObjectThreadSafe(manager->GetCurrentCameraID()));
}

Camera::Camera(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode)
{
    m_WorldToCameraMatrix.SetIdentity();
    m_ProjectionMatrix.SetIdentity();
    m_WorldToClipMatrix.SetIdentity();
    m_NonObliqueProjectionMatrix.SetIdentity();
    m_RenderLoop = CreateRenderLoop(*this);
    m_IntermediateRenderers = std::make_unique<IntermediateRenderers>();
}

Camera::~Camera()
{
    // A camera destroyed by a script in the middle of its own render gives
    // its temporaries back; the render itself stops at the next message.
    if (m_IsRendering)
    {
        ReleaseDepthTextures();
        CleanupAfterRenderLoop(*m_RenderLoop);
    }
    DeleteRenderLoop(m_RenderLoop);
}

bool Camera::IsAliveAfterMessage(const Camera* camera, int instanceID)
{
    // The pointer is compared and not read, so it may already be freed. The ID must have been
    // taken before the message was sent, since reading it from the camera afterwards would touch
    // freed memory.
    return instanceID != 0 && InstanceIDToObjectNoLock(instanceID) == camera;
}

void Camera::InitializeClass()
{
    // Older data stores the orthographic flag as "is ortho graphic".
    if (GetFieldNameConversionRegistry() != nullptr)
        RegisterSystemFieldNameConversionsOfClass("Camera");
    GameObject::RegisterMessageHandler(ClassID::Camera, kOnTransformChanged, &CameraDetail::OnCameraTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void Camera::CleanupClass() {}

void Camera::Reset()
{
    Super::Reset();
    m_NormalizedViewPortRect.rect = Rectf{0, 0, 1, 1};
    m_BackGroundColor = StoredColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    m_Depth = 0.0f;
    m_NearClip = 0.3f;
    m_FarClip = 1000.0f;
    m_FieldOfView = 60.0f;
    m_OrthographicSize = 5.0f;
    m_RenderingPath = -1;
    m_Aspect = 1.0f;
    m_Orthographic = false;
    m_HDR = false;
    m_TransparencySortMode = 0;
    m_ClearFlags = 1;
    m_TargetDisplay = 0;
    // The cached matrices were built from the values just replaced.
    m_DirtyWorldToCamera = m_DirtyProjection = m_DirtyWorldToClip = true;
}

void Camera::CheckConsistency()
{
    Super::CheckConsistency();
    m_RenderingPath = std::clamp(m_RenderingPath, -1, 2);
    // Near is corrected before far, because far is held against the corrected near. A perspective
    // camera loaded with both at 0 ends with near 0.01 and far 0.02. An orthographic camera may
    // keep a near plane of zero or below.
    if (!m_Orthographic && m_NearClip < 0.01f)
        m_NearClip = 0.01f;
    if (m_FarClip < m_NearClip + 0.01f)
        m_FarClip = m_NearClip + 0.01f;
}

void Camera::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if ((int(mode) & 1) == 0 && IsAddedToManager())
    {
        // Taken out and added again, as SetDepth does, so that the manager files the camera by the
        // values just loaded.
        if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        {
            manager->RemoveCamera(*this);
            manager->AddCamera(*this);
        }
    }
    m_DirtyWorldToCamera = m_DirtyProjection = m_DirtyWorldToClip = true;
    ResetAspectIfImplicit();
    if (m_HDR)
        DisplayHDRWarnings();
}

namespace CameraDetail
{
bool DeviceSupportsDefaultHDRFormat()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return false;
    // The format is range checked before it indexes the capability table; a device without such a
    // format simply counts as not supporting HDR.
    const int format = device->GetDefaultHDRRenderTextureFormat();
    const GfxCaps& caps = GetGraphicsCaps();
    return format >= 0 && format < kRTFormatCount && caps.supportsRenderTextureFormat[format];
}

int QualityAntiAliasing()
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr ? quality->GetCurrent().antiAliasing : 0;
}
} // namespace CameraDetail

void Camera::DisplayHDRWarnings() const
{
    if (CameraDetail::QualityAntiAliasing() > 0 && CalculateRenderingPath() == kRenderPathForward)
        WarningStringObject("HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported. This "
                            "camera will render without HDR buffers. Disable Antialiasing in the Quality settings if "
                            "you want to use HDR.",
            GetInstanceID());
    if (!CameraDetail::DeviceSupportsDefaultHDRFormat())
        WarningStringObject("HDR RenderTexture format is not supported on this platform. This camera will render "
                            "without HDR buffers.",
            GetInstanceID());
}

bool Camera::CalculateUsingHDR() const
{
    // Wanting HDR is not enough: the device must support the format, and antialiasing must be off
    // unless the pre-pass path draws. Otherwise the camera renders without HDR buffers, and
    // DisplayHDRWarnings reports the usual causes.
    return m_HDR && CameraDetail::DeviceSupportsDefaultHDRFormat() &&
        (CameraDetail::QualityAntiAliasing() == 0 || CalculateRenderingPath() == kRenderPathPrePass);
}

bool Camera::GetStereoEnabled() const
{
    // No display of this player shows stereo; a target texture never does.
    return false;
}

float Camera::GetFarPlaneWorldWidth() const
{
    // Takes the two bottom corners of the camera's rectangle at the far distance into the world
    // and measures between them. The result therefore follows the real matrices, explicit ones
    // included.
    const Rectf p = GetPixelRect(true);
    const float far = GetFar();
    const Vector3f left = ScreenToWorldPoint(Vector3f(p.x, p.y, far));
    const Vector3f right = ScreenToWorldPoint(Vector3f(p.x + p.width, p.y, far));
    return CameraDetail::Length(Vector3f(right.x - left.x, right.y - left.y, right.z - left.z));
}

void Camera::AddToManager()
{
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->AddCamera(*this);
    ResetAspectIfImplicit();
    // Velocity starts afresh from here; without this the first render would count a move made
    // while the camera was out of the manager as speed.
    m_LastPosition = GetWorldPosition();
    m_Velocity = Vector3f(0.0f, 0.0f, 0.0f);
    // A camera aimed at a display that does not exist is switched off; index 0 is the one that
    // exists.
    if (m_TargetDisplay >= CameraDetail::kDisplayCount)
        SetEnabled(false);
}

void Camera::RemoveFromManager()
{
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->RemoveCamera(*this);
}

bool Camera::HasTargetTexture() const
{
    // Both kinds of target are resolved to live objects, so a texture destroyed since no longer
    // counts.
    return m_TargetTexture.Dereference() != nullptr ||
        (m_TargetColorCount > 0 && PPtr<RenderTexture>(m_TargetBufferTextureID).Dereference() != nullptr);
}

void Camera::SetTargetTexture(RenderTexture* texture)
{
    // Setting the same texture again does nothing, unless target buffers are in use: those must
    // still give way to the texture.
    if (PPtr<RenderTexture>(texture) == m_TargetTexture && m_TargetColorCount == 0)
        return;
    m_TargetTexture = PPtr<RenderTexture>(texture);
    // A camera has either a target texture or target buffers. Count 0 marks the buffers as unused,
    // whatever the stored handles hold.
    m_TargetColorCount = 0;
    m_TargetBufferTextureID = 0;
    ResetAspectIfImplicit();
    // Adding the camera again lets the manager file it by its new target. It is done only for a
    // camera that is active and already added, so that setting a target does not register one that
    // is not.
    if (IsCameraEnabled() && IsAddedToManager())
    {
        RemoveFromManager();
        AddToManager();
    }
}

bool Camera::IsCameraEnabled() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return GetEnabled() && gameObject != nullptr && gameObject->IsActive();
}

void Camera::TransformChanged()
{
    // The projection does not depend on the transform and stays cached. An explicit view matrix
    // also survives this, since GetWorldToCameraMatrix recomputes only an implicit one.
    m_DirtyWorldToCamera = true;
    m_DirtyWorldToClip = true;
}

Vector3f Camera::GetWorldPosition() const
{
    Transform* transform = CameraDetail::TransformOf(*this);
    return transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
}

void Camera::SetFov(float fov)
{
    m_FieldOfView = fov;
    MarkProjectionDirty();
}

void Camera::SetNear(float value)
{
    m_NearClip = value;
    MarkProjectionDirty();
}

void Camera::SetFar(float value)
{
    m_FarClip = value;
    MarkProjectionDirty();
}

void Camera::SetOrthographicSize(float size)
{
    m_OrthographicSize = size;
    MarkProjectionDirty();
}

void Camera::SetOrthographic(bool orthographic)
{
    m_Orthographic = orthographic;
    MarkProjectionDirty();
}

void Camera::SetAspect(float aspect)
{
    m_Aspect = aspect;
    // From now on changes of target or viewport leave the aspect alone, until ResetAspect makes it
    // implicit again.
    m_ImplicitAspect = false;
    MarkProjectionDirty();
}

void Camera::ResetAspect()
{
    const Rectf r = GetPixelRect(true);
    // A rectangle 800 by 600 gives 1.333. One without height gives 1 rather than a division by
    // zero, which would spread through the projection.
    m_Aspect = r.height != 0.0f ? r.width / r.height : 1.0f;
    m_ImplicitAspect = true;
    MarkProjectionDirty();
}

void Camera::ResetAspectIfImplicit()
{
    if (m_ImplicitAspect)
        ResetAspect();
}

void Camera::SetDepth(float depth)
{
    m_Depth = depth;
    // The depth is something the manager files cameras by, so an added camera is removed and added
    // again.
    if (IsCameraEnabled() && IsAddedToManager())
    {
        RemoveFromManager();
        AddToManager();
    }
}

void Camera::SetLayerCullDistances(const float distances[32])
{
    // The array must hold 32 values, one per layer. A 0 stands for the far plane's distance when
    // the planar layer distances are made in CalculateCullingParameters.
    std::copy(distances, distances + 32, m_LayerCullDistances);
}

int Camera::CalculateRenderingPath() const
{
    int path = m_RenderingPath;
    if (path == -1)
    {
        // -1 defers to the player settings, and to forward when those are not loaded.
        PlayerSettings* settings = GetPlayerSettingsIfLoaded();
        path = settings != nullptr ? settings->m_RenderingPath : kRenderPathForward;
    }
    // The pre-pass path needs render textures and its lighting shader;
    // without them it draws forward.
    if (path == kRenderPathPrePass && (!RenderTexture::IsEnabled() || !CanRenderPrePass()))
        path = kRenderPathForward;
    // Tested after the pre-pass fallback, so a camera can drop two steps: from pre-pass to forward
    // for want of render textures, then to vertex for want of shader level 20.
    if (path == kRenderPathForward && GetGraphicsCaps().shaderLevel < 20)
        path = kRenderPathVertex;
    return path;
}

// Rectangles.

void Camera::SetNormalizedViewportRect(const Rectf& rect)
{
    m_NormalizedViewPortRect.rect = rect;
    ResetAspectIfImplicit();
}

Rectf Camera::GetCameraTargetRect(bool targetRelative) const
{
    // A target texture comes first, then the owner of the target buffers, then the window, or 128
    // by 128 without a manager. Only the window has an offset, so `targetRelative` makes no
    // difference to the first two.
    if (const RenderTexture* target = m_TargetTexture)
        return Rectf{0.0f, 0.0f, float(target->GetWidth()), float(target->GetHeight())};
    if (m_TargetColorCount > 0)
        if (const RenderTexture* owner = PPtr<RenderTexture>(m_TargetBufferTextureID).Dereference())
            return Rectf{0.0f, 0.0f, float(owner->GetWidth()), float(owner->GetHeight())};
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    Rectf window = manager != nullptr ? manager->GetWindowRect() : Rectf{0, 0, 128, 128};
    if (targetRelative)
        window.x = window.y = 0.0f;
    return window;
}

Rectf Camera::GetPixelRect(bool targetRelative) const
{
    const Rectf t = GetCameraTargetRect(targetRelative);
    const Rectf& n = m_NormalizedViewPortRect.rect;
    // The normalized rectangle is scaled to the target and then cut to it. With a target 800 wide,
    // x = -0.25 and width 0.5 give -200 to 200, which is cut to x = 0 and width 200. The right and
    // top edges are taken before x and y move, or the width would come out wrong.
    Rectf r{t.x + t.width * n.x, t.y + t.height * n.y, t.width * n.width, t.height * n.height};
    const float right = std::min(r.x + r.width, t.x + t.width);
    const float top = std::min(r.y + r.height, t.y + t.height);
    r.x = std::max(r.x, t.x);
    r.y = std::max(r.y, t.y);
    r.width = right - r.x;
    r.height = top - r.y;
    // Written as a negation so that a NaN width becomes 0 as well as a negative one, which a
    // rectangle wholly outside the target gives.
    if (!(r.width >= 0.0f))
        r.width = 0.0f;
    if (!(r.height >= 0.0f))
        r.height = 0.0f;
    return r;
}

void Camera::SetPixelRect(const Rectf& r)
{
    const Rectf t = GetCameraTargetRect(true);
    // The inverse of GetPixelRect before its clipping. A target without area gives an empty
    // rectangle, which IsValidToRender refuses, instead of a division by zero.
    if (t.width > 0.0f && t.height > 0.0f)
        m_NormalizedViewPortRect.rect =
            Rectf{(r.x - t.x) / t.width, (r.y - t.y) / t.height, r.width / t.width, r.height / t.height};
    else
        m_NormalizedViewPortRect.rect = Rectf{0, 0, 0, 0};
    ResetAspectIfImplicit();
}

Rectf Camera::GetRenderRectangle() const
{
    RenderTexture* current = m_CurrentTargetTexture;
    RenderTexture* target = m_TargetTexture;
    // While the scene is drawn into a filter texture, that texture is used whole and the camera's
    // viewport does not apply. In the camera's own target, or on the screen, it does.
    if (current == nullptr || current == target)
        return GetPixelRect(false);
    return Rectf{0.0f, 0.0f, float(current->GetWidth()), float(current->GetHeight())};
}

bool Camera::UsesFilterTextureForOpaque() const
{
    // The pre-pass path draws into a texture whatever the filters. Otherwise it takes a filter
    // that runs after the opaque objects, and a multisampled screen rules it out.
    if (CalculateRenderingPath() == kRenderPathPrePass)
        return true;
    if (GetGraphicsCaps().hasMultisample && CameraDetail::QualityAntiAliasing() > 1)
        return false;
    return m_RenderLoop != nullptr && !m_RenderLoop->imageFilters.GetOpaqueFilters().empty();
}

int Camera::GetFilterTextureAntiAliasing() const
{
    RenderTexture* target = m_TargetTexture;
    // The filter texture takes over the target texture's sample count, except in the pre-pass
    // path, which uses one sample.
    if (target != nullptr && GetGraphicsCaps().hasMultisample && CalculateRenderingPath() != kRenderPathPrePass)
        return target->GetAntiAliasing();
    return 1;
}

bool Camera::MustCopyScreenForFilters(bool usesFilterTexture) const
{
    // Nothing needs copying when the scene already goes into a texture, the filters' own or the
    // target's.
    if (usesFilterTexture || static_cast<RenderTexture*>(m_TargetTexture) != nullptr)
        return false;
    // Target buffers of a render texture, or ones that went with it, are
    // not the screen.
    if (m_TargetColorCount > 0)
    {
        RenderSurfaceHandle colors[4];
        RenderSurfaceHandle depth;
        RenderTexture* owner = nullptr;
        if (!ResolveTargetBuffers(colors, depth, owner) || owner != nullptr)
            return false;
    }
    // These cameras draw onto the screen first and the filters read a copy: a multisampled screen,
    // or clear flags other than 1 and 2, where what the screen holds must stay under the new
    // drawing.
    if (GetGraphicsCaps().hasMultisample && CameraDetail::QualityAntiAliasing() > 1)
        return true;
    return m_ClearFlags != 1 && m_ClearFlags != 2;
}

bool Camera::IsValidToRender() const
{
    // Tested on the unclipped rectangle, hence both tests: one for a rectangle without size and
    // one for a rectangle wholly beside the target. For example x = 1 starts exactly at the right
    // edge and shows nothing.
    const Rectf& n = m_NormalizedViewPortRect.rect;
    if (n.width <= 0.00001f || n.height <= 0.00001f)
        return false;
    if (n.x >= 1.0f || n.x + n.width <= 0.0f || n.y >= 1.0f || n.y + n.height <= 0.0f)
        return false;
    if (m_NearClip >= m_FarClip)
        return false;
    if (m_Orthographic)
        return std::fabs(m_OrthographicSize) >= 0.000001f;
    // A perspective projection divides by the near distance and by the tangent of half the angle,
    // so neither may be zero. An orthographic camera may have its near plane behind it and only
    // needs a size.
    return m_NearClip > 0.0f && std::fabs(m_FieldOfView) >= 0.000001f;
}

// Matrices.

const Matrix4x4f& Camera::GetWorldToCameraMatrix() const
{
    // Recomputed only when it is both stale and implicit; an explicit matrix is returned as it was
    // set. The cache is filled from a const method, so asking for the matrix writes to the camera.
    if (m_DirtyWorldToCamera && m_ImplicitWorldToCamera)
    {
        Matrix4x4f flip;
        // The transform's forward axis is +z, while camera space looks along -z. The flip is
        // applied last, so a point 5 units ahead comes out with z = -5.
        flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        Matrix4x4f worldToLocal;
        worldToLocal.SetIdentity();
        if (Transform* transform = CameraDetail::TransformOf(*this))
            worldToLocal = transform->GetWorldToLocalMatrixNoScale();
        MultiplyMatrices4x4(&flip, &worldToLocal, &m_WorldToCameraMatrix);
        m_DirtyWorldToCamera = false;
    }
    return m_WorldToCameraMatrix;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4f& matrix)
{
    m_WorldToCameraMatrix = matrix;
    m_ImplicitWorldToCamera = false;
    // The view's own dirty flag is left alone, as it has no effect while the matrix is explicit.
    // The combined matrix does depend on it and must be rebuilt.
    m_DirtyWorldToClip = true;
}

void Camera::ResetWorldToCameraMatrix()
{
    m_ImplicitWorldToCamera = true;
    m_DirtyWorldToCamera = true;
    m_DirtyWorldToClip = true;
}

Matrix4x4f Camera::GetCameraToWorldMatrix() const
{
    Matrix4x4f out;
    // Inverted anew on each call and not cached; code that needs it several times should keep the
    // result.
    InvertMatrix4x4Full(GetWorldToCameraMatrix(), out);
    return out;
}

void Camera::CalculateImplicitProjection(float nearPlane, float farPlane, Matrix4x4f& out) const
{
    // The orthographic size is half the visible height: 5 with an aspect of 2 spans -10 to 10
    // across and -5 to 5 up.
    if (m_Orthographic)
        out.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize,
            m_OrthographicSize, nearPlane, farPlane);
    else
        out.SetPerspective(m_FieldOfView, m_Aspect, nearPlane, farPlane);
}

const Matrix4x4f& Camera::GetProjectionMatrix() const
{
    // The same rule as for the view matrix: stale and implicit, or returned as it stands.
    if (m_DirtyProjection && m_ImplicitProjection)
    {
        CalculateImplicitProjection(m_NearClip, m_FarClip, m_ProjectionMatrix);
        m_DirtyProjection = false;
    }
    return m_ProjectionMatrix;
}

void Camera::SetProjectionMatrix(const Matrix4x4f& m)
{
    m_ProjectionMatrix = m;
    m_ImplicitProjection = false;
    m_DirtyWorldToClip = true;
    // Entries (2,0) and (2,1) are zero unless the near plane is tilted. An untilted matrix is also
    // kept as the non-oblique one, which CalculateProjectionWithNear uses; a tilted one leaves the
    // last untilted matrix in place.
    if (m.Get(2, 0) == 0.0f && m.Get(2, 1) == 0.0f)
    {
        m_NonObliqueProjectionMatrix = m;
        m_ImplicitNonObliqueProjection = false;
    }
}

void Camera::ResetProjectionMatrix()
{
    m_ImplicitProjection = true;
    m_ImplicitNonObliqueProjection = true;
    MarkProjectionDirty();
}

const Matrix4x4f& Camera::GetWorldToClipMatrix() const
{
    if (m_DirtyWorldToClip)
    {
        // The projection stands on the left, so a point passes through the view first. The two
        // getters bring their own caches up to date, so testing this one flag is enough, provided
        // each setter that changes either matrix raises it.
        MultiplyMatrices4x4(&GetProjectionMatrix(), &GetWorldToCameraMatrix(), &m_WorldToClipMatrix);
        m_DirtyWorldToClip = false;
    }
    return m_WorldToClipMatrix;
}

void Camera::CalculateProjectionWithNear(float n, Matrix4x4f& out) const
{
    // An implicit projection is simply built again with the other near distance.
    if (m_ImplicitNonObliqueProjection)
    {
        CalculateImplicitProjection(n, m_FarClip, out);
        return;
    }
    const Matrix4x4f& p = m_NonObliqueProjectionMatrix;
    // The explicit matrix gives the edges of its near rectangle; scaling them by n / near keeps
    // the angles. With entry (0,0) = 1, near 0.3 and n = 0.6, w is 0.6 and s is 2, so the edges
    // are -0.6 and 0.6 and the new entry is 1.2 / 1.2 = 1 again. A non-zero (0,2) moves the centre
    // in the same proportion.
    const float s = n / m_NearClip;
    const float w = 2.0f * m_NearClip / p.Get(0, 0);
    const float right = s * w * (p.Get(0, 2) + 1.0f) / 2.0f;
    const float left = s * w * ((p.Get(0, 2) + 1.0f) / 2.0f - 1.0f);
    const float h = 2.0f * m_NearClip / p.Get(1, 1);
    const float top = s * h * (p.Get(1, 2) + 1.0f) / 2.0f;
    const float bottom = s * h * ((p.Get(1, 2) + 1.0f) / 2.0f - 1.0f);
    const float f = m_FarClip;
    out.SetZero();
    out.Get(0, 0) = 2.0f * n / (right - left);
    out.Get(0, 2) = (right + left) / (right - left);
    out.Get(1, 1) = 2.0f * n / (top - bottom);
    out.Get(1, 2) = (top + bottom) / (top - bottom);
    out.Get(2, 2) = -(n + f) / (f - n);
    out.Get(2, 3) = -(2.0f * f * n) / (f - n);
    out.Get(3, 2) = -1.0f;
}

namespace CameraDetail
{
bool HasOffDiagonal(const Matrix4x4f& p)
{
    // Only the upper 3 by 3 part is looked at, so an off-centre frustum, which has entries at
    // (0,2) or (1,2), counts as well as a tilted near plane.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c && p.Get(r, c) != 0.0f)
                return true;
    return false;
}
}

float Camera::GetProjectionNear() const
{
    // The distance is read from an explicit matrix only when that is a plain scale in its upper
    // part; otherwise the camera's own setting answers.
    if (m_ImplicitProjection || CameraDetail::HasOffDiagonal(m_ProjectionMatrix))
        return m_NearClip;
    const Matrix4x4f& p = m_ProjectionMatrix;
    // Rows 2 and 3 added give the near plane in camera space, and dividing by the normal's length
    // gives its distance. With near 1 and far 3 the rows are (0,0,-2,-3) and (0,0,-1,0): the sum
    // is (0,0,-3,-3), so the distance is 3 / 3 = 1.
    const Vector3f n(p.Get(2, 0) + p.Get(3, 0), p.Get(2, 1) + p.Get(3, 1), p.Get(2, 2) + p.Get(3, 2));
    return -(p.Get(2, 3) + p.Get(3, 3)) / CameraDetail::Length(n);
}

float Camera::GetProjectionFar() const
{
    if (m_ImplicitProjection || CameraDetail::HasOffDiagonal(m_ProjectionMatrix))
        return m_FarClip;
    const Matrix4x4f& p = m_ProjectionMatrix;
    // The far plane is row 3 minus row 2. For near 1 and far 3 that is (0,0,1,3), which gives 3.
    const Vector3f f(p.Get(3, 0) - p.Get(2, 0), p.Get(3, 1) - p.Get(2, 1), p.Get(3, 2) - p.Get(2, 2));
    return (p.Get(3, 3) - p.Get(2, 3)) / CameraDetail::Length(f);
}

// Conversions.

Vector3f Camera::WorldToScreenPoint(const Vector3f& p) const
{
    Vector3f out;
    // Uses the rectangle relative to the target, rounded to whole pixels, as ScreenToWorldPoint
    // does; the two must agree for a point to survive the way there and back.
    CameraProject(p, GetCameraToWorldMatrix(), GetWorldToClipMatrix(), RoundRectToPixels(GetPixelRect(true)), out);
    return out;
}

Vector3f Camera::WorldToViewportPoint(const Vector3f& p) const
{
    return ScreenToViewportPoint(WorldToScreenPoint(p));
}

Vector3f Camera::ScreenToViewportPoint(const Vector3f& s) const
{
    const Rectf r = GetPixelRect(true);
    // The rectangle's corner is taken off before scaling, so (0,0) is the camera's lower corner
    // and not the target's. Depth passes through unchanged.
    return Vector3f((s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z);
}

Vector3f Camera::ViewportToScreenPoint(const Vector3f& v) const
{
    const Rectf r = GetPixelRect(true);
    return Vector3f(r.width * v.x + r.x, r.height * v.y + r.y, v.z);
}

Vector3f Camera::ScreenToWorldPoint(const Vector3f& s) const
{
    Matrix4x4f clipToWorld;
    InvertMatrix4x4Full(GetWorldToClipMatrix(), clipToWorld);
    Vector3f out;
    CameraUnProject(s, GetCameraToWorldMatrix(), clipToWorld, RoundRectToPixels(GetPixelRect(true)), out);
    return out;
}

Vector3f Camera::ViewportToWorldPoint(const Vector3f& v) const
{
    return ScreenToWorldPoint(ViewportToScreenPoint(v));
}

void Camera::ScreenPointToRay(float x, float y, Vector3f& origin, Vector3f& direction) const
{
    const Matrix4x4f cameraToWorld = GetCameraToWorldMatrix();
    Matrix4x4f clipToWorld;
    InvertMatrix4x4Full(GetWorldToClipMatrix(), clipToWorld);
    const RectInt viewport = RoundRectToPixels(GetPixelRect(true));
    // The ray when a point cannot be unprojected, for instance with a matrix that has no inverse:
    // from the camera's position along world +z.
    const auto fallback = [&] {
        origin = GetWorldPosition();
        direction = Vector3f(0.0f, 0.0f, 1.0f);
    };
    // The ray starts on the near plane and not at the camera's position.
    if (!CameraUnProject(Vector3f(x, y, m_NearClip), cameraToWorld, clipToWorld, viewport, origin))
        return fallback();
    if (m_Orthographic)
    {
        // Parallel projection gives the same direction at each pixel: against the camera's z axis,
        // as that points backwards.
        const Vector3f axis = cameraToWorld.GetAxisZ();
        const float length = CameraDetail::Length(axis);
        direction = Vector3f(-axis.x / length, -axis.y / length, -axis.z / length);
        return;
    }
    Vector3f farPoint;
    // A second point 1000 units beyond the near plane gives the direction. The distance is large
    // so that the difference of the two points keeps its precision.
    if (!CameraUnProject(Vector3f(x, y, m_NearClip + 1000.0f), cameraToWorld, clipToWorld, viewport, farPoint))
        return fallback();
    const Vector3f d(farPoint.x - origin.x, farPoint.y - origin.y, farPoint.z - origin.z);
    const float length = CameraDetail::Length(d);
    direction = length > 0.0f ? Vector3f(d.x / length, d.y / length, d.z / length) : Vector3f(0.0f, 0.0f, 1.0f);
}

void Camera::ViewportPointToRay(const Vector3f& v, Vector3f& origin, Vector3f& direction) const
{
    const Rectf r = GetPixelRect(true);
    ScreenPointToRay(r.width * v.x + r.x, r.height * v.y + r.y, origin, direction);
}

Vector3f Camera::ViewportToCameraPoint(const Vector3f& v) const
{
    Matrix4x4f inverse;
    InvertMatrix4x4Full(GetProjectionMatrix(), inverse);
    const float in[4] = {2.0f * v.x - 1.0f, 2.0f * v.y - 1.0f, 2.0f * (v.z - m_NearClip) / m_FarClip - 1.0f, 1.0f};
    float q[4];
    for (int r = 0; r < 4; ++r)
        q[r] = inverse.Get(r, 0) * in[0] + inverse.Get(r, 1) * in[1] + inverse.Get(r, 2) * in[2] + inverse.Get(r, 3) * in[3];
    // Guards the perspective division; a point whose w is almost zero keeps its depth and lands on
    // the axis.
    if (std::fabs(q[3]) > 0.0000001f)
        return Vector3f(q[0] / q[3], q[1] / q[3], v.z);
    return Vector3f(0.0f, 0.0f, v.z);
}

// Copies the transform, the layer and the listed settings. The HDR flag and the non-oblique
// projection with its implicit flag stay this camera's own.
void Camera::CopyFrom(const Camera& other)
{
    Transform* mine = CameraDetail::TransformOf(*this);
    Transform* theirs = CameraDetail::TransformOf(other);
    if (mine != nullptr && theirs != nullptr)
    {
        mine->SetLocalScale(theirs->GetLocalScale());
        Quaternionf rotation = theirs->GetRotation();
        const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
            rotation.w * rotation.w);
        // Normalized again, since a rotation accumulated through a hierarchy may have drifted from
        // unit length; a zero quaternion is passed on as it is.
        if (length > 0.0f)
            rotation = Quaternionf(rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length);
        mine->SetPositionAndRotation(theirs->GetPosition(), rotation);
    }
    if (GetGameObjectPtr() != nullptr && other.GetGameObjectPtr() != nullptr)
        GetGameObject().SetLayer(other.GetGameObject().GetLayer());
    const bool hdr = m_HDR;
    const Matrix4x4f nonOblique = m_NonObliqueProjectionMatrix;
    const bool implicitNonOblique = m_ImplicitNonObliqueProjection;
    m_ClearFlags = other.m_ClearFlags;
    m_BackGroundColor = other.m_BackGroundColor;
    m_NormalizedViewPortRect = other.m_NormalizedViewPortRect;
    m_CullingMask = other.m_CullingMask;
    m_EventMask = other.m_EventMask;
    m_Depth = other.m_Depth;
    m_Velocity = other.m_Velocity;
    m_LastPosition = other.m_LastPosition;
    m_OrthographicSize = other.m_OrthographicSize;
    m_FieldOfView = other.m_FieldOfView;
    m_NearClip = other.m_NearClip;
    m_FarClip = other.m_FarClip;
    m_Aspect = other.m_Aspect;
    // Cached matrices and their dirty flags are copied together, so a stale cache stays marked as
    // stale. They come after the transform was set, so the source's flags have the last word over
    // those raised by the move.
    m_WorldToCameraMatrix = other.m_WorldToCameraMatrix;
    m_ProjectionMatrix = other.m_ProjectionMatrix;
    m_WorldToClipMatrix = other.m_WorldToClipMatrix;
    m_DirtyWorldToCamera = other.m_DirtyWorldToCamera;
    m_DirtyProjection = other.m_DirtyProjection;
    m_DirtyWorldToClip = other.m_DirtyWorldToClip;
    m_ImplicitWorldToCamera = other.m_ImplicitWorldToCamera;
    m_ImplicitAspect = other.m_ImplicitAspect;
    m_ImplicitProjection = other.m_ImplicitProjection;
    m_Orthographic = other.m_Orthographic;
    m_TargetTexture = other.m_TargetTexture;
    m_ReplacementShader = other.m_ReplacementShader;
    m_ReplacementTag = other.m_ReplacementTag;
    m_DepthTextureMode = other.m_DepthTextureMode;
    m_ClearStencilAfterLightingPass = other.m_ClearStencilAfterLightingPass;
    m_StereoSeparation = other.m_StereoSeparation;
    m_StereoConvergence = other.m_StereoConvergence;
    m_TargetDisplay = other.m_TargetDisplay;
    m_RenderingPath = other.m_RenderingPath;
    std::copy(other.m_LayerCullDistances, other.m_LayerCullDistances + 32, m_LayerCullDistances);
    m_TransparencySortMode = other.m_TransparencySortMode;
    m_LayerCullSpherical = other.m_LayerCullSpherical;
    m_OcclusionCulling = other.m_OcclusionCulling;
    m_HDR = hdr;
    m_NonObliqueProjectionMatrix = nonOblique;
    m_ImplicitNonObliqueProjection = implicitNonOblique;
}

// Culling.

void Camera::Cull(CullResults& results)
{
    CustomCull(kCullFlagNeedsLighting | (m_OcclusionCulling ? kCullFlagOcclusionCull : 0), results);
}

// Fills the planes and distances that scene culling reads. A point is inside a plane when normal ·
// point + distance is not negative.
void Camera::CalculateCullingParameters(CullResults& results) const
{
    SceneCullingParameters& p = results.sceneCullingParameters;
    p.worldToClip = GetWorldToClipMatrix();
    const Vector3f position = GetWorldPosition();
    p.position = position;
    ExtractProjectionPlanes(p.worldToClip, p.cullingPlanes);
    float baseDistance;
    // With an implicit view the near and far planes are made from the position and the axis
    // directly, which is more exact than taking them from the combined matrix. `a` points
    // backwards, so the near plane's normal is -a and the far plane's is a. At the origin with
    // near 0.3 and far 1000 the distances are -0.3 and 1000.
    if (m_ImplicitWorldToCamera)
    {
        Vector3f a = GetCameraToWorldMatrix().GetAxisZ();
        const float length = CameraDetail::Length(a);
        a = length > 0.00001f ? Vector3f(a.x / length, a.y / length, a.z / length) : Vector3f(0.0f, 0.0f, 0.0f);
        const float ap = a.x * position.x + a.y * position.y + a.z * position.z;
        p.cullingPlanes[4].normal = Vector3f(-a.x, -a.y, -a.z);
        p.cullingPlanes[4].distance = ap - m_NearClip;
        p.cullingPlanes[5].normal = a;
        p.cullingPlanes[5].distance = -ap + m_FarClip;
        baseDistance = -ap;
    }
    else
        baseDistance = p.cullingPlanes[5].distance - m_FarClip;
    p.cullingPlaneCount = 6;
    p.fieldOfView = m_FieldOfView;
    p.orthoSize = m_OrthographicSize;
    p.pixelHeight = int(GetPixelRect(false).height);
    p.orthographic = m_Orthographic;
    p.cullingMask = m_CullingMask.m_Bits;
    // Spherical distances go over raw, measured from the camera's position. The planar mode needs
    // plane distances instead.
    if (m_LayerCullSpherical)
    {
        std::copy(m_LayerCullDistances, m_LayerCullDistances + 32, p.layerCullDistances);
        p.layerCullMode = 2;
    }
    else
    {
        // Each layer gets its own far plane along the far normal: `baseDistance` is the part that
        // comes from the camera's position, and the layer's distance is added. At the origin a
        // layer distance of 50 gives 50, and 0 gives the far clip.
        for (int i = 0; i < 32; ++i)
            p.layerCullDistances[i] = baseDistance + (m_LayerCullDistances[i] != 0.0f ? m_LayerCullDistances[i] : m_FarClip);
        p.layerCullMode = 1;
    }
}

// Keeps the visible nodes for which keep(i) holds, with their light lists
// (and the scene handles of the scene nodes among them).
template<class Keep>
static void CompactVisibleNodes(CullResults& results, Keep keep)
{
    // The offsets have one entry more than there are nodes, the last being the end of the last
    // list. Another size means no light lists were built for these nodes.
    const bool hasLights = results.lightIndexOffsets.size() == results.visibleNodes.size() + 1;
    // Scene nodes come first, one handle each; the transient renderers
    // after them stay.
    const size_t sceneCount = results.visibleRenderers.size();
    size_t kept = 0;
    size_t keptScene = 0;
    size_t keptLights = 0;
    for (size_t i = 0; i < results.visibleNodes.size(); ++i)
    {
        if (!keep(i))
            continue;
        if (hasLights)
        {
            // Both ends are read before the offset at `kept` is written. As `kept` does not pass
            // i, the entry at i + 1 is still the old one on the next round, and the lists can be
            // compacted in place.
            const int begin = results.lightIndexOffsets[i];
            const int end = results.lightIndexOffsets[i + 1];
            results.lightIndexOffsets[kept] = int(keptLights);
            for (int l = begin; l < end; ++l)
                results.lightIndices[keptLights++] = results.lightIndices[size_t(l)];
        }
        // The scene handles run parallel to the first nodes, so they are compacted in the same
        // step to keep handle i beside node i.
        if (i < sceneCount)
            results.visibleRenderers[keptScene++] = results.visibleRenderers[i];
        results.visibleNodes[kept++] = results.visibleNodes[i];
    }
    if (kept == results.visibleNodes.size())
        return;
    results.visibleNodes.resize(kept);
    results.visibleRenderers.resize(keptScene);
    if (hasLights)
    {
        // With lists of 2, 1 and 3 lights and the middle node dropped, the offsets 0, 2, 3, 6
        // become 0, 2, 5.
        results.lightIndices.resize(keptLights);
        results.lightIndexOffsets.resize(kept + 1);
        results.lightIndexOffsets[kept] = int(keptLights);
    }
}

// Drops the visible nodes whose renderer left the scene while it was locked
// for culling (destroyed or disabled by a script), with their light lists,
// so nothing after culling reads a renderer that is gone.
static void DropRemovedVisibleNodes(Scene& scene, CullResults& results)
{
    const size_t sceneCount = results.visibleRenderers.size();
    CompactVisibleNodes(results, [&](size_t i) {
        // Nodes behind the scene's have no handle to look up, so they are kept.
        return i >= sceneCount || scene.GetNode(results.visibleRenderers[i]).renderer != nullptr;
    });
}

// After a message sent with the scene unlocked ("OnPreRender"): the visible
// scene renderers that a script destroyed leave the results.
static void DropDestroyedVisibleRenderers(CullResults& results)
{
    CompactVisibleNodes(results, [&](size_t i) {
        const VisibleNode& node = results.visibleNodes[i];
        // ID 0 marks the draw-mesh renderers, which are no objects of the scene. The handles are
        // cleared by now, so the object's ID is what decides.
        return node.rendererInstanceID == 0 || InstanceIDToObjectNoLock(node.rendererInstanceID) != nullptr;
    });
}

// The culled lights that a script destroyed since the cull leave the
// results: the per-object light lists are renumbered, the kinds' counts
// lowered, and a destroyed main light leaves no main light.
static void DropDestroyedCulledLights(CullResults& results)
{
    CulledLightList& list = results.lights;
    // Ids are never handed out twice: one that no longer resolves is gone.
    auto gone = [](const CulledLight& record) { return InstanceIDToObjectNoLock(record.lightInstanceID) == nullptr; };
    if (std::none_of(list.lights.begin(), list.lights.end(), gone))
        return;
    // Maps old light indices to new ones, with -1 for a light that is gone.
    std::vector<int> renumbered(list.lights.size(), -1);
    // The records are grouped by kind, each kind's count in this order.
    int* counts[] = {&list.directionalCount, &list.onScreenSpotCount, &list.onScreenPointCount,
        &list.offScreenSpotCount, &list.offScreenPointCount};
    std::vector<CulledLight> kept;
    kept.reserve(list.lights.size());
    size_t index = 0;
    for (int* count : counts)
    {
        // Takes one kind's stretch of the list; negative or too large counts are cut so the index
        // stays inside. With counts 2 and 1, the first round covers indices 0 and 1 and the second
        // index 2.
        const size_t end = std::min(list.lights.size(), index + size_t(std::max(*count, 0)));
        int left = 0;
        for (; index < end; ++index)
        {
            const CulledLight& record = list.lights[index];
            if (gone(record))
            {
                // The main light is the first directional record. If it is gone, the next
                // directional light moves to index 0 but does not become the main light.
                if (index == 0 && count == &list.directionalCount)
                    list.hasMainLight = false;
                continue;
            }
            renumbered[index] = int(kept.size());
            kept.push_back(record);
            ++left;
        }
        *count = left;
    }
    list.lights = std::move(kept);
    if (results.lightIndexOffsets.size() == results.visibleNodes.size() + 1)
    {
        size_t written = 0;
        for (size_t node = 0; node < results.visibleNodes.size(); ++node)
        {
            const int begin = results.lightIndexOffsets[node];
            const int end = results.lightIndexOffsets[node + 1];
            // Rewritten in place: `written` cannot overtake the entry being read, as lights are
            // dropped and none are added.
            results.lightIndexOffsets[node] = int(written);
            for (int l = begin; l < end; ++l)
            {
                const int old = results.lightIndices[size_t(l)];
                // Indices of destroyed lights are left out and the others renumbered. With light 0
                // gone, a list 0, 2 becomes 1.
                if (old >= 0 && size_t(old) < renumbered.size() && renumbered[size_t(old)] >= 0)
                    results.lightIndices[written++] = renumbered[size_t(old)];
            }
        }
        results.lightIndices.resize(written);
        results.lightIndexOffsets[results.visibleNodes.size()] = int(written);
    }
    // Drawn up from the light records as they were before, so it cannot stay.
    results.shadowedLights.clear();
}

// Fills the results in a fixed order: "OnPreCull", parameters, shadow data, scene culling, lights,
// then the visibility and will-render messages, and last a clean-up after those scripts. `isValid`
// is set at the very end, so an early return does not make the results valid.
void Camera::CustomCull(int options, CullResults& results)
{
    // "OnPreCull" comes before the culling flag is set, so a camera culled
    // again from it is refused by its own flag: at any depth.
    if (m_IsCulling || m_IsSendingPreCull)
    {
        ErrorStringObject("Recursive culling with the same camera is not possible.", GetInstanceID());
        return;
    }
    if (!IsValidToRender())
        return;
    // Scripts may destroy this camera in any message below; the camera is
    // held by its id and its cull ends when the id no longer resolves.
    const int cameraID = GetInstanceID();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr)
    {
        MessageData none;
        m_IsSendingPreCull = true;
        gameObject->SendMessageAny(kOnPreCull, none);
        if (!IsAliveAfterMessage(this, cameraID))
            return;
        m_IsSendingPreCull = false;
    }
    // Asked after "OnPreCull", because that message may have disabled the camera.
    if (!IsCameraEnabled() && (options & kCullFlagForceEvenIfDisabled) == 0)
        return;
    m_IsCulling = true;
    Scene& scene = GetScene();
    // Culling reads the scene's node arrays and bounds directly, so pending changes are worked in
    // first.
    scene.RecalculateIfNeeded();
    scene.UpdateDirtyBounds();

    const int path = CalculateRenderingPath();
    CalculateCullingParameters(results);
    SceneCullingParameters& p = results.sceneCullingParameters;
    p.renderPath = path;
    p.cullLights = (options & kCullFlagNeedsLighting) != 0;
    p.forwardLighting = path == kRenderPathForward;
    // The pre-pass path lights the screen and not each object, so it does without light lists per
    // object.
    p.needsPerObjectLights = path != kRenderPathPrePass;
    // A shader given by CullWithReplacement wins; the camera's own is used only when none was
    // given. An empty tag means that no tag is compared.
    if (results.replacementShader == nullptr)
        if (Shader* replacement = m_ReplacementShader.Dereference())
        {
            results.replacementShader = replacement;
            results.replacementHasTag = !m_ReplacementTag.empty();
            if (results.replacementHasTag)
                results.replacementTag = ShaderTag::Intern(m_ReplacementTag.c_str());
        }

    ShadowCullData& shadow = results.shadowCullData;
    shadow.cameraCullingMask = m_CullingMask.m_Bits;
    shadow.projectionNear = m_NearClip;
    shadow.camera = this;
    {
        QualitySettings* quality = GetQualitySettingsIfExists();
        ShadowCullView view;
        view.worldToClip = p.worldToClip;
        view.worldToCamera = GetWorldToCameraMatrix();
        view.eyePosition = p.position;
        const Vector3f forward = GetCameraToWorldMatrix().GetAxisZ();
        // The camera's z axis points backwards, so it is negated to get the direction of view.
        view.viewDirection = Vector3f(-forward.x, -forward.y, -forward.z);
        view.nearClip = m_NearClip;
        view.farClip = m_FarClip;
        view.fieldOfView = m_FieldOfView;
        view.aspect = GetAspect();
        view.orthographic = m_Orthographic;
        view.orthoSize = m_OrthographicSize;
        const Rectf pixels = GetPixelRect(false);
        view.viewportWidth = pixels.width;
        view.viewportHeight = pixels.height;
        // Without quality settings the shadow distance is 0.
        view.shadowDistance = quality != nullptr ? quality->GetShadowDistance() : 0.0f;
        view.shadowProjection = quality != nullptr ? quality->GetCurrent().shadowProjection : 1;
        view.layerCullDistances = m_LayerCullDistances;
        view.layerCullSpherical = m_LayerCullSpherical;
        SetupShadowCullData(view, shadow);
        // The shadow data points into the same results, so the results must stay where they are
        // for as long as the shadow data is used.
        shadow.sceneCullingParameters = &results.sceneCullingParameters;
        shadow.replacementShader = results.replacementShader;
        shadow.replacementTag = results.replacementTag;
        shadow.useReplacementTag = results.replacementHasTag;
    }

    // Terrains queue their patches in this camera's transient renderers
    // before those are culled.
    if (m_CullingMask.m_Bits != 0)
        if (ITerrainManager* terrains = GetITerrainManager())
            terrains->CullAllTerrains(int(m_CullingMask.m_Bits));

    // Scene culling: frustum, layer, level of detail and layer distance;
    // then a visible node per scene renderer.
    SetSceneCullingSources(scene, p);
    // The pointers go into the camera's own renderer list, so nothing may be added to it between
    // here and the culling below. The terrains have queued theirs already.
    p.renderers[kCameraIntermediate] = CullingSource{m_IntermediateRenderers->GetBounds().data(),
        m_IntermediateRenderers->GetNodes().data(), int(m_IntermediateRenderers->GetCount())};
    std::vector<uint8_t> lodMasks;
    std::vector<float> lodFades;
    const CameraLODParameters lodCamera{p.position, p.fieldOfView, p.orthoSize, p.orthographic};
    // The masks and fades are held in local vectors; the parameters get a bare pointer to the
    // masks, which is taken away again after the cull.
    GetLODGroupManager().ComputeLODMasks(lodCamera, lodMasks, lodFades);
    p.lodMasks = lodMasks.data();
    p.lodMaskCount = int(lodMasks.size());
    // With the level's occlusion data, the static renderers come from what
    // the camera's cell sees; shadows of the same cull may use it too.
    p.useOcclusionCulling = (options & kCullFlagOcclusionCull) != 0 && p.occlusionQuery != nullptr;
    p.useShadowCasterCulling = p.useOcclusionCulling;
    CullingOutput& output = results.sceneCullingOutput;
    // The output is sized by the source counts, so it must follow the filling of the sources.
    output.Reserve(p.renderers);
    p.cameraOutput = &output;
    if (p.useOcclusionCulling)
        CullNodesOcclusion(p, output);
    else
        CullNodesFrustum(p, output);
    // The masks live only for this cull.
    p.lodMasks = nullptr;
    p.lodMaskCount = 0;
    results.visibleRenderers.clear();
    // Handles count the static nodes first and the dynamic ones after them. With 100 static nodes,
    // dynamic index 3 is handle 103.
    const int staticCount = scene.GetStaticNodeCount();
    for (int i = 0; i < output.visible[kStaticRenderers].size; ++i)
        results.visibleRenderers.push_back(output.visible[kStaticRenderers].indices[i]);
    for (int i = 0; i < output.visible[kDynamicRenderers].size; ++i)
        results.visibleRenderers.push_back(output.visible[kDynamicRenderers].indices[i] + staticCount);
    results.visibleNodes.clear();
    // Scripts run below (visibility messages, "OnWillRenderObject") may
    // destroy or disable any renderer, so the will-render list keeps scene
    // handles, which stay put while the scene is locked, never renderers.
    std::vector<SceneHandle> wantsWillRender;
    for (SceneHandle handle : results.visibleRenderers)
    {
        SceneNode& node = scene.GetNode(handle);
        VisibleNode visible;
        visible.renderer = node.renderer;
        // The ID is kept beside the pointer so that a renderer destroyed later can be recognised
        // without reading it.
        if (Renderer* renderer = scene.GetRenderer(handle))
            visible.rendererInstanceID = renderer->GetInstanceID();
        // How far the renderer's group has faded towards its next level.
        visible.lodFade = node.lodMask != 0 && node.lodGroupIndex < lodFades.size() ? lodFades[node.lodGroupIndex] : 0.0f;
        results.visibleNodes.push_back(visible);
        if (node.needsOnWillRenderObject)
            wantsWillRender.push_back(handle);
    }
    // Draw-mesh renderers of the frame and of this camera follow the scene's;
    // they are not scene nodes and get no visibility messages.
    for (int list : {kSceneIntermediate, kCameraIntermediate})
    {
        const SceneNode* nodes = p.renderers[list].nodes;
        for (int i = 0; i < output.visible[list].size; ++i)
        {
            VisibleNode visible;
            visible.renderer = nodes[output.visible[list].indices[i]].renderer;
            results.visibleNodes.push_back(visible);
        }
    }
    // Copies each renderer's bounds and matrices into its node. It runs twice: before the
    // per-object lights, which need the bounds, and after the scripts, which may have moved
    // things.
    auto fillVisibleNodes = [&] {
        for (VisibleNode& visible : results.visibleNodes)
        {
            BaseRenderer& renderer = *visible.renderer;
            visible.worldAABB = renderer.GetWorldAABB();
            visible.worldMatrix = renderer.GetWorldMatrix();
            visible.localAABB = renderer.GetLocalAABB();
            visible.invScale = renderer.GetInvScale();
            visible.transformType = renderer.GetTransformType();
        }
    };
    if (p.cullLights)
    {
        LightCullingInput input;
        input.planes = p.cullingPlanes;
        input.planeCount = p.cullingPlaneCount;
        input.shadow = &shadow;
        FindAndCullLights(input, results.lights);
        fillVisibleNodes();
        results.lightIndices.clear();
        results.lightIndices.reserve(results.visibleNodes.size() * 3);
        // The list of node i runs from offset i to offset i + 1. Nodes with 2, 0 and 3 lights give
        // the offsets 0, 2, 2, 5; the extra last entry closes the last list.
        results.lightIndexOffsets.assign(results.visibleNodes.size() + 1, 0);
        for (size_t i = 0; i < results.visibleNodes.size(); ++i)
        {
            results.lightIndexOffsets[i] = int(results.lightIndices.size());
            const VisibleNode& visible = results.visibleNodes[i];
            RendererLightQuery query;
            query.worldAABB = visible.worldAABB;
            query.localAABB = visible.localAABB;
            query.worldMatrix = visible.worldMatrix;
            query.invScale = visible.invScale;
            query.rendererKind = visible.renderer->GetRendererType();
            // The layer is cut to 0..31, since shifting a 32-bit value by more is undefined.
            query.layerMask = 1u << (visible.renderer->GetLayer() & 31);
            query.bakedLit = visible.renderer->IsLightmappedForRendering();
            CullLightsForRenderer(results.lights, query, results.lightIndices);
        }
        results.lightIndexOffsets[results.visibleNodes.size()] = int(results.lightIndices.size());
        results.shadowedLights.clear();
    }

    // Visibility for scripts, then the will-render messages, all with the
    // scene locked: a renderer destroyed or disabled meanwhile leaves its
    // node in place with no renderer, and additions wait.
    scene.SetCullingLock(true);
    scene.SetVisibleNodes(output);
    for (SceneHandle handle : wantsWillRender)
    {
        // An earlier receiver may have destroyed this one.
        Renderer* renderer = scene.GetRenderer(handle);
        if (renderer == nullptr)
            continue;
        MessageData none;
        if (GameObject* owner = renderer->GetGameObjectPtr())
            owner->SendMessageAny(kOnWillRenderObject, none);
    }
    DropRemovedVisibleNodes(scene, results);
    // The handles mean nothing once removals are carried out.
    results.visibleRenderers.clear();
    scene.SetCullingLock(false);
    scene.ProcessPendingRemovals();
    // Lights destroyed by those scripts leave the results; a camera
    // destroyed by them ends its cull with the results invalid.
    DropDestroyedCulledLights(results);
    if (!IsAliveAfterMessage(this, cameraID))
        return;
    // Read a second time, and only now: renderers that left the scene have been dropped, so each
    // pointer followed here is one that remained.
    fillVisibleNodes();
    results.isValid = true;
    m_IsCulling = false;
}

// Rendering.

void Camera::Render(CullResults& results, int renderFlags)
{
    if (!IsValidToRender() || !results.isValid)
        return;
    if (m_IsRendering)
    {
        WarningStringObject("Attempting to render from a camera that is currently rendering. Create a copy of the "
                            "camera (Camear.CopyFrom) if you wish to do this.",
            GetInstanceID());
        return;
    }
    m_IsRendering = true;
    // Held by id across every script message below (the camera's own, the
    // render objects', the image filters'): a camera destroyed in one ends
    // its render there, and nothing after reads it.
    const int cameraID = GetInstanceID();
    const Vector3f position = GetWorldPosition();
    TimeManager* time = GetTimeManagerPtr();
    const float invDelta = time != nullptr ? time->GetInvDeltaTime() : 0.0f;
    // The distance moved since the last render times the inverse frame time: 0.5 units at 60 per
    // second is a velocity of 30. Without a time manager it is zero.
    m_Velocity = Vector3f((position.x - m_LastPosition.x) * invDelta, (position.y - m_LastPosition.y) * invDelta,
        (position.z - m_LastPosition.z) * invDelta);
    m_LastPosition = position;
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->SetCurrentCameraID(GetInstanceID());
    // Comes before SetupRender because each depth texture binds itself as target and sets the
    // camera up for its own drawing; the call below then sets the real target.
    UpdateDepthTextures(results);
    SetupRender(renderFlags | kRenderFlagPrepareImageFilters);
    DoRender(results, renderFlags);
    if (!IsAliveAfterMessage(this, cameraID))
        return;
    // Flares over the scene for a camera with a flare layer, then the
    // scripts' own drawing, unless a replacement shader drew it.
    if (results.replacementShader == nullptr && CameraHasEnabledFlareLayer(*this))
        FlareManager::Get().RenderFlares();
    // A disabled camera gets the scripts' drawing only when it is rendered on demand.
    if (((renderFlags & kRenderFlagStandalone) != 0 || GetEnabled()) && results.replacementShader == nullptr)
        if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        {
            manager->InvokeOnRenderObject();
            if (!IsAliveAfterMessage(this, cameraID))
                return;
        }
    RenderImageFilters(*m_RenderLoop, m_TargetTexture, false);
    if (!IsAliveAfterMessage(this, cameraID))
        return;
    // The filters have written their result to the camera's target, so GetRenderRectangle must
    // answer with the camera's own viewport again for what the hook draws.
    m_CurrentTargetTexture = m_TargetTexture;
    if (CameraDetail::g_GUILayerHook != nullptr)
    {
        CameraDetail::g_GUILayerHook(*this);
        if (!IsAliveAfterMessage(this, cameraID))
            return;
    }
    // Lowered before the clean-up; the destructor uses this flag to decide whether the temporaries
    // still have to be given back.
    m_IsRendering = false;
    ReleaseDepthTextures();
    CleanupAfterRenderLoop(*m_RenderLoop);
    // The visible nodes point at these renderers, so results culled earlier and still to be drawn
    // need the flag that keeps them.
    if ((renderFlags & kRenderFlagKeepIntermediateRenderers) == 0)
        m_IntermediateRenderers->Clear(0);
}

void SetCameraGUILayerHook(CameraGUILayerHook hook)
{
    CameraDetail::g_GUILayerHook = hook;
}

void Camera::DoRender(CullResults& results, int renderFlags)
{
    if (!IsValidToRender())
        return;
    const int cameraID = GetInstanceID();
    GameObject* gameObject = GetGameObjectPtr();
    MessageData none;
    if ((renderFlags & kRenderFlagNoScriptMessages) == 0 && gameObject != nullptr)
    {
        gameObject->SendMessageAny(kOnPreRender, none);
        // What "OnPreRender" destroyed is not drawn: the camera itself (its
        // render ends), renderers and lights (they leave the results).
        if (!IsAliveAfterMessage(this, cameraID))
            return;
        DropDestroyedVisibleRenderers(results);
        DropDestroyedCulledLights(results);
        // Fetched again, since the script may have changed which object the camera belongs to.
        gameObject = GetGameObjectPtr();
    }
    DoRenderLoop(*m_RenderLoop, results.sceneCullingParameters.renderPath, results);
    if (!IsAliveAfterMessage(this, cameraID))
        return;
    if ((renderFlags & kRenderFlagNoScriptMessages) == 0 && gameObject != nullptr)
    {
        gameObject->SendMessageAny(kOnPostRender, none);
        if (!IsAliveAfterMessage(this, cameraID))
            return;
    }
    // Leaves the device with no special world transform, whatever the last object drawn had set.
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetWorldTransformType(0, false);
}

// Chooses the target, sets the viewport and gives the device the camera's matrices and shader
// values. Without kRenderFlagSetTarget the bound target and viewport stay, which the depth
// textures and the restoring of a saved state depend on.
void Camera::SetupRender(int renderFlags)
{
    m_UsingHDR = CalculateUsingHDR();
    GfxDeviceBase* device = GetGfxDeviceBase();
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    const RectInt viewport = RoundRectToPixels(GetPixelRect(false));
    // Recorded even when there is no device.
    if (manager != nullptr)
        manager->SetCurrentViewport(viewport);
    if (device == nullptr)
        return;
    RenderTexture* targetTexture = m_TargetTexture;
    const bool intoFilterTexture = UsesFilterTextureForOpaque();
    // Only the start of a render prepares the filters; later calls in the same render find the
    // textures made here.
    if ((renderFlags & kRenderFlagPrepareImageFilters) != 0 && m_RenderLoop != nullptr)
        m_RenderLoop->imageFilters.Check(intoFilterTexture, m_UsingHDR, GetFilterTextureAntiAliasing());
    // With image filters the scene is drawn into their texture, unless the
    // camera draws onto the screen and the filters get a copy of it.
    RenderTexture* target = nullptr;
    if (m_RenderLoop != nullptr && !MustCopyScreenForFilters(intoFilterTexture))
    {
        ImageFilters& filters = m_RenderLoop->imageFilters;
        if ((renderFlags & kRenderFlagSecondFilterTexture) != 0)
            target = filters.GetSecondIntermediate();
        else
        {
            target = filters.GetFirstIntermediate();
            // A camera that keeps its target's colour starts from it; only
            // as the render begins, not when a loop sets the camera up again
            // over what it has drawn.
            if (target != nullptr && targetTexture != nullptr && (m_ClearFlags == 3 || m_ClearFlags == 4) &&
                (renderFlags & kRenderFlagPrepareImageFilters) != 0)
                BlitCopy(targetTexture, target);
        }
    }
    if (target == nullptr)
        target = targetTexture;
    m_CurrentTargetTexture = target;
    RenderSurfaceHandle colors[4];
    RenderSurfaceHandle depth;
    RenderTexture* bufferOwner = nullptr;
    // Target buffers are used when neither a filter texture nor a target texture was chosen. If
    // they no longer resolve, the branches below fall back to the default target.
    if ((renderFlags & kRenderFlagSetTarget) != 0 && target == nullptr && ResolveTargetBuffers(colors, depth, bufferOwner))
    {
        RenderTexture::SetActiveTargets(m_TargetColorCount, colors, depth, bufferOwner, 0, 0, 0);
        RectInt r = viewport;
        // A render texture needs no turning; only a rectangle on the screen goes through the flip.
        if (bufferOwner == nullptr)
            FlipScreenRectIfNeeded(*device, r);
        device->SetViewport(r.x, r.y, r.width, r.height);
    }
    else if ((renderFlags & kRenderFlagSetTarget) != 0 && target != nullptr)
    {
        // The target is created when first drawn into; its viewport is the
        // camera's rectangle inside its target texture, or the whole of the
        // filters' texture.
        RenderTexture::SetActive(target, 0, 0, 1);
        const RectInt r = RoundRectToPixels(GetRenderRectangle());
        device->SetViewport(r.x, r.y, r.width, r.height);
    }
    else if ((renderFlags & kRenderFlagSetTarget) != 0 && m_TargetDisplay == 0)
    {
        // The camera draws into the back buffer.
        RenderTexture::SetActive(nullptr, 0, 0, 1);
        RectInt r = viewport;
        FlipScreenRectIfNeeded(*device, r);
        device->SetViewport(r.x, r.y, r.width, r.height);
    }
    device->SetProjectionMatrix(GetProjectionMatrix());
    device->SetViewMatrix(GetWorldToCameraMatrix().GetPtr());
    SetCameraShaderProps();
}

void Camera::SetCameraShaderProps()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    using namespace BuiltinShaderParam;
    BuiltinShaderValues& values = device->GetBuiltinParamValues();
    const Vector3f p = GetWorldPosition();
    values.SetVector(kVectorWorldSpaceCameraPos, Vector4f(p.x, p.y, p.z, 0.0f));
    if (Transform* transform = CameraDetail::TransformOf(*this))
    {
        // These two come from the transform and carry no z flip, unlike the view matrix given to
        // the device.
        values.SetMatrix(kMatrixWorldToCamera, transform->GetWorldToLocalMatrixNoScale());
        values.SetMatrix(kMatrixCameraToWorld, transform->GetLocalToWorldMatrixNoScale());
    }
    UpdateCameraClipPlanes(*device);
    TimeManager* time = GetTimeManagerPtr();
    const float t = time != nullptr ? float(time->GetCurTime()) : 0.0f;
    // Keeps the step between 0.005 and 0.2, so the reciprocals below stay finite: a paused game
    // with a step of 0 gives 0.005 and 200. The comparison is arranged so that NaN also ends at
    // 0.005.
    const auto clampDelta = [](float d) { return d >= 0.005f ? std::min(0.2f, d) : 0.005f; };
    const float dt = clampDelta(time != nullptr ? time->GetDeltaTime() : 0.0f);
    const float sdt = clampDelta(time != nullptr ? time->GetSmoothDeltaTime() : 0.0f);
    const float pi = 3.14159265f;
    values.SetVector(kVectorTime, Vector4f(t / 20.0f, t, 2.0f * t, 3.0f * t));
    values.SetVector(kVectorSinTime, Vector4f(std::sin(t / 8.0f), std::sin(t / 4.0f), std::sin(t / 2.0f), std::sin(t)));
    values.SetVector(kVectorCosTime, Vector4f(std::cos(t / 8.0f), std::cos(t / 4.0f), std::cos(t / 2.0f), std::cos(t)));
    // Each multiple of the time is wrapped to the range below pi, which keeps the numbers small
    // after a long run.
    values.SetVector(kVectorPiTime,
        Vector4f(std::fmod(t, pi), std::fmod(2.0f * t, pi), std::fmod(3.0f * t, pi), std::fmod(4.0f * t, pi)));
    values.SetVector(kVectorDeltaTime, Vector4f(dt, 1.0f / dt, sdt, 1.0f / sdt));
    const float n = GetProjectionNear(), f = GetProjectionFar();
    // x is -1 while the projection is flipped, y and z are the near and far distances and w is 1 /
    // far.
    values.SetVector(kVectorProjectionParams, Vector4f(device->GetProjectionFlipY() ? -1.0f : 1.0f, n, f, 1.0f / f));
    const Rectf r = GetPixelRect(true);
    // z and w are one plus the size of a pixel: 800 across gives 1.00125.
    values.SetVector(kVectorScreenParams, Vector4f(r.width, r.height, 1.0f + 1.0f / r.width, 1.0f + 1.0f / r.height));
    // Done in double, as far / near can be large. With near 1 and far 100 the vector is (-99, 100,
    // -0.99, 1): depth d then gives 1 / (-99 d + 100) as the fraction of the far distance, which
    // is 0.01 at d = 0 and 1 at d = 1.
    const double fn = double(f) / double(n);
    values.SetVector(kVectorZBufferParams, Vector4f(float(1.0 - fn), float(fn), float((1.0 - fn) / f), float(fn / f)));
}

// Clears by the camera's flags, with the colour converted for the active colour space. DoClear
// differs in two ways: it uses the raw colour, and it leaves the colour out when a skybox will
// cover it.
void Camera::Clear(bool colorOnly)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    unsigned bits;
    switch (m_ClearFlags)
    {
        case 3: bits = 6; break;
        case 4: bits = 0; break;
        default: bits = 7; break;
    }
    // Bit 1 is the colour, so a camera that does not clear colour ends with no bits and clears
    // nothing.
    if (colorOnly)
        bits &= 1;
    float color[4] = {m_BackGroundColor.r, m_BackGroundColor.g, m_BackGroundColor.b, m_BackGroundColor.a};
    if (GetActiveColorSpace() == 1)
        for (int i = 0; i < 3; ++i)
            color[i] = GammaToLinearChannel(color[i]);
    ClearRectWithFlags(*device, bits, color);
}

void Camera::ClearRectWithFlags(GfxDeviceBase& device, unsigned bits, const float color[4])
{
    if (bits == 0)
        return;
    // A clear covers the whole target by itself, so the scissor confines it to the camera's
    // rectangle; cameras sharing a target would otherwise wipe each other's part. It is switched
    // off at once so that later drawing is not cut.
    RectInt r = RoundRectToPixels(GetRenderRectangle());
    FlipScreenRectIfNeeded(device, r);
    device.SetScissorRect(r.x, r.y, r.width, r.height);
    ClearRenderTarget(bits, color, 1.0f, 0);
    device.DisableScissor();
}

void Camera::DoClear()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // The raw background colour; flag 1 keeps the colour for the sky only
    // when there is a skybox material to draw it.
    const bool hasSkyboxMaterial = GetSkyboxMaterial() != nullptr;
    unsigned bits;
    switch (m_ClearFlags)
    {
        // 6 is 7 without the colour bit. Without a skybox material nothing would paint the
        // background, so the colour is cleared after all.
        case 1: bits = hasSkyboxMaterial ? 6 : 7; break;
        case 3: bits = 6; break;
        case 4: bits = 0; break;
        default: bits = 7; break;
    }
    const float color[4] = {m_BackGroundColor.r, m_BackGroundColor.g, m_BackGroundColor.b, m_BackGroundColor.a};
    ClearRectWithFlags(*device, bits, color);
}

void Camera::RenderSkybox()
{
    // Drawn after the opaque objects by cameras that clear with the sky.
    if (m_ClearFlags != 1)
        return;
    DrawSkybox(GetSkyboxMaterial(), *this);
}

// Replacement shaders.

Shader* Camera::GetReplacementShader() const
{
    return m_ReplacementShader.Dereference();
}

void Camera::SetReplacementShader(Shader* shader, const std::string& tag)
{
    m_ReplacementShader = PPtr<Shader>(shader);
    m_ReplacementTag = tag;
}

void Camera::ResetReplacementShader()
{
    m_ReplacementShader = PPtr<Shader>();
    m_ReplacementTag.clear();
}

// Culls even a disabled camera, as rendering on demand needs. A null shader leaves the results
// without one, and CustomCull then takes the camera's own replacement shader if it has one.
void Camera::CullWithReplacement(Shader* shader, const std::string& tag, CullResults& results)
{
    if (shader != nullptr)
    {
        results.replacementShader = shader;
        results.replacementHasTag = !tag.empty();
        if (results.replacementHasTag)
            results.replacementTag = ShaderTag::Intern(tag.c_str());
    }
    CustomCull(kCullFlagForceEvenIfDisabled | kCullFlagNeedsLighting | (m_OcclusionCulling ? kCullFlagOcclusionCull : 0),
        results);
}

// Replaces the near plane of the projection by plane c, given in camera space, without touching
// the other three rows. Depth precision changes with it, as the far plane tilts too.
Matrix4x4f Camera::CalculateObliqueMatrix(const Vector4f& c) const
{
    Matrix4x4f p = GetProjectionMatrix();
    Matrix4x4f inverse;
    InvertMatrix4x4Full(p, inverse);
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    // The corner of the clip volume opposite the plane, at far depth with w = 1; a zero component
    // takes the middle of that side.
    const float corner[4] = {sign(c.x), sign(c.y), 1.0f, 1.0f};
    float q[4];
    for (int r = 0; r < 4; ++r)
        q[r] = inverse.Get(r, 0) * corner[0] + inverse.Get(r, 1) * corner[1] + inverse.Get(r, 2) * corner[2] +
            inverse.Get(r, 3) * corner[3];
    const float dot = c.x * q[0] + c.y * q[1] + c.z * q[2] + c.w * q[3];
    // Scaled so that the plane gives 2 at the corner. Row 2 then gives 2 - 1 = 1 there, which
    // equals w, so the corner stays exactly on the far plane.
    const float s = 2.0f / dot;
    const float scaled[4] = {c.x * s, c.y * s, c.z * s, c.w * s};
    // The near plane is row 2 plus row 3, so taking row 3 off the scaled plane makes that sum the
    // plane itself.
    for (int column = 0; column < 4; ++column)
        p.Get(2, column) = scaled[column] - p.Get(3, column);
    return p;
}

// Target buffers.

namespace CameraDetail
{
// The size of a buffer: its render texture's, or the window's.
bool BufferSize(const Camera::TargetBuffer& buffer, int& width, int& height)
{
    // ID 0 stands for the screen, whose size is the window's, or 128 by 128 without a manager.
    if (buffer.renderTextureID == 0)
    {
        SceneRenderManager* manager = GetSceneRenderManagerPtr();
        const Rectf window = manager != nullptr ? manager->GetWindowRect() : Rectf{0, 0, 128, 128};
        width = int(window.width);
        height = int(window.height);
        return true;
    }
    const RenderTexture* texture = PPtr<RenderTexture>(buffer.renderTextureID).Dereference();
    if (texture == nullptr)
        return false;
    width = texture->GetWidth();
    height = texture->GetHeight();
    return true;
}

// The surface a buffer stands for now: the back buffer's for the screen,
// the render texture's colour or depth surface when it is still that one.
bool LiveSurface(int renderTextureID, RenderSurfaceHandle surface, bool depth, RenderSurfaceHandle& out)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (renderTextureID == 0)
    {
        if (device == nullptr)
            return false;
        out = depth ? device->GetBackBufferDepthSurface() : device->GetBackBufferColorSurface();
        return true;
    }
    const RenderTexture* texture = PPtr<RenderTexture>(renderTextureID).Dereference();
    if (texture == nullptr)
        return false;
    const RenderSurfaceHandle live = depth ? texture->GetDepthSurface() : texture->GetColorSurface();
    // A texture that was released and created again has a new surface object, so a handle kept
    // from before is recognised as stale.
    if (!live.IsValid() || live.object != surface.object)
        return false;
    out = live;
    return true;
}
} // namespace CameraDetail

void Camera::SetTargetBuffers(int count, const TargetBuffer* colors, const TargetBuffer& depth)
{
    // One to four colour buffers, as many as the arrays hold; another count is ignored without a
    // message.
    if (count < 1 || count > 4)
        return;
    // The first buffer decides between screen and texture, and the others and the depth must
    // follow. All tests come before the first change, so a refused call leaves the old target in
    // place.
    const bool screen = colors[0].renderTextureID == 0;
    for (int i = 1; i < count; ++i)
        if ((colors[i].renderTextureID == 0) != screen)
        {
            ErrorStringObject("You're trying to mix color buffers from RenderTexture and from screen.", GetInstanceID());
            return;
        }
    if ((depth.renderTextureID == 0) != screen)
    {
        ErrorStringObject("You're trying to mix color and depth buffers from RenderTexture and from screen.",
            GetInstanceID());
        return;
    }
    int width = 0, height = 0;
    bool sameSize = CameraDetail::BufferSize(colors[0], width, height);
    // Runs one step past the colours so that the depth buffer takes part as the last one. A buffer
    // whose texture is gone has no size and fails here too.
    for (int i = 1; i <= count && sameSize; ++i)
    {
        const TargetBuffer& buffer = i < count ? colors[i] : depth;
        int w = 0, h = 0;
        sameSize = CameraDetail::BufferSize(buffer, w, h) && w == width && h == height;
    }
    if (!sameSize)
    {
        ErrorStringObject("Camera.SetTargetBuffers can only accept RenderBuffers with same size.", GetInstanceID());
        return;
    }
    RenderSurfaceHandle surfaces[4];
    for (int i = 0; i < count; ++i)
        surfaces[i] = colors[i].surface;
    // The texture must go, since SetupRender prefers it to the buffers.
    m_TargetTexture = PPtr<RenderTexture>();
    SetTargetBuffersRaw(count, surfaces, depth.surface, colors[0].renderTextureID);
}

void Camera::SetTargetBuffersRaw(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int ownerID)
{
    // Setting the same buffers again is cheap: the handles are compared by surface object, and
    // nothing is filed anew.
    bool same = count == m_TargetColorCount && depth.object == m_TargetDepthBuffer.object && ownerID == m_TargetBufferTextureID;
    for (int i = 0; i < count && same; ++i)
        same = colors[i].object == m_TargetColorBuffers[i].object;
    if (same)
        return;
    // Slots past the count are emptied, so no old handle stays behind when fewer buffers are set.
    for (int i = 0; i < 4; ++i)
        m_TargetColorBuffers[i] = i < count ? colors[i] : RenderSurfaceHandle();
    m_TargetColorCount = count;
    m_TargetDepthBuffer = depth;
    m_TargetBufferTextureID = ownerID;
    ResetAspectIfImplicit();
    if (IsCameraEnabled() && IsAddedToManager())
    {
        SceneRenderManager* manager = GetSceneRenderManagerPtr();
        // Taking the camera out of the manager may lose its place as the current camera, so that
        // is noted first and put back after.
        const bool wasCurrent = manager != nullptr && manager->GetCurrentCameraID() == GetInstanceID();
        RemoveFromManager();
        AddToManager();
        if (wasCurrent)
            manager->SetCurrentCameraID(GetInstanceID());
    }
}

// On failure the outputs may be partly written, so callers must look at them only when the result
// is true.
bool Camera::ResolveTargetBuffers(RenderSurfaceHandle colors[4], RenderSurfaceHandle& depth, RenderTexture*& owner) const
{
    if (m_TargetColorCount <= 0)
        return false;
    owner = nullptr;
    if (m_TargetBufferTextureID != 0)
    {
        owner = PPtr<RenderTexture>(m_TargetBufferTextureID).Dereference();
        if (owner == nullptr)
            return false;
    }
    // Each colour buffer of a texture is that texture's colour surface;
    // buffers of other textures resolve by their own surfaces only when
    // they are still live in some texture, which the owner check covers
    // for the first. A stale one leaves the camera on its default target.
    for (int i = 0; i < m_TargetColorCount; ++i)
    {
        colors[i] = m_TargetColorBuffers[i];
        if (m_TargetBufferTextureID == 0)
        {
            // Screen handles are replaced by the device's present ones, as the back buffer may
            // have been made again since they were stored.
            if (!CameraDetail::LiveSurface(0, colors[i], false, colors[i]))
                return false;
        }
        else if (!colors[i].IsValid())
            return false;
    }
    if (m_TargetBufferTextureID == 0)
        return CameraDetail::LiveSurface(0, m_TargetDepthBuffer, true, depth);
    if (!CameraDetail::LiveSurface(m_TargetBufferTextureID, m_TargetColorBuffers[0], false, colors[0]))
        return false;
    depth = m_TargetDepthBuffer;
    return depth.IsValid();
}

// Rendering on demand.

namespace CameraDetail
{
// What a rendering on demand puts back: the current camera, the active
// render texture, the viewport and the device matrices.
struct SavedRenderState
{
    explicit SavedRenderState(GfxDeviceBase& device)
    {
        SceneRenderManager* manager = GetSceneRenderManagerPtr();
        cameraID = manager != nullptr ? manager->GetCurrentCameraID() : 0;
        // Kept as a reference by ID, because the texture may be destroyed while the camera
        // renders; restoring then activates none.
        activeTexture = PPtr<RenderTexture>(RenderTexture::GetActive());
        device.GetViewport(viewport);
        world = device.GetWorldMatrix();
        view = device.GetViewMatrix();
        projection = device.GetProjectionMatrix();
    }

    // The order matters. SetupRender brings back the earlier camera's shader values but also
    // writes the device's matrices, so the saved texture, viewport and matrices follow it, and the
    // clip planes are derived from them at the end.
    void Restore(GfxDeviceBase& device) const
    {
        if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
            manager->SetCurrentCameraID(cameraID);
        if (Camera* camera = GetCurrentCamera())
            camera->SetupRender(0);
        RenderTexture::SetActive(activeTexture.Dereference());
        device.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        device.SetProjectionMatrix(projection);
        device.SetViewMatrix(view.GetPtr());
        device.SetWorldMatrix(world.GetPtr());
        UpdateCameraClipPlanes(device);
    }

    int cameraID = 0;
    PPtr<RenderTexture> activeTexture;
    int viewport[4] = {};
    Matrix4x4f world, view, projection;
};

// Begins a frame on a device outside one; false (and the frame ended
// again) when the device cannot draw.
bool BeginFrameIfNeeded(GfxDeviceBase& device, bool& begun)
{
    begun = false;
    // Inside a frame already there is nothing to begin, and `begun` stays false so that the caller
    // does not end a frame it did not start.
    if (device.IsInsideFrame())
        return true;
    device.BeginFrame();
    begun = true;
    if (!device.IsValidState())
    {
        device.EndFrame();
        begun = false;
        return false;
    }
    return true;
}
} // namespace CameraDetail

void Camera::StandaloneRender(int renderFlags, Shader* replacement, const std::string& tag)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    UpdateAllRenderers();
    const bool restore = (renderFlags & kRenderFlagDontRestoreState) == 0;
    std::optional<CameraDetail::SavedRenderState> saved;
    // Captured before this camera becomes the current one, or the restore would bring back this
    // camera.
    if (restore)
        saved.emplace(*device);
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->SetCurrentCameraID(GetInstanceID());
    ResetAspectIfImplicit();
    CullResults results;
    // The cull's results are invalid when its messages destroyed the camera,
    // and Render is then not called on it.
    const int cameraID = GetInstanceID();
    CullWithReplacement(replacement, tag, results);
    bool begun = false;
    // Not reached by a camera destroyed during the cull. A replacement shader passed in also turns
    // off the pre-render and post-render messages.
    if (IsAliveAfterMessage(this, cameraID) && CameraDetail::BeginFrameIfNeeded(*device, begun))
        Render(results, renderFlags | kRenderFlagStandalone | (replacement != nullptr ? kRenderFlagNoScriptMessages : 0));
    // From here on the camera may be gone, so only locals are used. The state goes back before the
    // frame ends, since restoring talks to the device.
    if (saved)
        saved->Restore(*device);
    if (begun)
        device->EndFrame();
}

// Culls both eyes first and then draws both, with explicit view and projection matrices per eye,
// and puts the camera's own back at the end.
void Camera::StereoRender(int renderFlags)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    const Matrix4x4f view = GetWorldToCameraMatrix();
    const Matrix4x4f projection = GetProjectionMatrix();
    const bool implicitView = m_ImplicitWorldToCamera;
    const bool implicitProjection = m_ImplicitProjection;
    const bool implicitNonOblique = m_ImplicitNonObliqueProjection;
    const Matrix4x4f nonOblique = m_NonObliqueProjectionMatrix;
    const float separation = m_StereoSeparation;
    const float tanHalfFov = std::tan(m_FieldOfView * 0.5f * 3.14159265f / 180.0f);
    // The skew that brings both images together at the convergence distance. With separation 0.06,
    // convergence 10 and tangent times aspect 1 it is -0.003. For the left eye a point on the axis
    // at z = -10 moves to x = 0.03, and the skew adds 0.003 · -10 = -0.03, so it lands in the
    // middle again.
    const float offset = -(separation * 0.5f) / (m_StereoConvergence * tanHalfFov * GetAspect());
    Matrix4x4f eyeView[2];
    Matrix4x4f eyeProjection[2];
    CullResults eyes[2];
    const int cameraID = GetInstanceID();
    for (int eye = 0; eye < 2; ++eye)
    {
        const float sign = eye == 0 ? -1.0f : 1.0f;
        // The eye moves by half the separation along the camera's right
        // axis, so camera-space points move the other way; with the skew
        // below, points at the convergence distance land where they would
        // without stereo.
        eyeView[eye] = view;
        eyeView[eye].Get(0, 3) -= sign * separation * 0.5f;
        eyeProjection[eye] = projection;
        eyeProjection[eye].Get(0, 2) += sign * offset;
        SetWorldToCameraMatrix(eyeView[eye]);
        SetProjectionMatrix(eyeProjection[eye]);
        // Sends the cull messages, so the check below follows at once; the saved matrices are not
        // restored on a camera that is gone.
        Cull(eyes[eye]);
        if (!IsAliveAfterMessage(this, cameraID))
            return;
    }
    if (IsCameraEnabled())
    {
        for (int eye = 0; eye < 2; ++eye)
        {
            device->SetStereoTarget(eye);
            SetWorldToCameraMatrix(eyeView[eye]);
            SetProjectionMatrix(eyeProjection[eye]);
            // The first eye keeps the transient renderers, because the second eye's results still
            // point at them; the second eye's render clears them.
            Render(eyes[eye], renderFlags | (eye == 0 ? kRenderFlagKeepIntermediateRenderers : 0));
            if (!IsAliveAfterMessage(this, cameraID))
            {
                device->SetStereoTarget(0);
                return;
            }
        }
        device->SetStereoTarget(0);
    }
    if (implicitView)
        ResetWorldToCameraMatrix();
    else
        SetWorldToCameraMatrix(view);
    // SetProjectionMatrix marks the projection explicit and may overwrite the non-oblique matrix,
    // so the saved flags and that matrix are written after it.
    SetProjectionMatrix(projection);
    m_ImplicitProjection = implicitProjection;
    m_NonObliqueProjectionMatrix = nonOblique;
    m_ImplicitNonObliqueProjection = implicitNonOblique;
    // An implicit projection is then computed anew, which also covers settings changed by a script
    // in between.
    MarkProjectionDirty();
}

// Makes this camera current and binds its target without drawing. Nothing is saved, so the
// caller's state is replaced.
void Camera::StandaloneSetup()
{
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->SetCurrentCameraID(GetInstanceID());
    SetupRender(kRenderFlagSetTarget);
}

namespace CameraDetail
{
// Rows of the view rotation of each cube face (+x, -x, +y, -y, +z, -z):
// right, up and back.
const float kCubemapFaceAxes[6][3][3] = {
    {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}},
    {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
};

Matrix4x4f CubemapFaceView(int face, const Vector3f& position)
{
    Matrix4x4f view;
    view.SetIdentity();
    for (int r = 0; r < 3; ++r)
    {
        const float* axis = kCubemapFaceAxes[face][r];
        for (int c = 0; c < 3; ++c)
            view.Get(r, c) = axis[c];
        // Moves the position to the origin of the face's axes. On the +z face, seen from (1, 2,
        // 3), the last column is (-1, 2, 3); a point at z = 8 gets -8 + 3 = -5, which is in front.
        view.Get(r, 3) = -(axis[0] * position.x + axis[1] * position.y + axis[2] * position.z);
    }
    return view;
}
} // namespace CameraDetail

// Draws the chosen faces with a square 90 degree view, six of which close round a point. Without
// `copyTo` each face is bound and drawn directly; with it `target` is a flat texture that is read
// back into the cubemap after each face.
void Camera::RenderCubeFaces(RenderTexture* target, int faceMask, Cubemap* copyTo)
{
    GfxDeviceBase& device = *GetGfxDeviceBase();
    const PPtr<RenderTexture> oldTarget = m_TargetTexture;
    const bool oldImplicitAspect = m_ImplicitAspect;
    const int oldPath = m_RenderingPath;
    const float oldFov = m_FieldOfView;
    const float oldAspect = m_Aspect;
    m_TargetTexture = PPtr<RenderTexture>(target);
    m_FieldOfView = 90.0f;
    m_Aspect = 1.0f;
    m_ImplicitAspect = false;
    MarkProjectionDirty();
    // Asked after the target was swapped, and the camera's path is overridden for the time: faces
    // are not drawn with the pre-pass path.
    if (CalculateRenderingPath() == kRenderPathPrePass)
        m_RenderingPath = kRenderPathForward;
    const Vector3f position = GetWorldPosition();
    if (copyTo != nullptr)
        RenderTexture::SetActive(target, 0, 0, 0);
    for (int face = 0; face < 6; ++face)
    {
        // Bit i of the mask stands for face i, in the order of the axes table.
        if ((faceMask & (1 << face)) == 0)
            continue;
        if (copyTo == nullptr)
            RenderTexture::SetActive(target, 0, face, 0);
        // The face views are pure rotations, while the usual view matrix mirrors z. Triangles
        // therefore turn the other way on screen, and the winding is flipped so that culling keeps
        // the right sides. It is set again for each face.
        device.SetFlipWinding(true);
        SetWorldToCameraMatrix(CameraDetail::CubemapFaceView(face, position));
        CullResults results;
        const int cameraID = GetInstanceID();
        // Each face has its own frustum and so needs its own cull.
        CullWithReplacement(nullptr, std::string(), results);
        if (IsAliveAfterMessage(this, cameraID))
            Render(results, kRenderFlagStandalone);
        // The saved settings are not put back here, as the camera that held them is gone.
        if (!IsAliveAfterMessage(this, cameraID))
        {
            device.SetFlipWinding(false);
            return;
        }
        if (copyTo != nullptr)
        {
            // Rendering may have left another target bound, so the texture is activated again
            // before its pixels are read.
            RenderTexture::SetActive(target, 0, 0, 0);
            const int size = target->GetWidth();
            copyTo->ReadPixels(face, 0, 0, size, size, 0, 0, device.GetProjectionFlipY(), false);
        }
    }
    m_TargetTexture = oldTarget;
    m_ImplicitAspect = oldImplicitAspect;
    m_RenderingPath = oldPath;
    m_FieldOfView = oldFov;
    m_Aspect = oldAspect;
    ResetWorldToCameraMatrix();
    MarkProjectionDirty();
}

// Wraps the faces in one saved state and one frame. False means the device could not draw, and
// then no face was touched.
bool Camera::RenderToCube(RenderTexture* target, int faceMask, Cubemap* copyTo)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    // The device is used without a test here; both callers check that there is one.
    CameraDetail::SavedRenderState saved(*device);
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        manager->SetCurrentCameraID(GetInstanceID());
    bool begun = false;
    const bool drawn = CameraDetail::BeginFrameIfNeeded(*device, begun);
    if (drawn)
        RenderCubeFaces(target, faceMask, copyTo);
    // Uses locals only, as the camera may have been destroyed while drawing a face.
    saved.Restore(*device);
    device->SetFlipWinding(false);
    if (begun)
        device->EndFrame();
    return drawn;
}

bool Camera::StandaloneRenderToCubemap(RenderTexture* cube, int faceMask)
{
    if (cube == nullptr)
        return false;
    if (cube->GetDimension() != kTexDimCube)
    {
        ErrorStringObject("Render texture must be a cubemap", GetInstanceID());
        return false;
    }
    if (!RenderTexture::IsEnabled() || !GetGraphicsCaps().supportsRenderToCubemap || GetGfxDeviceBase() == nullptr)
        return false;
    UpdateAllRenderers();
    return RenderToCube(cube, faceMask, nullptr);
}

bool Camera::StandaloneRenderToCubemapTexture(Cubemap* cube, int faceMask)
{
    if (cube == nullptr)
    {
        ErrorStringObject("Cubemap is null", GetInstanceID());
        return false;
    }
    // The pixels are read back into the cubemap's own data, and these two formats are the ones
    // accepted for that.
    if (cube->GetTextureFormat() != kTextureFormatRGB24 && cube->GetTextureFormat() != kTextureFormatARGB32)
    {
        ErrorStringObject("Unsupported cubemap format - needs to be ARGB32 or RGB24", GetInstanceID());
        return false;
    }
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    if (!RenderTexture::IsEnabled() || GetGfxDeviceBase() == nullptr || pool == nullptr)
        return false;
    UpdateAllRenderers();
    const int size = cube->GetDataWidth();
    // One flat texture of the face size serves all six faces in turn.
    RenderTexture* temporary =
        pool->GetTemporary(size, size, DepthBitsToDepthFormat(1), kRTFormatARGB32, 0, kTempRTReadWriteDefault, 1);
    if (temporary == nullptr)
    {
        ErrorStringObject("Error while rendering to cubemap - failed to get temporary render texture", GetInstanceID());
        return false;
    }
    const bool drawn = RenderToCube(temporary, faceMask, cube);
    // Given back before the result is looked at, so that a failed render does not keep it.
    pool->ReleaseTemporary(temporary);
    if (!drawn)
        return false;
    cube->SetStoredColorSpace(1);
    // The faces were written into the first level only, so the smaller levels and the upload wait
    // until all are in.
    cube->RebuildMipMapsAndUpload();
    return true;
}

Material* Camera::GetSkyboxMaterial() const
{
    // The camera's own enabled Skybox with a material wins over the scene's.
    if (GameObject* go = GetGameObjectPtr())
        if (Skybox* skybox = go->QueryComponent<Skybox>())
            if (skybox->GetEnabled())
                if (Material* material = skybox->GetMaterial())
                    return material;
    const RenderSettings* settings = GetRenderSettings();
    return settings != nullptr ? settings->m_SkyboxMaterial.Dereference() : nullptr;
}

void Camera::ClearWithSkybox(bool clearDepth)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || GetSkyboxMaterial() == nullptr)
        return;
    Matrix4x4f projection;
    // Built from the non-oblique projection, as a tilted near plane would cut into the sky.
    CalculateProjectionWithNear(m_NearClip, projection);
    device->SetProjectionMatrix(projection);
    device->SetViewMatrix(GetWorldToCameraMatrix().GetPtr());
    UpdateCameraClipPlanes(*device);
    if (clearDepth)
    {
        const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // 6 leaves the colour alone, since the sky covers it; depth goes to the far value 1.
        device->Clear(6, none, 1.0f, 0);
    }
    DrawSkybox(GetSkyboxMaterial(), *this);
}

// Depth textures.

void Camera::UpdateDepthTextures(CullResults& results)
{
    // The keyword is global and may be left on by another camera, so it is switched off first and
    // on again only when this camera has a depth texture to offer.
    static const int softParticles = GetKeywordIndex("SOFTPARTICLES_ON");
    GetGlobalKeywords().Disable(softParticles);
    uint32_t mode = m_DepthTextureMode;
    const int path = results.sceneCullingParameters.renderPath;
    QualitySettings* quality = GetQualitySettingsIfExists();
    const bool soft = quality != nullptr && quality->GetCurrent().softParticles;
    const GfxCaps& caps = GetGraphicsCaps();
    if (soft && path == kRenderPathPrePass)
        GetGlobalKeywords().Enable(softParticles);
    // The pre-pass already yields depth on devices that can sample it, so bit 1 is dropped there
    // and forced on elsewhere. Bit 2, the depth and normals texture, is not drawn in this path.
    if (path == kRenderPathPrePass)
    {
        // The pre-pass gives the depth texture when the device samples depth.
        mode = caps.hasDepthTexture ? (mode & ~1u) : (mode | 1u);
        mode &= ~2u;
    }
    if (mode == 0 || !RenderTexture::IsEnabled() || caps.shaderLevel < 20 ||
        !caps.supportsRenderTextureFormat[kRTFormatDepth])
        return;
    // Reached only when the device can draw the depth texture; outside the pre-pass path soft
    // particles need it.
    if (soft && (mode & 1u) != 0)
        GetGlobalKeywords().Enable(softParticles);
    if (!IsValidToRender())
        return;
    if ((mode & 1u) != 0)
    {
        const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        Shader* shader = Shader::Find("Hidden/Camera-DepthTexture");
        RenderDepthTexture(results, m_DepthTexture, kRTFormatDepth, shader, white, "_CameraDepthTexture");
    }
    if ((mode & 2u) != 0)
    {
        const float normalUp[4] = {0.5f, 0.5f, 1.0f, 1.0f};
        Shader* shader = Shader::Find("Hidden/Camera-DepthNormalTexture");
        RenderDepthTexture(results, m_DepthNormalsTexture, kRTFormatARGB32, shader, normalUp, "_CameraDepthNormalsTexture");
    }
}

void Camera::RenderDepthTexture(CullResults& results, RenderTexture*& slot, int format, Shader* shader,
    const float clearColor[4], const char* propertyName)
{
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (shader == nullptr || !shader->IsSupported() || pool == nullptr || device == nullptr)
        return;
    // A texture left from an earlier render goes back to the pool first, or overwriting the slot
    // would lose it.
    if (slot != nullptr)
    {
        pool->ReleaseTemporary(slot);
        slot = nullptr;
    }
    slot = pool->GetTemporary(-1, -1, DepthBitsToDepthFormat(1), format, 0, kTempRTReadWriteLinear, 1);
    if (slot == nullptr)
        return;
    slot->SetFilterMode(0);
    RenderTexture::SetActive(slot, 0, 0, 0);
    device->Clear(7, clearColor, 1.0f, 0);
    // Flags 0 keep the texture just bound as target and set only matrices and shader values. The
    // clear comes before, on the bound texture as a whole.
    SetupRender(0);
    // Draws the nodes already culled for the camera, choosing the subshader by each material's
    // "RenderType" tag.
    RenderSceneShaderReplacement(results.visibleNodes, shader, "RenderType");
    device->SetWorldTransformType(0, false);
    slot->SetGlobalShaderProperty(FastPropertyName::Intern(propertyName));
}

void Camera::ReleaseDepthTextures()
{
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    for (RenderTexture** slot : {&m_DepthTexture, &m_DepthNormalsTexture})
    {
        // The slots are emptied even without a pool, so calling this twice gives nothing back
        // twice. Both the end of a render and the destructor come here.
        if (*slot != nullptr && pool != nullptr)
            pool->ReleaseTemporary(*slot);
        *slot = nullptr;
    }
}
