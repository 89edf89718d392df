// The legacy particle emitter: the base of the ellipsoid and mesh emitters.
// It owns the particles of its GameObject's legacy chain and the block of
// values the chain shares (bounds, size and energy limits, flags), emits
// over time or on demand, and drives the chain once a frame: emission, the
// ParticleAnimator, the WorldParticleCollider, then the ParticleRenderer's
// notification. Angles are kept in radians and exchanged with scripts in
// degrees. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Random.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

// One legacy particle.
struct Particle
{
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;
    float angularVelocity;
    float energy;
    float startEnergy;
    ColorRGBA32 color;
};

using ParticleArrayLegacy = std::vector<Particle>;

// What the emitter, animator, collider and renderer of one chain share.
struct ParticleEmitterInfo
{
    Vector3f aabbMin;
    Vector3f aabbMax;
    float maxEmitterParticleSize = 0.0f;
    float maxParticleSize = 0.0f;
    float maxEnergy = 0.0f;
    bool useWorldSpace = false;
    bool hadEverEmitted = false;
    bool isEmitting = false;

    ParticleEmitterInfo() { ResetBounds(); }
    void ResetBounds();
    void Grow(const Vector3f& p);
};

// The script's copy of a particle: angles in degrees, colour as floats.
struct ScriptLegacyParticle
{
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;
    float angularVelocity;
    float energy;
    float startEnergy;
    float color[4];
};
static_assert(sizeof(ScriptLegacyParticle) == 60);

// No emitter holds more particles.
constexpr int kMaxLegacyParticleCount = 16250;

class ParticleEmitter : public Component
{
    NUVRA_OBJECT_CLASS(ParticleEmitter, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ParticleEmitter(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleEmitter() override;

    static void InitializeClass();
    static void CleanupClass();
    // The emission-rate generator, seeded again after every level load.
    static Rand& GetEmissionRandom();
    static void ReseedRandom();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Every listed emitter's step, once a frame after the audio update.
    static void UpdateAll();
    // One emitter's step: emission, animator, collider, renderer notice.
    void UpdateParticleSystem(float deltaTime);
    void Emit(unsigned count, float invDeltaTime);
    // The script's Emit(count): from the emitter's current place.
    void EmitFromScript(unsigned count);
    void EmitParticle(const Vector3f& position, const Vector3f& velocity, float size, float energy,
        const ColorRGBA32& color, float rotationDegrees, float angularVelocityDegrees);
    void ClearParticles();
    // False (and a log) when [start, start + count) leaves the particles.
    bool ReadParticles(ScriptLegacyParticle* out, int start, int count) const;
    void WriteParticles(const ScriptLegacyParticle* in, int count);
    int GetParticleCount() const { return int(m_Particles.size()); }

    bool GetEmit() const { return m_Emit; }
    void SetEmit(bool emit);
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    void ResetEmitterPos();
    void UpdateManagerState(bool active);
    bool IsListed() const { return m_Listed; }

    ParticleArrayLegacy& GetParticles() { return m_Particles; }
    const ParticleArrayLegacy& GetParticles() const { return m_Particles; }
    ParticleEmitterInfo& GetInfo() { return m_Info; }
    const ParticleEmitterInfo& GetInfo() const { return m_Info; }
    static const std::vector<ParticleEmitter*>& GetListedEmitters();

    // Script setters that keep a range's ends at 0 or above.
    void SetMinSize(float v) { minSize = v > 0.0f ? v : 0.0f; }
    void SetMaxSize(float v) { maxSize = v > 0.0f ? v : 0.0f; }
    void SetMinEnergy(float v) { minEnergy = v > 0.0f ? v : 0.0f; }
    void SetMaxEnergy(float v) { maxEnergy = v > 0.0f ? v : 0.0f; }
    void SetMinEmission(float v) { minEmission = v > 0.0f ? v : 0.0f; }
    void SetMaxEmission(float v) { maxEmission = v > 0.0f ? v : 0.0f; }
    void SetRndAngularVelocity(float v) { rndAngularVelocity = v > 0.0f ? v : 0.0f; }

    bool m_Enabled = true;
    bool m_Emit = true;
    float minSize = 0.1f;
    float maxSize = 0.1f;
    float minEnergy = 3.0f;
    float maxEnergy = 3.0f;
    float minEmission = 50.0f;
    float maxEmission = 50.0f;
    Vector3f worldVelocity {0, 0, 0};
    Vector3f localVelocity {0, 0, 0};
    Vector3f rndVelocity {0, 0, 0};
    float emitterVelocityScale = 0.05f;
    Vector3f tangentVelocity {0, 0, 0};
    float angularVelocity = 0.0f;
    float rndAngularVelocity = 0.0f;
    bool rndRotation = false;
    bool useWorldSpace = true;
    bool m_OneShot = false;

protected:
    // Fills the records [firstIndex, end) and grows the bounds by each.
    virtual void SetupParticles(ParticleArrayLegacy& particles, const Vector3f& velocity, const Matrix3x3f& rotation,
        size_t firstIndex) = 0;
    // Draws a new particle's life: startEnergy, and energy with the frame's
    // time added so the birth frame's ageing leaves it whole.
    void InitParticleEnergy(Rand& rand, Particle& p, float deltaTime) const;
    // The start of every record after its energy: spread along the path the
    // emitter moved and over the frame's time.
    Vector3f DrawStartPosition(Rand& rand, const Vector3f& velocity, float deltaTime) const;
    // The end of every record: a random velocity in the ball of
    // rndVelocity, rotation, spin, white, size.
    void FinishParticle(Rand& rand, Particle& p, const Matrix3x3f& rotation) const;
    // The frame's delta time, which new records are spread over.
    static float GetFrameDeltaTime();

    Vector3f m_EmitterPos {0, 0, 0};
    Vector3f m_PreviousEmitterPos {0, 0, 0};

private:
    void TimedEmit(float deltaTime);
    void PrepareEmission(Vector3f& velocity, Matrix3x3f& rotation, float invDeltaTime);
    bool HasActiveGameObject() const;

    ParticleArrayLegacy m_Particles;
    ParticleEmitterInfo m_Info;
    float m_EmissionFrac = 0.0f;
    bool m_FirstEmission = true;
    bool m_Listed = false;
};

template<class TransferFunction>
void ParticleEmitter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Enabled, "m_Enabled", 1);
    transfer.Transfer(m_Emit, "m_Emit", 0x800);
    transfer.Align();
    transfer.Transfer(minSize, "minSize", 0x800);
    transfer.Transfer(maxSize, "maxSize", 0x800);
    transfer.Transfer(minEnergy, "minEnergy", 0x800);
    transfer.Transfer(maxEnergy, "maxEnergy", 0x800);
    transfer.Transfer(minEmission, "minEmission", 0x800);
    transfer.Transfer(maxEmission, "maxEmission", 0x800);
    transfer.Transfer(worldVelocity, "worldVelocity", 0x800);
    transfer.Transfer(localVelocity, "localVelocity", 0x800);
    transfer.Transfer(rndVelocity, "rndVelocity", 0x800);
    transfer.Transfer(emitterVelocityScale, "emitterVelocityScale");
    transfer.Transfer(tangentVelocity, "tangentVelocity");
    transfer.Transfer(angularVelocity, "angularVelocity", 0x800);
    transfer.Transfer(rndAngularVelocity, "rndAngularVelocity", 0x800);
    transfer.Transfer(rndRotation, "rndRotation", 0x800);
    transfer.Transfer(useWorldSpace, "Simulate in Worldspace?");
    transfer.Transfer(m_OneShot, "m_OneShot");
}

void RecordClassCallbacks_ParticleEmitter();
