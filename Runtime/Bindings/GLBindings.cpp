// Internal calls of NuvraEngine.GL over the active graphics device: the
// immediate-mode slots, the world, view and projection matrices with the
// scripts' three matrix stacks, viewports, clears and device switches.
// Without a device every call does nothing (getters answer false or the
// identity).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Camera/GLMatrixStack.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

namespace GLBindingsDetail
{
    // The scripts' saved matrices live for the whole process.
    GLMatrixStack g_WorldStack;
    // The three stacks move in step: PushMatrix adds one entry to each and PopMatrix takes one
    // from each. Touching only one of them would pair matrices from different saves.
    GLMatrixStack g_ViewStack;
    GLMatrixStack g_ProjectionStack;

    // Runs the body with the active device inside the guard, and skips it silently when there is
    // no device. The body's result is discarded, so a call that has something to return writes it
    // through a captured pointer, as GL_INTERNAL_get_modelview does.
    template<class Body>
    void OnDevice(Body&& body)
    {
        GuardInternalCall([&] {
            if (GfxDeviceBase* device = GetGfxDeviceBase())
                body(*device);
        });
    }

    void GL_Vertex3(float x, float y, float z) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateVertex(x, y, z); }); }
    void GL_INTERNAL_CALL_Vertex(const Vector3f* v) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateVertex(v->x, v->y, v->z); }); }
    void GL_INTERNAL_CALL_Color(const ColorRGBA* c) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateColor(c->r, c->g, c->b, c->a); }); }
    // Without a unit argument the coordinate is set for all units at once; the MultiTexCoord calls
    // below set a single one.
    void GL_INTERNAL_CALL_TexCoord(const Vector3f* v) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoordAll(v->x, v->y, v->z); }); }
    // The two-component forms fill the third component with 0.
    void GL_TexCoord2(float x, float y) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoordAll(x, y, 0.0f); }); }
    void GL_TexCoord3(float x, float y, float z) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoordAll(x, y, z); }); }
    void GL_MultiTexCoord2(int unit, float x, float y) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoord(unit, x, y, 0.0f); }); }
    void GL_MultiTexCoord3(int unit, float x, float y, float z) { OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoord(unit, x, y, z); }); }
    void GL_INTERNAL_CALL_MultiTexCoord(int unit, const Vector3f* v)
    {
        OnDevice([&](GfxDeviceBase& d) { d.ImmediateTexCoord(unit, v->x, v->y, v->z); });
    }

    // The scripts' modes are GL's primitive numbers.
    void GL_Begin(int mode)
    {
        // OnDevice is not used here because the mode is checked before the device is looked up: a
        // bad mode raises the exception even when there is no device.
        GuardInternalCall([&] {
            int primitive;
            switch (mode)
            {
                case 1: primitive = kPrimitiveLines; break;
                case 4: primitive = kPrimitiveTriangles; break;
                case 5: primitive = kPrimitiveTriangleStripDeprecated; break;
                case 7: primitive = kPrimitiveQuads; break;
                // The return is needed as well as the raise, since primitive has no value on this
                // path. Mode 2, for example, raises and never reaches ImmediateBegin.
                default: RaiseNuvraException("Invalid mode for GL.Begin"); return;
            }
            if (GfxDeviceBase* device = GetGfxDeviceBase())
                device->ImmediateBegin(primitive);
        });
    }

    void GL_End() { OnDevice([](GfxDeviceBase& d) { d.ImmediateEnd(); }); }

    void GL_LoadOrtho() { OnDevice([](GfxDeviceBase& d) { LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, d); }); }

    // Takes the pixel rectangle from the current camera. With no current camera the matrices stay
    // as they were.
    void GL_LoadPixelMatrix()
    {
        OnDevice([](GfxDeviceBase& d) {
            if (Camera* camera = GetCurrentCamera())
                LoadPixelMatrix(camera->GetPixelRect(true), d, true, false);
        });
    }

    // Turns four edges into a position and a size. Left 100, right 500, bottom 50 and top 350 give
    // the rectangle 100, 50, 400, 300. The edges are not sorted, so bottom 600 with top 0 gives a
    // height of -600.
    void GL_LoadPixelMatrixArgs(float left, float right, float bottom, float top)
    {
        OnDevice([&](GfxDeviceBase& d) { LoadPixelMatrix(Rectf{left, bottom, right - left, top - bottom}, d, true, false); });
    }

    // Goes through the viewport helper instead of OnDevice, so no device is looked up at this
    // level. The rectangle is dereferenced and must not be null.
    void GL_INTERNAL_CALL_Viewport(const Rectf* rect)
    {
        GuardInternalCall([&] { SetViewportFromRect(*rect); });
    }

    void GL_INTERNAL_CALL_LoadProjectionMatrix(const Matrix4x4f* m)
    {
        OnDevice([&](GfxDeviceBase& d) { d.SetProjectionMatrix(*m); });
    }

    // Only the view matrix is written, but since setting it also resets the world matrix, the
    // combined model-view becomes the identity. The projection is kept.
    void GL_LoadIdentity()
    {
        OnDevice([](GfxDeviceBase& d) {
            Matrix4x4f identity;
            identity.SetIdentity();
            d.SetViewMatrix(identity.GetPtr());
        });
    }

    // Returns world and view combined, although the setter writes the view alone. The two still
    // agree: the setter's reset of the world matrix leaves the combined result equal to the matrix
    // just set.
    void GL_INTERNAL_get_modelview(Matrix4x4f* out)
    {
        // Written before the device is tried, so the caller gets a defined matrix even when the
        // body is skipped.
        out->SetIdentity();
        OnDevice([&](GfxDeviceBase& d) { *out = d.GetWorldViewMatrix(); });
    }

    void GL_INTERNAL_set_modelview(const Matrix4x4f* m)
    {
        OnDevice([&](GfxDeviceBase& d) { d.SetViewMatrix(m->GetPtr()); });
    }

    // The matrix replaces the world matrix and is not multiplied with the previous one, so two
    // calls in a row leave just the second in effect. Setting the view afterwards, through
    // GL_LoadIdentity or the modelview setter, discards it.
    void GL_INTERNAL_CALL_MultMatrix(const Matrix4x4f* m)
    {
        OnDevice([&](GfxDeviceBase& d) { d.SetWorldMatrix(m->GetPtr()); });
    }

    // Saves the device's current matrices without changing them. It takes the device directly so
    // that GL_InvalidateState can share it with the script call.
    void PushMatrix(GfxDeviceBase& d)
    {
        g_ViewStack.Push(d.GetViewMatrix());
        g_WorldStack.Push(d.GetWorldMatrix());
        g_ProjectionStack.Push(d.GetProjectionMatrix());
    }

    // The view goes first: setting it resets the world matrix.
    void PopMatrix(GfxDeviceBase& d)
    {
        // Every stack is popped before its matrix is read back below. Each pop relies on an
        // earlier PushMatrix.
        g_WorldStack.Pop();
        g_ViewStack.Pop();
        g_ProjectionStack.Pop();
        // If the world matrix were written before this line, the reset caused by setting the view
        // would wipe it out. The projection does not take part in that dependency.
        d.SetViewMatrix(g_ViewStack.GetMatrix().GetPtr());
        d.SetWorldMatrix(g_WorldStack.GetMatrix().GetPtr());
        d.SetProjectionMatrix(g_ProjectionStack.GetMatrix());
    }

    void GL_PushMatrix() { OnDevice([](GfxDeviceBase& d) { PushMatrix(d); }); }
    void GL_PopMatrix() { OnDevice([](GfxDeviceBase& d) { PopMatrix(d); }); }

    // The GL ES devices use GL's clip space: the matrix is returned as is.
    void GL_INTERNAL_CALL_GetGPUProjectionMatrix(const Matrix4x4f* proj, MonoBoolean renderIntoTexture, Matrix4x4f* out)
    {
        *out = GfxDeviceBase::AdjustProjectionForDevice(*proj, true, renderIntoTexture != 0);
    }

    // The getters need a return value when there is no device, so they look it up themselves
    // instead of using OnDevice, and answer false.
    MonoBoolean GL_get_wireframe()
    {
        GfxDeviceBase* device = GetGfxDeviceBase();
        return device != nullptr && device->GetWireframe();
    }
    void GL_set_wireframe(MonoBoolean value) { OnDevice([&](GfxDeviceBase& d) { d.SetWireframe(value != 0); }); }

    MonoBoolean GL_get_sRGBWrite()
    {
        GfxDeviceBase* device = GetGfxDeviceBase();
        return device != nullptr && device->GetSRGBWrite();
    }
    void GL_set_sRGBWrite(MonoBoolean value) { OnDevice([&](GfxDeviceBase& d) { d.SetSRGBWrite(value != 0); }); }

    void GL_SetRevertBackfacing(MonoBoolean value) { OnDevice([&](GfxDeviceBase& d) { d.SetFlipWinding(value != 0); }); }

    // The colour is read whether or not clearColor is set, so the pointer must be valid even for a
    // depth-only clear.
    void GL_INTERNAL_CALL_Internal_Clear(MonoBoolean clearDepth, MonoBoolean clearColor, const ColorRGBA* color, float depth)
    {
        OnDevice([&](GfxDeviceBase& d) {
            // Colour contributes 1 and depth contributes 6, so clearing both passes 7, depth alone
            // 6 and colour alone 1. With neither requested, Clear is still called with 0.
            const unsigned flags = (clearColor != 0 ? 1u : 0u) | (clearDepth != 0 ? 6u : 0u);
            const float rgba[4] = {color->r, color->g, color->b, color->a};
            d.Clear(flags, rgba, depth, 0);
        });
    }

    // The device is checked only as a condition; the camera does the clearing. A camera that
    // resolves to null is skipped without raising an exception here.
    void GL_ClearWithSkybox(MonoBoolean clearDepth, MonoObject* camera)
    {
        OnDevice([&](GfxDeviceBase&) {
            if (Camera* native = ResolveNativeObject<Camera>(camera))
                native->ClearWithSkybox(clearDepth != 0);
        });
    }

    // The matrices are saved around the reset so they survive it.
    void GL_InvalidateState()
    {
        // Uses the same stacks as the scripts. The push and the pop balance, so matrices that a
        // script has saved earlier stay in place beneath the temporary entry.
        OnDevice([](GfxDeviceBase& d) {
            PushMatrix(d);
            d.InvalidateState();
            PopMatrix(d);
        });
    }

    void GL_IssuePluginEvent(int eventID) { OnDevice([&](GfxDeviceBase& d) { d.IssuePluginEvent(eventID); }); }

    // The GL_ wrappers are bound here, not the PushMatrix and PopMatrix helpers, which expect a
    // device reference that a script cannot supply.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GL::Vertex3", GL_Vertex3),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_Vertex", GL_INTERNAL_CALL_Vertex),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_Color", GL_INTERNAL_CALL_Color),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_TexCoord", GL_INTERNAL_CALL_TexCoord),
        NUVRA_BINDING("NuvraEngine.GL::TexCoord2", GL_TexCoord2),
        NUVRA_BINDING("NuvraEngine.GL::TexCoord3", GL_TexCoord3),
        NUVRA_BINDING("NuvraEngine.GL::MultiTexCoord2", GL_MultiTexCoord2),
        NUVRA_BINDING("NuvraEngine.GL::MultiTexCoord3", GL_MultiTexCoord3),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_MultiTexCoord", GL_INTERNAL_CALL_MultiTexCoord),
        NUVRA_BINDING("NuvraEngine.GL::Begin", GL_Begin),
        NUVRA_BINDING("NuvraEngine.GL::End", GL_End),
        NUVRA_BINDING("NuvraEngine.GL::LoadOrtho", GL_LoadOrtho),
        NUVRA_BINDING("NuvraEngine.GL::LoadPixelMatrix", GL_LoadPixelMatrix),
        NUVRA_BINDING("NuvraEngine.GL::LoadPixelMatrixArgs", GL_LoadPixelMatrixArgs),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_Viewport", GL_INTERNAL_CALL_Viewport),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_LoadProjectionMatrix", GL_INTERNAL_CALL_LoadProjectionMatrix),
        NUVRA_BINDING("NuvraEngine.GL::LoadIdentity", GL_LoadIdentity),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_get_modelview", GL_INTERNAL_get_modelview),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_set_modelview", GL_INTERNAL_set_modelview),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_MultMatrix", GL_INTERNAL_CALL_MultMatrix),
        NUVRA_BINDING("NuvraEngine.GL::PushMatrix", GL_PushMatrix),
        NUVRA_BINDING("NuvraEngine.GL::PopMatrix", GL_PopMatrix),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_GetGPUProjectionMatrix", GL_INTERNAL_CALL_GetGPUProjectionMatrix),
        NUVRA_BINDING("NuvraEngine.GL::get_wireframe", GL_get_wireframe),
        NUVRA_BINDING("NuvraEngine.GL::set_wireframe", GL_set_wireframe),
        NUVRA_BINDING("NuvraEngine.GL::get_sRGBWrite", GL_get_sRGBWrite),
        NUVRA_BINDING("NuvraEngine.GL::set_sRGBWrite", GL_set_sRGBWrite),
        NUVRA_BINDING("NuvraEngine.GL::SetRevertBackfacing", GL_SetRevertBackfacing),
        NUVRA_BINDING("NuvraEngine.GL::INTERNAL_CALL_Internal_Clear", GL_INTERNAL_CALL_Internal_Clear),
        NUVRA_BINDING("NuvraEngine.GL::ClearWithSkybox", GL_ClearWithSkybox),
        NUVRA_BINDING("NuvraEngine.GL::InvalidateState", GL_InvalidateState),
        NUVRA_BINDING("NuvraEngine.GL::IssuePluginEvent", GL_IssuePluginEvent),
    };
    // Has to follow the table, which its constructor takes as the argument.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
