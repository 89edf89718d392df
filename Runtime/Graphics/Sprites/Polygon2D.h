// Polygon2D: the closed 2-D point paths a polygon collider turns into
// physics shapes, and their editing: the default square, single paths, the
// path count, and paths traced from a sprite's opaque pixels. Paths are not
// closed explicitly; the consumer closes them.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"

#include <cstdint>
#include <vector>

class Sprite;

class Polygon2D
{
public:
    using Path = std::vector<Vector2f>;

    Polygon2D() { Reset(); }

    // One path: the square of side 2 around the origin.
    void Reset();
    // One path holding the points in order.
    void SetPoints(const Vector2f* points, int count);
    // New paths are empty.
    void SetPathCount(int count);
    // Index 0 on an empty list makes the first path; any other index outside
    // the list is reported and changes nothing.
    void SetPath(int index, const Path& path);
    // The outline paths of the sprite's pixels, each point moved by
    // `offset` (the collider asks with detail 0.25, tolerance 200, holes).
    void GenerateFromSprite(const Sprite& sprite, const Vector2f& offset, float detail, uint8_t alphaTolerance,
        bool holeDetection);

    int GetPathCount() const { return int(m_Paths.size()); }
    const Path& GetPath(int index) const { return m_Paths[size_t(index)]; }
    const std::vector<Path>& GetPaths() const { return m_Paths; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Paths, "m_Paths");
    }
    static const char* GetTypeString() { return "Polygon2D"; }

private:
    std::vector<Path> m_Paths;
};
