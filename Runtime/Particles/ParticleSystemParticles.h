// The particles of one system as a structure of arrays: index i of every
// stream describes particle i. Optional streams (axes of rotation,
// rotational speeds, the birth sub-emitters' accumulators) exist only once
// switched on, and stay on. Behind the streams sit the two collision-event
// buffers: one written this frame, the other last frame's, which scripts
// read.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Particles/ParticleArray.h"

#include <cstdint>

struct ParticleCollisionEvent
{
    Vector3f intersection;
    Vector3f normal;
    Vector3f velocity;
    int colliderInstanceID;
    // The hit collider's rigid body, or the collider itself without one: the
    // key events are grouped by and whose GameObject is told.
    int bodyInstanceID;
};

ParticleCollisionEvent MakeCollisionEvent(const Vector3f& intersection, const Vector3f& normal,
    const Vector3f& velocity, int colliderInstanceID, int bodyInstanceID);

// The record scripts read and write particles through, field by field in
// this order.
struct ScriptParticle
{
    Vector3f position;
    Vector3f velocity;
    Vector3f animatedVelocity;
    Vector3f axisOfRotation;
    float rotation;
    float rotationalSpeed;
    float size;
    ColorRGBA32 color;
    uint32_t randomSeed;
    float lifetime;
    float startLifetime;
    float emitAccumulator[2];
};
static_assert(sizeof(ScriptParticle) == 84);

// The record of one collision handed to scripts.
struct ScriptCollisionEvent
{
    Vector3f intersection;
    Vector3f normal;
    Vector3f velocity;
    int colliderInstanceID;
};
static_assert(sizeof(ScriptCollisionEvent) == 40);

class ParticleSystemParticles
{
public:
    enum { kMaxEmitAccumulators = 2 };

    ParticleArray<Vector3f> position;
    ParticleArray<Vector3f> velocity;
    ParticleArray<Vector3f> animatedVelocity;
    ParticleArray<Vector3f> axisOfRotation;
    ParticleArray<float> rotation;
    ParticleArray<float> rotationalSpeed;
    ParticleArray<float> size;
    ParticleArray<ColorRGBA32> color;
    ParticleArray<uint32_t> randomSeed;
    ParticleArray<float> lifetime;
    ParticleArray<float> startLifetime;
    ParticleArray<float> emitAccumulator[kMaxEmitAccumulators];

    ParticleArray<ParticleCollisionEvent> collisionEvents[2];
    int currentCollisionEventBuffer = 0;

    bool usesAxisOfRotation = false;
    bool usesRotationalSpeed = false;
    bool usesCollisionEvents = false;
    int numEmitAccumulators = 0;

    size_t GetParticleCount() const { return position.size(); }
    // How far particle i is through its life, 0 at birth and 1 at death (1
    // for a particle born without a lifetime): the time every curve over
    // lifetime reads.
    float GetNormalizedAge(size_t i) const
    {
        const float start = startLifetime[i];
        return start > 0.0f ? (start - lifetime[i]) / start : 1.0f;
    }
    void SetParticleCount(size_t n);

    void SetUsesAxisOfRotation();
    void SetUsesRotationalSpeed();
    void SetUsesCollisionEvents(bool flag);
    void SetNumEmitAccumulators(int n);

    void CopyParticle(size_t dst, size_t src);
    void SwapParticles(size_t i, size_t j);
    void CopyFromBuffer(const ParticleSystemParticles& source, size_t at, bool copyAxis, bool copyAccumulators);
    // Makes every present stream refer to consecutive slices of block, which
    // holds n particles' worth of every present stream, in stream order.
    // Returns the bytes the block must hold.
    static size_t GetExternalStorageSize(const ParticleSystemParticles& layout, size_t n);
    void AssignExternalStorage(void* block, size_t n);

    void AddParticle(const ScriptParticle& record);
    void SetFromRecords(const ScriptParticle* records, size_t n);
    void CopyToRecords(ScriptParticle* records, size_t n) const;

    void AddCollisionEvent(const ParticleCollisionEvent& event);
    void SortCollisionEvents();
    // Makes the other buffer current and empties it.
    void SwapCollisionEventBuffers();
    // Events in the buffer that is not being written.
    size_t GetSafeCollisionEventCount() const { return collisionEvents[currentCollisionEventBuffer ^ 1].size(); }
    const ParticleArray<ParticleCollisionEvent>& GetSafeCollisionEvents() const
    {
        return collisionEvents[currentCollisionEventBuffer ^ 1];
    }
};
