/*
 * Finds what particles hit, either planes taken from transforms or the world through ray casts,
 * and then bounces, ages or kills them. Update fills one Result per particle from QueryPlanes or
 * QueryWorld, and ApplyCollisions turns these into new positions, velocities, sub-emitter triggers
 * and collision events. Below the top quality, casts are limited to a budgeted run of particles
 * that moves on with each update; the others rely on planes that earlier casts left in the cell
 * cache. CachePlanes must have filled the state's planes before a plane query can find anything.
 */
#include "Runtime/Particles/CollisionModule.h"

#include "Runtime/Core/Math/Vector3Math.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Particles/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
float Clamp(float value, float high)
{
    return value >= 0.0f ? std::min(value, high) : 0.0f; // NaN gives 0
}

// The mark of a particle that collides with nothing in this update.
constexpr float kNoCollision = std::numeric_limits<float>::max();

// Mirrors x at a plane with unit normal n: (1, -2, 0) at an upward normal becomes (1, 2, 0).
Vector3f Reflect(const Vector3f& x, const Vector3f& n) { return x - n * (2.0f * Dot(x, n)); }
}

struct CollisionModule::Result
{
    Vector3f normal;
    // The plane's offset, not the particle's distance: a point p lies on the surface where
    // Dot(normal, p) + distance is 0. The value kNoCollision marks an empty result.
    float distance;
    // From an exact cast of this update rather than from the cache.
    bool exact;
    // Plane hits store 0 here, which keeps them from raising collision events.
    int colliderInstanceID;
    int bodyInstanceID;
};

CollisionModule::CollisionModule()
    : ParticleSystemModule(false)
    , m_Cache(std::make_unique<CollisionCellCache>())
{
}

CollisionModule::~CollisionModule() = default;

void CollisionModule::CheckConsistency()
{
    dampen = Clamp(dampen, 1.0f);
    bounce = Clamp(bounce, 2.0f);
    energyLossOnCollision = Clamp(energyLossOnCollision, 1.0f);
    // A NaN fails the comparison and gets the minimum radius as well.
    particleRadius = particleRadius >= 0.01f ? particleRadius : 0.01f;
}

bool CollisionModule::UsesCache() const
{
    // A cell size of 0, below it or not finite has no cells.
    return quality > 0 && voxelSize > 0.0f && std::isfinite(voxelSize);
}

void CollisionModule::CachePlanes(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state) const
{
    state.collisionPlanes.clear();
    for (const PPtr<Transform>& reference : planes)
    {
        Transform* transform = reference.Dereference();
        if (transform == nullptr)
            continue;
        Vector3f n = RotateVectorByQuat(transform->GetRotation(), Vector3f(0.0f, 1.0f, 0.0f));
        Vector3f p = transform->GetPosition();
        // Planes are kept in the space the particles are simulated in, so a system that moves with
        // its transform needs them in local space.
        if (roState.moveWithTransform)
        {
            n = state.worldToLocal.MultiplyVector3(n);
            p = state.worldToLocal.MultiplyPoint3(p);
        }
        // A scaled matrix changes the normal's length, so the offset is scaled by the same factor.
        // With a pure scale of 2, a floor at height 3 gives n = (0, 0.5, 0) and p = (0, 1.5, 0);
        // the offset becomes -0.75 * 2 = -1.5, matching local height 1.5.
        float inverseLength = 0.0f;
        const Vector3f unit = NormalizeRobust(n, inverseLength);
        state.collisionPlanes.push_back(ParticleCollisionPlane{unit, -Dot(n, p) * inverseLength});
    }
}

void CollisionModule::FreePlanes(ParticleSystemState& state)
{
    state.collisionPlanes.clear();
    // clear alone keeps the capacity, which suits the refill in CachePlanes; here the memory is to
    // go as well.
    state.collisionPlanes.shrink_to_fit();
}

void CollisionModule::Update(ParticleSystem& system, ParticleSystemParticles& particles, size_t fromIndex, float dt)
{
    const size_t count = particles.GetParticleCount();
    if (fromIndex >= count)
        return;
    particles.SetUsesCollisionEvents(collisionMessages);
    ParticleSystemState& state = system.GetState();
    const ParticleSystemReadOnlyState& roState = system.GetReadOnlyState();
    const int budget = std::max(0, state.rayBudget);
    size_t batchStart = fromIndex;
    // Resumes where the last run ended. With 100 particles and a budget of 40 in each update, runs
    // start at 0, 40 and 80; the stored 120 then lies past the end and the next run starts at
    // fromIndex again.
    if (state.rayBatchStart >= 0 && size_t(state.rayBatchStart) < count)
        batchStart = std::max(size_t(state.rayBatchStart), fromIndex);

    std::vector<Result> results(count - fromIndex,
        Result{Vector3f(0.0f, 0.0f, 0.0f), kNoCollision, !UsesCache(), -1, -1});
    int cast = 0;
    if (type == 0)
    {
        QueryPlanes(state, particles, fromIndex, results.data());
    }
    else if (GetIRaycast() != nullptr)
    {
        cast = QueryWorld(roState, state, particles, fromIndex, batchStart, dt, results.data());
    }
    // Added in 64 bits and capped, since budget plus start can exceed the range of int.
    const long long next = static_cast<long long>(budget) + static_cast<long long>(batchStart);
    state.rayBatchStart = static_cast<int>(std::min<long long>(next, INT32_MAX));
    // At quality 0 every particle is cast whatever the budget, so the difference can fall below 0
    // and is held there.
    state.rayBudget = std::max(0, state.rayBudget - cast);

    const bool any = std::any_of(results.begin(), results.end(), [](const Result& r) { return r.distance != kNoCollision; });
    if (any)
        ApplyCollisions(system, particles, fromIndex, dt, results.data());
    if (particles.usesCollisionEvents)
        particles.SortCollisionEvents();
}

// The first plane within the particle radius wins, so the order of the planes matters and a
// particle meets at most one per update. The distance is signed: a particle behind a plane counts
// as touching it too.
void CollisionModule::QueryPlanes(const ParticleSystemState& state, const ParticleSystemParticles& particles,
    size_t from, Result* results) const
{
    const size_t count = particles.GetParticleCount();
    for (size_t i = from; i < count; ++i)
    {
        for (const ParticleCollisionPlane& plane : state.collisionPlanes)
        {
            if (Dot(plane.normal, particles.position[i]) + plane.distance <= particleRadius)
            {
                results[i - from] = Result{plane.normal, plane.distance, false, 0, 0};
                break;
            }
        }
    }
}

int CollisionModule::QueryWorld(const ParticleSystemReadOnlyState& roState, ParticleSystemState& state,
    const ParticleSystemParticles& particles, size_t from, size_t batchStart, float dt, Result* results)
{
    IRaycast* raycast = GetIRaycast();
    const size_t count = particles.GetParticleCount();
    // Medium and low quality cast only the budgeted run; a bad cell size
    // keeps no cache, so the others then collide with nothing.
    const bool limited = quality > 0;
    const bool cached = UsesCache();
    // Quality 0 casts the whole range; the other levels cast just the run from batchStart to the
    // end of the budget.
    const size_t begin = limited ? batchStart : from;
    const size_t end = limited ? std::min<size_t>(count, batchStart + size_t(std::max(0, state.rayBudget))) : count;
    const bool local = roState.moveWithTransform;
    // Four cells long, so a cell size of 0.5 probes 2 units. Such a ray can find a surface well
    // beyond this step, which fills the cache ahead of time; ApplyCollisions later drops planes
    // the step does not cross.
    const float probe = cached ? std::max(voxelSize, 4.0f * voxelSize) : 0.0f;

    std::vector<RaycastServiceSegment> segments;
    segments.reserve(end > begin ? end - begin : 0);
    for (size_t i = begin; i < end; ++i)
    {
        const Vector3f stop = particles.position[i];
        // The particles have already moved, so the start of the step is rebuilt by going back
        // along the total velocity.
        const Vector3f start = stop - (particles.velocity[i] + particles.animatedVelocity[i]) * dt;
        RaycastServiceSegment segment;
        // Carries the particle index through the cast; hits refer to segments, and a segment's
        // position in the batch is not its particle's index.
        segment.userData = static_cast<uint32_t>(i);
        segment.start = start;
        segment.end = stop;
        if (cached)
        {
            const Vector3f d = stop - start;
            const float length = Magnitude(d);
            const Vector3f dir = length > 0.0f ? d / length : Vector3f(0.0f, 0.0f, 0.0f);
            segment.end = start + dir * probe;
        }
        if (local)
        {
            segment.start = state.localToWorld.MultiplyPoint3(segment.start);
            segment.end = state.localToWorld.MultiplyPoint3(segment.end);
        }
        segments.push_back(segment);
    }
    const int segmentCount = static_cast<int>(std::min<size_t>(segments.size(), INT32_MAX));
    if (segmentCount > 0)
    {
        std::vector<RaycastServiceResult> hits(static_cast<size_t>(segmentCount));
        const int found = std::clamp(raycast->BatchIntersect(segments.data(), segmentCount, hits.data(),
            int(collidesWith.m_Bits), cached), 0, segmentCount);
        for (int h = 0; h < found; ++h)
        {
            const RaycastServiceResult& hit = hits[size_t(h)];
            if (hit.segmentIndex < 0 || hit.segmentIndex >= segmentCount)
                continue;
            const RaycastServiceSegment& segment = segments[size_t(hit.segmentIndex)];
            Vector3f point = hit.hit.point;
            Vector3f normal = hit.hit.normal;
            if (local)
            {
                point = state.worldToLocal.MultiplyPoint3(point);
                normal = state.worldToLocal.MultiplyVector3(normal);
            }
            // Puts the hit in the same plane form that the transform planes use, so that
            // ApplyCollisions can treat both alike.
            const float distance = -Dot(point, normal);
            results[segment.userData - from] =
                Result{normal, distance, !cached, hit.hit.colliderInstanceID, hit.hit.bodyInstanceID};
            if (cached)
            {
                // Keyed by the world-space ray; the instance IDs travel as
                // the bits of the two values.
                m_Cache->Insert(segment.start, segment.end - segment.start, Vector4f(normal.x, normal.y, normal.z, distance),
                    std::bit_cast<float>(hit.hit.colliderInstanceID), std::bit_cast<float>(hit.hit.bodyInstanceID),
                    voxelSize);
            }
        }
    }
    if (cached)
    {
        // Only particles outside the cast run are looked up; one that was cast without a hit keeps
        // its empty result. The lookups come after the inserts, so they can use planes found in
        // this very update.
        QueryCache(roState, state, particles, from, begin, from, dt, results);
        QueryCache(roState, state, particles, end, count, from, dt, results);
    }
    return segmentCount;
}

void CollisionModule::QueryCache(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
    const ParticleSystemParticles& particles, size_t begin, size_t end, size_t from, float dt, Result* results) const
{
    for (size_t i = begin; i < end; ++i)
    {
        Vector3f stop = particles.position[i];
        Vector3f start = stop - (particles.velocity[i] + particles.animatedVelocity[i]) * dt;
        if (roState.moveWithTransform)
        {
            start = state.localToWorld.MultiplyPoint3(start);
            stop = state.localToWorld.MultiplyPoint3(stop);
        }
        Vector4f plane;
        float collider = 0.0f;
        float body = 0.0f;
        if (m_Cache->Find(start, stop - start, plane, collider, body, voxelSize))
        {
            // Restores the integer IDs from the bits Insert was given; a numeric conversion would
            // alter them.
            results[i - from] = Result{Vector3f(plane.x, plane.y, plane.z), plane.w, false,
                std::bit_cast<int>(collider), std::bit_cast<int>(body)};
        }
    }
}

// Handles each marked particle in turn: find the contact point, reflect the rest of the path and
// the velocity, trigger sub-emitters, take off lifetime, record the event, and finally test for
// death. The order matters, because a kill puts another particle into the slot.
void CollisionModule::ApplyCollisions(
    ParticleSystem& system, ParticleSystemParticles& particles, size_t from, float dt, Result* results) const
{
    const ParticleSystemState& state = system.GetState();
    const bool local = system.GetReadOnlyState().moveWithTransform;
    const float k = 1.0f - dampen;
    const float b = 1.0f - bounce;
    const float minKillSpeed2 = minKillSpeed * minKillSpeed;
    const std::vector<SubEmitterEmissionData>& onCollision = state.subEmitters[kSubEmitterCollision];
    size_t count = particles.GetParticleCount();
    for (size_t i = from; i < count;)
    {
        Result& result = results[i - from];
        if (result.distance == kNoCollision)
        {
            ++i;
            continue;
        }
        const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
        const Vector3f p = particles.position[i];
        const Vector3f& n = result.normal;
        const float d = result.distance;
        Vector3f contact;
        if (type != 0)
        {
            const Vector3f w = v * dt;
            // Negative while the particle moves against the normal, towards the surface. A cached
            // plane is ignored when the particle moves along it or away from it.
            const float denom = Dot(n, w);
            // An exact hit along the surface has no crossing point.
            if (result.exact ? denom == 0.0f : denom >= 0.0f)
            {
                ++i;
                continue;
            }
            const Vector3f previous = p - w;
            // The fraction of the step at which the path meets the plane: from height 1 with a
            // step of -2 onto a floor at 0, t = -1 / -2 = 0.5. A cached plane may lie outside this
            // step, so for it t must fall within 0 to 1.
            const float t = -(Dot(n, previous) + d) / denom;
            if (!std::isfinite(t) || (!result.exact && (t < 0.0f || t > 1.0f)))
            {
                ++i;
                continue;
            }
            // The tiny shift along the normal puts the contact just in front of the surface
            // instead of on it.
            contact = previous + w * t + n * 0.00001f;
        }
        else
        {
            const float dist = Dot(n, p) + d;
            const float denom = Dot(n, v);
            if (dist > particleRadius || denom == 0.0f)
            {
                ++i;
                continue;
            }
            // Moves along the velocity to where the particle just touches the plane, usually
            // backwards in time: at distance 0.2 with radius 0.5 and approach speed -3, t = 0.3 /
            // -3 = -0.1.
            const float t = -(dist - particleRadius) / denom;
            contact = p + v * t;
        }

        // The path left over after the contact gets the same reflection and losses as the
        // velocity, so position and motion agree.
        const Vector3f r = Reflect(p - contact, n) * k;
        particles.position[i] = contact + (r - n * (b * Dot(r, n)));
        const Vector3f reflected = Reflect(v, n) * k;
        // Scales only the part along the normal by bounce. Velocity (3, -4, 0) on a floor with
        // dampen 0.5 reflects to (1.5, 2, 0); a bounce of 0.25 then leaves (1.5, 0.5, 0).
        const Vector3f bounced = reflected - n * (b * Dot(reflected, n));
        particles.velocity[i] = bounced - particles.animatedVelocity[i];
        for (size_t e = 0; e < onCollision.size(); ++e)
        {
            const float timing[2] = {0.0f, 0.0f};
            float out[2];
            system.TriggerSubEmitter(timing, out, onCollision[e], particles, kSubEmitterCollision, int(e), i, 0.0f,
                0.0001f, 1.0f);
        }
        // The loss is a share of the starting lifetime, not of what is left: 0.25 of a lifetime of
        // 8 takes 2 per collision.
        particles.lifetime[i] -= energyLossOnCollision * particles.startLifetime[i];
        if (particles.usesCollisionEvents && result.colliderInstanceID != 0)
        {
            Vector3f at = contact;
            Vector3f normal = n;
            Vector3f velocity = v;
            // Events carry world-space values, while a local system simulates in its own space.
            if (local)
            {
                at = state.localToWorld.MultiplyPoint3(at);
                normal = state.localToWorld.MultiplyVector3(normal);
                velocity = state.localToWorld.MultiplyVector3(velocity);
            }
            particles.AddCollisionEvent(
                MakeCollisionEvent(at, normal, velocity, result.colliderInstanceID, result.bodyInstanceID));
        }
        const Vector3f after = particles.velocity[i] + particles.animatedVelocity[i];
        // Speeds are compared squared, which spares a square root; a lifetime of exactly 0 does
        // not kill here.
        if (particles.lifetime[i] < 0.0f || SqrMagnitude(after) < minKillSpeed2)
        {
            // The last live particle moves into slot i; so does its result.
            results[i - from] = results[count - 1 - from];
            system.KillParticle(particles, i, count);
            // i stays put, because slot i now holds a different particle that still needs its own
            // collision handled.
            continue;
        }
        ++i;
    }
    // Kills changed only the local count until now; this makes the smaller number the particle
    // set's own.
    particles.SetParticleCount(count);
}
