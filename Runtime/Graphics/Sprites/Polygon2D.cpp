// Polygon2D editing.
#include "Runtime/Graphics/Sprites/Polygon2D.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Sprites/Sprite.h"

void Polygon2D::Reset()
{
    // The corners run clockwise with y upwards, and the first is not repeated at the end.
    m_Paths.assign(1, Path{Vector2f(-1.0f, -1.0f), Vector2f(-1.0f, 1.0f), Vector2f(1.0f, 1.0f), Vector2f(1.0f, -1.0f)});
}

void Polygon2D::SetPoints(const Vector2f* points, int count)
{
    // A count of zero or less leaves one empty path, not an empty list.
    m_Paths.assign(1, Path(points, points + (count > 0 ? count : 0)));
}

void Polygon2D::SetPathCount(int count)
{
    // Paths below the new count keep their points; a negative count removes all.
    m_Paths.resize(size_t(count > 0 ? count : 0));
}

void Polygon2D::SetPath(int index, const Path& path)
{
    if (index == 0 && m_Paths.empty())
        m_Paths.emplace_back();
    if (index < 0 || index >= int(m_Paths.size()))
    {
        ErrorString("Failed setting path. Index is out of bounds.");
        return;
    }
    m_Paths[size_t(index)] = path;
}

void Polygon2D::GenerateFromSprite(const Sprite& sprite, const Vector2f& offset, float detail, uint8_t alphaTolerance,
    bool holeDetection)
{
    m_Paths.clear();
    // The old paths are already gone at this point. The -1 selects the sprite's own extrude value.
    sprite.GenerateOutlinePaths(detail, alphaTolerance, holeDetection, m_Paths, -1);
    // A zero offset would not change the points, so the loop is skipped.
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    for (Path& path : m_Paths)
        for (Vector2f& p : path)
        {
            p.x += offset.x;
            p.y += offset.y;
        }
}
