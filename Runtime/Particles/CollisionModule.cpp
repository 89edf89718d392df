#include "Runtime/Particles/CollisionModule.h"

#include <algorithm>

namespace
{
float Clamp(float value, float high)
{
    return value >= 0.0f ? std::min(value, high) : 0.0f; // NaN gives 0
}
}

void CollisionModule::CheckConsistency()
{
    dampen = Clamp(dampen, 1.0f);
    bounce = Clamp(bounce, 2.0f);
    energyLossOnCollision = Clamp(energyLossOnCollision, 1.0f);
    particleRadius = particleRadius >= 0.01f ? particleRadius : 0.01f;
}
