// A particle system's stored settings (ParticleSystemReadOnlyState), its
// run-time state (ParticleSystemState, never stored), the batches kept for
// closed-form playback and the records of sub-emitter emissions.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Particles/MinMaxCurve.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class ParticleSystem;

struct ParticleSystemReadOnlyState
{
    float lengthInSec = 5.0f;
    float startDelay = 0.0f;
    float speed = 1.0f;
    uint32_t randomSeed = 0;
    bool looping = true;
    bool prewarm = false;
    bool playOnAwake = true;
    bool moveWithTransform = true;

    void CheckConsistency()
    {
        lengthInSec = std::clamp(lengthInSec == lengthInSec ? lengthInSec : 0.1f, 0.1f, 100000.0f);
        startDelay = std::max(0.0f, startDelay == startDelay ? startDelay : 0.0f);
        speed = std::max(0.0f, speed == speed ? speed : 0.0f);
    }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(lengthInSec, "lengthInSec");
        transfer.Transfer(startDelay, "startDelay");
        transfer.Transfer(speed, "speed");
        transfer.Transfer(randomSeed, "randomSeed");
        transfer.Transfer(looping, "looping");
        transfer.Transfer(prewarm, "prewarm");
        transfer.Transfer(playOnAwake, "playOnAwake");
        transfer.Transfer(moveWithTransform, "moveWithTransform");
        CheckConsistency();
    }
};

struct ParticleSystemEmitReplay
{
    float t;
    float aliveTime;
    float emissionOffset;
    float emissionGap;
    uint32_t particlesToEmit;
    uint32_t numContinuous;
    uint32_t reserved;
};

// A child's emission settings as a parent's sub-emitter table sees them.
struct SubEmitterEmissionData
{
    int type = 0;
    MinMaxCurve rate;
    float burstTimes[4] = {};
    uint16_t burstCounts[4] = {};
    uint8_t burstCount = 0;
    float startLifetimeScalar = 0.0f;
    float startDelay = 0.0f;
    float lengthInSec = 0.0f;
    ParticleSystem* child = nullptr;
};

struct SubEmitterEmitEvent
{
    float timing[2];
    Vector3f position;
    Vector3f velocity;
    int kind;
    int index;
    int count;
    int numContinuous;
    float deltaTime;
    float t;
    float age;
};

enum SubEmitterKind
{
    kSubEmitterBirth = 0,
    kSubEmitterCollision = 1,
    kSubEmitterDeath = 2,
    kSubEmitterKindCount = 3,
};

// A collision plane in simulation space: n . p + distance = 0 on it.
struct ParticleCollisionPlane
{
    Vector3f normal;
    float distance;
};

// One active wind zone as a frame's update sees it.
struct ParticleWindRecord
{
    Vector3f position;
    Vector3f direction;
    int32_t mode;
    float radius;
    float strength;
};

struct ParticleSystemState
{
    float accumulatedDt = 0.0f;
    float delayT = 0.0f;
    bool playing = false;
    bool needRestart = true;
    bool stopEmitting = false;
    int rayBudget = 0;
    int rayBatchStart = 0;
    bool isSubEmitter = false;
    bool deferSubEmitterEvents = false;
    bool supportsProcedural = true;
    bool invalidateProcedural = false;
    bool culled = false;
    double cullTime = 0.0;
    int numLoops = 0;
    Matrix4x4f localToWorld;
    Matrix4x4f worldToLocal;
    Vector3f emitterVelocity {0, 0, 0};
    Vector3f emitterScale {1, 1, 1};
    Vector3f minMaxAABBMin {0, 0, 0};
    Vector3f minMaxAABBMax {0, 0, 0};
    float maxSize = 0.0f;
    float t = 0.0f;
    // Gravity for this update, taken on the main thread before the jobs run.
    Vector3f gravity {0, 0, 0};
    // The renderer's stretch settings, taken on the main thread: stretched
    // particles are never culled and their tails widen the bounds.
    bool stretchedRenderer = false;
    float rendererVelocityScale = 0.0f;
    float rendererLengthScale = 0.0f;

    std::vector<SubEmitterEmissionData> subEmitters[kSubEmitterKindCount];
    std::vector<SubEmitterEmitEvent> subEmitterEvents;
    size_t subEmitterEventCapacity = 0;
    std::vector<ParticleSystemEmitReplay> emitReplay;
    // The wind zones of this frame's update (external-forces module).
    std::vector<ParticleWindRecord> windZones;
    // The collision module's planes of this frame, taken on the main thread.
    std::vector<ParticleCollisionPlane> collisionPlanes;
    float emitTiming[2] = {0.0f, 0.0f};

    ParticleSystemState()
    {
        localToWorld.SetIdentity();
        worldToLocal.SetIdentity();
    }
};
