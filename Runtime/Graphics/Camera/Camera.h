// Camera: the component through which the scene is seen. It holds the
// viewing parameters (projection, view, viewport rectangle, clip planes,
// culling mask), the render target, the background and clear mode, derives
// its matrices lazily, converts between world, screen and viewport space,
// registers with the scene render manager in depth order, and culls and
// renders the scene once per frame through its render loop.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <memory>
#include <string>

class Cubemap;
class Material;
class GfxDeviceBase;
class IntermediateRenderers;
class Shader;
struct RenderLoop;

// Bits of the render flags of Camera::Render and Camera::SetupRender.
enum CameraRenderFlags
{
    kRenderFlagStandalone = 1,
    kRenderFlagSetTarget = 2,
    kRenderFlagPrepareImageFilters = 4,
    kRenderFlagDontRestoreState = 8,
    kRenderFlagSecondFilterTexture = 16,
    kRenderFlagNoScriptMessages = 32,
    kRenderFlagKeepIntermediateRenderers = 64,
};

// Bits of the culling options.
enum CullingOptions
{
    kCullFlagForceEvenIfDisabled = 1,
    kCullFlagOcclusionCull = 2,
    kCullFlagNeedsLighting = 4,
};

class Camera : public Behaviour, public SceneCamera
{
    NUVRA_OBJECT_CLASS(Camera, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Camera(MemoryLabel label, ObjectCreationMode mode);
    ~Camera() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // SceneCamera.
    int GetCameraInstanceID() const override { return GetInstanceID(); }
    float GetDepth() const override { return m_Depth; }
    bool HasTargetTexture() const override;
    bool IsCameraEnabled() const override;
    void Cull(CullResults& results) override;
    void Render(CullResults& results, int renderFlags) override;
    void ResetAspectIfImplicit() override;

    // Projection settings; the setters mark the projection dirty.
    float GetFov() const { return m_FieldOfView; }
    void SetFov(float fov);
    float GetNear() const { return m_NearClip; }
    void SetNear(float value);
    float GetFar() const { return m_FarClip; }
    void SetFar(float value);
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    bool GetOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic);
    float GetAspect() const { return m_Aspect; }
    void SetAspect(float aspect);
    void ResetAspect();
    void SetDepth(float depth);
    // Moves the camera between the screen and off-screen lists.
    void SetTargetTexture(RenderTexture* texture);
    RenderTexture* GetTargetTexture() const { return m_TargetTexture; }
    // One to four colour buffers and a depth buffer to render into; each
    // names its render texture (0: the screen) and surface. Logs and changes
    // nothing for mixed screen and texture buffers or different sizes.
    struct TargetBuffer
    {
        int renderTextureID = 0;
        RenderSurfaceHandle surface;
    };
    void SetTargetBuffers(int count, const TargetBuffer* colors, const TargetBuffer& depth);
    int GetTargetBufferCount() const { return m_TargetColorCount; }
    // The stored target surfaces (null handles when the camera has none).
    RenderSurfaceHandle GetTargetColorBuffer(int index) const
    {
        return index >= 0 && index < 4 ? m_TargetColorBuffers[index] : RenderSurfaceHandle();
    }
    RenderSurfaceHandle GetTargetDepthBuffer() const { return m_TargetDepthBuffer; }

    int GetClearFlags() const { return int(m_ClearFlags); }
    void SetClearFlags(int flags) { m_ClearFlags = uint32_t(flags); }
    const StoredColor& GetBackgroundColor() const { return m_BackGroundColor; }
    void SetBackgroundColor(const StoredColor& color) { m_BackGroundColor = color; }
    uint32_t GetCullingMask() const { return m_CullingMask.m_Bits; }
    void SetCullingMask(uint32_t mask) { m_CullingMask.m_Bits = mask; }
    int GetRenderingPath() const { return m_RenderingPath; }
    void SetRenderingPath(int path) { m_RenderingPath = path; }
    int CalculateRenderingPath() const;
    int GetTransparencySortMode() const { return m_TransparencySortMode; }
    void SetTransparencySortMode(int mode) { m_TransparencySortMode = mode; }
    bool GetUseOcclusionCulling() const { return m_OcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_OcclusionCulling = use; }
    void SetTargetDisplay(uint32_t display) { m_TargetDisplay = display; }
    const float* GetLayerCullDistances() const { return m_LayerCullDistances; }
    void SetLayerCullDistances(const float distances[32]);
    bool GetLayerCullSpherical() const { return m_LayerCullSpherical; }
    void SetLayerCullSpherical(bool spherical) { m_LayerCullSpherical = spherical; }
    uint32_t GetEventMask() const { return m_EventMask; }
    void SetEventMask(uint32_t mask) { m_EventMask = mask; }
    // The stored flag; CalculateUsingHDR says whether it takes effect.
    bool GetHDR() const { return m_HDR; }
    void SetHDR(bool hdr) { m_HDR = hdr; }
    float GetStereoSeparation() const { return m_StereoSeparation; }
    void SetStereoSeparation(float value) { m_StereoSeparation = value; }
    float GetStereoConvergence() const { return m_StereoConvergence; }
    void SetStereoConvergence(float value) { m_StereoConvergence = value; }
    // Bit 0: a depth texture, bit 1: a depth and normals texture.
    uint32_t GetDepthTextureMode() const { return m_DepthTextureMode; }
    void SetDepthTextureMode(uint32_t mode) { m_DepthTextureMode = mode; }
    bool GetClearStencilAfterLightingPass() const { return m_ClearStencilAfterLightingPass; }
    void SetClearStencilAfterLightingPass(bool clear) { m_ClearStencilAfterLightingPass = clear; }
    // The shader every rendering of this camera draws with; with a tag,
    // only objects whose shader has that tag, with the replacement's
    // subshader of the same tag value. Null shader: none.
    void SetReplacementShader(Shader* shader, const std::string& tag);
    void ResetReplacementShader();
    Shader* GetReplacementShader() const;
    const std::string& GetReplacementTag() const { return m_ReplacementTag; }

    // Rectangles.
    const Rectf& GetNormalizedViewportRect() const { return m_NormalizedViewPortRect.rect; }
    void SetNormalizedViewportRect(const Rectf& rect);
    Rectf GetCameraTargetRect(bool targetRelative) const;
    Rectf GetPixelRect(bool targetRelative = true) const;
    void SetPixelRect(const Rectf& rect);
    // The pixel rectangle, or the whole current target texture when the
    // camera draws into one other than its target texture.
    Rectf GetRenderRectangle() const;
    bool IsValidToRender() const;

    // Matrices.
    const Matrix4x4f& GetWorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4f& matrix);
    void ResetWorldToCameraMatrix();
    Matrix4x4f GetCameraToWorldMatrix() const;
    const Matrix4x4f& GetProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4f& matrix);
    void ResetProjectionMatrix();
    const Matrix4x4f& GetWorldToClipMatrix() const;
    float GetProjectionNear() const;
    float GetProjectionFar() const;
    void CalculateProjectionWithNear(float nearPlane, Matrix4x4f& out) const;
    void CalculateImplicitProjection(float nearPlane, float farPlane, Matrix4x4f& out) const;
    bool IsImplicitWorldToCamera() const { return m_ImplicitWorldToCamera; }

    // Conversions.
    Vector3f WorldToScreenPoint(const Vector3f& p) const;
    Vector3f WorldToViewportPoint(const Vector3f& p) const;
    Vector3f ScreenToViewportPoint(const Vector3f& p) const;
    Vector3f ViewportToScreenPoint(const Vector3f& p) const;
    Vector3f ScreenToWorldPoint(const Vector3f& p) const;
    Vector3f ViewportToWorldPoint(const Vector3f& p) const;
    // Origin and direction.
    void ScreenPointToRay(float x, float y, Vector3f& origin, Vector3f& direction) const;
    void ViewportPointToRay(const Vector3f& v, Vector3f& origin, Vector3f& direction) const;
    Vector3f ViewportToCameraPoint(const Vector3f& v) const;
    const Vector3f& GetVelocity() const { return m_Velocity; }
    // Takes the other camera's transform placement, layer and settings;
    // the HDR flag and the non-oblique projection stay this camera's.
    void CopyFrom(const Camera& other);

    // The projection with its near plane replaced by a camera-space plane.
    Matrix4x4f CalculateObliqueMatrix(const Vector4f& clipPlane) const;

    // Rendering on demand. StandaloneRender culls and renders now, with a
    // replacement shader for this rendering when given; unless the flags
    // hold kRenderFlagDontRestoreState, the current camera, active target,
    // viewport and device matrices are put back afterwards. A device outside
    // a frame gets one around it.
    void StandaloneRender(int renderFlags, Shader* replacement, const std::string& tag);
    // Makes this camera current and applies its target, viewport and
    // matrices to the device.
    void StandaloneSetup();
    // The faces of faceMask (bit n: face n) into a cube render texture or a
    // cube map; false when it cannot.
    bool StandaloneRenderToCubemap(RenderTexture* cube, int faceMask);
    bool StandaloneRenderToCubemapTexture(Cubemap* cube, int faceMask);
    // Both eyes: each eye's view moved sideways by half the separation and
    // its projection skewed towards the convergence distance, culled into
    // its own results; an enabled camera then renders the left eye into
    // stereo target 0 (its draw-mesh renderers kept for the right eye) and
    // the right into 1. Matrices and their implicit flags are put back.
    void StereoRender(int renderFlags);
    void RenderStereo(int renderFlags) override { StereoRender(renderFlags); }

    // Culling and rendering.
    void CustomCull(int options, CullResults& results);
    // Culls as the camera does, with the replacement shader and tag for the
    // render objects (the camera's own when shader is null).
    void CullWithReplacement(Shader* shader, const std::string& tag, CullResults& results);
    void SetupRender(int renderFlags);
    void DoRender(CullResults& results, int renderFlags);
    // Clears the render rectangle by the clear flags (colour only: just the
    // colour bit).
    void Clear(bool colorOnly = false);
    // Clears by the clear flags with the raw background colour (flag 1
    // clears everything while there is no skybox material), then draws the
    // sky.
    void DoClear();
    // HDR is used when asked for, the device has its default HDR
    // render-texture format, and there is no anti-aliasing or the path is
    // the deferred pre-pass.
    bool CalculateUsingHDR() const;
    void DisplayHDRWarnings() const;
    bool GetStereoEnabled() const override;
    // The world distance across the far plane along the bottom edge of the
    // pixel rectangle.
    float GetFarPlaneWorldWidth() const;
    void RenderSkybox();
    // The sky material of the scene's render settings, or null.
    Material* GetSkyboxMaterial() const;
    // With a sky: the camera's sky projection and view on the device, then
    // depth and stencil cleared when asked.
    void ClearWithSkybox(bool clearDepth);
    void SetCameraShaderProps();
    void TransformChanged();
    RenderLoop& GetRenderLoop() { return *m_RenderLoop; }
    // Whether the current render is in HDR (settled by SetupRender).
    bool IsUsingHDR() const { return m_UsingHDR; }
    // Whether the opaque objects are drawn into the image filters' texture:
    // not while the screen is multisampled, else when there are filters to
    // run after them.
    bool UsesFilterTextureForOpaque() const;
    // The anti-aliasing of the filters' textures: the target texture's when
    // the device can multisample them, else 1.
    int GetFilterTextureAntiAliasing() const;
    // Whether a camera drawing to the screen leaves the filters a copy of
    // the screen instead of drawing into their texture: it keeps what is on
    // the screen (clear flags other than sky and colour) or the screen is
    // multisampled.
    bool MustCopyScreenForFilters(bool usesFilterTexture) const;
    // Where the current render draws: the image filters' texture, the target
    // texture, or null for the target buffers or the screen. Settled by
    // SetupRender; the target texture again once the render is done.
    RenderTexture* GetCurrentTargetTexture() const { return m_CurrentTargetTexture; }
    void SetCurrentTargetTexture(RenderTexture* texture) { m_CurrentTargetTexture = texture; }
    bool IsRendering() const { return m_IsRendering; }
    // After a script message: whether the camera that had instanceID before
    // it is still that object (a script may have destroyed it).
    static bool IsAliveAfterMessage(const Camera* camera, int instanceID);
    // Draw-mesh renderers for this camera only; emptied after each render
    // (unless the render keeps them) and when the camera goes.
    IntermediateRenderers& GetIntermediateRenderers() { return *m_IntermediateRenderers; }

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    // The stored target buffers as they stand now: false when there are
    // none, or a buffer's render texture is gone or no longer has that
    // surface (released or recreated since).
    bool ResolveTargetBuffers(RenderSurfaceHandle colors[4], RenderSurfaceHandle& depth, RenderTexture*& owner) const;
    void RenderCubeFaces(RenderTexture* target, int faceMask, Cubemap* copyTo);
    bool RenderToCube(RenderTexture* target, int faceMask, Cubemap* copyTo);
    void SetTargetBuffersRaw(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int ownerID);
    void UpdateDepthTextures(CullResults& results);
    void RenderDepthTexture(CullResults& results, RenderTexture*& slot, int format, Shader* shader,
        const float clearColor[4], const char* propertyName);
    void ReleaseDepthTextures();
    Vector3f GetWorldPosition() const;
    void ClearRectWithFlags(GfxDeviceBase& device, unsigned bits, const float color[4]);
    void CalculateCullingParameters(CullResults& results) const;
    void MarkProjectionDirty()
    {
        m_DirtyProjection = true;
        m_DirtyWorldToClip = true;
    }

    uint32_t m_ClearFlags = 1;
    StoredColor m_BackGroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    StoredRect m_NormalizedViewPortRect{Rectf{0, 0, 1, 1}};
    float m_NearClip = 0.3f;
    float m_FarClip = 1000.0f;
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Depth = 0.0f;
    StoredBitField m_CullingMask;
    uint32_t m_EventMask = ~0u;
    int m_RenderingPath = -1;
    // The render texture the camera draws into; none: the screen.
    PPtr<RenderTexture> m_TargetTexture;
    uint32_t m_TargetDisplay = 0;
    bool m_HDR = false;
    bool m_OcclusionCulling = true;
    float m_StereoConvergence = 10.0f;
    float m_StereoSeparation = 0.022f;
    float m_Aspect = 1.0f;
    bool m_ImplicitAspect = true;
    float m_LayerCullDistances[32] = {};
    bool m_LayerCullSpherical = false;
    int m_TransparencySortMode = 0;
    uint32_t m_DepthTextureMode = 0;
    bool m_ClearStencilAfterLightingPass = false;
    mutable Matrix4x4f m_WorldToCameraMatrix;
    mutable Matrix4x4f m_ProjectionMatrix;
    mutable Matrix4x4f m_WorldToClipMatrix;
    Matrix4x4f m_NonObliqueProjectionMatrix;
    mutable bool m_DirtyWorldToCamera = true;
    mutable bool m_DirtyProjection = true;
    mutable bool m_DirtyWorldToClip = true;
    bool m_ImplicitWorldToCamera = true;
    bool m_ImplicitProjection = true;
    bool m_ImplicitNonObliqueProjection = true;
    Vector3f m_Velocity{0.0f, 0.0f, 0.0f};
    Vector3f m_LastPosition{0.0f, 0.0f, 0.0f};
    PPtr<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
    RenderSurfaceHandle m_TargetColorBuffers[4];
    RenderSurfaceHandle m_TargetDepthBuffer;
    int m_TargetColorCount = 0;
    // The render texture the target buffers belong to (0: the screen).
    int m_TargetBufferTextureID = 0;
    // Depth textures of the current rendering, from the temporary pool.
    RenderTexture* m_DepthTexture = nullptr;
    RenderTexture* m_DepthNormalsTexture = nullptr;
    bool m_UsingHDR = false;
    // By instance ID: a texture destroyed after the render reads as none.
    PPtr<RenderTexture> m_CurrentTargetTexture;
    bool m_IsRendering = false;
    bool m_IsCulling = false;
    // Set while "OnPreCull" is sent, which comes before the culling flag.
    bool m_IsSendingPreCull = false;
    RenderLoop* m_RenderLoop = nullptr;
    std::unique_ptr<IntermediateRenderers> m_IntermediateRenderers;
};

template<class TransferFunction>
void Camera::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_ClearFlags, "m_ClearFlags", 2048);
    transfer.Transfer(m_BackGroundColor, "m_BackGroundColor", 2048);
    transfer.Transfer(m_NormalizedViewPortRect, "m_NormalizedViewPortRect");
    transfer.Transfer(m_NearClip, "near clip plane");
    transfer.Transfer(m_FarClip, "far clip plane");
    transfer.Transfer(m_FieldOfView, "field of view", 2048);
    transfer.Transfer(m_Orthographic, "orthographic");
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "orthographic size");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_TargetTexture, "m_TargetTexture");
    transfer.Transfer(m_TargetDisplay, "m_TargetDisplay");
    transfer.Transfer(m_HDR, "m_HDR");
    transfer.Transfer(m_OcclusionCulling, "m_OcclusionCulling");
    transfer.Align();
    transfer.Transfer(m_StereoConvergence, "m_StereoConvergence");
    transfer.Transfer(m_StereoSeparation, "m_StereoSeparation");
}

// The camera the scene render manager calls current, or null.
Camera* GetCurrentCamera();

// The last step of a camera's render: its game object's GUI layer, which the
// GUI module installs (null: none).
using CameraGUILayerHook = void (*)(Camera& camera);
void SetCameraGUILayerHook(CameraGUILayerHook hook);

void RecordClassCallbacks_Camera();
