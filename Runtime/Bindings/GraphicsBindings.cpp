// Internal-call bodies of NuvraEngine.Graphics: draw-mesh renderers queued
// for this frame, meshes drawn at once with the script's current pass,
// procedural draws, GUI-space textures, blits, render targets (buffer
// records are resolved by their texture's id and accepted only while their
// surface is that texture's live one), random-write targets and vertex
// lights.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingRenderBuffer.h"
#include "Runtime/Bindings/CurrentScriptPass.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Blit.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/IMGUI/GUITexture.h"

namespace GraphicsBindingsDetail
{
    // Scripts pass this block by address, so field order and types form a binary contract with the
    // managed struct. Adding, removing or reordering a field on one side only shifts every field
    // after it.
    struct DrawMeshTRArguments
    {
        int layer;
        int submeshIndex;
        Quaternionf rotation;
        Vector3f position;
        // The two shadow switches travel as int; QueueMesh turns any non-zero value into true.
        int castShadows;
        int receiveShadows;
    };

    // The same contract as DrawMeshTRArguments, with a whole matrix in place of rotation and
    // position, so this form can also carry scale.
    struct DrawMeshMatrixArguments
    {
        int layer;
        int submeshIndex;
        Matrix4x4f matrix;
        int castShadows;
        int receiveShadows;
    };

    // Passed by address like the mesh blocks. The texture and material fields are managed
    // references, not native pointers, and must go through ResolveOptionalNativeObject before
    // native code uses them.
    struct DrawTextureArguments
    {
        Rectf screenRect;
        MonoObject* texture;
        Rectf sourceRect;
        int leftBorder;
        int rightBorder;
        int topBorder;
        int bottomBorder;
        // Already four byte channels here, so the binding passes it on without converting.
        ColorRGBA32 color;
        MonoObject* material;
    };

    // Common end of both draw-mesh calls. A mesh or camera that is null or destroyed is passed on
    // as null instead of raising, so AddMeshIntermediateRenderer has to cope with it.
    void QueueMesh(const Matrix4x4f& matrix, int layer, int submesh, int cast, int receive, MonoObject* properties,
        MonoObject* material, MonoObject* mesh, MonoObject* camera)
    {
        GuardInternalCall([&] {
            // The material goes in as an instance ID wrapped in a PPtr and is not dereferenced
            // here, unlike the mesh and camera, which are resolved to pointers at once.
            MeshIntermediateRenderer* renderer = AddMeshIntermediateRenderer(matrix, ResolveOptionalNativeObject<Mesh>(mesh),
                PPtr<Material>(GetInstanceIDOfReference(material)), layer, cast != 0, receive != 0, submesh,
                ResolveOptionalNativeObject<Camera>(camera));
            // The managed property block is only a holder of a native pointer. A null reference
            // must not be read, and the pointer that is read may itself be null, so both cases end
            // as a null block.
            auto* block = properties != nullptr
                ? static_cast<SharedMaterialPropertyBlock*>(ReadNativeStructurePointer(properties))
                : nullptr;
            // AddMeshIntermediateRenderer may return null when it queues nothing, so properties
            // are set only when both the renderer and the block exist.
            if (renderer != nullptr && block != nullptr)
                renderer->SetPropertyBlock(block->Get());
        });
    }

    // Builds the matrix from position and rotation alone, with no scale, then follows the same
    // path as the matrix form.
    void Internal_DrawMeshTR(const DrawMeshTRArguments* a, MonoObject* properties, MonoObject* material,
        MonoObject* mesh, MonoObject* camera)
    {
        Matrix4x4f matrix;
        matrix.SetTR(a->position, a->rotation);
        QueueMesh(matrix, a->layer, a->submeshIndex, a->castShadows, a->receiveShadows, properties, material, mesh, camera);
    }

    // The matrix is taken from the script's block as it is; nothing here checks or normalises it.
    void Internal_DrawMeshMatrix(const DrawMeshMatrixArguments* a, MonoObject* properties, MonoObject* material,
        MonoObject* mesh, MonoObject* camera)
    {
        QueueMesh(a->matrix, a->layer, a->submeshIndex, a->castShadows, a->receiveShadows, properties, material, mesh, camera);
    }

    // The current pass's channels, or null with the message.
    const VertexChannelMap* PassForDrawMeshNow()
    {
        // The channel map tells the draw which vertex channels the current pass reads, so an
        // immediate draw cannot go on without it. Callers must test the result for null; the
        // message has then already been reported.
        const VertexChannelMap* channels = GetCurrentScriptPassChannels();
        if (channels == nullptr)
            ReportBindingMessage("DrawMesh requires material.SetPass before!", kLogModeError, __LINE__);
        return channels;
    }

    // Draws at once instead of queueing. The pass is tested before the mesh, so with neither a
    // pass nor a mesh the script gets the DrawMesh message and no exception for the mesh.
    void DrawMeshNow1(MonoObject* mesh, const Vector3f* position, const Quaternionf* rotation, int materialIndex)
    {
        GuardInternalCall([&] {
            const VertexChannelMap* channels = PassForDrawMeshNow();
            if (channels == nullptr)
                return;
            // Unlike the queued calls, a missing mesh raises here. The null test is still needed,
            // because DrawMeshNowTRS takes the mesh by reference.
            Mesh* native = ResolveNativeObjectOrThrow<Mesh>(mesh);
            if (native != nullptr)
                DrawMeshNowTRS(*channels, *native, *position, *rotation, materialIndex);
        });
    }

    // Same checks in the same order as DrawMeshNow1, with a ready matrix instead of position and
    // rotation.
    void DrawMeshNow2(MonoObject* mesh, const Matrix4x4f* matrix, int materialIndex)
    {
        GuardInternalCall([&] {
            const VertexChannelMap* channels = PassForDrawMeshNow();
            if (channels == nullptr)
                return;
            Mesh* native = ResolveNativeObjectOrThrow<Mesh>(mesh);
            if (native != nullptr)
                DrawMeshNowMatrix(*channels, *native, *matrix, materialIndex);
        });
    }

    // Needs no mesh and, unlike the DrawMeshNow calls, makes no test for a current pass here; the
    // three numbers are passed on unchecked.
    void Graphics_DrawProcedural(int topology, int vertexCount, int instanceCount)
    {
        GuardInternalCall([&] { DrawProcedural(topology, vertexCount, instanceCount); });
    }

    // A missing texture or material reaches DrawGUITexture as null and raises nothing, so what
    // null means is settled there. The borders go in the order left, right, top, bottom, all of
    // them int, so a swapped pair would still compile.
    void Graphics_DrawTexture(const DrawTextureArguments* a)
    {
        GuardInternalCall([&] {
            DrawGUITexture(a->screenRect, ResolveOptionalNativeObject<Texture>(a->texture), a->sourceRect, a->leftBorder,
                a->rightBorder, a->topBorder, a->bottomBorder, a->color, ResolveOptionalNativeObject<Material>(a->material));
        });
    }

    // Both ends are optional. The destination is resolved as a RenderTexture while the source may
    // be any Texture.
    void Graphics_Blit(MonoObject* source, MonoObject* dest)
    {
        GuardInternalCall([&] {
            BlitCopy(ResolveOptionalNativeObject<Texture>(source), ResolveOptionalNativeObject<RenderTexture>(dest));
        });
    }

    // Source and destination may be null, but the material may not, because GraphicsBlit takes it
    // by reference. A null one is reported and nothing is drawn.
    void Internal_BlitMaterial(MonoObject* source, MonoObject* dest, MonoObject* mat, int pass, MonoBoolean setRT)
    {
        GuardInternalCall([&] {
            Material* material = ResolveOptionalNativeObject<Material>(mat);
            if (material == nullptr)
            {
                ReportBindingMessage("Graphics.Blit: material is null", kLogModeError, __LINE__);
                return;
            }
            // pass is handed on without a range check; setRT arrives as a managed boolean, and any
            // non-zero value counts as true.
            GraphicsBlit(ResolveOptionalNativeObject<Texture>(source), ResolveOptionalNativeObject<RenderTexture>(dest),
                *material, pass, setRT != 0);
        });
    }

    // Treats the material as Internal_BlitMaterial does, then passes the managed Vector2 array as
    // a plain run of floats.
    void Internal_BlitMultiTap(MonoObject* source, MonoObject* dest, MonoObject* mat, MonoArray* offsets)
    {
        GuardInternalCall([&] {
            Material* material = ResolveOptionalNativeObject<Material>(mat);
            if (material == nullptr)
            {
                ReportBindingMessage("Graphics.BlitMultiTap: material is null", kLogModeError, __LINE__);
                return;
            }
            // Counts taps, not floats: an array of 4 offsets gives 4, while the pointer below
            // covers 8 floats, x and y in turn. A null array counts as 0.
            const size_t count = offsets != nullptr ? GetScriptingArrayLength(offsets) : 0;
            // With no offsets there is no element 0 to take an address from, so the pointer is
            // null. Otherwise it points into the managed array itself, not a copy, and is meant
            // for this call only.
            GraphicsBlitMultiTap(ResolveOptionalNativeObject<Texture>(source),
                ResolveOptionalNativeObject<RenderTexture>(dest), *material, int(count),
                count != 0 ? &GetScriptingArrayElementPtr<Vector2f>(offsets, 0)->x : nullptr);
        });
    }

    // A null or destroyed texture becomes SetActive(nullptr), so a script passes null to leave its
    // render texture.
    void Internal_SetRT(MonoObject* rt, int mipLevel, int face)
    {
        GuardInternalCall([&] {
            // A texture that exists but has no surfaces yet is created first, so that there is
            // something to render into when it becomes active.
            RenderTexture* texture = ResolveOptionalNativeObject<RenderTexture>(rt);
            if (texture != nullptr && !texture->IsCreated())
                texture->Create();
            RenderTexture::SetActive(texture, mipLevel, face, 0);
        });
    }

    // colors[0..count) and depth; false (reported) when the records do not
    // name live buffers of render textures or of the screen alike.
    bool SetRenderBuffers(const ScriptingRenderBuffer* colors, int count, const ScriptingRenderBuffer& depth)
    {
        // Only the first colour record decides between screen and texture, so count must be at
        // least 1. Instance ID 0 stands for the screen.
        RenderTexture* colorTexture = PPtr<RenderTexture>(colors[0].renderTextureInstanceID).Dereference();
        RenderTexture* depthTexture = PPtr<RenderTexture>(depth.renderTextureInstanceID).Dereference();
        const bool colorFromTexture = colors[0].renderTextureInstanceID != 0;
        const bool depthFromTexture = depth.renderTextureInstanceID != 0;
        // The test uses the IDs, not the dereferenced pointers. A destroyed texture still has a
        // non-zero ID, so it gets the released-or-destroyed message below and is not mistaken for
        // the screen.
        if (colorFromTexture && !depthFromTexture)
        {
            ReportBindingMessage("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying "
                                 "to set depth buffer from the screen.",
                kLogModeError, __LINE__);
            return false;
        }
        if (!colorFromTexture && depthFromTexture)
        {
            ReportBindingMessage("SetRenderTarget can only mix color & depth buffers from RenderTextures. You're trying "
                                 "to set color buffer from the screen.",
                kLogModeError, __LINE__);
            return false;
        }
        // The mixed cases have returned by now, so a screen colour here means a screen depth too.
        if (!colorFromTexture)
        {
            RenderTexture::SetActive(nullptr, 0, -1, 0);
            return true;
        }
        // Four slots, so count must not exceed 4; both callers keep to that.
        RenderSurfaceHandle surfaces[4];
        RenderSurfaceHandle depthSurface;
        // Depth is resolved first, then each colour until one fails. The flag passed to
        // ResolveLiveSurface is true for the depth buffer and false for colours.
        bool live = colorTexture != nullptr && depthTexture != nullptr &&
            RenderTexture::ResolveLiveSurface(depth.renderTextureInstanceID, depth.bufferPointer, true, depthSurface);
        for (int i = 0; live && i < count; ++i)
            live = RenderTexture::ResolveLiveSurface(
                colors[i].renderTextureInstanceID, colors[i].bufferPointer, false, surfaces[i]);
        // Nothing has been activated up to here, so a refused call leaves the previous targets in
        // place, even when only the last of several colours was stale.
        if (!live)
        {
            ReportBindingMessage("SetRenderTarget: a buffer of a render texture that was released or destroyed",
                kLogModeError, __LINE__);
            return false;
        }
        RenderTexture::SetActiveTargets(count, surfaces, depthSurface, colorTexture, 0, -1, 0);
        return true;
    }

    // One colour buffer, treated as an array of length 1.
    void Internal_SetRTBuffer(const ScriptingRenderBuffer* color, const ScriptingRenderBuffer* depth)
    {
        GuardInternalCall([&] { SetRenderBuffers(color, 1, *depth); });
    }

    // The count is checked before copying because records has four slots. A null array counts as 0
    // and is refused with the same message as an empty one or one of five.
    void Internal_SetRTBuffers(MonoArray* colors, const ScriptingRenderBuffer* depth)
    {
        GuardInternalCall([&] {
            const size_t count = colors != nullptr ? GetScriptingArrayLength(colors) : 0;
            if (count < 1 || count > 4)
            {
                ReportBindingMessage("Invalid color buffer count for SetRenderTarget", kLogModeError, __LINE__);
                return;
            }
            // Copied to native storage so that SetRenderBuffers gets one plain contiguous array,
            // as it does from Internal_SetRTBuffer.
            ScriptingRenderBuffer records[4];
            for (size_t i = 0; i < count; ++i)
                records[i] = *GetScriptingArrayElementPtr<ScriptingRenderBuffer>(colors, i);
            SetRenderBuffers(records, int(count), *depth);
        });
    }

    // The record starts as ID 0 with a null pointer and keeps that form when no render texture is
    // active or there is no device. SetRenderBuffers reads ID 0 as the screen, so a script can
    // save the active buffers and set them again later.
    void GetActiveBuffer(ScriptingRenderBuffer* out, bool depth)
    {
        *out = ScriptingRenderBuffer{0, nullptr};
        GfxDeviceBase* device = GetGfxDeviceBase();
        RenderTexture* active = RenderTexture::GetActive();
        if (device == nullptr || active == nullptr)
            return;
        out->renderTextureInstanceID = active->GetInstanceID();
        // The surface's object pointer is what comes back as bufferPointer, which
        // ResolveLiveSurface checks against the texture's ID.
        out->bufferPointer = depth ? device->GetActiveRenderDepthSurface().object : device->GetActiveRenderColorSurface().object;
    }

    void GetActiveColorBuffer(ScriptingRenderBuffer* out) { GetActiveBuffer(out, false); }
    void GetActiveDepthBuffer(ScriptingRenderBuffer* out) { GetActiveBuffer(out, true); }

    // A null or destroyed texture sends texture ID 0 for that index. Without a device the call
    // does nothing.
    void Internal_SetRandomWriteTargetRT(int index, MonoObject* uav)
    {
        RenderTexture* texture = ResolveOptionalNativeObject<RenderTexture>(uav);
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->SetRandomWriteTargetTexture(index, texture != nullptr ? texture->GetTextureID() : 0);
    }

    void ClearRandomWriteTargets()
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->ClearRandomWriteTargets();
    }

    // Null and destroyed lights keep their slot as null. An array of three whose second light is
    // destroyed gives three pointers with a null in the middle, so SetupVertexLightsFromLightArray
    // must accept null entries.
    void SetupVertexLights(MonoArray* lights)
    {
        GuardInternalCall([&] {
            const size_t count = lights != nullptr ? GetScriptingArrayLength(lights) : 0;
            std::vector<Light*> resolved(count, nullptr);
            for (size_t i = 0; i < count; ++i)
                resolved[i] = ResolveOptionalNativeObject<Light>(GetScriptingArrayObjectElement(lights, i));
            SetupVertexLightsFromLightArray(resolved.data(), resolved.size());
        });
    }

// The prefix joins the name by string literal concatenation, so name must be a literal: "Blit"
// becomes "NuvraEngine.Graphics::Blit".
#define GRAPHICS_BINDING(name, body) NUVRA_BINDING("NuvraEngine.Graphics::" name, body)
    // The strings are the names scripts call by and may differ from the C++ function, as for
    // DrawMeshNow1. A function's signature must keep matching its managed declaration, which the
    // compiler cannot check.
    const BindingEntry kBindings[] = {
        GRAPHICS_BINDING("Internal_DrawMeshTR", Internal_DrawMeshTR),
        GRAPHICS_BINDING("Internal_DrawMeshMatrix", Internal_DrawMeshMatrix),
        GRAPHICS_BINDING("INTERNAL_CALL_Internal_DrawMeshNow1", DrawMeshNow1),
        GRAPHICS_BINDING("INTERNAL_CALL_Internal_DrawMeshNow2", DrawMeshNow2),
        GRAPHICS_BINDING("DrawProcedural", Graphics_DrawProcedural),
        GRAPHICS_BINDING("DrawTexture", Graphics_DrawTexture),
        GRAPHICS_BINDING("Blit", Graphics_Blit),
        GRAPHICS_BINDING("Internal_BlitMaterial", Internal_BlitMaterial),
        GRAPHICS_BINDING("Internal_BlitMultiTap", Internal_BlitMultiTap),
        GRAPHICS_BINDING("Internal_SetRT", Internal_SetRT),
        GRAPHICS_BINDING("Internal_SetRTBuffer", Internal_SetRTBuffer),
        GRAPHICS_BINDING("Internal_SetRTBuffers", Internal_SetRTBuffers),
        GRAPHICS_BINDING("GetActiveColorBuffer", GetActiveColorBuffer),
        GRAPHICS_BINDING("GetActiveDepthBuffer", GetActiveDepthBuffer),
        GRAPHICS_BINDING("Internal_SetRandomWriteTargetRT", Internal_SetRandomWriteTargetRT),
        GRAPHICS_BINDING("ClearRandomWriteTargets", ClearRandomWriteTargets),
        GRAPHICS_BINDING("SetupVertexLights", SetupVertexLights),
    };
#undef GRAPHICS_BINDING
    // Constructed during static initialisation with the whole table, so no code here has to
    // register the bindings by hand.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
