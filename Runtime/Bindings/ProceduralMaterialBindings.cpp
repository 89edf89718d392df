// Internal calls of NuvraEngine.ProceduralMaterial and
// NuvraEngine.ProceduralTexture: inputs by name, caching, rebuilds, presets,
// the generated textures and their readable pixels.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"
#include "Runtime/Graphics/Procedural/SubstanceTextureCache.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <vector>


namespace ProceduralMaterialBindingsDetail
{
    // Connects script calls on procedural materials and their textures to the native objects. A
    // call on an object resolves its managed self inside GuardInternalCall, converts any name to
    // std::string and forwards to the native method; if the pointer is null, a getter answers a
    // fallback and a setter does nothing. Float, boolean and vector inputs share one four-float
    // path through Value and Write, while enum and texture inputs have their own calls. Waiting,
    // queue and processor usage calls go to the shared SubstanceSystem, whose pointer is tested
    // because it may be null. The closing table ties managed names to these functions.
    ProceduralMaterial* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<ProceduralMaterial>(self); }
    // The texture calls use this as the material calls use Self, and they too test the result for
    // null before touching it.
    ProceduralTexture* SelfTexture(MonoObject* self) { return ResolveNativeObjectOrThrow<ProceduralTexture>(self); }

    // Takes a reference, so callers must have ruled out a null material first. Nothing here checks
    // whether GetInputValue found the name: for a name it does not fill in, the caller gets the
    // value as default-constructed.
    SubstanceInputValue Value(ProceduralMaterial& m, MonoString* name)
    {
        SubstanceInputValue value;
        m.GetInputValue(ScriptingStringToStdString(name), value);
        return value;
    }

    // A scalar is sent as a vector whose unused components are zero: a float of 0.25 becomes
    // {0.25, 0, 0, 0} and a boolean true becomes {1, 0, 0, 0}. The array lives on this stack
    // frame, so it is valid only for the duration of the call.
    void Write(ProceduralMaterial& m, MonoString* name, float a, float b, float c, float d)
    {
        const float v[4] = {a, b, c, d};
        m.SetProceduralVector(ScriptingStringToStdString(name), v);
    }

    // The meaning of value depends on the field's type, as mono_field_set_value defines it: for a
    // value type it is the address of the data, for a reference type it is the object pointer
    // itself. That is why callers pass &type for a number but the string or array directly.
    void SetField(MonoObject* object, const char* field, void* value)
    {
        // A field the managed class does not have is skipped silently, so a renamed managed field
        // keeps its default value and no error shows up here. The name strings below must match
        // the managed declaration exactly.
        if (MonoClassField* f = mono_class_get_field_from_name(mono_object_get_class(object), field))
            mono_field_set_value(object, f, value);
    }

    // Works in two stages: the inputs are copied while the input lock is held, then the managed
    // objects are built from that copy. The result is a snapshot, so later changes to the
    // material's inputs do not show in descriptions already returned.
    MonoArray* ProceduralMaterial_GetProceduralPropertyDescriptions(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            ProceduralMaterial* m = Self(self);
            if (m == nullptr)
                return nullptr;
            MonoClass* klass = GetEngineScriptingClass("ProceduralPropertyDescription");
            std::vector<SubstanceInput> inputs;
            {
                // With no substance system there is no lock to take, and the copy is made without
                // one.
                Mutex* lock = GetSubstanceSystem() ? &GetSubstanceSystem()->InputLock() : nullptr;
                if (lock)
                    lock->Lock();
                // Only the copy happens under the lock. Creating managed objects can start a
                // garbage collection, which would otherwise run while other users of the lock
                // wait.
                inputs = m->GetInputs();
                if (lock)
                    lock->Unlock();
            }
            MonoArray* array = CreateScriptingArray(klass, inputs.size());
            for (size_t i = 0; i < inputs.size(); ++i)
            {
                const SubstanceInput& in = inputs[i];
                MonoObject* d = mono_object_new(mono_domain_get(), klass);
                // The description goes into the array before its fields are filled, so the array
                // already refers to it when the string allocations below run and possibly trigger
                // a collection.
                SetScriptingArrayObjectElement(array, i, d);
                SetField(d, "name", StdStringToScriptingString(in.name));
                SetField(d, "label", StdStringToScriptingString(in.label));
                SetField(d, "group", StdStringToScriptingString(in.group));
                // The local gives the field setter a plain int to read from, since it copies as
                // many bytes as the managed field is wide. The boolean and the three floats below
                // are copied to locals of the matching type for the same purpose.
                int type = in.type;
                SetField(d, "type", &type);
                // The comparison with zero reduces the flag test to exactly 0 or 1, whatever bit
                // kClamp occupies. Minimum and maximum are filled in even when hasRange is 0, so
                // script code has to look at hasRange before relying on them.
                MonoBoolean hasRange = (in.flags & SubstanceInput::kClamp) != 0;
                SetField(d, "hasRange", &hasRange);
                float minimum = in.minimum, maximum = in.maximum, step = in.step;
                SetField(d, "minimum", &minimum);
                SetField(d, "maximum", &maximum);
                SetField(d, "step", &step);
                // Only the display text of an enum item is passed on, in the order of enumValues.
                // An input without enum items produces an empty list, not a missing one.
                std::vector<std::string> options;
                for (const SubstanceEnumItem& item : in.enumValues)
                    options.push_back(item.text);
                SetField(d, "enumOptions", CreateScriptingStringArray(options));
                SetField(d, "componentLabels", CreateScriptingStringArray(in.componentLabels));
            }
            return array;
        });
    }

    MonoBoolean ProceduralMaterial_HasProceduralProperty(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && m->HasProceduralProperty(ScriptingStringToStdString(name));
        });
    }

    // Booleans are stored as floats, and the first component decides: 1.0 reads as true, while 0.5
    // itself and anything below reads as false. Called on a float input, it applies the same
    // threshold to that number.
    MonoBoolean ProceduralMaterial_GetProceduralBoolean(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && Value(*m, name).scalar[0] > 0.5f;
        });
    }

    // Any nonzero managed boolean is normalised to 1.0, well above the 0.5 threshold that the
    // getter uses.
    void ProceduralMaterial_SetProceduralBoolean(MonoObject* self, MonoString* name, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                Write(*m, name, value ? 1.0f : 0.0f, 0, 0, 0);
        });
    }

    // Reads only the first component, so on a vector input the other three are ignored.
    float ProceduralMaterial_GetProceduralFloat(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> float {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? Value(*m, name).scalar[0] : 0.0f;
        });
    }

    // Goes through the four-component write, so the second to fourth components are sent as zero.
    void ProceduralMaterial_SetProceduralFloat(MonoObject* self, MonoString* name, float value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                Write(*m, name, value, 0, 0, 0);
        });
    }

    // Hands the result back through out, which must point to four writable floats. The table binds
    // this function to both the vector and the colour getter, so the components are passed in
    // stored order with no colour conversion.
    void ProceduralMaterial_GetProceduralVector(MonoObject* self, MonoString* name, float* out)
    {
        GuardInternalCall([&] {
            // The 16 bytes are four floats of 4 bytes. Clearing comes before the object is
            // resolved, so the caller's struct holds zeros rather than leftover data when no
            // material is found.
            std::memset(out, 0, 16);
            if (ProceduralMaterial* m = Self(self))
                std::memcpy(out, Value(*m, name).scalar, 16);
        });
    }

    // Serves the vector and the colour setter alike. The value pointer must refer to four readable
    // floats, which are copied into a local array by Write.
    void ProceduralMaterial_INTERNAL_CALL_SetProceduralVector(MonoObject* self, MonoString* name, const float* value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                Write(*m, name, value[0], value[1], value[2], value[3]);
        });
    }

    // The fallback is -1 instead of 0, which keeps a missing material distinct from an input whose
    // index is 0.
    int ProceduralMaterial_GetProceduralEnum(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? m->GetProceduralEnum(ScriptingStringToStdString(name)) : -1;
        });
    }

    // The index is forwarded as given; no range check against the input's enum items happens at
    // this level.
    void ProceduralMaterial_SetProceduralEnum(MonoObject* self, MonoString* name, int index)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetProceduralEnum(ScriptingStringToStdString(name), index);
        });
    }

    // Looks up a texture assigned to an input by name. GetGeneratedTexture is the counterpart for
    // the textures the material produces.
    MonoObject* ProceduralMaterial_GetProceduralTexture(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? GetOrCreateManagedObject(m->GetProceduralTexture(ScriptingStringToStdString(name))) : nullptr;
        });
    }

    // The texture is resolved with the variant that has no OrThrow, unlike self, and the result is
    // passed on without a null test. Handling of a null texture is therefore up to the material's
    // own method.
    void ProceduralMaterial_SetProceduralTexture(MonoObject* self, MonoString* name, MonoObject* texture)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetProceduralTexture(ScriptingStringToStdString(name), ResolveNativeObject<Texture2D>(texture));
        });
    }

    MonoBoolean ProceduralMaterial_IsProceduralPropertyCached(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && m->IsProceduralPropertyCached(ScriptingStringToStdString(name));
        });
    }

    // Managed booleans arrive as a byte, so the comparison with zero turns any nonzero value into
    // true.
    void ProceduralMaterial_CacheProceduralProperty(MonoObject* self, MonoString* name, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->CacheProceduralProperty(ScriptingStringToStdString(name), value != 0);
        });
    }

    void ProceduralMaterial_ClearCache(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->ClearCache();
        });
    }

    // Passes the material's number through unchanged; 0 also stands for a material that could not
    // be resolved.
    int ProceduralMaterial_get_cacheSize(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? m->GetCacheSize() : 0;
        });
    }

    // No clamping happens here, so a negative or very large value reaches SetCacheSize as it is.
    void ProceduralMaterial_set_cacheSize(MonoObject* self, int value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetCacheSize(value);
        });
    }

    int ProceduralMaterial_get_animationUpdateRate(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? m->GetAnimationUpdateRate() : 0;
        });
    }

    void ProceduralMaterial_set_animationUpdateRate(MonoObject* self, int value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetAnimationUpdateRate(value);
        });
    }

    // Issues the rebuild and returns without waiting for the system. Code that needs the finished
    // textures at once uses the Immediately variant, or polls isProcessing.
    void ProceduralMaterial_RebuildTextures(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->RebuildTextures();
        });
    }

    // Makes the same request as RebuildTextures and then blocks the calling thread on this one
    // material.
    void ProceduralMaterial_RebuildTexturesImmediately(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
            {
                // The request has to come first: waiting before it would cover only earlier work
                // and return without the new rebuild. With no substance system the wait is skipped
                // and the call behaves like the plain rebuild.
                m->RebuildTextures();
                if (SubstanceSystem* system = GetSubstanceSystem())
                    system->WaitForMaterial(m);
            }
        });
    }

    // Without a substance system the answer is false, so a script loop that polls until processing
    // ends does not spin forever.
    MonoBoolean ProceduralMaterial_get_isProcessing(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            SubstanceSystem* system = GetSubstanceSystem();
            return m != nullptr && system != nullptr && system->IsProcessing(m);
        });
    }

    // A static call with no self: it clears the queue of the whole system, so pending work of
    // other materials is affected too.
    void ProceduralMaterial_StopRebuilds()
    {
        GuardInternalCall([&] {
            if (SubstanceSystem* system = GetSubstanceSystem())
                system->ClearProcessingQueue();
        });
    }

    // The question is answered by a free function that takes a reference; the null test on its
    // left must stay first, because the short circuit is what prevents dereferencing a null
    // material.
    MonoBoolean ProceduralMaterial_get_isCachedDataAvailable(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && IsSubstanceCachedDataAvailable(*m);
        });
    }

    MonoBoolean ProceduralMaterial_get_isLoadTimeGenerated(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && m->IsLoadTimeGenerated();
        });
    }

    void ProceduralMaterial_set_isLoadTimeGenerated(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetLoadTimeGenerated(value != 0);
        });
    }

    // Returned as a plain number, with 0 as the fallback. The values 2 and 3 matter in this file
    // as well: they change which format a generated texture reports in get_format.
    int ProceduralMaterial_get_loadingBehavior(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? m->GetLoadingBehavior() : 0;
        });
    }

    // A constant that does not depend on a substance system being present, so a script may see
    // true here while the system calls fall back to their defaults.
    MonoBoolean ProceduralMaterial_get_isSupported() { return 1; }

    // Reads 1 when there is no system. The setter below is ignored in that case, so a value
    // written then is not remembered and this keeps answering 1.
    int ProceduralMaterial_get_substanceProcessorUsage()
    {
        SubstanceSystem* system = GetSubstanceSystem();
        return system != nullptr ? system->GetProcessorUsage() : 1;
    }

    void ProceduralMaterial_set_substanceProcessorUsage(int usage)
    {
        GuardInternalCall([&] {
            if (SubstanceSystem* system = GetSubstanceSystem())
                system->SetProcessorUsage(usage);
        });
    }

    // A material that cannot be resolved gives a null managed string, which scripts can tell apart
    // from a preset that is merely empty.
    MonoString* ProceduralMaterial_get_preset(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoString* {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? StdStringToScriptingString(m->GetPreset()) : nullptr;
        });
    }

    // The text is handed over whole; parsing and any rejection of malformed text are left to
    // SetPreset, and no result is reported to the script.
    void ProceduralMaterial_set_preset(MonoObject* self, MonoString* text)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetPreset(ScriptingStringToStdString(text));
        });
    }

    // Null entries in the material's list are left out, so the result can be shorter than that
    // list: three slots with the second one null give an array of two, and the third texture moves
    // to index 1. Positions in the array must not be used as native output indices.
    MonoArray* ProceduralMaterial_GetGeneratedTextures(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            ProceduralMaterial* m = Self(self);
            if (m == nullptr)
                return nullptr;
            std::vector<Object*> textures;
            for (ProceduralTexture* t : m->GetTextures())
                if (t != nullptr)
                    textures.push_back(t);
            // The array's element class is the base Texture, so script code has to cast an element
            // to reach ProceduralTexture members.
            return CreateScriptingArrayOfObjects(GetEngineScriptingClass("Texture"), textures);
        });
    }

    // Searches the textures the material produces, not the ones assigned to its inputs.
    MonoObject* ProceduralMaterial_GetGeneratedTexture(MonoObject* self, MonoString* name)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            ProceduralMaterial* m = Self(self);
            return m != nullptr ? GetOrCreateManagedObject(m->GetGeneratedTexture(ScriptingStringToStdString(name))) : nullptr;
        });
    }

    MonoBoolean ProceduralMaterial_get_isReadable(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralMaterial* m = Self(self);
            return m != nullptr && m->IsReadable();
        });
    }

    void ProceduralMaterial_set_isReadable(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            if (ProceduralMaterial* m = Self(self))
                m->SetReadable(value != 0);
        });
    }

    // The native type is returned as a bare integer, so its numbering has to agree with the
    // managed enum that receives it. A texture that cannot be resolved reads as 0.
    int ProceduralTexture_GetProceduralOutputType(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralTexture* t = SelfTexture(self);
            return t != nullptr ? t->GetType() : 0;
        });
    }

    // Follows the link from a generated texture back to its owning material, the reverse direction
    // of GetGeneratedTextures.
    MonoObject* ProceduralTexture_GetProceduralMaterial(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            ProceduralTexture* t = SelfTexture(self);
            return t != nullptr ? GetOrCreateManagedObject(t->GetSubstanceMaterial()) : nullptr;
        });
    }

    MonoBoolean ProceduralTexture_get_hasAlpha(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralTexture* t = SelfTexture(self);
            return t != nullptr && t->HasAlpha();
        });
    }

    // True for exactly one state; a texture in any other state reads as not generated, with no
    // distinction between those states.
    MonoBoolean ProceduralTexture_HasBeenGenerated(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            ProceduralTexture* t = SelfTexture(self);
            return t != nullptr && t->GetState() == ProceduralTexture::kStateGenerated;
        });
    }

    // The answer comes from one of two sources. For a material whose loading behaviour is 2 or 3
    // it is the format of the last upload; for other behaviours, or with no material linked, it is
    // the texture's own format. With behaviour 1, for example, the last upload is not consulted.
    int ProceduralTexture_get_format(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            ProceduralTexture* t = SelfTexture(self);
            if (t == nullptr)
                return 0;
            const ProceduralMaterial* m = t->GetSubstanceMaterial();
            if (m != nullptr && (m->GetLoadingBehavior() == 2 || m->GetLoadingBehavior() == 3))
                return t->GetLastUpload().textureFormat;
            return t->GetTextureFormat();
        });
    }

    // Copies a block of pixels into an array the script has allocated, at 4 bytes per pixel. There
    // is no status to return: on failure the array simply keeps its previous contents.
    void ProceduralTexture_Internal_GetPixels32(MonoObject* self, int x, int y, int w, int h, MonoArray* pixels)
    {
        GuardInternalCall([&] {
            ProceduralTexture* t = SelfTexture(self);
            if (t == nullptr || pixels == nullptr || GetScriptingArrayLength(pixels) < size_t(w) * size_t(h))
                return;
            // The pixels are read into a native buffer first, so a read that fails part way cannot
            // leave the managed array half overwritten. A block of 8 by 4 pixels takes 128 bytes.
            std::vector<uint8_t> block(size_t(w) * size_t(h) * 4);
            // Copying starts at element 0 whatever x and y are, so the block is packed at the
            // front of the array. The element size of 4 must match the managed pixel struct and
            // the 4 bytes per pixel above.
            if (t->GetPixels32(x, y, w, h, block.data()))
                std::memcpy(GetScriptingArrayElementPtr(pixels, 0, 4), block.data(), block.size());
        });
    }

    // The text is the managed type and method name and must match the managed declaration,
    // including the INTERNAL_CALL_ and Internal_ prefixes. Signatures must agree too, because the
    // runtime calls through the pointer. The vector and colour names share one getter and one
    // setter, so changing those functions affects both.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetProceduralPropertyDescriptions", ProceduralMaterial_GetProceduralPropertyDescriptions),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::HasProceduralProperty", ProceduralMaterial_HasProceduralProperty),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetProceduralBoolean", ProceduralMaterial_GetProceduralBoolean),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::SetProceduralBoolean", ProceduralMaterial_SetProceduralBoolean),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetProceduralFloat", ProceduralMaterial_GetProceduralFloat),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::SetProceduralFloat", ProceduralMaterial_SetProceduralFloat),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::INTERNAL_CALL_GetProceduralVector", ProceduralMaterial_GetProceduralVector),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::INTERNAL_CALL_SetProceduralVector", ProceduralMaterial_INTERNAL_CALL_SetProceduralVector),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::INTERNAL_CALL_GetProceduralColor", ProceduralMaterial_GetProceduralVector),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::INTERNAL_CALL_SetProceduralColor", ProceduralMaterial_INTERNAL_CALL_SetProceduralVector),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetProceduralEnum", ProceduralMaterial_GetProceduralEnum),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::SetProceduralEnum", ProceduralMaterial_SetProceduralEnum),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetProceduralTexture", ProceduralMaterial_GetProceduralTexture),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::SetProceduralTexture", ProceduralMaterial_SetProceduralTexture),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::IsProceduralPropertyCached", ProceduralMaterial_IsProceduralPropertyCached),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::CacheProceduralProperty", ProceduralMaterial_CacheProceduralProperty),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::ClearCache", ProceduralMaterial_ClearCache),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_cacheSize", ProceduralMaterial_get_cacheSize),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_cacheSize", ProceduralMaterial_set_cacheSize),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_animationUpdateRate", ProceduralMaterial_get_animationUpdateRate),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_animationUpdateRate", ProceduralMaterial_set_animationUpdateRate),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::RebuildTextures", ProceduralMaterial_RebuildTextures),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::RebuildTexturesImmediately", ProceduralMaterial_RebuildTexturesImmediately),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_isProcessing", ProceduralMaterial_get_isProcessing),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::StopRebuilds", ProceduralMaterial_StopRebuilds),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_isCachedDataAvailable", ProceduralMaterial_get_isCachedDataAvailable),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_isLoadTimeGenerated", ProceduralMaterial_get_isLoadTimeGenerated),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_isLoadTimeGenerated", ProceduralMaterial_set_isLoadTimeGenerated),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_loadingBehavior", ProceduralMaterial_get_loadingBehavior),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_isSupported", ProceduralMaterial_get_isSupported),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_substanceProcessorUsage", ProceduralMaterial_get_substanceProcessorUsage),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_substanceProcessorUsage", ProceduralMaterial_set_substanceProcessorUsage),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_preset", ProceduralMaterial_get_preset),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_preset", ProceduralMaterial_set_preset),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetGeneratedTextures", ProceduralMaterial_GetGeneratedTextures),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::GetGeneratedTexture", ProceduralMaterial_GetGeneratedTexture),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::get_isReadable", ProceduralMaterial_get_isReadable),
        NUVRA_BINDING("NuvraEngine.ProceduralMaterial::set_isReadable", ProceduralMaterial_set_isReadable),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::GetProceduralOutputType", ProceduralTexture_GetProceduralOutputType),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::GetProceduralMaterial", ProceduralTexture_GetProceduralMaterial),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::get_hasAlpha", ProceduralTexture_get_hasAlpha),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::HasBeenGenerated", ProceduralTexture_HasBeenGenerated),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::get_format", ProceduralTexture_get_format),
        NUVRA_BINDING("NuvraEngine.ProceduralTexture::Internal_GetPixels32", ProceduralTexture_Internal_GetPixels32),
    };
    // Constructed during static initialisation, after the table it refers to. An inline variable
    // has external linkage, so the file's own namespace is what keeps this registrar distinct from
    // the g_Registrar of other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
