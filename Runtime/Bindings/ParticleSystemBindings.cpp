// Internal-call bodies of NuvraEngine.ParticleSystem and
// NuvraEngine.ParticleSystemRenderer. The system's bodies go through
// ParticleSystemScripting, which waits for the frame's particle jobs (the
// collision-event reads excepted); the renderer's read and write its fields
// directly. Particle and collision-event arrays are copied as raw records.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/ParticleSystemScripting.h"

namespace ParticleSystemBindingsDetail
{
    namespace Scripting = ParticleSystemScripting;

    ParticleSystem* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<ParticleSystem>(self); }

    template<class Value, Value (*Get)(ParticleSystem&)>
    Value Read(MonoObject* self)
    {
        ParticleSystem* system = Self(self);
        return system != nullptr ? Get(*system) : Value {};
    }

    template<class Value, void (*Set)(ParticleSystem&, Value)>
    void Write(MonoObject* self, Value value)
    {
        if (ParticleSystem* system = Self(self))
            Set(*system, value);
    }

    template<bool (*Get)(ParticleSystem&)>
    MonoBoolean ReadBool(MonoObject* self)
    {
        ParticleSystem* system = Self(self);
        return system != nullptr && Get(*system);
    }

    template<void (*Set)(ParticleSystem&, bool)>
    void WriteBool(MonoObject* self, MonoBoolean value)
    {
        if (ParticleSystem* system = Self(self))
            Set(*system, value != 0);
    }

    template<void (*Operation)(ParticleSystem&)>
    void Run(MonoObject* self)
    {
        if (ParticleSystem* system = Self(self))
            Operation(*system);
    }

    void INTERNAL_get_startColor(MonoObject* self, ColorRGBA* out)
    {
        if (ParticleSystem* system = Self(self))
            *out = Scripting::GetStartColor(*system);
    }

    void INTERNAL_set_startColor(MonoObject* self, const ColorRGBA* value)
    {
        if (ParticleSystem* system = Self(self))
            Scripting::SetStartColor(*system, *value);
    }

    MonoBoolean Internal_IsAlive(MonoObject* self) { return ReadBool<&Scripting::IsAlive>(self); }

    void Internal_Simulate(MonoObject* self, float t, MonoBoolean restart)
    {
        if (ParticleSystem* system = Self(self))
            Scripting::Simulate(*system, t, restart != 0);
    }

    // A count of 0 or below emits nothing.
    void INTERNAL_CALL_Emit(MonoObject* self, int count)
    {
        ParticleSystem* system = Self(self);
        if (system != nullptr && count > 0)
            Scripting::Emit(*system, count);
    }

    void Internal_Emit(MonoObject* self, ScriptParticle* particle)
    {
        if (ParticleSystem* system = Self(self))
            Scripting::EmitParticle(*system, *particle);
    }

    // A null array counts as empty: the system is left with no particles.
    void SetParticles(MonoObject* self, MonoArray* particles, int size)
    {
        ParticleSystem* system = Self(self);
        if (system == nullptr)
            return;
        const int length = int(GetScriptingArrayLength(particles));
        ScriptParticle none {};
        ScriptParticle* records = length > 0 ? GetScriptingArrayElementPtr<ScriptParticle>(particles, 0) : &none;
        Scripting::SetParticles(*system, records, length, length > 0 ? size : 0);
    }

    int GetParticles(MonoObject* self, MonoArray* particles)
    {
        ParticleSystem* system = Self(self);
        const int length = int(GetScriptingArrayLength(particles));
        if (system == nullptr || length == 0)
            return 0;
        return Scripting::GetParticles(*system, GetScriptingArrayElementPtr<ScriptParticle>(particles, 0), length);
    }

    int GetCollisionEvents(MonoObject* self, MonoObject* go, MonoArray* events)
    {
        ParticleSystem* system = Self(self);
        if (system == nullptr)
            return 0;
        GameObject* gameObject = ResolveNativeObjectOrThrow<GameObject>(go);
        const int length = int(GetScriptingArrayLength(events));
        if (gameObject == nullptr || length == 0)
            return 0;
        const int copied = Scripting::GetCollisionEvents(
            *system, *gameObject, GetScriptingArrayElementPtr<ScriptCollisionEvent>(events, 0), length);
        return copied > 0 ? copied : 0;
    }

    MonoObject* InstanceIDToCollider(int instanceID)
    {
        if (instanceID == 0)
            return nullptr;
        Object* object = InstanceIDToObjectThreadSafe(instanceID);
        return IsObjectOfClass(object, ClassID::Collider) ? GetOrCreateManagedObject(object) : nullptr;
    }

    ParticleSystemRenderer* Renderer(MonoObject* self) { return ResolveNativeObjectOrThrow<ParticleSystemRenderer>(self); }

    template<class Value, Value (ParticleSystemRenderer::*Get)() const>
    Value RendererRead(MonoObject* self)
    {
        ParticleSystemRenderer* renderer = Renderer(self);
        return renderer != nullptr ? (renderer->*Get)() : Value {};
    }

    template<class Value, void (ParticleSystemRenderer::*Set)(Value)>
    void RendererWrite(MonoObject* self, Value value)
    {
        if (ParticleSystemRenderer* renderer = Renderer(self))
            (renderer->*Set)(value);
    }

    MonoObject* Renderer_get_mesh(MonoObject* self)
    {
        ParticleSystemRenderer* renderer = Renderer(self);
        return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetMesh(0).Dereference()) : nullptr;
    }

    // Writing the mesh rebuilds the renderer's copy of its triangles.
    void Renderer_set_mesh(MonoObject* self, MonoObject* value)
    {
        if (ParticleSystemRenderer* renderer = Renderer(self))
            renderer->SetMeshAndRecache(PPtr<Mesh>(ResolveOptionalNativeObject<Mesh>(value)));
    }

#define PS_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ParticleSystem::" name, body)
#define PS_FLOAT(name, Get, Set)                                                        \
    PS_BINDING("get_" name, (Read<float, &Scripting::Get>)),                            \
        PS_BINDING("set_" name, (Write<float, &Scripting::Set>))
#define PS_BOOL(name, Get, Set)                                                         \
    PS_BINDING("get_" name, ReadBool<&Scripting::Get>), PS_BINDING("set_" name, WriteBool<&Scripting::Set>)
#define PSR_BINDING(name, body) NUVRA_BINDING("NuvraEngine.ParticleSystemRenderer::" name, body)
#define PSR_FLOAT(name, Get, Set)                                                       \
    PSR_BINDING("get_" name, (RendererRead<float, &ParticleSystemRenderer::Get>)),       \
        PSR_BINDING("set_" name, (RendererWrite<float, &ParticleSystemRenderer::Set>))
    const BindingEntry kBindings[] = {
        PS_FLOAT("startDelay", GetStartDelay, SetStartDelay),
        PS_BINDING("get_isPlaying", ReadBool<&Scripting::GetIsPlaying>),
        PS_BINDING("get_isStopped", ReadBool<&Scripting::GetIsStopped>),
        PS_BINDING("get_isPaused", ReadBool<&Scripting::GetIsPaused>),
        PS_BOOL("loop", GetLoop, SetLoop),
        PS_BOOL("playOnAwake", GetPlayOnAwake, SetPlayOnAwake),
        PS_FLOAT("time", GetTime, SetTime),
        PS_BINDING("get_duration", (Read<float, &Scripting::GetDuration>)),
        PS_FLOAT("playbackSpeed", GetPlaybackSpeed, SetPlaybackSpeed),
        PS_BINDING("get_particleCount", (Read<int, &Scripting::GetParticleCount>)),
        PS_BINDING("get_safeCollisionEventSize", (Read<int, &Scripting::GetSafeCollisionEventSize>)),
        PS_BOOL("enableEmission", GetEnableEmission, SetEnableEmission),
        PS_FLOAT("emissionRate", GetEmissionRate, SetEmissionRate),
        PS_FLOAT("startSpeed", GetStartSpeed, SetStartSpeed),
        PS_FLOAT("startSize", GetStartSize, SetStartSize),
        PS_FLOAT("startRotation", GetStartRotation, SetStartRotation),
        PS_FLOAT("startLifetime", GetStartLifetime, SetStartLifetime),
        PS_FLOAT("gravityModifier", GetGravityModifier, SetGravityModifier),
        PS_BINDING("get_maxParticles", (Read<int, &Scripting::GetMaxParticles>)),
        PS_BINDING("set_maxParticles", (Write<int, &Scripting::SetMaxParticles>)),
        PS_BINDING("get_simulationSpace", (Read<int, &Scripting::GetSimulationSpace>)),
        PS_BINDING("set_simulationSpace", (Write<int, &Scripting::SetSimulationSpace>)),
        PS_BINDING("get_randomSeed", (Read<unsigned, &Scripting::GetRandomSeed>)),
        PS_BINDING("set_randomSeed", (Write<unsigned, &Scripting::SetRandomSeed>)),
        PS_BINDING("INTERNAL_get_startColor", INTERNAL_get_startColor),
        PS_BINDING("INTERNAL_set_startColor", INTERNAL_set_startColor),
        PS_BINDING("SetParticles", SetParticles),
        PS_BINDING("GetParticles", GetParticles),
        PS_BINDING("GetCollisionEvents", GetCollisionEvents),
        PS_BINDING("Internal_Simulate", Internal_Simulate),
        PS_BINDING("Internal_Play", Run<&Scripting::Play>),
        PS_BINDING("Internal_Stop", Run<&Scripting::Stop>),
        PS_BINDING("Internal_Pause", Run<&Scripting::Pause>),
        PS_BINDING("Internal_Clear", Run<&Scripting::Clear>),
        PS_BINDING("Internal_IsAlive", Internal_IsAlive),
        PS_BINDING("Internal_Emit", Internal_Emit),
        PS_BINDING("INTERNAL_CALL_Emit", INTERNAL_CALL_Emit),
        PS_BINDING("InstanceIDToCollider", InstanceIDToCollider),
        PSR_BINDING("get_renderMode", (RendererRead<int, &ParticleSystemRenderer::GetRenderMode>)),
        PSR_BINDING("set_renderMode", (RendererWrite<int, &ParticleSystemRenderer::SetRenderMode>)),
        PSR_FLOAT("lengthScale", GetLengthScale, SetLengthScale),
        PSR_FLOAT("velocityScale", GetVelocityScale, SetVelocityScale),
        PSR_FLOAT("cameraVelocityScale", GetCameraVelocityScale, SetCameraVelocityScale),
        PSR_FLOAT("maxParticleSize", GetMaxParticleSize, SetMaxParticleSize),
        PSR_BINDING("get_mesh", Renderer_get_mesh),
        PSR_BINDING("set_mesh", Renderer_set_mesh),
    };
#undef PS_BINDING
#undef PS_FLOAT
#undef PS_BOOL
#undef PSR_BINDING
#undef PSR_FLOAT
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
