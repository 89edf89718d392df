/*
 * Keeps one system's particle streams equal in length while particles are resized, copied,
 * swapped, appended and exchanged with script records, and manages the two collision-event
 * buffers. Optional streams are touched only while their flag or accumulator count says they
 * exist, so a stream must be switched on before data meant for it arrives. Storage can also be
 * laid over one block supplied by the caller, which needs the same flags when the block is sized
 * and when it is sliced. Collision events are added to the current buffer, sorted there, and
 * become readable after the swap.
 */
#include "Runtime/Particles/ParticleSystemParticles.h"

#include <algorithm>

ParticleCollisionEvent MakeCollisionEvent(const Vector3f& intersection, const Vector3f& normal,
    const Vector3f& velocity, int colliderInstanceID, int bodyInstanceID)
{
    ParticleCollisionEvent event;
    event.intersection = intersection;
    event.normal = normal;
    event.velocity = velocity;
    event.colliderInstanceID = colliderInstanceID;
    event.bodyInstanceID = bodyInstanceID;
    return event;
}

// Slots gained by growing hold uninitialized data, so the caller has to write each present stream
// of a new particle, as AddParticle does. Streams that are switched off keep their old length,
// which is why the switches below size them from the current count.
void ParticleSystemParticles::SetParticleCount(size_t n)
{
    position.resize_uninitialized(n);
    velocity.resize_uninitialized(n);
    animatedVelocity.resize_uninitialized(n);
    rotation.resize_uninitialized(n);
    size.resize_uninitialized(n);
    color.resize_uninitialized(n);
    randomSeed.resize_uninitialized(n);
    lifetime.resize_uninitialized(n);
    startLifetime.resize_uninitialized(n);
    if (usesAxisOfRotation)
        axisOfRotation.resize_uninitialized(n);
    if (usesRotationalSpeed)
        rotationalSpeed.resize_uninitialized(n);
    for (int i = 0; i < numEmitAccumulators; ++i)
        emitAccumulator[i].resize_uninitialized(n);
}

// Existing particles get the y axis, so the stream is valid as soon as the flag is on. A second
// call writes the y axis over axes already stored.
void ParticleSystemParticles::SetUsesAxisOfRotation()
{
    usesAxisOfRotation = true;
    axisOfRotation.resize_uninitialized(GetParticleCount());
    axisOfRotation.fill(Vector3f(0, 1, 0));
}

void ParticleSystemParticles::SetUsesRotationalSpeed()
{
    usesRotationalSpeed = true;
    rotationalSpeed.resize_uninitialized(GetParticleCount());
    rotationalSpeed.fill(0.0f);
}

void ParticleSystemParticles::SetUsesCollisionEvents(bool flag)
{
    // Setting the flag to its present value leaves the events gathered so far in place.
    if (flag == usesCollisionEvents)
        return;
    usesCollisionEvents = flag;
    // Only the buffer being written: scripts may read the other one without
    // waiting for the update, and it is emptied at its next swap.
    if (!flag)
        collisionEvents[currentCollisionEventBuffer].clear();
}

// The number can only grow. Going from 1 to 2 zeroes stream 1 and leaves the values in stream 0;
// asking for 0 afterwards keeps 2, and asking for 5 is clamped to 2.
void ParticleSystemParticles::SetNumEmitAccumulators(int n)
{
    n = std::clamp(n, 0, int(kMaxEmitAccumulators));
    for (int i = numEmitAccumulators; i < n; ++i)
    {
        emitAccumulator[i].resize_uninitialized(GetParticleCount());
        emitAccumulator[i].fill(0.0f);
    }
    numEmitAccumulators = std::max(numEmitAccumulators, n);
}

// Overwrites dst and leaves src and the particle count as they were. A stream added to the class
// has to be added here and in the other per-particle methods too, or its values would end up with
// the wrong particle.
void ParticleSystemParticles::CopyParticle(size_t dst, size_t src)
{
    position[dst] = position[src];
    velocity[dst] = velocity[src];
    animatedVelocity[dst] = animatedVelocity[src];
    rotation[dst] = rotation[src];
    size[dst] = size[src];
    color[dst] = color[src];
    randomSeed[dst] = randomSeed[src];
    lifetime[dst] = lifetime[src];
    startLifetime[dst] = startLifetime[src];
    if (usesAxisOfRotation)
        axisOfRotation[dst] = axisOfRotation[src];
    if (usesRotationalSpeed)
        rotationalSpeed[dst] = rotationalSpeed[src];
    for (int i = 0; i < numEmitAccumulators; ++i)
        emitAccumulator[i][dst] = emitAccumulator[i][src];
}

// Exchanges two particles in place without changing the count; the renderer's sort relies on it to
// reorder a system without a second buffer.
void ParticleSystemParticles::SwapParticles(size_t i, size_t j)
{
    std::swap(position[i], position[j]);
    std::swap(velocity[i], velocity[j]);
    std::swap(animatedVelocity[i], animatedVelocity[j]);
    std::swap(rotation[i], rotation[j]);
    std::swap(size[i], size[j]);
    std::swap(color[i], color[j]);
    std::swap(randomSeed[i], randomSeed[j]);
    std::swap(lifetime[i], lifetime[j]);
    std::swap(startLifetime[i], startLifetime[j]);
    if (usesAxisOfRotation)
        std::swap(axisOfRotation[i], axisOfRotation[j]);
    if (usesRotationalSpeed)
        std::swap(rotationalSpeed[i], rotationalSpeed[j]);
    for (int k = 0; k < numEmitAccumulators; ++k)
        std::swap(emitAccumulator[k][i], emitAccumulator[k][j]);
}

// Writes the whole source to indices at to at + n - 1 without resizing, so the destination must
// already have that room. The destination's flags decide which optional streams are written; where
// the source lacks one, a default goes in instead of leaving uninitialized memory.
void ParticleSystemParticles::CopyFromBuffer(
    const ParticleSystemParticles& source, size_t at, bool copyAxis, bool copyAccumulators)
{
    const size_t n = source.GetParticleCount();
    for (size_t k = 0; k < n; ++k)
    {
        const size_t d = at + k;
        position[d] = source.position[k];
        velocity[d] = source.velocity[k];
        animatedVelocity[d] = source.animatedVelocity[k];
        rotation[d] = source.rotation[k];
        size[d] = source.size[k];
        color[d] = source.color[k];
        randomSeed[d] = source.randomSeed[k];
        lifetime[d] = source.lifetime[k];
        startLifetime[d] = source.startLifetime[k];
        if (usesRotationalSpeed)
            rotationalSpeed[d] = source.usesRotationalSpeed ? source.rotationalSpeed[k] : 0.0f;
        // An axis that is not wanted or not present becomes the y axis, the same default
        // SetUsesAxisOfRotation fills in.
        if (usesAxisOfRotation)
            axisOfRotation[d] = copyAxis && source.usesAxisOfRotation ? source.axisOfRotation[k] : Vector3f(0, 1, 0);
        for (int i = 0; i < numEmitAccumulators; ++i)
            emitAccumulator[i][d] = copyAccumulators && i < source.numEmitAccumulators ? source.emitAccumulator[i][k] : 0.0f;
    }
}

// With no optional streams a particle takes 36 + 20 + 4 + 4 = 64 bytes, so 10 particles need 640 +
// 224 = 864. The fixed 224 bytes cover the rounding of the slices: there are at most 13, and each
// loses fewer than 16 bytes.
size_t ParticleSystemParticles::GetExternalStorageSize(const ParticleSystemParticles& layout, size_t n)
{
    size_t perParticle = 3 * sizeof(Vector3f) + 5 * sizeof(float) + sizeof(ColorRGBA32) + sizeof(uint32_t);
    if (layout.usesRotationalSpeed)
        perParticle += sizeof(float);
    if (layout.usesAxisOfRotation)
        perParticle += sizeof(Vector3f);
    perParticle += layout.numEmitAccumulators * sizeof(float);
    // Each slice starts 16-byte aligned.
    return perParticle * n + 16 * 14;
}

namespace
{
// The cursor is passed by reference, so successive calls lay slices one after another. Its step is
// rounded up to 16: three vectors take 36 bytes and move it by 48. The rounding counts from the
// start of the block, so the block itself must be aligned too.
template<class T>
void TakeSlice(ParticleArray<T>& array, char*& cursor, size_t n)
{
    array.AssignExternal(reinterpret_cast<T*>(cursor), n);
    cursor += (n * sizeof(T) + 15) & ~size_t(15);
}
}

// Flags and accumulator count must be those GetExternalStorageSize saw, otherwise the slices run
// past the block. The streams refer to the block, so it has to outlive their use.
void ParticleSystemParticles::AssignExternalStorage(void* block, size_t n)
{
    char* cursor = static_cast<char*>(block);
    TakeSlice(position, cursor, n);
    TakeSlice(velocity, cursor, n);
    TakeSlice(animatedVelocity, cursor, n);
    TakeSlice(rotation, cursor, n);
    if (usesRotationalSpeed)
        TakeSlice(rotationalSpeed, cursor, n);
    TakeSlice(size, cursor, n);
    TakeSlice(color, cursor, n);
    TakeSlice(randomSeed, cursor, n);
    TakeSlice(lifetime, cursor, n);
    TakeSlice(startLifetime, cursor, n);
    if (usesAxisOfRotation)
        TakeSlice(axisOfRotation, cursor, n);
    for (int i = 0; i < numEmitAccumulators; ++i)
        TakeSlice(emitAccumulator[i], cursor, n);
}

// Appends one particle. Animated velocity and accumulators start at zero whatever the record
// holds, unlike in SetFromRecords, which takes both from it.
void ParticleSystemParticles::AddParticle(const ScriptParticle& record)
{
    const size_t i = GetParticleCount();
    SetParticleCount(i + 1);
    position[i] = record.position;
    velocity[i] = record.velocity;
    animatedVelocity[i] = Vector3f(0, 0, 0);
    lifetime[i] = record.lifetime;
    startLifetime[i] = record.startLifetime;
    size[i] = record.size;
    rotation[i] = record.rotation;
    if (usesRotationalSpeed)
        rotationalSpeed[i] = record.rotationalSpeed;
    color[i] = record.color;
    randomSeed[i] = record.randomSeed;
    if (usesAxisOfRotation)
        axisOfRotation[i] = record.axisOfRotation;
    for (int k = 0; k < numEmitAccumulators; ++k)
        emitAccumulator[k][i] = 0.0f;
}

// Does not resize: the count must already be at least n. Record fields whose stream is switched
// off are ignored.
void ParticleSystemParticles::SetFromRecords(const ScriptParticle* records, size_t n)
{
    for (size_t i = 0; i < n; ++i)
    {
        const ScriptParticle& r = records[i];
        position[i] = r.position;
        velocity[i] = r.velocity;
        animatedVelocity[i] = r.animatedVelocity;
        rotation[i] = r.rotation;
        if (usesRotationalSpeed)
            rotationalSpeed[i] = r.rotationalSpeed;
        size[i] = r.size;
        color[i] = r.color;
        randomSeed[i] = r.randomSeed;
        lifetime[i] = r.lifetime;
        startLifetime[i] = r.startLifetime;
        if (usesAxisOfRotation)
            axisOfRotation[i] = r.axisOfRotation;
        for (int k = 0; k < numEmitAccumulators; ++k)
            emitAccumulator[k][i] = r.emitAccumulator[k];
    }
}

void ParticleSystemParticles::CopyToRecords(ScriptParticle* records, size_t n) const
{
    for (size_t i = 0; i < n; ++i)
    {
        ScriptParticle& r = records[i];
        r.position = position[i];
        r.velocity = velocity[i];
        r.animatedVelocity = animatedVelocity[i];
        r.rotation = rotation[i];
        if (usesRotationalSpeed)
            r.rotationalSpeed = rotationalSpeed[i];
        r.size = size[i];
        r.color = color[i];
        r.randomSeed = randomSeed[i];
        r.lifetime = lifetime[i];
        r.startLifetime = startLifetime[i];
        // Records have room for the optional fields even when the streams are off, so axis and
        // accumulators get defaults here.
        r.axisOfRotation = usesAxisOfRotation ? axisOfRotation[i] : Vector3f(0, 1, 0);
        for (int k = 0; k < kMaxEmitAccumulators; ++k)
            r.emitAccumulator[k] = k < numEmitAccumulators ? emitAccumulator[k][i] : 0.0f;
    }
}

// Doubles the capacity when full, so the requests run 1, 2, 4, 8 and many events in one update
// cause few reallocations.
void ParticleSystemParticles::AddCollisionEvent(const ParticleCollisionEvent& event)
{
    ParticleArray<ParticleCollisionEvent>& buffer = collisionEvents[currentCollisionEventBuffer];
    if (buffer.size() == buffer.capacity())
        buffer.reserve(buffer.capacity() == 0 ? 1 : buffer.capacity() * 2);
    buffer.push_back(event);
}

// Brings events with the same body next to each other so they can be handled as one group. The
// sort is not stable, so order within a group is not kept. It works on the current buffer and
// therefore belongs before the swap.
void ParticleSystemParticles::SortCollisionEvents()
{
    ParticleArray<ParticleCollisionEvent>& buffer = collisionEvents[currentCollisionEventBuffer];
    std::sort(buffer.data(), buffer.data() + buffer.size(),
        [](const ParticleCollisionEvent& a, const ParticleCollisionEvent& b) { return a.bodyInstanceID < b.bodyInstanceID; });
}

// The index flips between 0 and 1: the buffer just written becomes the one scripts read, and the
// one they were reading is emptied for new events. References into that older buffer are stale
// after this call.
void ParticleSystemParticles::SwapCollisionEventBuffers()
{
    currentCollisionEventBuffer ^= 1;
    collisionEvents[currentCollisionEventBuffer].clear();
}
