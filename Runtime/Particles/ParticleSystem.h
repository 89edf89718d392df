// The component that owns one modular particle system: its stored
// settings, its sixteen modules, its particle buffers and its run-time
// state; how it plays, pauses, stops, fast-forwards and is culled; its
// simulation step; its sub-emitters; and the per-frame update of every live
// system, whose steps run as jobs between Update and the renderers.
//
// Threads: everything here runs on the main thread except Update (and what
// it calls), which runs in a job that touches only its own system.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Particles/ColorBySpeedModule.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/ColorModule.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/ExternalForcesModule.h"
#include "Runtime/Particles/ForceModule.h"
#include "Runtime/Particles/InitialModule.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/RotationBySpeedModule.h"
#include "Runtime/Particles/RotationModule.h"
#include "Runtime/Particles/ShapeModule.h"
#include "Runtime/Particles/SizeBySpeedModule.h"
#include "Runtime/Particles/SizeModule.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Particles/UVModule.h"
#include "Runtime/Particles/VelocityModule.h"

#include <vector>

// The renderer's per-draw values that the colour, size and sheet modules
// fill.
struct ParticleRenderValues
{
    ColorRGBA32* colors = nullptr;
    float* sizes = nullptr;
    std::vector<float>* sheetPositions = nullptr;
    size_t count = 0;
};

// Steps one update may take; time beyond them is dropped with a log, so a
// huge lifetime, cycle or playback speed never holds the frame.
constexpr int kParticleSystemMaxStepsPerUpdate = 10000;

class ParticleSystem : public Component
{
    NUVRA_OBJECT_CLASS(ParticleSystem, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ParticleSystem(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleSystem() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;
    // Adds a renderer when the GameObject has none.
    void ResetWithScriptCallback() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // States of play.
    void Play(bool prewarm = true);
    void Stop();
    void Pause();
    void Clear(bool updateBounds = true);
    bool IsAlive() const;
    bool IsPlaying() const { return m_State.playing; }
    bool IsPaused() const { return !m_State.playing && !m_State.needRestart; }
    bool IsStopped() const { return !m_State.playing && m_State.needRestart; }
    void Simulate(float t, bool restart);
    void StartManualPlaying();

    // Culling while invisible.
    bool CanBeProcedural() const;
    bool IsCullable() const;
    void Cull();
    void BecameVisible();
    void BecameInvisible();

    void UpdateBounds(const ParticleSystemParticles& particles, ParticleSystemState& state) const;
    void GetNumTiles(int& x, int& y) const;
    void EnsureAxisOfRotation();
    void UpdateModulesNonIncremental(
        const ParticleSystemParticles& particles, ParticleRenderValues& values, size_t from, size_t to);

    // The simulation step.
    void UpdateModulesAndSimulate(float dt, bool fixedStep, bool procedural);
    void PreUpdate(float dt, bool fixedStep);
    void Update(ParticleSystemParticles& particles, float dt, bool fixedStep, bool procedural, int rayBudget);
    void PostUpdate();
    float ComputeStepSize(bool fixedStep, float dt) const;
    uint32_t CalculateEmission(float timing[2], uint32_t& numContinuous, const Vector3f& velocity, float t0, float t1,
        float dt) const;
    void EmitParticles(ParticleSystemParticles& particles, float t, float dt, uint32_t numContinuous, uint32_t count,
        int stepsRemaining);
    void StartParticles(float timing[2], const Vector3f& velocity, const Matrix4x4f& matrix,
        ParticleSystemParticles& particles, size_t from, float dt, float t, uint32_t numContinuous,
        int stepsRemaining);
    void SimulateParticles(ParticleSystemParticles& particles, size_t from, float dt);
    void EmitFromScript(int count);
    // Fires the on-dying sub-emitters of particle i, then moves the last
    // live particle into its place; count drops by one.
    void KillParticle(ParticleSystemParticles& particles, size_t i, size_t& count);
    void Integrate(ParticleSystemParticles& particles, size_t from, float dt);
    void MergeSecondaryParticles();

    // Sub-emitters.
    int SetupSubEmitters();
    void TriggerSubEmitter(const float timing[2], float timingOut[2], const SubEmitterEmissionData& data,
        ParticleSystemParticles& particles, int kind, int index, size_t particle, float t0, float dt, float length);
    static void EmitSubParticles(ParticleSystem& child, const SubEmitterEmitEvent& event, bool toSecondary);
    void FlushDeferredSubEmitterEvents();
    int EstimateSubEmitterEvents(float dt, bool fixedStep) const;
    float GetMaxSubEmitterLifetime(float lifetime) const;

    // The per-frame update of all systems.
    static void BeginUpdateAll();
    static void EndUpdateAll();
    static void SyncJobs();
    static void AddToList(ParticleSystem* system);
    static void RemoveFromList(ParticleSystem* system);
    // Shares the quality level's world-cast budget among the listed systems
    // that collide with the world this frame.
    static void DistributeRaycastBudget();
    static const std::vector<ParticleSystem*>& GetLiveSystems();
    int GetListIndex() const { return m_ListIndex; }

    ParticleSystemParticles& GetParticles() { return m_Particles; }
    const ParticleSystemParticles& GetParticles() const { return m_Particles; }
    ParticleSystemParticles& GetSecondaryParticles() { return m_SecondaryParticles; }
    size_t GetParticleCount() const { return m_Particles.GetParticleCount(); }
    ParticleSystemReadOnlyState& GetReadOnlyState() { return m_ReadOnlyState; }
    const ParticleSystemReadOnlyState& GetReadOnlyState() const { return m_ReadOnlyState; }
    ParticleSystemState& GetState() { return m_State; }
    const ParticleSystemState& GetState() const { return m_State; }

    InitialModule& GetInitialModule() { return m_InitialModule; }
    ShapeModule& GetShapeModule() { return m_ShapeModule; }
    EmissionModule& GetEmissionModule() { return m_EmissionModule; }
    ColorModule& GetColorModule() { return *m_ColorModule; }
    ColorBySpeedModule& GetColorBySpeedModule() { return *m_ColorBySpeedModule; }
    UVModule& GetUVModule() { return *m_UVModule; }
    SizeModule& GetSizeModule() { return *m_SizeModule; }
    RotationModule& GetRotationModule() { return *m_RotationModule; }
    VelocityModule& GetVelocityModule() { return *m_VelocityModule; }
    ForceModule& GetForceModule() { return *m_ForceModule; }
    ExternalForcesModule& GetExternalForcesModule() { return *m_ExternalForcesModule; }
    ClampVelocityModule& GetClampVelocityModule() { return *m_ClampVelocityModule; }
    RotationBySpeedModule& GetRotationBySpeedModule() { return *m_RotationBySpeedModule; }
    CollisionModule& GetCollisionModule() { return *m_CollisionModule; }
    int GetRayBudget() const { return m_RayBudget; }
    SizeBySpeedModule& GetSizeBySpeedModule() { return *m_SizeBySpeedModule; }
    SubModule& GetSubModule() { return *m_SubModule; }
    const SubModule& GetSubModule() const { return *m_SubModule; }

private:
    void UpdateWithFixedStepping(ParticleSystemParticles& particles, float step, bool procedural);
    void UpdateTime(float step);
    void AddEmitReplay(float t, float step, uint32_t numContinuous, uint32_t count);
    void GenerateProceduralParticles(ParticleSystemParticles& particles);
    bool ComputePrewarmStartParameters(float t, float& length);
    void PrewarmOnPlay();
    void TakeTransform();
    void TakeRendererSettings();
    bool HasActiveGameObject() const;
    float GetMaxSubEmitterLifetime(float lifetime, std::vector<const ParticleSystem*>& chain) const;
    void FireDeathSubEmitters(ParticleSystemParticles& particles, size_t i);
    // The passes that change velocities and spins, in step order.
    void UpdateVelocityModules(ParticleSystemParticles& particles, size_t first, size_t end, float dt);
    static int UpdateJob(void* system);

    ParticleSystemParticles m_Particles;
    ParticleSystemParticles m_SecondaryParticles;
    ParticleSystemReadOnlyState m_ReadOnlyState;
    ParticleSystemState m_State;

    InitialModule m_InitialModule;
    ShapeModule m_ShapeModule;
    EmissionModule m_EmissionModule;
    SizeModule* m_SizeModule;
    RotationModule* m_RotationModule;
    ColorModule* m_ColorModule;
    UVModule* m_UVModule;
    VelocityModule* m_VelocityModule;
    ForceModule* m_ForceModule;
    ExternalForcesModule* m_ExternalForcesModule;
    ClampVelocityModule* m_ClampVelocityModule;
    SizeBySpeedModule* m_SizeBySpeedModule;
    RotationBySpeedModule* m_RotationBySpeedModule;
    ColorBySpeedModule* m_ColorBySpeedModule;
    CollisionModule* m_CollisionModule;
    SubModule* m_SubModule;

    float m_JobDeltaTime = 1.0f;
    float m_FixedDeltaTime = 0.02f;
    int m_LastCollisionQuality = 0;
    int m_CollisionSkipFrames = 0;
    int m_CollisionSkipCountdown = 0;
    int m_RayBudget = 0;
    int m_ListIndex = -1;
    // Set by a job whose update hit the step limit; logged on the main thread.
    bool m_StepsCapped = false;
    bool m_ParticlesCapped = false;
};

template<class TransferFunction>
void ParticleSystem::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    m_ReadOnlyState.Transfer(transfer);
    transfer.Transfer(m_InitialModule, "InitialModule");
    m_InitialModule.CheckConsistency();
    transfer.Transfer(m_ShapeModule, "ShapeModule");
    m_ShapeModule.CheckConsistency();
    transfer.Transfer(m_EmissionModule, "EmissionModule");
    m_EmissionModule.CheckConsistency();
    transfer.Transfer(*m_SizeModule, "SizeModule");
    transfer.Transfer(*m_RotationModule, "RotationModule");
    transfer.Transfer(*m_ColorModule, "ColorModule");
    transfer.Transfer(*m_UVModule, "UVModule");
    m_UVModule->CheckConsistency();
    transfer.Transfer(*m_VelocityModule, "VelocityModule");
    transfer.Transfer(*m_ForceModule, "ForceModule");
    transfer.Transfer(*m_ExternalForcesModule, "ExternalForcesModule");
    transfer.Transfer(*m_ClampVelocityModule, "ClampVelocityModule");
    m_ClampVelocityModule->CheckConsistency();
    transfer.Transfer(*m_SizeBySpeedModule, "SizeBySpeedModule");
    m_SizeBySpeedModule->CheckConsistency();
    transfer.Transfer(*m_RotationBySpeedModule, "RotationBySpeedModule");
    m_RotationBySpeedModule->CheckConsistency();
    transfer.Transfer(*m_ColorBySpeedModule, "ColorBySpeedModule");
    m_ColorBySpeedModule->CheckConsistency();
    transfer.Transfer(*m_CollisionModule, "CollisionModule");
    m_CollisionModule->CheckConsistency();
    transfer.Transfer(*m_SubModule, "SubModule");
    if constexpr (TransferFunction::IsReading())
    {
        m_State.supportsProcedural = CanBeProcedural();
        m_State.invalidateProcedural = true;
    }
}
