// Velocity sampling for one agent: candidate velocities around the desired
// one are scored against up to 8 discs (agents, obstacles) and 8 walls, and
// the best is refined over a number of passes. One instance per job.
#pragma once

#include <cstdint>

struct NavAvoidanceParams
{
    float velocityBias;
    float weightDesiredVelocity;
    float weightCurrentVelocity;
    float weightSide;
    float weightTimeOfImpact;
    float horizonTime;
    uint8_t divisions;
    uint8_t rings;
    uint8_t depth;
};

// The first record's values: bias 0.7, weights 0.2, 0.1, 0.8, 1.0, horizon 2,
// 7 divisions, 3 rings, depth 3.
NavAvoidanceParams DefaultAvoidanceParams();

struct NavAvoidanceDisc
{
    float position[3];
    float velocity[3];
    float radius;
    float weight;
    float desiredVelocity[3];
    float direction[3];
    float sideNormal[3];
};

struct NavAvoidanceWall
{
    float a[3];
    float b[3];
    uint8_t touching;
};

class NavObstacleAvoidance
{
public:
    enum { kMaxDiscs = 8, kMaxWalls = 8, kMaxPatternPoints = 129 };

    NavAvoidanceParams params {};
    float invHorizonTime = 0.0f;
    float invMaxSpeed = 0.0f;
    NavAvoidanceDisc discs[kMaxDiscs];
    NavAvoidanceWall walls[kMaxWalls];
    int32_t discCount = 0;
    int32_t wallCount = 0;

    void clearObstacles() { discCount = wallCount = 0; }
    void addDisc(const float* position, float radius, float weight, const float* velocity, const float* desiredVelocity);
    void addWall(const float* a, const float* b);
    void prepare(const float* position, const float* desiredVelocity, float desiredSpeed, const NavAvoidanceParams& quality);
    float scoreCandidate(const float* candidate, const float* position, float radius, const float* velocity,
        const float* desiredVelocity) const;
    int chooseVelocity(const float* position, float radius, float desiredSpeed, const float* velocity,
        const float* desiredVelocity, float* newVelocity, const NavAvoidanceParams& quality);
};
