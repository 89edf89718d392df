// The per-query view of the navigation layers: the cost per unit of length
// on each of the 32 layers and the mask of the layers that may be walked.
#pragma once

#include <cstdint>

struct dtQueryFilter
{
    float cost[32];
    uint32_t walkableMask;

    // Every layer costs 1; walkableMask as given.
    static dtQueryFilter AllLayers(uint32_t mask)
    {
        dtQueryFilter filter;
        for (float& c : filter.cost)
            c = 1.0f;
        filter.walkableMask = mask;
        return filter;
    }
};
