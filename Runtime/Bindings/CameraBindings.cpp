// Internal-call bodies of NuvraEngine.Camera. Each resolves the camera (a
// null, destroyed or unbound one raises System.NullReferenceException and
// the body does nothing more) and reads or changes the native camera or the
// scene render manager's camera lists. Value types cross by pointer.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingRenderBuffer.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Mono/MonoManager.h"

#include <cstring>
#include <string>
#include <vector>

namespace CameraBindingsDetail
{
    // Raising lookup for calls that cannot go on without a camera. It can return null, so each
    // caller tests the pointer before using it. Arguments that are allowed to be null go through
    // ResolveOptionalNativeObject instead.
    Camera* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Camera>(self); }

    // Runs body(camera) on a resolved camera inside the guard; the result
    // is the value-initialised one when the camera does not resolve.
    template<class Body>
    auto With(MonoObject* self, Body&& body) -> decltype(body(std::declval<Camera&>()))
    {
        using Result = decltype(body(std::declval<Camera&>()));
        // The lambda spells out Result so that the early return and the body's return have the
        // same type. This also works when Result is void, since returning void() is legal, so one
        // template serves both getters and setters.
        return GuardInternalCall([&]() -> Result {
            Camera* camera = Self(self);
            // Without this test the dereference below would go through a null pointer. For a
            // getter the early return hands back zero, false or a null pointer, depending on
            // Result.
            if (camera == nullptr)
                return Result();
            return body(*camera);
        });
    }

// Builds a getter and setter pair named Camera_get_Name and Camera_set_Name. The two expressions
// are pasted into the lambdas and refer to the camera as c and the incoming argument as value, so
// renaming either of those here breaks every use below. Type(GetExpr) converts whatever the native
// getter returns into the type that crosses to managed code.
#define CAMERA_PROPERTY(Type, Name, GetExpr, SetExpr)                                                                  \
    Type Camera_get_##Name(MonoObject* self) { return With(self, [&](Camera& c) -> Type { return Type(GetExpr); }); } \
    void Camera_set_##Name(MonoObject* self, Type value) { With(self, [&](Camera& c) { SetExpr; }); }

    // Booleans cross as MonoBoolean, and the setters compare with zero so that any nonzero value
    // arrives as true. The masks and the depth texture mode are signed in the binding but are
    // passed on as uint32_t, which keeps the bit pattern: a written -1 reaches the camera as
    // 0xFFFFFFFF, all 32 bits set.
    CAMERA_PROPERTY(float, fieldOfView, c.GetFov(), c.SetFov(value))
    CAMERA_PROPERTY(float, nearClipPlane, c.GetNear(), c.SetNear(value))
    CAMERA_PROPERTY(float, farClipPlane, c.GetFar(), c.SetFar(value))
    CAMERA_PROPERTY(int, renderingPath, c.GetRenderingPath(), c.SetRenderingPath(value))
    CAMERA_PROPERTY(float, orthographicSize, c.GetOrthographicSize(), c.SetOrthographicSize(value))
    CAMERA_PROPERTY(MonoBoolean, orthographic, c.GetOrthographic(), c.SetOrthographic(value != 0))
    CAMERA_PROPERTY(int, transparencySortMode, c.GetTransparencySortMode(), c.SetTransparencySortMode(value))
    CAMERA_PROPERTY(float, depth, c.GetDepth(), c.SetDepth(value))
    CAMERA_PROPERTY(float, aspect, c.GetAspect(), c.SetAspect(value))
    CAMERA_PROPERTY(int, cullingMask, c.GetCullingMask(), c.SetCullingMask(uint32_t(value)))
    CAMERA_PROPERTY(int, eventMask, c.GetEventMask(), c.SetEventMask(uint32_t(value)))
    CAMERA_PROPERTY(int, clearFlags, c.GetClearFlags(), c.SetClearFlags(value))
    CAMERA_PROPERTY(float, stereoSeparation, c.GetStereoSeparation(), c.SetStereoSeparation(value))
    CAMERA_PROPERTY(float, stereoConvergence, c.GetStereoConvergence(), c.SetStereoConvergence(value))
    CAMERA_PROPERTY(MonoBoolean, useOcclusionCulling, c.GetUseOcclusionCulling(), c.SetUseOcclusionCulling(value != 0))
    CAMERA_PROPERTY(MonoBoolean, layerCullSpherical, c.GetLayerCullSpherical(), c.SetLayerCullSpherical(value != 0))
    CAMERA_PROPERTY(int, depthTextureMode, c.GetDepthTextureMode(), c.SetDepthTextureMode(uint32_t(value)))
    CAMERA_PROPERTY(MonoBoolean, clearStencilAfterLightingPass, c.GetClearStencilAfterLightingPass(),
        c.SetClearStencilAfterLightingPass(value != 0))
    // A read says whether HDR takes effect; a write stores the request.
    CAMERA_PROPERTY(MonoBoolean, hdr, c.CalculateUsingHDR(), c.SetHDR(value != 0))
#undef CAMERA_PROPERTY

    int Camera_get_actualRenderingPath(MonoObject* self)
    {
        // Asks the camera to work the path out, whereas get_renderingPath reads GetRenderingPath,
        // the counterpart of its setter. The two can therefore give different answers for the same
        // camera.
        return With(self, [](Camera& c) { return c.CalculateRenderingPath(); });
    }

    MonoBoolean Camera_get_stereoEnabled(MonoObject* self)
    {
        // The explicit return type makes With deduce MonoBoolean, so the conversion happens inside
        // the lambda and the fallback value has the type of the binding.
        return With(self, [](Camera& c) -> MonoBoolean { return c.GetStereoEnabled(); });
    }

    float Camera_get_pixelWidth(MonoObject* self)
    {
        // Uses the same GetPixelRect(true) call as get_pixelRect and get_pixelHeight, so the three
        // agree for an unchanged camera. Changing the argument in one place only would break that.
        return With(self, [](Camera& c) { return c.GetPixelRect(true).width; });
    }

    float Camera_get_pixelHeight(MonoObject* self)
    {
        return With(self, [](Camera& c) { return c.GetPixelRect(true).height; });
    }

    // The result goes through the out pointer, and only when the camera resolves. When it does
    // not, *value is left as the caller had it; the other INTERNAL_get bodies that fill a pointer
    // behave the same way.
    void Camera_INTERNAL_get_backgroundColor(MonoObject* self, ColorRGBA* value)
    {
        With(self, [&](Camera& c) {
            // The camera keeps its colour as a StoredColor, a different type from the ColorRGBA
            // that crosses the boundary, so the four channels are copied one by one.
            const StoredColor& s = c.GetBackgroundColor();
            *value = ColorRGBA(s.r, s.g, s.b, s.a);
        });
    }

    void Camera_INTERNAL_set_backgroundColor(MonoObject* self, const ColorRGBA* value)
    {
        // The reverse of the getter's conversion. The braces fill StoredColor by position, so the
        // values must stay in the order of its members.
        With(self, [&](Camera& c) { c.SetBackgroundColor(StoredColor{value->r, value->g, value->b, value->a}); });
    }

    void Camera_INTERNAL_get_rect(MonoObject* self, Rectf* value)
    {
        // This is the viewport in normalized form; the pixelRect pair below handles the same
        // camera's viewport in pixels.
        With(self, [&](Camera& c) { *value = c.GetNormalizedViewportRect(); });
    }

    void Camera_INTERNAL_set_rect(MonoObject* self, const Rectf* value)
    {
        With(self, [&](Camera& c) { c.SetNormalizedViewportRect(*value); });
    }

    void Camera_INTERNAL_get_pixelRect(MonoObject* self, Rectf* value)
    {
        With(self, [&](Camera& c) { *value = c.GetPixelRect(true); });
    }

    // Takes the rectangle in pixels and leaves any conversion to the camera. Use set_rect when the
    // values are normalized.
    void Camera_INTERNAL_set_pixelRect(MonoObject* self, const Rectf* value)
    {
        With(self, [&](Camera& c) { c.SetPixelRect(*value); });
    }

    MonoObject* Camera_get_targetTexture(MonoObject* self)
    {
        // Managed code needs a wrapper object rather than the native pointer, so the texture's
        // existing wrapper is returned or one is created for it.
        return With(self, [](Camera& c) { return GetOrCreateManagedObject(c.GetTargetTexture()); });
    }

    void Camera_set_targetTexture(MonoObject* self, MonoObject* texture)
    {
        // The texture is resolved as optional, so a null argument is passed on as a null target
        // instead of raising. Only an unresolved camera raises here.
        With(self, [&](Camera& c) { c.SetTargetTexture(ResolveOptionalNativeObject<RenderTexture>(texture)); });
    }

    // Translates the managed buffer struct into the camera's own target description, copying the
    // render texture's instance ID and the surface pointer. Both the single and the multiple
    // target bindings use it, for colour and depth alike, so a new field has to be carried over
    // only here.
    Camera::TargetBuffer ToTargetBuffer(const ScriptingRenderBuffer& buffer)
    {
        Camera::TargetBuffer out;
        out.renderTextureID = buffer.renderTextureInstanceID;
        out.surface.object = buffer.bufferPointer;
        return out;
    }

    void Camera_SetTargetBuffersImpl(MonoObject* self, const ScriptingRenderBuffer* color, const ScriptingRenderBuffer* depth)
    {
        With(self, [&](Camera& c) {
            // SetTargetBuffers takes a count and a pointer, so the single colour buffer is wrapped
            // in an array of one. The array is a local and lives only until this lambda returns.
            const Camera::TargetBuffer colors[1] = {ToTargetBuffer(*color)};
            c.SetTargetBuffers(1, colors, ToTargetBuffer(*depth));
        });
    }

    void Camera_SetTargetBuffersMRTImpl(MonoObject* self, MonoArray* color, const ScriptingRenderBuffer* depth)
    {
        // Written without With because the colour count has to be judged before the camera is
        // resolved. A bad count is therefore logged even when the camera is null, and no exception
        // is raised for that camera.
        GuardInternalCall([&] {
            const size_t count = GetScriptingArrayLength(color);
            // The upper limit matches the four-element local array filled below, so the two must
            // change together. Counts 1 to 4 pass; 0 and 5 are logged as errors and the camera's
            // targets stay as they were.
            if (count < 1 || count > 4)
            {
                ReportBindingMessage("Invalid color buffer count for SetTargetBuffers", kLogModeError, __LINE__);
                return;
            }
            Camera* camera = Self(self);
            if (camera == nullptr)
                return;
            // Only the first count entries are filled, and count goes along with the array so that
            // the rest are not taken as targets. With two colour buffers, colors[0] and colors[1]
            // are set and SetTargetBuffers receives 2.
            Camera::TargetBuffer colors[4];
            for (size_t i = 0; i < count; ++i)
                colors[i] = ToTargetBuffer(*GetScriptingArrayElementPtr<ScriptingRenderBuffer>(color, i));
            camera->SetTargetBuffers(int(count), colors, ToTargetBuffer(*depth));
        });
    }

    // This matrix can only be read: the table below has no setter for it. The view is changed
    // through the opposite matrix, worldToCameraMatrix.
    void Camera_INTERNAL_get_cameraToWorldMatrix(MonoObject* self, Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { *value = c.GetCameraToWorldMatrix(); });
    }

    void Camera_INTERNAL_get_worldToCameraMatrix(MonoObject* self, Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { *value = c.GetWorldToCameraMatrix(); });
    }

    void Camera_INTERNAL_set_worldToCameraMatrix(MonoObject* self, const Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { c.SetWorldToCameraMatrix(*value); });
    }

    void Camera_INTERNAL_get_projectionMatrix(MonoObject* self, Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { *value = c.GetProjectionMatrix(); });
    }

    void Camera_INTERNAL_set_projectionMatrix(MonoObject* self, const Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { c.SetProjectionMatrix(*value); });
    }

    void Camera_INTERNAL_CALL_ResetWorldToCameraMatrix(MonoObject* self)
    {
        With(self, [](Camera& c) { c.ResetWorldToCameraMatrix(); });
    }

    void Camera_INTERNAL_CALL_ResetProjectionMatrix(MonoObject* self)
    {
        With(self, [](Camera& c) { c.ResetProjectionMatrix(); });
    }

    void Camera_INTERNAL_CALL_ResetAspect(MonoObject* self)
    {
        With(self, [](Camera& c) { c.ResetAspect(); });
    }

    void Camera_INTERNAL_CALL_ResetReplacementShader(MonoObject* self)
    {
        With(self, [](Camera& c) { c.ResetReplacementShader(); });
    }

    // Read-only for scripts, as the table has no matching setter.
    void Camera_INTERNAL_get_velocity(MonoObject* self, Vector3f* value)
    {
        With(self, [&](Camera& c) { *value = c.GetVelocity(); });
    }

    // The point conversions.
#define CAMERA_CONVERSION(Name)                                                                                        \
    void Camera_INTERNAL_CALL_##Name(MonoObject* self, const Vector3f* position, Vector3f* value)                      \
    {                                                                                                                  \
        With(self, [&](Camera& c) { *value = c.Name(*position); });                                                    \
    }
    // Each name serves twice, as the suffix of the binding function and as the Camera method it
    // calls. Adding a conversion thus needs a Camera method of exactly that name as well as a row
    // in kBindings.
    CAMERA_CONVERSION(WorldToScreenPoint)
    CAMERA_CONVERSION(WorldToViewportPoint)
    CAMERA_CONVERSION(ViewportToWorldPoint)
    CAMERA_CONVERSION(ScreenToWorldPoint)
    CAMERA_CONVERSION(ScreenToViewportPoint)
    CAMERA_CONVERSION(ViewportToScreenPoint)
#undef CAMERA_CONVERSION

    // Only x and y of the point count.
    void Camera_INTERNAL_CALL_ScreenPointToRay(MonoObject* self, const Vector3f* position, Ray* value)
    {
        // The camera writes straight into the caller's Ray, origin and direction separately, so
        // nothing is copied afterwards.
        With(self, [&](Camera& c) { c.ScreenPointToRay(position->x, position->y, value->origin, value->direction); });
    }

    void Camera_INTERNAL_CALL_ViewportPointToRay(MonoObject* self, const Vector3f* position, Ray* value)
    {
        With(self, [&](Camera& c) {
            // This camera method takes a whole vector, so z is replaced by 0 to keep the caller's
            // z out of the result. A point of (0.5, 0.5, 7) gives the same ray as (0.5, 0.5, 0).
            c.ViewportPointToRay(Vector3f(position->x, position->y, 0.0f), value->origin, value->direction);
        });
    }

    void Camera_INTERNAL_CALL_CalculateObliqueMatrix(MonoObject* self, const Vector4f* plane, Matrix4x4f* value)
    {
        With(self, [&](Camera& c) { *value = c.CalculateObliqueMatrix(*plane); });
    }

    // The camera lists: screen cameras, then the ones rendering into a
    // texture, each in depth order.
    std::vector<Object*> AllCameras()
    {
        // A new vector is built on every call, so what a caller holds does not change when cameras
        // are later added to or removed from the manager's lists.
        std::vector<Object*> cameras;
        SceneRenderManager* manager = GetSceneRenderManagerPtr();
        // Without a render manager the result is simply empty, so the count reads 0 and no
        // exception is raised.
        if (manager == nullptr)
            return cameras;
        // The lists hold instance IDs, so each one is turned into an object through PPtr. The list
        // order fixes the indices: with two screen cameras and one rendering into a texture, the
        // screen cameras take 0 and 1 and the other takes 2.
        for (const std::vector<int>* list : {&manager->GetScreenCameras(), &manager->GetOffscreenCameras()})
            for (int id : *list)
                cameras.push_back(PPtr<Camera>(id).Dereference());
        return cameras;
    }

    // Supplies the element type for the managed array, so that scripts receive a Camera array
    // rather than one of plain objects.
    MonoClass* CameraClass() { return GetMonoManager().GetEngineClass("Camera"); }

    // A static property, so there is no self to resolve and no camera argument that could raise.
    MonoObject* Camera_get_main()
    {
        return GuardInternalCall([]() { return GetOrCreateManagedObject(FindMainCamera()); });
    }

    MonoObject* Camera_get_current()
    {
        return GuardInternalCall([]() { return GetOrCreateManagedObject(GetCurrentCamera()); });
    }

    int Camera_get_allCamerasCount()
    {
        // Counts through AllCameras instead of adding up the list sizes, so the number matches
        // what the two array bindings deliver as long as the lists do not change in between.
        return GuardInternalCall([]() { return int(AllCameras().size()); });
    }

    MonoArray* Camera_get_allCameras()
    {
        // Allocates a new managed array on each call. GetAllCameras below fills one that the
        // caller already owns and can reuse.
        return GuardInternalCall([]() { return CreateScriptingArrayOfObjects(CameraClass(), AllCameras()); });
    }

    int Camera_GetAllCameras(MonoArray* cameras)
    {
        // Fills the caller's array and returns how many cameras were stored. Both error paths
        // return 0 and are taken before the first write, so a rejected array keeps its contents.
        return GuardInternalCall([&]() -> int {
            if (cameras == nullptr)
            {
                RaiseNullException("(null)");
                return 0;
            }
            // Taken once, so the size check, the fill loop and the returned count all work from
            // the same set of cameras.
            const std::vector<Object*> all = AllCameras();
            const size_t length = GetScriptingArrayLength(cameras);
            // A larger array is accepted; only a shorter one is refused. With three cameras,
            // length 3 or 5 passes and length 2 raises an argument exception.
            if (length < all.size())
            {
                RaiseArgumentException("Passed in array to fill with cameras is to small to hold the number of "
                                       "cameras. Use Camera.allCamerasCount to get the needed size.");
                return 0;
            }
            // Runs over the whole array, not just the cameras, so entries left from an earlier
            // call are cleared. With three cameras and length 5, slots 0 to 2 are filled, slots 3
            // and 4 become null, and 3 is returned.
            for (size_t i = 0; i < length; ++i)
                SetScriptingArrayObjectElement(cameras, i, i < all.size() ? GetOrCreateManagedObject(all[i]) : nullptr);
            return int(all.size());
        });
    }

    // Needs neither a camera nor the guard, since it raises nothing. Before a screen manager
    // exists the width is 0, so callers that divide by it have to allow for that; the height works
    // the same way.
    float Camera_GetScreenWidth()
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? float(screen->GetWidth()) : 0.0f;
    }

    float Camera_GetScreenHeight()
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? float(screen->GetHeight()) : 0.0f;
    }

    void Camera_DoClear(MonoObject* self)
    {
        With(self, [](Camera& c) { c.Clear(); });
    }

    void Camera_Render(MonoObject* self)
    {
        // Passes no shader, so the camera renders without a replacement from this call.
        // RenderWithShader makes the same call with the script's shader and tag.
        With(self, [](Camera& c) { c.StandaloneRender(kRenderFlagSetTarget, nullptr, std::string()); });
    }

    void Camera_RenderDontRestore(MonoObject* self)
    {
        // Differs from Camera_Render only in the extra flag, which is added with OR so that the
        // target is still set.
        With(self, [](Camera& c) {
            c.StandaloneRender(kRenderFlagSetTarget | kRenderFlagDontRestoreState, nullptr, std::string());
        });
    }

    void Camera_RenderWithShader(MonoObject* self, MonoObject* shader, MonoString* tag)
    {
        // The shader is optional, so a null one is passed on rather than raising. Shader and tag
        // are converted inside the body, which means neither is touched when the camera does not
        // resolve.
        With(self, [&](Camera& c) {
            c.StandaloneRender(kRenderFlagSetTarget, ResolveOptionalNativeObject<Shader>(shader), ScriptingStringToStdString(tag));
        });
    }

    void Camera_SetReplacementShader(MonoObject* self, MonoObject* shader, MonoString* tag)
    {
        // Gives shader and tag to the camera itself, while RenderWithShader passes them as
        // arguments of a single render. ResetReplacementShader is the counterpart of this call.
        With(self, [&](Camera& c) {
            c.SetReplacementShader(ResolveOptionalNativeObject<Shader>(shader), ScriptingStringToStdString(tag));
        });
    }

    // Null: no current camera and the screen as target; never raises.
    void Camera_SetupCurrent(MonoObject* camera)
    {
        // The camera is resolved as optional instead of through Self because null is a meaningful
        // argument here.
        GuardInternalCall([&] {
            if (Camera* native = ResolveOptionalNativeObject<Camera>(camera))
            {
                // A real camera does its own setup, and the return keeps the reset below from
                // undoing it.
                native->StandaloneSetup();
                return;
            }
            // The manager and the graphics device are tested separately, so if one is absent the
            // other half of the reset still takes place.
            if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
                manager->SetCurrentCameraID(0);
            if (GetGfxDeviceBase() != nullptr)
                RenderTexture::SetActive(nullptr, 0, 0, 0);
        });
    }

    MonoBoolean Camera_Internal_RenderToCubemapRT(MonoObject* self, MonoObject* cube, int faceMask)
    {
        // The cubemap is checked before the camera. A null cubemap is therefore logged and
        // answered with false even when the camera is null too, and in that case no exception is
        // raised.
        return GuardInternalCall([&]() -> MonoBoolean {
            RenderTexture* texture = ResolveOptionalNativeObject<RenderTexture>(cube);
            if (texture == nullptr)
            {
                ReportBindingMessage("Cubemap must not be null", kLogModeError, __LINE__);
                return false;
            }
            Camera* camera = Self(self);
            // The && stops at a null camera, so the render is attempted only on a resolved one.
            // Otherwise the result is whatever the camera reports for the requested faces.
            return camera != nullptr && camera->StandaloneRenderToCubemap(texture, faceMask);
        });
    }

    // The twin of the binding above for a Cubemap asset instead of a render texture. The checks
    // and their order are the same, but the camera is entered through a different method, so a
    // change to one usually belongs in the other.
    MonoBoolean Camera_Internal_RenderToCubemapTexture(MonoObject* self, MonoObject* cube, int faceMask)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Cubemap* texture = ResolveOptionalNativeObject<Cubemap>(cube);
            if (texture == nullptr)
            {
                ReportBindingMessage("Cubemap must not be null", kLogModeError, __LINE__);
                return false;
            }
            Camera* camera = Self(self);
            return camera != nullptr && camera->StandaloneRenderToCubemapTexture(texture, faceMask);
        });
    }

    MonoArray* Camera_get_layerCullDistances(MonoObject* self)
    {
        return With(self, [](Camera& c) -> MonoArray* {
            // The array always has 32 entries, the same number the setter insists on, so an array
            // read here can be edited and written back. An unresolved camera gives a null array.
            MonoArray* array = CreateScriptingArray(mono_get_single_class(), 32);
            // Copies all the distances in one block, 32 times 4 bytes or 128 bytes. This relies on
            // the elements of a managed float array lying next to each other and on the camera
            // supplying at least 32 floats.
            std::memcpy(GetScriptingArrayElementPtr<float>(array, 0), c.GetLayerCullDistances(), 32 * sizeof(float));
            return array;
        });
    }

    // Checked before the camera is resolved.
    void Camera_set_layerCullDistances(MonoObject* self, MonoArray* distances)
    {
        GuardInternalCall([&] {
            // A null array raises first, so when both the array and the camera are null the
            // exception is about the array.
            if (distances == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            // The camera receives a bare pointer without a length, so this is the only place where
            // the size is checked. It must match exactly: 31 and 33 are both refused, and the
            // camera keeps its old distances.
            if (GetScriptingArrayLength(distances) != 32)
            {
                RaiseNuvraException(" Array needs to contain exactly 32 floats for layerCullDistances.");
                return;
            }
            // Passes a pointer to the first element of the managed array, so the values are handed
            // over without an intermediate copy in this binding.
            if (Camera* camera = Self(self))
                camera->SetLayerCullDistances(GetScriptingArrayElementPtr<float>(distances, 0));
        });
    }

    void Camera_CopyFrom(MonoObject* self, MonoObject* other)
    {
        // The source is checked before the destination. A null source is logged as an error
        // instead of raising, and the destination is then not even resolved. A null destination
        // does raise, through Self.
        GuardInternalCall([&] {
            Camera* source = ResolveOptionalNativeObject<Camera>(other);
            if (source == nullptr)
            {
                ReportBindingMessage("Camera to copy from must not be null", kLogModeError, __LINE__);
                return;
            }
            if (Camera* camera = Self(self))
                camera->CopyFrom(*source);
        });
    }

    MonoBoolean Camera_IsFiltered(MonoObject*, MonoObject*) { return true; }

    // Pairs the name managed code uses with the function that serves it, so a new binding needs a
    // row here as well as a body. Properties take one row for the getter and one for the setter.
    // Functions made by the macros are spelled out in full only in this table, so a text search
    // for Camera_get_fieldOfView leads here and not to its definition.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Camera::get_fieldOfView", Camera_get_fieldOfView),
        NUVRA_BINDING("NuvraEngine.Camera::set_fieldOfView", Camera_set_fieldOfView),
        NUVRA_BINDING("NuvraEngine.Camera::get_nearClipPlane", Camera_get_nearClipPlane),
        NUVRA_BINDING("NuvraEngine.Camera::set_nearClipPlane", Camera_set_nearClipPlane),
        NUVRA_BINDING("NuvraEngine.Camera::get_farClipPlane", Camera_get_farClipPlane),
        NUVRA_BINDING("NuvraEngine.Camera::set_farClipPlane", Camera_set_farClipPlane),
        NUVRA_BINDING("NuvraEngine.Camera::get_renderingPath", Camera_get_renderingPath),
        NUVRA_BINDING("NuvraEngine.Camera::set_renderingPath", Camera_set_renderingPath),
        NUVRA_BINDING("NuvraEngine.Camera::get_actualRenderingPath", Camera_get_actualRenderingPath),
        NUVRA_BINDING("NuvraEngine.Camera::get_hdr", Camera_get_hdr),
        NUVRA_BINDING("NuvraEngine.Camera::set_hdr", Camera_set_hdr),
        NUVRA_BINDING("NuvraEngine.Camera::get_orthographicSize", Camera_get_orthographicSize),
        NUVRA_BINDING("NuvraEngine.Camera::set_orthographicSize", Camera_set_orthographicSize),
        NUVRA_BINDING("NuvraEngine.Camera::get_orthographic", Camera_get_orthographic),
        NUVRA_BINDING("NuvraEngine.Camera::set_orthographic", Camera_set_orthographic),
        NUVRA_BINDING("NuvraEngine.Camera::get_transparencySortMode", Camera_get_transparencySortMode),
        NUVRA_BINDING("NuvraEngine.Camera::set_transparencySortMode", Camera_set_transparencySortMode),
        NUVRA_BINDING("NuvraEngine.Camera::get_depth", Camera_get_depth),
        NUVRA_BINDING("NuvraEngine.Camera::set_depth", Camera_set_depth),
        NUVRA_BINDING("NuvraEngine.Camera::get_aspect", Camera_get_aspect),
        NUVRA_BINDING("NuvraEngine.Camera::set_aspect", Camera_set_aspect),
        NUVRA_BINDING("NuvraEngine.Camera::get_cullingMask", Camera_get_cullingMask),
        NUVRA_BINDING("NuvraEngine.Camera::set_cullingMask", Camera_set_cullingMask),
        NUVRA_BINDING("NuvraEngine.Camera::get_eventMask", Camera_get_eventMask),
        NUVRA_BINDING("NuvraEngine.Camera::set_eventMask", Camera_set_eventMask),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_backgroundColor", Camera_INTERNAL_get_backgroundColor),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_set_backgroundColor", Camera_INTERNAL_set_backgroundColor),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_rect", Camera_INTERNAL_get_rect),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_set_rect", Camera_INTERNAL_set_rect),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_pixelRect", Camera_INTERNAL_get_pixelRect),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_set_pixelRect", Camera_INTERNAL_set_pixelRect),
        NUVRA_BINDING("NuvraEngine.Camera::get_targetTexture", Camera_get_targetTexture),
        NUVRA_BINDING("NuvraEngine.Camera::set_targetTexture", Camera_set_targetTexture),
        NUVRA_BINDING("NuvraEngine.Camera::SetTargetBuffersImpl", Camera_SetTargetBuffersImpl),
        NUVRA_BINDING("NuvraEngine.Camera::SetTargetBuffersMRTImpl", Camera_SetTargetBuffersMRTImpl),
        NUVRA_BINDING("NuvraEngine.Camera::get_pixelWidth", Camera_get_pixelWidth),
        NUVRA_BINDING("NuvraEngine.Camera::get_pixelHeight", Camera_get_pixelHeight),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_cameraToWorldMatrix", Camera_INTERNAL_get_cameraToWorldMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_worldToCameraMatrix", Camera_INTERNAL_get_worldToCameraMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_set_worldToCameraMatrix", Camera_INTERNAL_set_worldToCameraMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ResetWorldToCameraMatrix", Camera_INTERNAL_CALL_ResetWorldToCameraMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_projectionMatrix", Camera_INTERNAL_get_projectionMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_set_projectionMatrix", Camera_INTERNAL_set_projectionMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ResetProjectionMatrix", Camera_INTERNAL_CALL_ResetProjectionMatrix),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ResetAspect", Camera_INTERNAL_CALL_ResetAspect),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_get_velocity", Camera_INTERNAL_get_velocity),
        NUVRA_BINDING("NuvraEngine.Camera::get_clearFlags", Camera_get_clearFlags),
        NUVRA_BINDING("NuvraEngine.Camera::set_clearFlags", Camera_set_clearFlags),
        NUVRA_BINDING("NuvraEngine.Camera::get_stereoEnabled", Camera_get_stereoEnabled),
        NUVRA_BINDING("NuvraEngine.Camera::get_stereoSeparation", Camera_get_stereoSeparation),
        NUVRA_BINDING("NuvraEngine.Camera::set_stereoSeparation", Camera_set_stereoSeparation),
        NUVRA_BINDING("NuvraEngine.Camera::get_stereoConvergence", Camera_get_stereoConvergence),
        NUVRA_BINDING("NuvraEngine.Camera::set_stereoConvergence", Camera_set_stereoConvergence),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_WorldToScreenPoint", Camera_INTERNAL_CALL_WorldToScreenPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_WorldToViewportPoint", Camera_INTERNAL_CALL_WorldToViewportPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ViewportToWorldPoint", Camera_INTERNAL_CALL_ViewportToWorldPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ScreenToWorldPoint", Camera_INTERNAL_CALL_ScreenToWorldPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ScreenToViewportPoint", Camera_INTERNAL_CALL_ScreenToViewportPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ViewportToScreenPoint", Camera_INTERNAL_CALL_ViewportToScreenPoint),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ViewportPointToRay", Camera_INTERNAL_CALL_ViewportPointToRay),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ScreenPointToRay", Camera_INTERNAL_CALL_ScreenPointToRay),
        NUVRA_BINDING("NuvraEngine.Camera::get_main", Camera_get_main),
        NUVRA_BINDING("NuvraEngine.Camera::get_current", Camera_get_current),
        NUVRA_BINDING("NuvraEngine.Camera::get_allCameras", Camera_get_allCameras),
        NUVRA_BINDING("NuvraEngine.Camera::get_allCamerasCount", Camera_get_allCamerasCount),
        NUVRA_BINDING("NuvraEngine.Camera::GetAllCameras", Camera_GetAllCameras),
        NUVRA_BINDING("NuvraEngine.Camera::GetScreenWidth", Camera_GetScreenWidth),
        NUVRA_BINDING("NuvraEngine.Camera::GetScreenHeight", Camera_GetScreenHeight),
        NUVRA_BINDING("NuvraEngine.Camera::DoClear", Camera_DoClear),
        NUVRA_BINDING("NuvraEngine.Camera::Render", Camera_Render),
        NUVRA_BINDING("NuvraEngine.Camera::RenderWithShader", Camera_RenderWithShader),
        NUVRA_BINDING("NuvraEngine.Camera::SetReplacementShader", Camera_SetReplacementShader),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_ResetReplacementShader", Camera_INTERNAL_CALL_ResetReplacementShader),
        NUVRA_BINDING("NuvraEngine.Camera::get_useOcclusionCulling", Camera_get_useOcclusionCulling),
        NUVRA_BINDING("NuvraEngine.Camera::set_useOcclusionCulling", Camera_set_useOcclusionCulling),
        NUVRA_BINDING("NuvraEngine.Camera::RenderDontRestore", Camera_RenderDontRestore),
        NUVRA_BINDING("NuvraEngine.Camera::SetupCurrent", Camera_SetupCurrent),
        NUVRA_BINDING("NuvraEngine.Camera::Internal_RenderToCubemapRT", Camera_Internal_RenderToCubemapRT),
        NUVRA_BINDING("NuvraEngine.Camera::Internal_RenderToCubemapTexture", Camera_Internal_RenderToCubemapTexture),
        NUVRA_BINDING("NuvraEngine.Camera::get_layerCullDistances", Camera_get_layerCullDistances),
        NUVRA_BINDING("NuvraEngine.Camera::set_layerCullDistances", Camera_set_layerCullDistances),
        NUVRA_BINDING("NuvraEngine.Camera::get_layerCullSpherical", Camera_get_layerCullSpherical),
        NUVRA_BINDING("NuvraEngine.Camera::set_layerCullSpherical", Camera_set_layerCullSpherical),
        NUVRA_BINDING("NuvraEngine.Camera::CopyFrom", Camera_CopyFrom),
        NUVRA_BINDING("NuvraEngine.Camera::get_depthTextureMode", Camera_get_depthTextureMode),
        NUVRA_BINDING("NuvraEngine.Camera::set_depthTextureMode", Camera_set_depthTextureMode),
        NUVRA_BINDING("NuvraEngine.Camera::get_clearStencilAfterLightingPass", Camera_get_clearStencilAfterLightingPass),
        NUVRA_BINDING("NuvraEngine.Camera::set_clearStencilAfterLightingPass", Camera_set_clearStencilAfterLightingPass),
        NUVRA_BINDING("NuvraEngine.Camera::IsFiltered", Camera_IsFiltered),
        NUVRA_BINDING("NuvraEngine.Camera::INTERNAL_CALL_CalculateObliqueMatrix", Camera_INTERNAL_CALL_CalculateObliqueMatrix),
    };
    // Hands the table over while static objects are being constructed, so no function has to be
    // called to register these bindings. The table has static storage and stays valid for the
    // whole run.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
