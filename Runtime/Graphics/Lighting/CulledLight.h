// The lights of one camera render: each light that survived culling with its
// bounds, screen rectangle, fade and flags, grouped by kind (the main
// directional light first, the other directional lights, then spot and point
// lights on screen, then those only close to it).
#pragma once

#include "Runtime/Core/Math/Intersection.h"

#include <cstdint>
#include <vector>

class Light;

struct CulledLight
{
    // Scripts run between the cull and the draw (the visibility and render
    // messages) and may destroy the light: the record is checked by the
    // light's id after each, and leaves the list when the id is gone.
    Light* light = nullptr;
    int lightInstanceID = 0;
    // The light's entry in the camera's shadowed-light list, or null.
    const int* shadowSlot = nullptr;
    bool inShadowRange = false;
    bool visibleOnScreen = false;
    int lightmappingMode = 0;
    uint32_t cullingMask = 0;
    bool intersectsNear = false;
    bool intersectsFar = false;
    AABB bounds;
    // Normalised viewport rectangle: x, y, width, height.
    float screenRect[4] = {0, 0, 0, 0};
    bool hasCookie = false;
    int renderMode = 0;
    int type = 0;
    bool offScreen = false;
    float fade = 1.0f;
};

struct CulledLightList
{
    std::vector<CulledLight> lights;
    bool hasMainLight = false;
    int directionalCount = 0;
    int onScreenSpotCount = 0;
    int onScreenPointCount = 0;
    int offScreenSpotCount = 0;
    int offScreenPointCount = 0;

    void Clear() { *this = CulledLightList(); }
};
