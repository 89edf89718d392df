/*
 * Places newborn particles on a shape and re-aims their velocities along the shape's direction at
 * that point. Binding a mesh fills the vertex and triangle caches that the mesh case of Start
 * reads; the other shapes need only the numeric parameters. Start picks a point and direction in
 * shape space, and PlaceParticle scales, transforms and stores them. Random numbers come from one
 * member generator, so changing the count or order of draws changes the layout a given seed
 * produces. CalculateProceduralBounds repeats the geometry of Start case by case, so the two must
 * change together.
 */
#include "Runtime/Particles/ShapeModule.h"

#include "Runtime/Core/Geometry/TriangleStrips.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemParticles.h"
#include "Runtime/Particles/ParticleSystemState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ShapeModuleDetail
{
constexpr float kTwoPi = 6.2831855f;

float Draw(Rand& random)
{
    return RandomWordToFloat(random.Get());
}

// Runs backwards through the turn: u = 0 gives the full 2 pi, and u = 0.25 gives three quarters of
// it, about 4.712.
float AngleFrom(float u)
{
    return kTwoPi * (1.0f - u);
}

// A length of 0.00001 or less, or a NaN length, yields zero instead of a division. A mesh vertex
// without a normal thus ends up with direction zero, and PlaceParticle gives it zero velocity
// unless directions are randomised.
Vector3f NormalizeOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}
}
using namespace ShapeModuleDetail;

void ShapeModule::AwakeFromLoad(const ParticleSystemReadOnlyState& ro)
{
    // The link has a single node, so it leaves the old mesh's list before it may join another.
    // With no mesh it stays unlinked.
    m_MeshLink.m_MeshUserNode.Unlink();
    cachedMesh = mesh.Dereference();
    if (cachedMesh != nullptr)
        cachedMesh->AddObjectUser(m_MeshLink);
    // Runs for a null mesh too, which empties the caches left by the previous one.
    BuildMeshCache();
    ResetSeed(ro);
}

namespace ShapeModuleDetail
{
// A float channel of at least three components, or none.
bool FloatVectors(const VertexData& data, int channel, StrideIterator& out)
{
    if (!data.HasChannel(channel))
        return false;
    const MeshChannelInfo& info = data.GetChannel(channel);
    // Callers copy sizeof(Vector3f) bytes per vertex, so packed formats and two-component channels
    // cannot be read this way. A fourth component is merely stepped over by the stride.
    if (info.format != kChannelFormatFloat || info.dimension < 3)
        return false;
    out = data.GetChannelBegin(channel);
    return out.pointer != nullptr;
}
}

// Resets all results first, so an early return leaves empty caches and Start places nothing. Also
// runs through MeshLink whenever the bound mesh is modified; the random generator is not touched.
void ShapeModule::BuildMeshCache()
{
    vertexCache.clear();
    triangleCache.clear();
    totalArea = 0.0f;
    meshBounds = AABB();
    if (cachedMesh == nullptr)
        return;
    Mesh& source = *cachedMesh;
    // A mesh without sub-meshes gives nothing to read: nothing is placed.
    if (source.GetSubMeshCount() == 0)
        return;
    const SubMesh& sub = source.GetSubMesh(0);
    const VertexData& data = source.GetVertexData();
    // Indices are 16 bits wide, so no triangle can name a vertex past 65535.
    const uint32_t vertexCount = std::min<uint32_t>(source.GetVertexCount(), 65536);
    StrideIterator positions, normals;
    if (vertexCount == 0 || !FloatVectors(data, kShaderChannelVertex, positions))
        return;
    const bool hasNormals = FloatVectors(data, kShaderChannelNormal, normals);
    StrideIterator colors;
    bool hasColors = false;
    if (data.HasChannel(kShaderChannelColor))
    {
        const MeshChannelInfo& info = data.GetChannel(kShaderChannelColor);
        colors = data.GetChannelBegin(kShaderChannelColor);
        // Colours are optional: in any other format, or when absent, each vertex counts as opaque
        // white.
        hasColors = info.format == kChannelFormatColor && colors.pointer != nullptr;
    }
    const uint16_t* indices = source.GetSubMeshIndices(0);
    std::vector<uint16_t> triangles;
    // A trailing incomplete triangle is cut off: 8 indices give 6.
    if (indices != nullptr && sub.topology == kMeshTopologyTriangles)
        triangles.assign(indices, indices + (sub.indexCount / 3) * 3);
    else if (indices != nullptr && sub.topology == kMeshTopologyTriangleStrip)
    {
        // The clamp keeps a negative count from turning into a huge size_t.
        triangles.resize(size_t(std::max(0, CountTrianglesInStrip(indices, sub.indexCount))) * 3);
        if (!triangles.empty())
            Destripify(indices, sub.indexCount, triangles.data());
    }
    else
    {
        cachedMesh = nullptr;
        return;
    }
    vertexCache.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
    {
        ShapeMeshVertex& out = vertexCache[v];
        // A byte copy works whatever alignment the interleaved stream gives the element.
        std::memcpy(&out.position, positions.pointer + size_t(v) * size_t(positions.stride), sizeof(Vector3f));
        out.normal = Vector3f(0, 0, 0);
        if (hasNormals)
            std::memcpy(&out.normal, normals.pointer + size_t(v) * size_t(normals.stride), sizeof(Vector3f));
        out.color = ColorRGBA32(255, 255, 255, 255);
        if (hasColors)
            std::memcpy(&out.color, colors.pointer + size_t(v) * size_t(colors.stride), 4);
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const uint16_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Triangles naming vertices the mesh does not have are dropped.
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        const Vector3f e1 = vertexCache[b].position - vertexCache[a].position;
        const Vector3f e2 = vertexCache[c].position - vertexCache[a].position;
        ShapeMeshTriangle record;
        // Half the parallelogram spanned by two edges: (2,0,0) and (0,3,0) have a cross product of
        // length 6, so the area is 3.
        record.area = Magnitude(Cross(e1, e2)) * 0.5f;
        // One infinite or NaN area would spoil totalArea for all triangles, and a NaN would break
        // the ordering that std::sort requires.
        if (!std::isfinite(record.area))
            continue;
        record.indices[0] = a;
        record.indices[1] = b;
        record.indices[2] = c;
        triangleCache.push_back(record);
        totalArea += record.area;
    }
    // Largest first, so the linear walk in SampleMeshSurface tends to stop early.
    std::sort(triangleCache.begin(), triangleCache.end(),
        [](const ShapeMeshTriangle& x, const ShapeMeshTriangle& y) { return x.area > y.area; });
    meshBounds = sub.localAABB;
}

// Picks a triangle with a chance proportional to its area, then blends position, normal and colour
// with the same three weights. triangleCache must not be empty; Start checks that. The direction
// returned is not normalised.
void ShapeModule::SampleMeshSurface(bool edges, Vector3f& p, Vector3f& d, ColorRGBA32& color)
{
    // With areas 3 and 1, a draw of 0.5 gives target 2 and stops at the first triangle; a draw of
    // 0.1 gives 3.6 and reaches the second.
    const float target = totalArea * (1.0f - Draw(random));
    // Fallback for rounding: totalArea was summed in mesh order, the walk sums in sorted order, so
    // the sum may end just below target. The largest triangle is used then.
    const ShapeMeshTriangle* chosen = &triangleCache.front();
    float sum = 0.0f;
    for (const ShapeMeshTriangle& triangle : triangleCache)
    {
        sum += triangle.area;
        if (!(sum < target))
        {
            chosen = &triangle;
            break;
        }
    }
    float a = Draw(random), b = Draw(random);
    // Two free draws cover a parallelogram; its outer half is folded back onto the triangle. For
    // example 0.8 and 0.6 become 0.2 and 0.4, leaving c = 0.4, so no weight is negative.
    if (a + b > 1.0f)
    {
        a = 1.0f - a;
        b = 1.0f - b;
    }
    float c = 1.0f - a - b;
    if (edges)
    {
        // One weight is shared equally between the other two, which moves the point to the edge
        // opposite that corner. Weights 0.5, 0.3, 0.2 become 0, 0.55, 0.45 in case 0; the sum
        // stays 1.
        switch (random.Get() % 3)
        {
        case 0: b += a / 2; c += a / 2; a = 0; break;
        case 1: a += b / 2; c += b / 2; b = 0; break;
        default: a += c / 2; b += c / 2; c = 0; break;
        }
    }
    const ShapeMeshVertex& v0 = vertexCache[chosen->indices[0]];
    const ShapeMeshVertex& v1 = vertexCache[chosen->indices[1]];
    const ShapeMeshVertex& v2 = vertexCache[chosen->indices[2]];
    p = v0.position * a + v1.position * b + v2.position * c;
    d = v0.normal * a + v1.normal * b + v2.normal * c;
    auto channel = [&](uint8_t x, uint8_t y, uint8_t z) {
        const float value = (x / 255.0f) * a + (y / 255.0f) * b + (z / 255.0f) * c;
        // The comparison sends NaN to 0, and the 0.5 added below rounds to the nearest byte: 127.5
        // becomes 128.
        const float clamped = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
        return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
    };
    color = ColorRGBA32(channel(v0.color.r, v1.color.r, v2.color.r), channel(v0.color.g, v1.color.g, v2.color.g),
        channel(v0.color.b, v1.color.b, v2.color.b), channel(v0.color.a, v1.color.a, v2.color.a));
}

void ShapeModule::ResetSeed(const ParticleSystemReadOnlyState& ro)
{
    // Seed 0 stands for an automatic seed; any other value is used as it is, so the same draws can
    // be repeated.
    random.SetSeed(ro.randomSeed != 0 ? ro.randomSeed : NextAutomaticParticleSeed());
}

void ShapeModule::CheckConsistency()
{
    type = std::clamp(type, 0, 9);
    // These comparisons are false for NaN, so an undefined value falls to the lower limit just as
    // a too small one does.
    radius = radius > 0.01f ? radius : 0.01f;
    angle = angle >= 0.0f ? std::min(angle, 90.0f) : 0.0f;
    length = length > 0.0f ? length : 0.0f;
    boxX = boxX > 0.0f ? boxX : 0.0f;
    boxY = boxY > 0.0f ? boxY : 0.0f;
    boxZ = boxZ > 0.0f ? boxZ : 0.0f;
    placementMode = std::clamp(placementMode, 0, 2);
}

// Expects position and velocity to be filled already: the offset is added to the position, while
// the old velocity contributes only its magnitude. With randomize set, the given d is replaced by
// a direction drawn over the whole sphere.
void ShapeModule::PlaceParticle(const ParticleSystemState& state, ParticleSystemParticles& particles,
    const Matrix4x4f& emissionMatrix, size_t i, Vector3f p, Vector3f d, bool randomize)
{
    if (randomize)
    {
        const float u = Draw(random);
        // Even steps in z together with an even angle cover the sphere evenly. A draw of 0.25
        // gives z = 0.5 and a ring radius s of about 0.866; the max below absorbs a slightly
        // negative rounding result.
        const float z = (1.0f - u) - u;
        const float phi = AngleFrom(Draw(random));
        const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        d = Vector3f(s * std::cos(phi), s * std::sin(phi), z);
    }
    d = NormalizeOrZero(d);
    // The emitter scale stretches the point only; the direction is left unscaled.
    p = Vector3f(p.x * state.emitterScale.x, p.y * state.emitterScale.y, p.z * state.emitterScale.z);
    const Vector3f offset = emissionMatrix.MultiplyVector3(p);
    particles.position[i] += offset;
    // Must be read before the next statement overwrites the velocity.
    const float speed = Magnitude(particles.velocity[i]);
    particles.velocity[i] = emissionMatrix.MultiplyVector3(d * speed);
    if (particles.usesAxisOfRotation)
    {
        // Perpendicular to both z and the direction. When d lies within about 6 degrees of the z
        // axis the product is too short to be reliable, so the offset is tried, and finally the y
        // axis.
        Vector3f axis = Cross(Vector3f(0, 0, 1), d);
        if (SqrMagnitude(axis) <= 0.01f)
            axis = Cross(Vector3f(0, 0, 1), offset);
        if (SqrMagnitude(axis) <= 0.01f)
            axis = Vector3f(0, 1, 0);
        particles.axisOfRotation[i] = Normalize(axis);
    }
}

void ShapeModule::Start(const ParticleSystemReadOnlyState&, const ParticleSystemState& state,
    ParticleSystemParticles& particles, const Matrix4x4f& emissionMatrix, size_t fromIndex)
{
    if (type == kMesh)
    {
        // Without a bound mesh and both caches the particles stay where the
        // initial module put them.
        if (cachedMesh == nullptr || vertexCache.empty() || triangleCache.empty())
            return;
        const size_t count = particles.GetParticleCount();
        for (size_t i = fromIndex; i < count; ++i)
        {
            Vector3f p, d;
            ColorRGBA32 sample;
            // Mode 0 picks among the cached vertices regardless of area, so finely divided regions
            // receive more particles. Mode 1 places on triangle edges, mode 2 across the surfaces.
            if (placementMode == 0)
            {
                const ShapeMeshVertex& vertex = vertexCache[random.Get() % vertexCache.size()];
                p = vertex.position;
                d = vertex.normal;
                sample = vertex.color;
            }
            else
            {
                SampleMeshSurface(placementMode == 1, p, d, sample);
            }
            PlaceParticle(state, particles, emissionMatrix, i, p, d, randomDirection);
            // Mesh placement alone changes the particle's colour.
            particles.color[i] = TintColor(particles.color[i], sample);
        }
        return;
    }
    const float a = (angle / 360.0f) * 2.0f * 3.1415927f;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    const float R = radius;
    const size_t count = particles.GetParticleCount();
    for (size_t i = fromIndex; i < count; ++i)
    {
        Vector3f p(0, 0, 0), d(0, 0, 1);
        bool randomize = randomDirection;
        switch (type)
        {
        case kSphere:
        case kSphereShell:
        case kHemiSphere:
        case kHemiSphereShell:
        {
            const float u1 = Draw(random);
            const float z = (1.0f - u1) - u1;
            const float phi = AngleFrom(Draw(random));
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            float k = 1.0f;
            // Volume grows with the cube of the radius, so the cube root spreads points evenly: a
            // draw of 0.125 gives k = 0.5. The shell types keep k = 1 and use one draw fewer.
            if (type == kSphere || type == kHemiSphere)
                k = std::pow(Draw(random), 0.33333334f);
            p = Vector3f(s * std::cos(phi), s * std::sin(phi), z) * (R * k);
            if (type == kHemiSphere || type == kHemiSphereShell)
                p.z = std::fabs(p.z);
            // Taken after the fold, so a hemisphere's directions point into its own half.
            d = p;
            break;
        }
        case kCone:
        {
            const float phi = AngleFrom(Draw(random));
            // The square root spreads points evenly over the disc: a draw of 0.75 gives r = 0.5.
            const float r = std::sqrt(1.0f - Draw(random));
            p = Vector3f(R * r * std::cos(phi), R * r * std::sin(phi), 0.0f);
            // By default the direction reuses the point's own angle and radius: straight up at the
            // centre, leaning by the full cone angle at the rim.
            float phiD = phi, rD = r;
            if (randomDirection)
            {
                phiD = AngleFrom(Draw(random));
                rD = std::sqrt(1.0f - Draw(random));
            }
            d = Vector3f(sinA * rD * std::cos(phiD), sinA * rD * std::sin(phiD), cosA);
            // A random direction was already drawn inside the cone; PlaceParticle would replace it
            // with one from the whole sphere.
            randomize = false;
            break;
        }
        case kBox:
        {
            const float hx = boxX * 0.5f, hy = boxY * 0.5f, hz = boxZ * 0.5f;
            // Named values fix the order of the draws, which constructor arguments would leave
            // unspecified. With boxX = 2, u1 = 0.25 gives x = 0.5.
            const float u1 = Draw(random), u2 = Draw(random), u3 = Draw(random);
            p = Vector3f(hx * (1.0f - u1) - hx * u1, hy * (1.0f - u2) - hy * u2, hz * (1.0f - u3) - hz * u3);
            d = Vector3f(0, 0, 1);
            break;
        }
        case kConeShell:
        case kConeVolumeShell:
        {
            const float phi = AngleFrom(Draw(random));
            Vector3f cs = NormalizeOrZero(Vector3f(std::cos(phi), std::sin(phi), 0.0f));
            p = Vector3f(R * cs.x, R * cs.y, 0.0f);
            if (type == kConeShell)
            {
                if (randomDirection)
                {
                    const float phiD = AngleFrom(Draw(random));
                    const float rD = std::sqrt(1.0f - Draw(random));
                    // Replaces only the direction's vector; p has already been set on the rim.
                    cs = Vector3f(rD * std::cos(phiD), rD * std::sin(phiD), 0.0f);
                }
                d = Vector3f(sinA * cs.x, sinA * cs.y, cosA);
                randomize = false;
            }
            else
            {
                d = Vector3f(sinA * cs.x, sinA * cs.y, cosA);
                const Vector3f n = NormalizeOrZero(d);
                // Slides the start point up the cone's side. Here randomize stays as set, so a
                // random direction may leave the cone.
                p += n * (length * Draw(random));
            }
            break;
        }
        case kConeVolume:
        {
            const float phi = AngleFrom(Draw(random));
            const float r = std::sqrt(1.0f - Draw(random));
            d = Vector3f(sinA * r * std::cos(phi), sinA * r * std::sin(phi), cosA);
            const Vector3f n = NormalizeOrZero(d);
            p = Vector3f(R * r * std::cos(phi), R * r * std::sin(phi), 0.0f) + n * (length * Draw(random));
            break;
        }
        default:
            break;
        }
        PlaceParticle(state, particles, emissionMatrix, i, p, d, randomize);
    }
}

// Encloses the start box and the reach of the directions times the travel distances. Reads
// meshBounds rather than the mesh, and does not apply the emission matrix.
void ShapeModule::CalculateProceduralBounds(
    Vector3f& min, Vector3f& max, const Vector3f& emitterScale, float minTravel, float maxTravel) const
{
    const float a = (angle / 360.0f) * 2.0f * 3.1415927f;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    const float R = radius;
    Vector3f smin(0, 0, 0), smax(0, 0, 0);
    switch (type)
    {
    case kSphere:
    case kSphereShell:
        smin = Vector3f(-R, -R, -R);
        smax = Vector3f(R, R, R);
        break;
    case kHemiSphere:
    case kHemiSphereShell:
        smin = Vector3f(-R, -R, 0);
        smax = Vector3f(R, R, R);
        break;
    case kCone:
    case kConeShell:
        smin = Vector3f(-R, -R, -0.0f);
        smax = Vector3f(R, R, 0);
        break;
    case kBox:
        smin = Vector3f(-boxX, -boxY, -boxZ) * 0.5f;
        smax = Vector3f(boxX, boxY, boxZ) * 0.5f;
        break;
    case kConeVolume:
    case kConeVolumeShell:
        smin = Vector3f(-(R + length * sinA), -(R + length * sinA), -0.0f);
        // Inside the volume the directions are normalised from shorter
        // vectors, so a particle near the axis travels up to the whole
        // length along z; only the rim keeps to length cos A.
        smax = Vector3f(R + length * sinA, R + length * sinA, type == kConeVolume ? length : length * cosA);
        break;
    case kMesh:
        if (cachedMesh != nullptr)
        {
            smin = meshBounds.center - meshBounds.extent;
            smax = meshBounds.center + meshBounds.extent;
        }
        break;
    default:
        break;
    }
    smin = Vector3f(smin.x * emitterScale.x, smin.y * emitterScale.y, smin.z * emitterScale.z);
    smax = Vector3f(smax.x * emitterScale.x, smax.y * emitterScale.y, smax.z * emitterScale.z);
    Vector3f dmin(-1, -1, -1), dmax(1, 1, 1);
    const bool cone = type == kCone || type == kConeShell || type == kConeVolume || type == kConeVolumeShell;
    // Cone and cone shell keep their narrow range even with randomDirection, because Start draws
    // their random directions inside the cone.
    if (!randomDirection || type == kCone || type == kConeShell)
    {
        if (type == kHemiSphere || type == kHemiSphereShell)
            dmin = Vector3f(-1, -1, 0);
        else if (cone)
        {
            dmin = Vector3f(-sinA, -sinA, 0);
            dmax = Vector3f(sinA, sinA, 1);
        }
        else if (type == kBox)
        {
            dmin = Vector3f(0, 0, 0);
            dmax = Vector3f(0, 0, 1);
        }
    }
    if (randomDirection && type != kCone && type != kConeShell)
    {
        // Free directions cover both signs, so a negative travel reaches as far as a positive one.
        minTravel = std::fabs(minTravel);
        maxTravel = std::fabs(maxTravel);
    }
    for (int k = 0; k < 3; ++k)
    {
        // A sphere of radius 1 with travel 0 to 5 gives -6 and 6. Listing smin and smax on their
        // own keeps the birth positions inside.
        min[k] = std::min({minTravel * dmin[k], minTravel * dmax[k], smin[k] + maxTravel * dmin[k], smin[k]});
        max[k] = std::max({minTravel * dmin[k], minTravel * dmax[k], smax[k] + maxTravel * dmax[k], smax[k]});
    }
}
