// Screen geometry of rect transforms: a hit test of a screen point against a
// rect transform's rectangle, and snapping a point or a rectangle to the
// screen's pixel grid through the canvas hierarchy.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

class Camera;
class Canvas;
class RectTransform;

// No rect transform contains every point.
bool RectangleContainsScreenPoint(const Vector2f& screenPoint, RectTransform* rectTransform, Camera* camera);
Vector2f PixelAdjustPoint(const Vector2f& point, RectTransform* rectTransform, Canvas* canvas);
Rectf PixelAdjustRect(RectTransform* rectTransform, Canvas* canvas);
// 0 inside the quad (even-odd), else the distance to its nearest edge.
float PointToQuadDistance(const Vector3f corners[4], const Vector2f& point);
