/*
 * Turns particle age into a sheet position, across all tiles for animationType 0 or within one row
 * otherwise. Update relies on the tile counts of at least 1 that CheckConsistency sets.
 */
#include "Runtime/Particles/UVModule.h"

#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sheets beyond this many tiles are refused by the renderer; the row
// arithmetic below stays in range for them too.
constexpr long long kMaxTiles = 65536;
}

void UVModule::Update(const ParticleSystemParticles& particles, float* sheetPositions, size_t from, size_t to) const
{
    // Widened before multiplying, so two large ints cannot overflow.
    const long long tiles = std::min<long long>(static_cast<long long>(tilesX) * tilesY, kMaxTiles);
    // A 4 by 2 sheet gives 0.5; row 1 at f = 0.5 then yields 0.75.
    const float rowSize = (1.0f / static_cast<float>(tiles)) * static_cast<float>(tilesX);
    const float fixedRow = std::floor(static_cast<float>(tilesY) * (static_cast<float>(rowIndex) * rowSize));
    for (size_t i = from; i < to; ++i)
    {
        const float age = particles.GetNormalizedAge(i);
        const float rf = RandomFromSeed(particles.randomSeed[i] + kFrameRandomConstant);
        const float v = cycles * frameOverTime.Evaluate(age, rf);
        float f = std::isfinite(v) ? v - std::floor(v) : 0.0f;
        // A tiny negative v can round to exactly 1 after the subtraction; it wraps to the first
        // frame.
        if (f >= 1.0f)
            f = 0.0f;
        if (animationType == 0)
        {
            sheetPositions[i] = f;
            continue;
        }
        float row = fixedRow;
        if (randomRow)
        {
            const float rr = RandomFromSeed(particles.randomSeed[i] + kRowRandomConstant);
            // The min keeps a random value of 1 inside the last row.
            row = std::min(std::floor(static_cast<float>(tilesY) * rr), static_cast<float>(tilesY - 1));
        }
        const float rowStart = rowSize * row;
        sheetPositions[i] = rowStart * (1.0f - f) + (rowStart + rowSize) * f;
    }
}

void UVModule::CheckConsistency()
{
    animationType = std::clamp(animationType, 0, 1);
    if (tilesX < 2)
        tilesX = 1;
    if (tilesY < 2)
        tilesY = 1;
    // Whole cycles only: 2.7 becomes 2, and anything below 2 becomes 1.
    cycles = std::isfinite(cycles) ? std::trunc(cycles) : 1.0f;
    if (cycles < 2.0f)
        cycles = 1.0f;
    // Must follow the tilesY fix, or the upper limit could be negative.
    rowIndex = std::clamp(rowIndex, 0, tilesY - 1);
    frameOverTime.scalar = std::clamp(frameOverTime.scalar == frameOverTime.scalar ? frameOverTime.scalar : 0.0f, 0.0f, 1.0f);
    frameOverTime.isOptimized = frameOverTime.BuildCurves();
}
