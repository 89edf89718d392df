// Internal-call bodies of NuvraEngine.ParticleEmitter, ParticleAnimator and
// ParticleRenderer over the legacy particle chain. Particles cross as
// NuvraEngine.Particle records (degrees, float colours); the emitter keeps
// radians and bytes and never more than 16250 particles.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleRenderer.h"

#include <algorithm>
#include <vector>

namespace LegacyParticleBindingsDetail
{
    // NuvraEngine.InternalEmitParticleArguments.
    struct EmitArguments
    {
        // The field order mirrors the managed struct, because Emit3 reads the script's memory
        // directly through this type. Reordering or resizing a field on one side alone would shift
        // the values after it.
        Vector3f pos;
        Vector3f velocity;
        float size;
        float energy;
        ColorRGBA color;
        float rotation;
        float angularVelocity;
    };
    // 12 + 12 for the vectors, 4 + 4 for size and energy, 16 for the colour and 4 + 4 for the
    // rotation pair make 56, with no padding. This catches a change in size, but not two swapped
    // fields of equal size.
    static_assert(sizeof(EmitArguments) == 56);

    // These three resolvers are also passed as template arguments to the accessors below, so they
    // must keep the shape T* (*)(MonoObject*). Their result can be null and is tested at each use.
    ParticleEmitter* Emitter(MonoObject* self) { return ResolveNativeObjectOrThrow<ParticleEmitter>(self); }
    ParticleAnimator* Animator(MonoObject* self) { return ResolveNativeObjectOrThrow<ParticleAnimator>(self); }
    ParticleRenderer* Renderer(MonoObject* self) { return ResolveNativeObjectOrThrow<ParticleRenderer>(self); }

    // Plain fields of one component, read and written unchanged.
    template<class T, T* (*Resolve)(MonoObject*), class Value, Value T::*Field>
    Value ReadField(MonoObject* self)
    {
        // Resolver and field are template arguments, so each instantiation is an ordinary function
        // that takes just the managed object and can go straight into the binding table. An
        // unresolved object yields the zero value of the type.
        T* object = Resolve(self);
        return object != nullptr ? object->*Field : Value {};
    }

    template<class T, T* (*Resolve)(MonoObject*), class Value, Value T::*Field>
    void WriteField(MonoObject* self, Value value)
    {
        // No range check or notification happens here. A field that needs either has to go through
        // a setter, as WriteClamped does.
        if (T* object = Resolve(self))
            object->*Field = value;
    }

    // Flags get their own pair because a managed bool crosses as MonoBoolean while the native
    // field is a bool.
    template<class T, T* (*Resolve)(MonoObject*), bool T::*Field>
    MonoBoolean ReadFlag(MonoObject* self)
    {
        T* object = Resolve(self);
        return object != nullptr && object->*Field;
    }

    template<class T, T* (*Resolve)(MonoObject*), bool T::*Field>
    void WriteFlag(MonoObject* self, MonoBoolean value)
    {
        // Any nonzero byte becomes true, so the native bool never receives a raw value such as 2.
        if (T* object = Resolve(self))
            object->*Field = value != 0;
    }

    // Vectors cross by pointer rather than by value, which is why their entries carry the
    // INTERNAL_get_ and INTERNAL_set_ names. If the object does not resolve, *out is left as it
    // was.
    template<class T, T* (*Resolve)(MonoObject*), Vector3f T::*Field>
    void ReadVector(MonoObject* self, Vector3f* out)
    {
        if (T* object = Resolve(self))
            *out = object->*Field;
    }

    template<class T, T* (*Resolve)(MonoObject*), Vector3f T::*Field>
    void WriteVector(MonoObject* self, const Vector3f* value)
    {
        // The three components are copied during the call, so the caller's pointer need only be
        // valid until it returns.
        if (T* object = Resolve(self))
            object->*Field = *value;
    }

    // Emitter writes that keep the value at 0 or above.
    template<void (ParticleEmitter::*Set)(float)>
    void WriteClamped(MonoObject* self, float value)
    {
        // The limit is applied inside the emitter's setter, not here. The matching getter reads
        // the field directly, so a script reads back the stored value and not the one it passed.
        if (ParticleEmitter* emitter = Emitter(self))
            (emitter->*Set)(value);
    }

    MonoBoolean Emitter_get_emit(MonoObject* self)
    {
        ParticleEmitter* emitter = Emitter(self);
        return emitter != nullptr && emitter->GetEmit();
    }

    void Emitter_set_emit(MonoObject* self, MonoBoolean value)
    {
        if (ParticleEmitter* emitter = Emitter(self))
            emitter->SetEmit(value != 0);
    }

    MonoBoolean Emitter_get_enabled(MonoObject* self)
    {
        ParticleEmitter* emitter = Emitter(self);
        return emitter != nullptr && emitter->GetEnabled();
    }

    void Emitter_set_enabled(MonoObject* self, MonoBoolean value)
    {
        ParticleEmitter* emitter = Emitter(self);
        // SetEnabled runs only on a real change. The incoming byte is first reduced to true or
        // false; otherwise a value of 2 would differ from an emitter that is already enabled and
        // trigger a needless call.
        if (emitter != nullptr && emitter->GetEnabled() != (value != 0))
            emitter->SetEnabled(value != 0);
    }

    int Emitter_get_particleCount(MonoObject* self)
    {
        ParticleEmitter* emitter = Emitter(self);
        return emitter != nullptr ? emitter->GetParticleCount() : 0;
    }

    // Returns a new array filled from the emitter. Editing it changes no live particle until the
    // script assigns it back through set_particles.
    MonoArray* Emitter_get_particles(MonoObject* self)
    {
        ParticleEmitter* emitter = Emitter(self);
        if (emitter == nullptr)
            return nullptr;
        // The count is read once and used for both the array length and the copy, so the two
        // cannot disagree.
        const int count = emitter->GetParticleCount();
        MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("Particle"), size_t(count));
        // Records are written straight into the managed array, so ScriptLegacyParticle must have
        // the layout of the managed Particle. With no particles there is no element 0 to point at,
        // so the copy is skipped and an empty array is returned.
        if (array != nullptr && count > 0)
            emitter->ReadParticles(GetScriptingArrayElementPtr<ScriptLegacyParticle>(array, 0), 0, count);
        return array;
    }

    // A null array counts as empty; more than 16250 records are logged and
    // cut by the emitter.
    void Emitter_set_particles(MonoObject* self, MonoArray* particles)
    {
        ParticleEmitter* emitter = Emitter(self);
        if (emitter == nullptr)
            return;
        // The emitter takes an int count, so the length is capped at the largest 32-bit int before
        // the cast, which could otherwise turn negative.
        const size_t length = std::min<size_t>(GetScriptingArrayLength(particles), 0x7fffffff);
        // An empty array still reaches WriteParticles, as a null pointer with a count of 0. The
        // address of element 0 is taken only when that element exists.
        emitter->WriteParticles(length > 0 ? GetScriptingArrayElementPtr<ScriptLegacyParticle>(particles, 0) : nullptr, int(length));
    }

    void INTERNAL_CALL_ClearParticles(MonoObject* self)
    {
        if (ParticleEmitter* emitter = Emitter(self))
            emitter->ClearParticles();
    }

    // A count of 0 or below emits nothing.
    void Emit2(MonoObject* self, int count)
    {
        ParticleEmitter* emitter = Emitter(self);
        // The sign has to be tested before the cast: -1 as unsigned would ask for 4294967295
        // particles.
        if (emitter != nullptr && count > 0)
            emitter->EmitFromScript(unsigned(count));
    }

    void Emit3(MonoObject* self, const EmitArguments* args)
    {
        // The arguments arrive as one struct by pointer and are spread out here. Only the colour
        // changes form, from floats to the bytes the emitter stores.
        if (ParticleEmitter* emitter = Emitter(self))
            emitter->EmitParticle(args->pos, args->velocity, args->size, args->energy, ColorRGBAToColorRGBA32(args->color),
                args->rotation, args->angularVelocity);
    }

    void Simulate(MonoObject* self, float deltaTime)
    {
        // The step runs directly within the script's call, with the given time passed on
        // unchanged.
        if (ParticleEmitter* emitter = Emitter(self))
            emitter->UpdateParticleSystem(deltaTime);
    }

    MonoBoolean Animator_get_autodestruct(MonoObject* self)
    {
        ParticleAnimator* animator = Animator(self);
        return animator != nullptr && animator->GetAutodestruct();
    }

    void Animator_set_autodestruct(MonoObject* self, MonoBoolean value)
    {
        if (ParticleAnimator* animator = Animator(self))
            animator->SetAutodestruct(value != 0);
    }

    // Builds a new array on each call, so changing an element of the result does not affect the
    // animator. The script must assign the array back.
    MonoArray* Animator_get_colorAnimation(MonoObject* self)
    {
        ParticleAnimator* animator = Animator(self);
        if (animator == nullptr)
            return nullptr;
        MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("Color"), ParticleAnimator::kColorKeys);
        for (int k = 0; k < ParticleAnimator::kColorKeys; ++k)
        {
            // Bytes map to 0..1 by dividing by 255, so 255 gives 1.0 and 51 gives 0.2. Reading
            // back a written colour can differ slightly: 0.5 would need the byte 127.5, which does
            // not exist.
            const ColorRGBA32 c = animator->m_ColorAnimation[k];
            *GetScriptingArrayElementPtr<ColorRGBA>(array, size_t(k)) =
                ColorRGBA(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        }
        return array;
    }

    void Animator_set_colorAnimation(MonoObject* self, MonoArray* colors)
    {
        ParticleAnimator* animator = Animator(self);
        if (animator == nullptr)
            return;
        // Both checks come before the first write, so a refused array leaves all the old keys in
        // place.
        if (colors == nullptr)
        {
            RaiseNullException("(null)");
            return;
        }
        // The length must match exactly; a shorter array is not padded and a longer one is not
        // cut. The message spells the number out, so it has to be edited along with kColorKeys.
        if (GetScriptingArrayLength(colors) != size_t(ParticleAnimator::kColorKeys))
        {
            RaiseNuvraException(" Array needs to contain exactly 5 Colors for colorAnimation.");
            return;
        }
        for (int k = 0; k < ParticleAnimator::kColorKeys; ++k)
            animator->m_ColorAnimation[k] = ColorRGBAToColorRGBA32(*GetScriptingArrayElementPtr<ColorRGBA>(colors, size_t(k)));
    }

    // One getter and setter pair for either tile axis. The member functions are template arguments
    // and Read and Write are static, so each is a plain function the table can hold.
    template<int (ParticleRenderer::*Get)() const, void (ParticleRenderer::*Set)(int)>
    struct TileCount
    {
        static int Read(MonoObject* self)
        {
            ParticleRenderer* renderer = Renderer(self);
            return renderer != nullptr ? (renderer->*Get)() : 0;
        }
        static void Write(MonoObject* self, int value)
        {
            if (ParticleRenderer* renderer = Renderer(self))
                (renderer->*Set)(value);
        }
    };
    using XTile = TileCount<&ParticleRenderer::GetUVAnimationXTile, &ParticleRenderer::SetUVAnimationXTile>;
    using YTile = TileCount<&ParticleRenderer::GetUVAnimationYTile, &ParticleRenderer::SetUVAnimationYTile>;

    float Renderer_get_uvAnimationCycles(MonoObject* self)
    {
        ParticleRenderer* renderer = Renderer(self);
        return renderer != nullptr ? renderer->GetUVAnimationCycles() : 0.0f;
    }

    void Renderer_set_uvAnimationCycles(MonoObject* self, float value)
    {
        // Goes through the renderer's setter rather than WriteField, as the tile counts do, so
        // whatever the setter enforces also applies to scripts.
        if (ParticleRenderer* renderer = Renderer(self))
            renderer->SetUVAnimationCycles(value);
    }

    MonoArray* Renderer_get_uvTiles(MonoObject* self)
    {
        ParticleRenderer* renderer = Renderer(self);
        if (renderer == nullptr)
            return nullptr;
        // This refers to the renderer's own list. The loop copies each rectangle out, so the
        // script never holds a view of native memory.
        const std::vector<Rectf>& tiles = renderer->GetUVTiles();
        MonoArray* array = CreateScriptingArray(GetEngineScriptingClass("Rect"), tiles.size());
        for (size_t i = 0; i < tiles.size(); ++i)
            *GetScriptingArrayElementPtr<Rectf>(array, i) = tiles[i];
        return array;
    }

    void Renderer_set_uvTiles(MonoObject* self, MonoArray* tiles)
    {
        ParticleRenderer* renderer = Renderer(self);
        if (renderer == nullptr)
            return;
        // Null is an error here, unlike in set_particles, where it counts as empty. To pass no
        // tiles a script assigns an array of length 0.
        if (tiles == nullptr)
        {
            RaiseNullException("(null)");
            return;
        }
        const size_t count = GetScriptingArrayLength(tiles);
        // An empty array becomes a null pointer with count 0, and the length is capped before the
        // cast to int. The elements are read in place as Rectf, so the managed Rect must share its
        // layout.
        renderer->SetUVTiles(count > 0 ? GetScriptingArrayElementPtr<Rectf>(tiles, 0) : nullptr, int(std::min<size_t>(count, 0x7fffffff)));
    }

// Adjacent string literals join, so name must be a literal and not a variable: "get_" "minSize"
// ends up as NuvraEngine.ParticleEmitter::get_minSize.
#define PE_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ParticleEmitter::" name, body)
// Yields two table entries, a direct field read and a write through the named setter. The extra
// parentheses around ReadField are needed because the preprocessor would otherwise split its
// template arguments at the commas.
#define PE_CLAMPED(name, Field, Set)                                                                \
    PE_BINDING("get_" name, (ReadField<ParticleEmitter, &Emitter, float, &ParticleEmitter::Field>)), \
        PE_BINDING("set_" name, WriteClamped<&ParticleEmitter::Set>)
// Type must be the field's exact declared type. Pointers to members of different types do not
// convert into each other, so a mismatch fails to compile.
#define PE_FIELD(name, Type, Field)                                                                 \
    PE_BINDING("get_" name, (ReadField<ParticleEmitter, &Emitter, Type, &ParticleEmitter::Field>)),  \
        PE_BINDING("set_" name, (WriteField<ParticleEmitter, &Emitter, Type, &ParticleEmitter::Field>))
#define PE_FLAG(name, Field)                                                                        \
    PE_BINDING("get_" name, (ReadFlag<ParticleEmitter, &Emitter, &ParticleEmitter::Field>)),         \
        PE_BINDING("set_" name, (WriteFlag<ParticleEmitter, &Emitter, &ParticleEmitter::Field>))
// Adds the INTERNAL_ prefix itself, so entries pass only the bare property name.
#define PE_VECTOR(name, Field)                                                                      \
    PE_BINDING("INTERNAL_get_" name, (ReadVector<ParticleEmitter, &Emitter, &ParticleEmitter::Field>)), \
        PE_BINDING("INTERNAL_set_" name, (WriteVector<ParticleEmitter, &Emitter, &ParticleEmitter::Field>))
// The animator macros follow the emitter ones, with Animator as the resolver. There is no clamped
// form, so values written through PA_FIELD are stored as given.
#define PA_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ParticleAnimator::" name, body)
#define PA_FIELD(name, Type, Field)                                                                 \
    PA_BINDING("get_" name, (ReadField<ParticleAnimator, &Animator, Type, &ParticleAnimator::Field>)), \
        PA_BINDING("set_" name, (WriteField<ParticleAnimator, &Animator, Type, &ParticleAnimator::Field>))
#define PA_VECTOR(name, Field)                                                                      \
    PA_BINDING("INTERNAL_get_" name, (ReadVector<ParticleAnimator, &Animator, &ParticleAnimator::Field>)), \
        PA_BINDING("INTERNAL_set_" name, (WriteVector<ParticleAnimator, &Animator, &ParticleAnimator::Field>))
#define PR_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ParticleRenderer::" name, body)
#define PR_FIELD(name, Type, Field)                                                                 \
    PR_BINDING("get_" name, (ReadField<ParticleRenderer, &Renderer, Type, &ParticleRenderer::Field>)), \
        PR_BINDING("set_" name, (WriteField<ParticleRenderer, &Renderer, Type, &ParticleRenderer::Field>))
    // The macro chosen decides the write rule: angularVelocity uses PE_FIELD and may be negative,
    // while rndAngularVelocity uses PE_CLAMPED and may not. Script names need not match field
    // names, as particleRenderMode, stored in m_StretchParticles, shows.
    const BindingEntry kBindings[] = {
        PE_BINDING("get_emit", Emitter_get_emit),
        PE_BINDING("set_emit", Emitter_set_emit),
        PE_CLAMPED("minSize", minSize, SetMinSize),
        PE_CLAMPED("maxSize", maxSize, SetMaxSize),
        PE_CLAMPED("minEnergy", minEnergy, SetMinEnergy),
        PE_CLAMPED("maxEnergy", maxEnergy, SetMaxEnergy),
        PE_CLAMPED("minEmission", minEmission, SetMinEmission),
        PE_CLAMPED("maxEmission", maxEmission, SetMaxEmission),
        PE_FIELD("emitterVelocityScale", float, emitterVelocityScale),
        PE_VECTOR("worldVelocity", worldVelocity),
        PE_VECTOR("localVelocity", localVelocity),
        PE_VECTOR("rndVelocity", rndVelocity),
        PE_FLAG("useWorldSpace", useWorldSpace),
        PE_FLAG("rndRotation", rndRotation),
        PE_FIELD("angularVelocity", float, angularVelocity),
        PE_CLAMPED("rndAngularVelocity", rndAngularVelocity, SetRndAngularVelocity),
        PE_BINDING("get_particles", Emitter_get_particles),
        PE_BINDING("set_particles", Emitter_set_particles),
        PE_BINDING("get_particleCount", Emitter_get_particleCount),
        PE_BINDING("get_enabled", Emitter_get_enabled),
        PE_BINDING("set_enabled", Emitter_set_enabled),
        PE_BINDING("INTERNAL_CALL_ClearParticles", INTERNAL_CALL_ClearParticles),
        PE_BINDING("Emit2", Emit2),
        PE_BINDING("Emit3", Emit3),
        PE_BINDING("Simulate", Simulate),
        PA_BINDING("get_doesAnimateColor", (ReadFlag<ParticleAnimator, &Animator, &ParticleAnimator::m_DoesAnimateColor>)),
        PA_BINDING("set_doesAnimateColor", (WriteFlag<ParticleAnimator, &Animator, &ParticleAnimator::m_DoesAnimateColor>)),
        PA_VECTOR("worldRotationAxis", m_WorldRotationAxis),
        PA_VECTOR("localRotationAxis", m_LocalRotationAxis),
        PA_FIELD("sizeGrow", float, m_SizeGrow),
        PA_VECTOR("rndForce", m_RndForce),
        PA_VECTOR("force", m_Force),
        PA_FIELD("damping", float, m_Damping),
        PA_BINDING("get_autodestruct", Animator_get_autodestruct),
        PA_BINDING("set_autodestruct", Animator_set_autodestruct),
        PA_BINDING("get_colorAnimation", Animator_get_colorAnimation),
        PA_BINDING("set_colorAnimation", Animator_set_colorAnimation),
        PR_FIELD("particleRenderMode", int, m_StretchParticles),
        PR_FIELD("lengthScale", float, m_LengthScale),
        PR_FIELD("velocityScale", float, m_VelocityScale),
        PR_FIELD("cameraVelocityScale", float, m_CameraVelocityScale),
        PR_FIELD("maxParticleSize", float, m_MaxParticleSize),
        PR_BINDING("get_uvAnimationXTile", XTile::Read),
        PR_BINDING("set_uvAnimationXTile", XTile::Write),
        PR_BINDING("get_uvAnimationYTile", YTile::Read),
        PR_BINDING("set_uvAnimationYTile", YTile::Write),
        PR_BINDING("get_uvAnimationCycles", Renderer_get_uvAnimationCycles),
        PR_BINDING("set_uvAnimationCycles", Renderer_set_uvAnimationCycles),
        PR_BINDING("get_uvTiles", Renderer_get_uvTiles),
        PR_BINDING("set_uvTiles", Renderer_set_uvTiles),
    };
#undef PE_BINDING
#undef PE_CLAMPED
#undef PE_FIELD
#undef PE_FLAG
#undef PE_VECTOR
#undef PA_BINDING
#undef PA_FIELD
#undef PA_VECTOR
#undef PR_BINDING
#undef PR_FIELD
    // Shares its name with the registrars of the other bindings files, so this namespace must stay
    // unique. Two inline variables with the same qualified name would be one object to the linker,
    // and one of the tables would not be registered.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
