/*
 * Picks a velocity by scoring sampled candidates: each pass lays a polar pattern around the
 * current best, takes the lowest penalty and halves the pattern for the next pass. Obstacles must
 * be added before chooseVelocity, which calls prepare to derive the disc directions, the touching
 * flags and the inverse factors that scoreCandidate reads. Discs and walls remain for later calls
 * until clearObstacles. Scoring uses X and Z only.
 */
#include "Runtime/Navigation/Crowd/NavObstacleAvoidance.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <algorithm>
#include <cmath>

NavAvoidanceParams DefaultAvoidanceParams()
{
    NavAvoidanceParams p;
    p.velocityBias = 0.7f;
    p.weightDesiredVelocity = 0.2f;
    p.weightCurrentVelocity = 0.1f;
    p.weightSide = 0.8f;
    p.weightTimeOfImpact = 1.0f;
    p.horizonTime = 2.0f;
    p.divisions = 7;
    p.rings = 3;
    p.depth = 3;
    return p;
}

void NavObstacleAvoidance::addDisc(const float* position, float radius, float weight, const float* velocity,
    const float* desiredVelocity)
{
    // A full list drops the disc without telling the caller, so the order of adding decides which
    // ones count.
    if (discCount >= kMaxDiscs)
        return;
    NavAvoidanceDisc& disc = discs[discCount++];
    navVcopy(disc.position, position);
    navVcopy(disc.velocity, velocity);
    navVcopy(disc.desiredVelocity, desiredVelocity);
    disc.radius = radius;
    disc.weight = weight;
    disc.direction[0] = disc.direction[1] = disc.direction[2] = 0.0f;
    disc.sideNormal[0] = disc.sideNormal[1] = disc.sideNormal[2] = 0.0f;
}

void NavObstacleAvoidance::addWall(const float* a, const float* b)
{
    if (wallCount >= kMaxWalls)
        return;
    NavAvoidanceWall& wall = walls[wallCount++];
    navVcopy(wall.a, a);
    navVcopy(wall.b, b);
    wall.touching = 0;
}

void NavObstacleAvoidance::prepare(const float* p, const float* dv, float vmax, const NavAvoidanceParams& quality)
{
    for (int i = 0; i < discCount; ++i)
    {
        NavAvoidanceDisc& disc = discs[i];
        navVsub(disc.direction, disc.position, p);
        // An agent on the disc's centre gets a direction close to +X, which keeps the division by
        // length away from zero.
        if (navVdot(disc.direction, disc.direction) < 0.00001f)
            disc.direction[0] = 1.0f;
        const float length = std::sqrt(navVdot(disc.direction, disc.direction));
        disc.direction[0] /= length;
        disc.direction[1] /= length;
        disc.direction[2] /= length;
        float dd[3];
        navVsub(dd, disc.desiredVelocity, dv);
        // sideNormal points to the side the disc wants to drift to relative to the agent, and
        // scoreCandidate penalises leaning that way. In a near tie the first branch applies to
        // both agents: facing each other along X, one gets direction (1, 0) and normal (0, 1), the
        // other (-1, 0) and (0, -1), so they are pushed to opposite sides and do not mirror each
        // other.
        if (dd[0] * disc.direction[2] - dd[2] * disc.direction[0] < 0.01f)
        {
            disc.sideNormal[0] = -disc.direction[2];
            disc.sideNormal[2] = disc.direction[0];
        }
        else
        {
            disc.sideNormal[0] = disc.direction[2];
            disc.sideNormal[2] = -disc.direction[0];
        }
        disc.sideNormal[1] = 0.0f;
    }
    for (int i = 0; i < wallCount; ++i)
    {
        float t;
        walls[i].touching = pointSegmentDistanceSqXZ(p, walls[i].a, walls[i].b, t) < 0.0001f ? 1 : 0;
    }
    params = quality;
    // Both divisors must be nonzero; chooseVelocity returns before this call when vmax is near
    // zero, but horizonTime is taken as given.
    invHorizonTime = 1.0f / quality.horizonTime;
    invMaxSpeed = 1.0f / vmax;
}

float NavObstacleAvoidance::scoreCandidate(const float* c, const float* p, float r, const float* v, const float* dv) const
{
    float tmin = params.horizonTime;
    float side = 0.0f;
    for (int i = 0; i < discCount; ++i)
    {
        const NavAvoidanceDisc& disc = discs[i];
        // The candidate is measured against a blend of the agent's and the disc's velocity. Weight
        // 1 gives plain relative velocity, while 0.5 subtracts the average of the two, leaving the
        // disc half of the avoiding.
        const float vabX = c[0] - (v[0] + disc.weight * (disc.velocity[0] - v[0]));
        const float vabZ = c[2] - (v[2] + disc.weight * (disc.velocity[2] - v[2]));
        // At relative speed 1, front runs from 0 (straight away) to 1 (straight at the disc).
        // Taking the smaller of front and lateral charges only candidates that lean to the
        // sideNormal side without heading straight away.
        const float front = 0.5f * (disc.direction[0] * vabX + disc.direction[2] * vabZ) + 0.5f;
        const float lateral = 2.0f * (disc.sideNormal[0] * vabX + disc.sideNormal[2] * vabZ);
        side += std::clamp(std::min(front, lateral), 0.0f, 1.0f);
        const float a = vabX * vabX + vabZ * vabZ;
        if (a < 0.0001f)
            continue;
        const float sX = disc.position[0] - p[0];
        const float sZ = disc.position[2] - p[2];
        const float rr = disc.radius + r;
        const float b = vabX * sX + vabZ * sZ;
        const float cc = sX * sX + sZ * sZ - rr * rr;
        // Solves for the times at which the centres are rr apart. With the disc 4 ahead, rr 1 and
        // relative speed 2: a = 4, b = 8, cc = 15, d = 4, so first contact is at (8 - 2) / 4 =
        // 1.5.
        const float d = b * b - a * cc;
        if (d < 0.0f)
            continue;
        const float root = std::sqrt(d);
        float tl = (b - root) / a;
        const float th = (b + root) / a;
        // Already overlapping: half the time since entry stands in for the impact time, which
        // favours leaving. With centres 1 apart, rr 2 and speed 1, moving inwards gives tl = -1
        // and scores 0.5, moving outwards gives -3 and scores 1.5.
        if (tl < 0.0f && th > 0.0f)
            tl = -0.5f * tl;
        if (tl >= 0.0f && tl < tmin)
            tmin = tl;
    }
    if (discCount > 0)
        side /= static_cast<float>(discCount);
    for (int i = 0; i < wallCount; ++i)
    {
        const NavAvoidanceWall& wall = walls[i];
        const float eX = wall.b[0] - wall.a[0];
        const float eZ = wall.b[2] - wall.a[2];
        if (wall.touching)
        {
            // The order of a and b decides which side is free: for a wall running along +X, only
            // candidates with negative Z pass. Any other, standing still included, gets impact
            // time 0, which no later wall could lower.
            if (eZ * c[0] - eX * c[2] > 0.0f)
                continue;
            tmin = 0.0f;
            break;
        }
        const float d = c[2] * eX - c[0] * eZ;
        if (std::fabs(d) < 0.000001f)
            continue;
        const float wX = p[0] - wall.a[0];
        const float wZ = p[2] - wall.a[2];
        const float t = (eZ * wX - eX * wZ) / d;
        if (t < 0.0f)
            continue;
        const float u = (c[2] * wX - c[0] * wZ) / d;
        if (u < 0.0f || u > 1.0f)
            continue;
        // Wall hits count at twice their time, so they weigh less than disc hits. With a horizon
        // of 2, a wall reached at t = 1 or later changes nothing.
        tmin = std::min(tmin, 2.0f * t);
    }
    const float dvX = c[0] - dv[0], dvZ = c[2] - dv[2];
    const float vX = c[0] - v[0], vZ = c[2] - v[2];
    // With weight 1 the impact term falls from 10 at tmin = 0 to about 0.91 at the full horizon;
    // the 0.1 keeps it finite.
    return params.weightDesiredVelocity * std::sqrt(dvX * dvX + dvZ * dvZ) * invMaxSpeed +
        params.weightCurrentVelocity * std::sqrt(vX * vX + vZ * vZ) * invMaxSpeed + params.weightSide * side +
        params.weightTimeOfImpact / (0.1f + tmin * invHorizonTime);
}

int NavObstacleAvoidance::chooseVelocity(const float* p, float r, float vmax, const float* v, const float* dv,
    float* nv, const NavAvoidanceParams& quality)
{
    // Without obstacles the desired velocity is passed on as it is, not limited to vmax.
    if (discCount == 0 && wallCount == 0)
    {
        navVcopy(nv, dv);
        return 0;
    }
    nv[0] = nv[1] = nv[2] = 0.0f;
    if (vmax < 0.00001f)
        return 0;
    prepare(p, dv, vmax, quality);

    const int ndivs = std::clamp<int>(quality.divisions == 0 ? 1 : quality.divisions, 1, 32);
    const int nrings = std::clamp<int>(quality.rings == 0 ? 1 : quality.rings, 1, 4);
    // The clamps above bound the pattern at 4 * 32 ring points plus the centre, exactly
    // kMaxPatternPoints. Raising either clamp needs a larger array.
    float pattern[kMaxPatternPoints * 2];
    int points = 0;
    pattern[points * 2] = 0.0f;
    pattern[points * 2 + 1] = 0.0f;
    ++points;
    const float da = std::atan2(dv[2], dv[0]);
    const float step = 2.0f * 3.14159265f / static_cast<float>(ndivs);
    for (int j = 0; j < nrings; ++j)
    {
        const float radius = static_cast<float>(nrings - j) / static_cast<float>(nrings);
        // Odd rings are turned by half a step so that their points fall between those of the
        // neighbouring rings.
        float angle = da + ((j & 1) ? 0.5f * step : 0.0f);
        for (int k = 0; k < ndivs; ++k)
        {
            pattern[points * 2] = radius * std::cos(angle);
            pattern[points * 2 + 1] = radius * std::sin(angle);
            ++points;
            angle += step;
        }
    }

    float res[3] = {quality.velocityBias * dv[0], 0.0f, quality.velocityBias * dv[2]};
    // With bias 0.7 and a desired speed equal to vmax, the centre lies at 0.7 vmax and the outer
    // ring's first point at exactly vmax. The margin in limitSq keeps rounding from rejecting that
    // point.
    float cr = vmax * (1.0f - quality.velocityBias);
    int scored = 0;
    const float limitSq = (vmax + 0.001f) * (vmax + 0.001f);
    for (int pass = 0; pass < quality.depth; ++pass)
    {
        // If every candidate exceeds the limit, best stays zero and the next pass searches around
        // standstill.
        float best[3] = {0.0f, 0.0f, 0.0f};
        float minPenalty = kNavFloatMax;
        for (int k = 0; k < points; ++k)
        {
            const float c[3] = {res[0] + cr * pattern[k * 2], 0.0f, res[2] + cr * pattern[k * 2 + 1]};
            if (c[0] * c[0] + c[2] * c[2] > limitSq)
                continue;
            const float penalty = scoreCandidate(c, p, r, v, dv);
            ++scored;
            if (penalty < minPenalty)
            {
                minPenalty = penalty;
                navVcopy(best, c);
            }
        }
        navVcopy(res, best);
        cr *= 0.5f;
    }
    nv[0] = res[0];
    nv[1] = 0.0f;
    nv[2] = res[2];
    return scored;
}
