/*
 * Evaluates a colour setting directly from its colours and gradients, while InitializeOptimized
 * turns the gradients into the fixed-point tables that SampleGradientTable reads.
 */
#include "Runtime/Particles/MinMaxGradient.h"

#include <algorithm>

ColorRGBA32 SampleGradientTable(const GradientEvaluationTable& table, float x)
{
    if (table.count <= 0)
        return ColorRGBA32(255, 255, 255, 255);
    if (table.count == 1)
        return table.colors[0];
    const float clamped = x >= 0.0f ? (x <= 1.0f ? x : 1.0f) : 0.0f; // NaN gives 0
    uint32_t k = static_cast<uint32_t>(clamped * 65535.0f + 0.5f);
    // Outside the keys' range the end keys hold. This also keeps the subtraction below from
    // wrapping under zero.
    k = std::clamp(k, table.times[0], table.times[table.count - 1]);
    int j = 1;
    while (j < table.count - 1 && k > table.times[j])
        ++j;
    const uint32_t f = ((k - table.times[j - 1]) * table.reciprocals[j]) >> 16;
    return Lerp32(table.colors[j - 1], table.colors[j], f);
}

ColorRGBA32 MinMaxGradient::Evaluate(float x, uint32_t randomByte) const
{
    switch (minMaxState)
    {
    case kGradient:
        return maxGradient.Evaluate(x);
    case kRandomBetweenColors:
        // The byte never fully reaches the maximum: a channel from 0 to 255 at 255 gives 254.
        return Lerp32(minColor, maxColor, randomByte);
    case kRandomBetweenGradients:
        return Lerp32(minGradient.Evaluate(x), maxGradient.Evaluate(x), randomByte);
    default:
        return maxColor;
    }
}

void MinMaxGradient::InitializeOptimized()
{
    maxGradient.BuildEvaluationTable(maxTable);
    // In other modes minTable keeps its earlier contents.
    if (minMaxState == kRandomBetweenGradients)
        minGradient.BuildEvaluationTable(minTable);
}
