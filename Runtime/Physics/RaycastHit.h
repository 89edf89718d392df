// The 3D hit record the queries fill and the scripts' RaycastHit mirrors
// field for field. The last field is pointer sized on both sides: natively
// the Collider hit, in managed memory a reference to its wrapper.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstddef>
#include <cstdint>

class Collider;

struct RaycastHit
{
    Vector3f point;
    Vector3f normal;
    uint32_t faceID;
    float distance;
    Vector2f barycentricCoordinate;
    Collider* collider;
};

static_assert(sizeof(RaycastHit) == 48 && offsetof(RaycastHit, collider) == 40,
    "the native hit record mirrors the managed RaycastHit on 64-bit targets");
