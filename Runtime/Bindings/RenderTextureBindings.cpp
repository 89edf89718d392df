// Internal calls of NuvraEngine.RenderTexture: describing, creating and
// releasing render textures, borrowing them from the temporary pool, the
// active render target, and the colour and depth buffers scripts hand to
// cameras. A refused change is logged by the texture and the call returns.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingRenderBuffer.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Bindings/ScriptingStringToPropertyName.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

namespace RenderTextureBindingsDetail
{
    // Most instance calls take one path: the guard is entered, the managed object is resolved or
    // an exception raised, and a small body runs on the native texture. Calls that accept a null
    // or destroyed texture, such as releasing a temporary or setting the target, resolve it
    // themselves and choose what null means. Property pairs come from a macro built on the same
    // path. Creation binds a new native texture to a wrapper that already exists, while the buffer
    // reads may create the surfaces on demand.
    template<class Body>
    auto With(MonoObject* self, Body&& body) -> decltype(body(std::declval<RenderTexture&>()))
    {
        using Result = decltype(body(std::declval<RenderTexture&>()));
        // The return type is spelled out so that both returns agree. Result() also works when the
        // body returns void, which lets setters and getters share this function.
        return GuardInternalCall([&]() -> Result {
            RenderTexture* texture = ResolveNativeObjectOrThrow<RenderTexture>(self);
            if (texture == nullptr)
                return Result();
            // Reached only with a live texture, so bodies take a reference and do no null test.
            // Otherwise the caller gets a zero value, such as width 0 or false.
            return body(*texture);
        });
    }

    // Bits as scripts give them: up to 0 none, up to 16 the 16-bit buffer,
    // above that 24 bits with stencil.
    int DepthBitsFromFormat(int format) { return format == kDepthFormatNoneRT ? 0 : (format == kDepthFormat16RT ? 16 : 24); }

    // The script side has already allocated rt; this gives it its native half.
    void RenderTexture_Internal_CreateRenderTexture(MonoObject* rt)
    {
        GuardInternalCall([&] {
            // Tested before anything is produced, so a null wrapper leaves no native object behind
            // without an owner.
            if (ThrowNullReferenceIfNull(rt) == nullptr)
                return;
            auto* texture = static_cast<RenderTexture*>(ProduceObject(ClassID::RenderTexture, 0, kMemTexture, kCreateObjectDefault));
            if (texture == nullptr)
                return;
            // The order matters: the texture gets its flag and default values first, is then tied
            // to the wrapper, and is awakened last, so AwakeFromLoad sees an object that is fully
            // set up.
            texture->SetMarkSurfacesAtCreate(true);
            texture->Reset();
            BindManagedObject(rt, *texture);
            texture->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }

    // Static call, so there is no self to resolve; without a pool it returns null.
    MonoObject* RenderTexture_GetTemporary(int width, int height, int depthBuffer, int format, int readWrite, int antiAliasing)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
            if (pool == nullptr)
                return nullptr;
            // The depth is converted from bits to a format first, so a depthBuffer of 16 asks for
            // the 16-bit buffer and 24 for the one with stencil. Note that the flags argument sits
            // between format and readWrite, both plain ints, so a swapped order would not be
            // caught by their types.
            return GetOrCreateManagedObject(pool->GetTemporary(width, height, DepthBitsToDepthFormat(depthBuffer), format,
                kTempRTDiscardable, readWrite, antiAliasing));
        });
    }

    // Does nothing when the texture is null or destroyed or when there is no pool. The caller
    // should stop using the texture afterwards, since the pool may lend it out again.
    void RenderTexture_ReleaseTemporary(MonoObject* temp)
    {
        GuardInternalCall([&] {
            RenderTexture* texture = ResolveOptionalNativeObject<RenderTexture>(temp);
            TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
            if (texture != nullptr && pool != nullptr)
                pool->ReleaseTemporary(texture);
        });
    }

    // Reads 0 if the texture could not be resolved, as the height does.
    int RenderTexture_Internal_GetWidth(MonoObject* self) { return With(self, [](RenderTexture& t) { return t.GetWidth(); }); }
    int RenderTexture_Internal_GetHeight(MonoObject* self) { return With(self, [](RenderTexture& t) { return t.GetHeight(); }); }
    void RenderTexture_Internal_SetWidth(MonoObject* self, int width) { With(self, [&](RenderTexture& t) { t.SetWidth(width); }); }
    void RenderTexture_Internal_SetHeight(MonoObject* self, int height) { With(self, [&](RenderTexture& t) { t.SetHeight(height); }); }

    // Has no getter of the same name; the value is read back through RenderTexture_get_sRGB.
    void RenderTexture_Internal_SetSRGBReadWrite(MonoObject* self, MonoBoolean sRGB)
    {
        With(self, [&](RenderTexture& t) { t.SetSRGB(sRGB != 0); });
    }

// GetExpr and SetExpr are pasted in as text and refer to t, the texture, and value, the setter's
// argument, by those exact names. Type(GetExpr) converts a comparison or bool to the managed type.
#define RT_PROPERTY(Type, Name, GetExpr, SetExpr)                                                                      \
    Type RenderTexture_get_##Name(MonoObject* self) { return With(self, [&](RenderTexture& t) -> Type { return Type(GetExpr); }); } \
    void RenderTexture_set_##Name(MonoObject* self, Type value) { With(self, [&](RenderTexture& t) { SetExpr; }); }

    // Depth reads back as 0, 16 or 24, not as the number written: setting 10 selects the 16-bit
    // buffer and reads 16, and 32 reads 24. isCubemap and isVolume share the one dimension value,
    // so writing false to either makes the texture 2D whatever it was. isPowerOfTwo tests that
    // each side has at most one bit set: 256 & 255 is 0 and passes, while 100 & 99 is 96 and
    // fails.
    RT_PROPERTY(int, depth, DepthBitsFromFormat(t.GetDepthFormat()), t.SetDepthFormat(DepthBitsToDepthFormat(value)))
    RT_PROPERTY(int, format, t.GetColorFormat(), t.SetColorFormat(value))
    RT_PROPERTY(MonoBoolean, useMipMap, t.GetMipMap(), t.SetMipMap(value != 0))
    RT_PROPERTY(MonoBoolean, generateMips, t.GetGenerateMips(), t.SetGenerateMips(value != 0))
    RT_PROPERTY(MonoBoolean, isCubemap, t.GetDimension() == kTexDimCube, t.SetDimension(value != 0 ? kTexDimCube : kTexDim2D))
    RT_PROPERTY(MonoBoolean, isVolume, t.GetDimension() == kTexDim3D, t.SetDimension(value != 0 ? kTexDim3D : kTexDim2D))
    RT_PROPERTY(int, volumeDepth, t.GetVolumeDepth(), t.SetVolumeDepth(value))
    RT_PROPERTY(int, antiAliasing, t.GetAntiAliasing(), t.SetAntiAliasing(value))
    RT_PROPERTY(MonoBoolean, enableRandomWrite, t.GetEnableRandomWrite(), t.SetEnableRandomWrite(value != 0))
    // Zero counts as a power of two; the setter changes nothing.
    RT_PROPERTY(MonoBoolean, isPowerOfTwo,
        (t.GetWidth() & (t.GetWidth() - 1)) == 0 && (t.GetHeight() & (t.GetHeight() - 1)) == 0, (void)value)
#undef RT_PROPERTY

    MonoBoolean RenderTexture_get_sRGB(MonoObject* self)
    {
        return With(self, [](RenderTexture& t) -> MonoBoolean { return t.GetSRGB(); });
    }

    MonoBoolean RenderTexture_INTERNAL_CALL_Create(MonoObject* self)
    {
        // The result tells scripts whether creation worked; nothing is thrown for a failure here.
        return With(self, [](RenderTexture& t) -> MonoBoolean { return t.Create(); });
    }

    void RenderTexture_INTERNAL_CALL_Release(MonoObject* self)
    {
        With(self, [](RenderTexture& t) { t.ReleaseChecked(); });
    }

    MonoBoolean RenderTexture_INTERNAL_CALL_IsCreated(MonoObject* self)
    {
        return With(self, [](RenderTexture& t) -> MonoBoolean { return t.IsCreated(); });
    }

    // Discards colour and depth together; the overload below lets the script choose.
    void RenderTexture_INTERNAL_CALL_DiscardContents(MonoObject* self)
    {
        With(self, [](RenderTexture& t) {
            // There are no surfaces to discard before creation, so the call is then ignored and
            // does not create any.
            if (t.IsCreated())
                t.DiscardContents(true, true);
        });
    }

    // The two flags are independent; with both zero the call still reaches the texture but selects
    // neither surface.
    void RenderTexture_DiscardContents(MonoObject* self, MonoBoolean color, MonoBoolean depth)
    {
        With(self, [&](RenderTexture& t) {
            if (t.IsCreated())
                t.DiscardContents(color != 0, depth != 0);
        });
    }

    void RenderTexture_INTERNAL_CALL_MarkRestoreExpected(MonoObject* self)
    {
        With(self, [](RenderTexture& t) { t.MarkRestoreExpected(); });
    }

    // A destroyed texture gives two zero fields; one never created is
    // created first.
    void GetBuffer(MonoObject* self, ScriptingRenderBuffer* out, bool depth)
    {
        // The output is zeroed before any test, so each early return leaves a defined value in the
        // script's struct.
        GuardInternalCall([&] {
            *out = ScriptingRenderBuffer{0, nullptr};
            // A null wrapper is an error and raises an exception, whereas a wrapper whose native
            // texture is gone passes this test and ends at the next one.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            RenderTexture* texture = ResolveOptionalNativeObject<RenderTexture>(self);
            if (texture == nullptr)
                return;
            out->renderTextureInstanceID = texture->GetInstanceID();
            // Creation has to come before the surfaces are read, because the pointer stored below
            // is taken from them.
            if (!texture->IsCreated())
                texture->Create();
            // This is the raw surface object with no ownership passed on. It describes the texture
            // as it is now, so scripts should fetch the buffer again after releasing or recreating
            // the texture.
            out->bufferPointer = depth ? texture->GetDepthSurface().object : texture->GetColorSurface().object;
        });
    }

    void RenderTexture_GetColorBuffer(MonoObject* self, ScriptingRenderBuffer* out) { GetBuffer(self, out, false); }
    void RenderTexture_GetDepthBuffer(MonoObject* self, ScriptingRenderBuffer* out) { GetBuffer(self, out, true); }

    void RenderTexture_SetGlobalShaderProperty(MonoObject* self, MonoString* name)
    {
        // The name is converted to a property name first, and the texture is then bound under it
        // for shaders at large, not for one material.
        With(self, [&](RenderTexture& t) { t.SetGlobalShaderProperty(ScriptingStringToPropertyName(name)); });
    }

    MonoObject* RenderTexture_get_active()
    {
        // When the screen is the target there is no active texture, and the null pointer goes to
        // the conversion.
        return GuardInternalCall([]() { return GetOrCreateManagedObject(RenderTexture::GetActive()); });
    }

    // A null or destroyed texture makes the screen the target.
    void RenderTexture_set_active(MonoObject* texture)
    {
        GuardInternalCall([&] {
            // Without a graphics device there is no target to switch, so the call is ignored.
            if (GetGfxDeviceBase() == nullptr)
                return;
            RenderTexture* target = ResolveOptionalNativeObject<RenderTexture>(texture);
            // Both calls take the same target, so the sRGB write state follows the texture being
            // rendered to. Leaving out the second would keep the state of the previous target.
            RenderTexture::SetActive(target, 0, 0, 0);
            RenderTexture::SetSRGBWrite(target);
        });
    }

    MonoBoolean RenderTexture_get_enabled()
    {
        return GuardInternalCall([]() -> MonoBoolean { return RenderTexture::IsEnabled(); });
    }

    void RenderTexture_set_enabled(MonoBoolean enabled)
    {
        GuardInternalCall([&] {
            // Turning render textures off first makes the screen the target, while they are still
            // enabled, so that none stays active afterwards. Turning them on again does not bring
            // the earlier target back.
            if (enabled == 0 && GetGfxDeviceBase() != nullptr)
                RenderTexture::SetActive(nullptr, 0, 0, 0);
            RenderTexture::SetEnabled(enabled != 0);
        });
    }

    // The GL ES devices sample texel centres without an offset.
    void RenderTexture_Internal_GetTexelOffset(MonoObject* self, Vector2f* out)
    {
        // The texture itself is not used, but going through With still raises the exception for a
        // null or destroyed object, in which case out is not written.
        With(self, [&](RenderTexture&) { *out = Vector2f(0.0f, 0.0f); });
    }

    MonoBoolean RenderTexture_SupportsStencil(MonoObject* rt)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            // A missing texture is not an error here: the null pointer is passed on and
            // SupportsStencil decides the answer.
            return RenderTexture::SupportsStencil(ResolveOptionalNativeObject<RenderTexture>(rt));
        });
    }

    // Rows are looked up by string, so their order has no meaning. Both functions of each
    // RT_PROPERTY line need a row, including set_isPowerOfTwo, which exists although it changes
    // nothing.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_CreateRenderTexture", RenderTexture_Internal_CreateRenderTexture),
        NUVRA_BINDING("NuvraEngine.RenderTexture::GetTemporary", RenderTexture_GetTemporary),
        NUVRA_BINDING("NuvraEngine.RenderTexture::ReleaseTemporary", RenderTexture_ReleaseTemporary),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_GetWidth", RenderTexture_Internal_GetWidth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_SetWidth", RenderTexture_Internal_SetWidth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_GetHeight", RenderTexture_Internal_GetHeight),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_SetHeight", RenderTexture_Internal_SetHeight),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_SetSRGBReadWrite", RenderTexture_Internal_SetSRGBReadWrite),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_depth", RenderTexture_get_depth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_depth", RenderTexture_set_depth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_isPowerOfTwo", RenderTexture_get_isPowerOfTwo),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_isPowerOfTwo", RenderTexture_set_isPowerOfTwo),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_sRGB", RenderTexture_get_sRGB),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_format", RenderTexture_get_format),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_format", RenderTexture_set_format),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_useMipMap", RenderTexture_get_useMipMap),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_useMipMap", RenderTexture_set_useMipMap),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_generateMips", RenderTexture_get_generateMips),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_generateMips", RenderTexture_set_generateMips),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_isCubemap", RenderTexture_get_isCubemap),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_isCubemap", RenderTexture_set_isCubemap),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_isVolume", RenderTexture_get_isVolume),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_isVolume", RenderTexture_set_isVolume),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_volumeDepth", RenderTexture_get_volumeDepth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_volumeDepth", RenderTexture_set_volumeDepth),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_antiAliasing", RenderTexture_get_antiAliasing),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_antiAliasing", RenderTexture_set_antiAliasing),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_enableRandomWrite", RenderTexture_get_enableRandomWrite),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_enableRandomWrite", RenderTexture_set_enableRandomWrite),
        NUVRA_BINDING("NuvraEngine.RenderTexture::INTERNAL_CALL_Create", RenderTexture_INTERNAL_CALL_Create),
        NUVRA_BINDING("NuvraEngine.RenderTexture::INTERNAL_CALL_Release", RenderTexture_INTERNAL_CALL_Release),
        NUVRA_BINDING("NuvraEngine.RenderTexture::INTERNAL_CALL_IsCreated", RenderTexture_INTERNAL_CALL_IsCreated),
        NUVRA_BINDING("NuvraEngine.RenderTexture::INTERNAL_CALL_DiscardContents", RenderTexture_INTERNAL_CALL_DiscardContents),
        NUVRA_BINDING("NuvraEngine.RenderTexture::DiscardContents", RenderTexture_DiscardContents),
        NUVRA_BINDING("NuvraEngine.RenderTexture::INTERNAL_CALL_MarkRestoreExpected", RenderTexture_INTERNAL_CALL_MarkRestoreExpected),
        NUVRA_BINDING("NuvraEngine.RenderTexture::GetColorBuffer", RenderTexture_GetColorBuffer),
        NUVRA_BINDING("NuvraEngine.RenderTexture::GetDepthBuffer", RenderTexture_GetDepthBuffer),
        NUVRA_BINDING("NuvraEngine.RenderTexture::SetGlobalShaderProperty", RenderTexture_SetGlobalShaderProperty),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_active", RenderTexture_get_active),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_active", RenderTexture_set_active),
        NUVRA_BINDING("NuvraEngine.RenderTexture::get_enabled", RenderTexture_get_enabled),
        NUVRA_BINDING("NuvraEngine.RenderTexture::set_enabled", RenderTexture_set_enabled),
        NUVRA_BINDING("NuvraEngine.RenderTexture::Internal_GetTexelOffset", RenderTexture_Internal_GetTexelOffset),
        NUVRA_BINDING("NuvraEngine.RenderTexture::SupportsStencil", RenderTexture_SupportsStencil),
    };
    // Takes the table by name, so it has to stay below it.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
