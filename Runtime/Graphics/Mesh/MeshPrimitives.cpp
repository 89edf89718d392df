/*
 * Builds one of a fixed set of named shapes and stores it in a mesh. The chosen branch fills
 * parallel lists of positions, normals and texture coordinates, plus 16-bit indices, mostly
 * through helpers that append to them and number new vertices from the current list size. The
 * lists then enter the mesh in one fixed sequence at the end. A triangle's front is the side that
 * Cross(b - a, c - a) points to. The largest shape, the capsule, has 450 vertices, far below what
 * 16-bit indices can address.
 */
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"

#include "Runtime/Graphics/Mesh/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace MeshPrimitivesDetail
{
const float kPi = 3.14159265358979f;

Vector3f Unit(const Vector3f& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector is returned as it is, since dividing by its length would give NaN.
    return length > 0.0f ? Vector3f(v.x / length, v.y / length, v.z / length) : v;
}
// Texture coordinates around the y axis: u by longitude, v by latitude.
Vector2f SphericalUV(const Vector3f& p)
{
    // Only the direction counts, so p may have any length. (1, 0, 0) gives (0.5, 0.5), (0, 0, 1)
    // gives u = 0.5 + 0.25 = 0.75, and the pole (0, 1, 0) gives v = 1. The clamp is there because
    // rounding can leave d.y just above 1, where asin returns NaN.
    const Vector3f d = Unit(p);
    return Vector2f(0.5f + std::atan2(d.z, d.x) / (2.0f * kPi), 0.5f + std::asin(std::clamp(d.y, -1.0f, 1.0f)) / kPi);
}

// The twelve corners and twenty faces of an icosahedron of radius 1.
void Icosahedron(std::vector<Vector3f>& corners, std::vector<std::array<int, 3>>& faces)
{
    // t is the golden ratio, about 1.618. The corners are the arrangements of (±1, ±t, 0) and its
    // rotations through the axes, each about 1.902 long, so Unit takes (-1, t, 0) to about
    // (-0.526, 0.851, 0).
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const Vector3f raw[12] = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t}, {0, -1, -t},
        {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    corners.clear();
    for (const Vector3f& c : raw)
        corners.push_back(Unit(c));
    // These triples refer to the order of raw, so the two tables have to change together.
    faces = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6},
        {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7},
        {9, 8, 1}};
}

// Each face split into four, the new corners pushed out to radius 1.
void Subdivide(std::vector<Vector3f>& corners, std::vector<std::array<int, 3>>& faces)
{
    // Remembers the new corner of each edge. Two neighbouring faces walk their shared edge in
    // opposite directions, so the key puts the smaller index first and both find the same corner.
    // For the icosahedron that adds 30 corners, one per edge, instead of 60.
    std::map<std::pair<int, int>, int> middles;
    auto middle = [&](int a, int b) {
        const std::pair<int, int> key(std::min(a, b), std::max(a, b));
        const auto found = middles.find(key);
        if (found != middles.end())
            return found->second;
        const Vector3f& p = corners[size_t(a)];
        const Vector3f& q = corners[size_t(b)];
        // The midpoint is computed before push_back can move the storage. After this line p and q
        // may dangle and must not be read.
        corners.push_back(Unit(Vector3f((p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f, (p.z + q.z) * 0.5f)));
        return middles[key] = int(corners.size()) - 1;
    };
    std::vector<std::array<int, 3>> split;
    for (const auto& f : faces)
    {
        const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
        // Three triangles at the old corners and one in the middle, all in the winding of f. One
        // pass turns 20 faces into 80.
        split.insert(split.end(), {{f[0], ab, ca}, {f[1], bc, ab}, {f[2], ca, bc}, {ab, bc, ca}});
    }
    faces.swap(split);
}
} // namespace MeshPrimitivesDetail

// Names are matched exactly, including case. An unknown name returns false before the mesh is
// touched.
bool BuildPrimitiveMesh(Mesh& mesh, const std::string& name)
{
    using namespace MeshPrimitivesDetail;
    std::vector<Vector3f> positions;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> triangles;
    // A parallelogram from one corner and two edges. It has four vertices of its own, so adjoining
    // faces keep hard edges and separate texture coordinates. n is taken as given and must point
    // along v x u to agree with the winding: for the quad, (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    auto face = [&](Vector3f origin, Vector3f u, Vector3f v, Vector3f n) {
        const uint16_t base = uint16_t(positions.size());
        const Vector3f corners[4] = {origin,
            Vector3f(origin.x + u.x, origin.y + u.y, origin.z + u.z),
            Vector3f(origin.x + u.x + v.x, origin.y + u.y + v.y, origin.z + u.z + v.z),
            Vector3f(origin.x + v.x, origin.y + v.y, origin.z + v.z)};
        const Vector2f uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
        {
            positions.push_back(corners[k]);
            normals.push_back(n);
            uvs.push_back(uv[k]);
        }
        triangles.insert(triangles.end(), {base, uint16_t(base + 2), uint16_t(base + 1), base, uint16_t(base + 3),
                                              uint16_t(base + 2)});
    };
    // A triangle whose front faces away from `inside`, with its own three
    // vertices and the face's normal.
    auto flat = [&](Vector3f a, Vector3f b, Vector3f c, const Vector3f& inside) {
        // The order of b and c does not matter to the caller, as it is corrected here. The
        // pyramid's first side, (0, 0, 0), (-1, -1, 1), (1, -1, 1), has n = (0, 2, 2) and out of
        // about (0, -0.67, -0.08). The dot product is -1.5, so b and c swap and n becomes (0, -2,
        // -2).
        Vector3f n = Cross(b - a, c - a);
        const Vector3f centre((a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f);
        const Vector3f out = centre - inside;
        if (n.x * out.x + n.y * out.y + n.z * out.z < 0.0f)
        {
            std::swap(b, c);
            n = Vector3f(-n.x, -n.y, -n.z);
        }
        const uint16_t base = uint16_t(positions.size());
        for (const Vector3f& p : {a, b, c})
        {
            positions.push_back(p);
            normals.push_back(Unit(n));
            uvs.push_back(SphericalUV(p - inside));
        }
        triangles.insert(triangles.end(), {base, uint16_t(base + 1), uint16_t(base + 2)});
    };
    // Shared corners of a closed surface around the origin with smooth
    // normals, faces turned outwards.
    auto smooth = [&](const std::vector<Vector3f>& corners, const std::vector<std::array<int, 3>>& faces, float radius) {
        // Face indices are used without an offset, so the lists must still be empty when this is
        // called.
        for (const Vector3f& c : corners)
        {
            positions.push_back(Vector3f(c.x * radius, c.y * radius, c.z * radius));
            normals.push_back(Unit(c));
            uvs.push_back(SphericalUV(c));
        }
        for (const auto& f : faces)
        {
            const Vector3f n =
                Cross(corners[size_t(f[1])] - corners[size_t(f[0])], corners[size_t(f[2])] - corners[size_t(f[0])]);
            const Vector3f& a = corners[size_t(f[0])];
            // Comparing with the corner itself is enough because the surface surrounds the origin.
            const bool outwards = n.x * a.x + n.y * a.y + n.z * a.z >= 0.0f;
            triangles.insert(triangles.end(), {uint16_t(f[0]), uint16_t(outwards ? f[1] : f[2]),
                                                  uint16_t(outwards ? f[2] : f[1])});
        }
    };
    // A surface of revolution around y: each profile point (radius, height,
    // normal in the profile plane) becomes a ring of slices + 1 vertices
    // (the seam repeated for its texture coordinates), rings joined in order.
    struct ProfilePoint
    {
        float radius, y, normalRadius, normalY, v;
    };
    auto lathe = [&](const std::vector<ProfilePoint>& profile, int slices) {
        // The profile must run from low to high y; listed downwards, the triangles would face
        // inwards.
        const uint16_t first = uint16_t(positions.size());
        for (const ProfilePoint& point : profile)
            for (int i = 0; i <= slices; ++i)
            {
                // The last vertex, at i = slices, repeats the first one's place but has u = 1, so
                // the texture does not run backwards across the last side.
                const float angle = 2.0f * kPi * float(i) / float(slices);
                const float c = std::cos(angle), s = std::sin(angle);
                positions.push_back(Vector3f(point.radius * c, point.y, point.radius * s));
                normals.push_back(Unit(Vector3f(point.normalRadius * c, point.normalY, point.normalRadius * s)));
                uvs.push_back(Vector2f(float(i) / float(slices), point.v));
            }
        for (size_t j = 0; j + 1 < profile.size(); ++j)
            for (int i = 0; i < slices; ++i)
            {
                // A ring takes slices + 1 vertices, so c lies directly above a. In the cylinder's
                // first side a = 0, b = 1, c = 21 and d = 22.
                const uint16_t a = uint16_t(first + j * size_t(slices + 1) + size_t(i)), b = uint16_t(a + 1);
                const uint16_t c = uint16_t(a + slices + 1), d = uint16_t(c + 1);
                // Counter-clockwise seen from outside, as the cube's faces.
                triangles.insert(triangles.end(), {a, c, d, a, d, b});
            }
    };
    // A flat disc at height y facing up (or down), as a fan around its centre.
    auto disc = [&](float radius, float y, bool up, int slices) {
        // The rim gets vertices of its own, because the disc's normals differ from those of the
        // side it closes.
        const uint16_t centre = uint16_t(positions.size());
        const Vector3f n(0, up ? 1.0f : -1.0f, 0);
        positions.push_back(Vector3f(0, y, 0));
        normals.push_back(n);
        uvs.push_back(Vector2f(0.5f, 0.5f));
        for (int i = 0; i <= slices; ++i)
        {
            const float angle = 2.0f * kPi * float(i) / float(slices);
            const float c = std::cos(angle), s = std::sin(angle);
            positions.push_back(Vector3f(radius * c, y, radius * s));
            normals.push_back(n);
            uvs.push_back(Vector2f(0.5f + 0.5f * c, 0.5f + 0.5f * s));
        }
        for (int i = 0; i < slices; ++i)
        {
            // The rim has slices + 1 vertices, so b exists for the last slice too. Angles run from
            // x towards z, which makes b before a the order that faces up.
            const uint16_t a = uint16_t(centre + 1 + i), b = uint16_t(a + 1);
            if (up)
                triangles.insert(triangles.end(), {centre, b, a});
            else
                triangles.insert(triangles.end(), {centre, a, b});
        }
    };
    if (name == "cylinder")
    {
        // Radius 0.5, from y = -1 to 1, 20 sides, closed by two discs.
        const int slices = 20;
        // Normals point straight out, with no y part. The side has 2 x 21 vertices and each disc
        // 22, 86 in total.
        lathe({{0.5f, -1.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f, 1.0f}}, slices);
        disc(0.5f, 1.0f, true, slices);
        disc(0.5f, -1.0f, false, slices);
    }
    else if (name == "capsule")
    {
        // Radius 0.5, 2 high: two half spheres around y = -0.5 and 0.5
        // joined by a straight side; 24 slices, 8 rings per half sphere.
        const int slices = 24, rings = 8;
        std::vector<ProfilePoint> profile;
        for (int half = 0; half < 2; ++half)
            for (int j = 0; j <= rings; ++j)
            {
                // Latitude runs from -90 to 0 degrees in the lower half and from 0 to 90 in the
                // upper. Both halves include the ring at 0, at y = -0.5 and y = 0.5, and the band
                // between those two rings is the straight side. That makes 18 rings of 25
                // vertices.
                const float lat = half == 0 ? kPi * (float(j) / float(rings) * 0.5f - 0.5f)
                                            : kPi * (float(j) / float(rings) * 0.5f);
                const float centre = half == 0 ? -0.5f : 0.5f;
                const float r = 0.5f * std::cos(lat), y = centre + 0.5f * std::sin(lat);
                // v follows the height instead of the latitude, so the texture is not squeezed on
                // the straight side: y = -0.5 gives 0.25 and y = 0.5 gives 0.75.
                profile.push_back({r, y, std::cos(lat), std::sin(lat), (y + 1.0f) * 0.5f});
            }
        lathe(profile, slices);
    }
    else if (name == "plane")
    {
        // 10 x 10 in the xz plane facing up, 10 x 10 cells.
        const int cells = 10;
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i)
            {
                // x and z fall while u and v rise: the first vertex is (5, 0, 5) with (0, 0), the
                // last (-5, 0, -5) with (1, 1). The winding below depends on this direction.
                positions.push_back(Vector3f(5.0f - float(i), 0.0f, 5.0f - float(j)));
                normals.push_back(Vector3f(0, 1, 0));
                uvs.push_back(Vector2f(float(i) / float(cells), float(j) / float(cells)));
            }
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i)
            {
                // A row has cells + 1 = 11 vertices, so the first cell is a = 0, b = 1, c = 11, d
                // = 12. The grid has 121 vertices and 200 triangles.
                const uint16_t a = uint16_t(j * (cells + 1) + i), b = uint16_t(a + 1);
                const uint16_t c = uint16_t(a + cells + 1), d = uint16_t(c + 1);
                triangles.insert(triangles.end(), {a, d, b, a, c, d});
            }
    }
    else if (name == "quad")
        face(Vector3f(-0.5f, -0.5f, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
    else if (name == "cube")
    {
        // Six separate faces give 24 vertices and 36 indices. In each call the last vector equals
        // v x u, as the helper needs.
        face(Vector3f(-0.5f, -0.5f, -0.5f), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
        face(Vector3f(0.5f, -0.5f, 0.5f), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1));
        face(Vector3f(-0.5f, -0.5f, 0.5f), Vector3f(0, 0, -1), Vector3f(0, 1, 0), Vector3f(-1, 0, 0));
        face(Vector3f(0.5f, -0.5f, -0.5f), Vector3f(0, 0, 1), Vector3f(0, 1, 0), Vector3f(1, 0, 0));
        face(Vector3f(-0.5f, 0.5f, -0.5f), Vector3f(1, 0, 0), Vector3f(0, 0, 1), Vector3f(0, 1, 0));
        face(Vector3f(-0.5f, -0.5f, 0.5f), Vector3f(1, 0, 0), Vector3f(0, 0, -1), Vector3f(0, -1, 0));
    }
    else if (name == "sphere")
    {
        // Radius 0.5, 24 slices around y and 16 stacks.
        const int slices = 24, stacks = 16;
        std::vector<Vector3f> corners;
        std::vector<std::array<int, 3>> faces;
        // 17 rows of 25 corners from the lowest point up, the last corner of a row lying on its
        // first.
        for (int j = 0; j <= stacks; ++j)
            for (int i = 0; i <= slices; ++i)
            {
                const float lat = kPi * (float(j) / float(stacks) - 0.5f), lon = 2.0f * kPi * float(i) / float(slices);
                corners.push_back(Vector3f(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)));
            }
        for (int j = 0; j < stacks; ++j)
            for (int i = 0; i < slices; ++i)
            {
                const int a = j * (slices + 1) + i, b = a + 1, c = a + slices + 1, d = c + 1;
                // The first and last rows each collapse to a point, so the triangle with two
                // corners there has no area and is left out. That leaves 2 x 24 x 16 - 48 = 720
                // triangles.
                if (j != 0)
                    faces.push_back({a, b, d});
                if (j != stacks - 1)
                    faces.push_back({a, d, c});
            }
        smooth(corners, faces, 0.5f);
        // The seam's texture coordinates run to 1 rather than back to 0.
        for (int j = 0; j <= stacks; ++j)
        {
            uvs[size_t(j * (slices + 1) + slices)].x = 1.0f;
            uvs[size_t(j * (slices + 1))].x = 0.0f;
        }
    }
    else if (name == "icosahedron" || name == "icosphere")
    {
        std::vector<Vector3f> corners;
        std::vector<std::array<int, 3>> faces;
        Icosahedron(corners, faces);
        if (name == "icosphere")
        {
            // One pass gives 42 shared corners with smooth normals. The plain icosahedron goes
            // through flat instead and gets 3 x 20 = 60 vertices.
            Subdivide(corners, faces);
            smooth(corners, faces, 1.0f);
        }
        else
            for (const auto& f : faces)
                flat(corners[size_t(f[0])], corners[size_t(f[1])], corners[size_t(f[2])], Vector3f(0, 0, 0));
    }
    else if (name == "pyramid")
    {
        // Apex at the origin, the square base at z = 1 over [-1, 1] x [-1, 1].
        const Vector3f apex(0, 0, 0), inside(0, 0, 0.75f);
        // The reference point (0, 0, 0.75) lies within the solid, between apex and base, so flat
        // can turn all faces outwards from it.
        const Vector3f base[4] = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
        for (int i = 0; i < 4; ++i)
            flat(apex, base[i], base[(i + 1) % 4], inside);
        flat(base[0], base[1], base[2], inside);
        flat(base[0], base[2], base[3], inside);
    }
    else
        return false;
    // The order matters. Clearing first removes old indices that could make SetVertices refuse a
    // smaller count; the vertices must be in before normals and texture coordinates, which have to
    // match their number, and before the indices, which are checked against it.
    mesh.Clear(false);
    mesh.SetVertices(positions.data(), uint32_t(positions.size()));
    mesh.SetNormals(normals.data(), uint32_t(normals.size()));
    mesh.SetUV(0, uvs.data(), uint32_t(uvs.size()));
    // 0x01 tells SetIndices that the list is 16-bit. Submesh 0 exists because Clear leaves one
    // behind.
    mesh.SetIndices(triangles.data(), uint32_t(triangles.size()), 0, kMeshTopologyTriangles, 0x01);
    mesh.RecalculateBounds();
    return true;
}
