// The flat, hierarchy-ordered list of everything one canvas draws: one item
// per canvas renderer, a closing item per mask renderer and a placeholder per
// nested canvas. Renderers push their state into their items through their
// two slots; the list finds the slots again through its back-pointers.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/UI/UIVertex.h"

#include <cstdint>
#include <limits>
#include <vector>

enum CanvasStencilRole
{
    kStencilNormal = 0,
    kStencilMaskWrite = 1,
    kStencilMaskClear = 2,
};

struct CanvasDrawItem
{
    int32_t material = 0;
    int32_t texture = 0;
    int32_t order = 0;
    Matrix4x4f matrix;
    Vector3f localMin{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::infinity()};
    Vector3f localMax{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()};
    Rectf rect;
    ColorRGBA color{1.0f, 1.0f, 1.0f, 1.0f};
    float groupAlpha = 1.0f;
    const UIVertex* vertices = nullptr;
    int32_t vertexCount = 0;
    int32_t stencilRole = kStencilNormal;
    uint8_t nestedCanvas = 0;
};

struct CanvasDrawList;

struct CanvasDrawSlot
{
    CanvasDrawList* list = nullptr;
    int32_t itemIndex = -1;
    int32_t backPointerIndex = -1;
    int32_t absoluteDepth = -1;

    bool IsAttached() const { return list != nullptr; }
    void SetDetached()
    {
        list = nullptr;
        itemIndex = backPointerIndex = absoluteDepth = -1;
    }
};

struct CanvasDrawList
{
    CanvasDrawList() { canvasMatrix.SetIdentity(); }

    Matrix4x4f canvasMatrix;
    std::vector<CanvasDrawSlot*> slots;
    std::vector<CanvasDrawItem> items;
    uint8_t itemsDirty = 0;
    uint8_t listDirty = 0;

    void Attach(CanvasDrawSlot& slot);
    void Detach(CanvasDrawSlot& slot);
    CanvasDrawItem& AppendPlaceholder();
    // Resets the slots that still name this list, then empties both arrays
    // (storage kept); the dirty bytes stay.
    void Clear();
    // The same reset, then both arrays freed.
    void Destroy();
};
