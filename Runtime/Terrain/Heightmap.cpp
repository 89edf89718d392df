/*
 * Stores a terrain's heights as 16-bit samples and derives from them the patch error and bounds
 * tables, the render vertices and the physics height field. Samples are laid out with x as the
 * major axis, and that order is shared by the height array, the patch grids and the physics rows.
 * A change to heights or size first updates the samples or scale, then the patch tables and
 * physics field, then recreates the colliders and finally notifies the owner. Patch errors can be
 * postponed with a pending marker and filled in later by RecomputePendingPatches. Colliders are
 * registered here but not owned.
 */
#include "Runtime/Terrain/Heightmap.h"

#include "Runtime/Terrain/TerrainCollider.h"

#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace HeightmapDetail
{
// Raw 32766 stands for full height, the same ceiling that QuantizeHeight clamps to.
constexpr float kHeightNormalize = 1.0f / 32766.0f;

// Truncation toward zero that stays defined for NaN and huge values.
int SafeTruncate(float value)
{
    if (!(value == value))
        return 0;
    // Staying at 2^30 leaves room for callers to add 1 to the result without integer overflow.
    const float limit = 1073741824.0f;
    return int(std::clamp(value, -limit, limit));
}

// A zero vector has no direction and is returned unchanged, which avoids dividing by zero.
Vector3f NormalizeOrKeep(const Vector3f& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0.0f)
        return Vector3f(v.x / length, v.y / length, v.z / length);
    return v;
}

// Each side of the filter weighs its three samples 1, 2, 1 and the two sides lie two samples
// apart, so a gradient sum equals 8 times the rise per sample. That is why the vertical component
// is 8. A rise of 1 per sample with a scale of 1 gives gx = 8 and the vector (-8, 8, 0), a 45
// degree slope.
template<class HeightAt>
Vector3f SobelNormal(int x, int y, const Vector3f& scale, HeightAt height)
{
    const float gx = (height(x + 1, y - 1) + 2.0f * height(x + 1, y) + height(x + 1, y + 1))
        - (height(x - 1, y - 1) + 2.0f * height(x - 1, y) + height(x - 1, y + 1));
    const float gz = (height(x - 1, y + 1) + 2.0f * height(x, y + 1) + height(x + 1, y + 1))
        - (height(x - 1, y - 1) + 2.0f * height(x, y - 1) + height(x + 1, y - 1));
    return NormalizeOrKeep(Vector3f(-gx / scale.x, 8.0f, -gz / scale.z));
}
}

Heightmap::Heightmap(TerrainData* owner) : m_Owner(owner) {}

Heightmap::~Heightmap() { ReleaseHeightField(); }

// Turns a requested sample count into a number of levels above the finest. 513 / 17 = 30 rounds up
// to 32, which is level 5; 100 / 17 = 5 rounds up to 8, which is level 3. Requests too small for
// one level are raised to 1, and large ones are capped at kMaxHeightmapLevels.
int Heightmap::LevelsForSize(int size)
{
    const int q = size / 17;
    // Smallest power of two not below q, by smearing the bits of q - 1.
    uint32_t p = uint32_t(q - 1);
    if (q <= 0)
        p = 0;
    else
    {
        p |= p >> 1;
        p |= p >> 2;
        p |= p >> 4;
        p |= p >> 8;
        p |= p >> 16;
        p += 1;
    }
    // Counts the position of the single set bit; with p at zero the level stays -1 and the clamp
    // lifts it to 1.
    int level = -1;
    for (uint32_t v = p; v != 0; v >>= 1)
        ++level;
    return std::clamp(level, 1, int(kMaxHeightmapLevels));
}

// The extra 1 is the closing border sample: a request of 100 gives 16 * 8 + 1 = 129.
int Heightmap::GetAdjustedSize(int size) { return 16 * (1 << LevelsForSize(size)) + 1; }

// Sums a full quadtree, from the finest level with 4^levels patches down to a single one: one
// level gives 4 + 1 = 5 patches, two give 16 + 4 + 1 = 21.
int Heightmap::PatchCountForLevels(int levels)
{
    int count = 0;
    for (int level = 0; level <= levels; ++level)
        count += 1 << (2 * (levels - level));
    return count;
}

// Sizes the three arrays together, since their lengths must agree with m_Levels. The scale is
// untouched, and neither the physics field nor the owner hears of the change; that is up to the
// caller.
void Heightmap::ResetToFlat(int size)
{
    m_Levels = LevelsForSize(size);
    m_Width = m_Height = 16 * (1 << m_Levels) + 1;
    m_Heights.assign(size_t(m_Width) * size_t(m_Height), 0);
    const int patches = PatchCountForLevels(m_Levels);
    m_PrecomputedError.assign(size_t(patches), 0.0f);
    // Two entries per patch, the lowest and then the highest height.
    m_MinMaxPatchHeights.assign(size_t(patches) * 2, 0.0f);
}

// Discards the existing heights. The spacing between samples is kept, so going from 33 to 65
// samples doubles the terrain's x and z extent unless SetSize follows.
void Heightmap::SetResolution(int size)
{
    ResetToFlat(size);
    UpdateHeightField();
    RecreateColliders();
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainHeightsChanged);
}

// Returns true when the dimensions, levels and table lengths agree, and otherwise replaces
// everything with a flat 33 x 33 map. The later patch code derives its indices from m_Levels and
// depends on this agreement.
bool Heightmap::CheckStoredForm()
{
    const bool levelsValid = m_Levels >= 1 && m_Levels <= kMaxHeightmapLevels;
    // The shift is evaluated only for valid levels, because shifting by a negative or oversized
    // count is undefined.
    const int side = levelsValid ? 16 * (1 << m_Levels) + 1 : 0;
    const size_t patches = levelsValid ? size_t(PatchCountForLevels(m_Levels)) : 0;
    if (levelsValid && m_Width == side && m_Height == side && m_Heights.size() == size_t(side) * size_t(side)
        && m_PrecomputedError.size() == patches && m_MinMaxPatchHeights.size() == patches * 2)
        return true;
    char message[256];
    std::snprintf(message, sizeof(message),
        "Terrain heightmap of %d x %d samples with %d levels and tables of %zu and %zu entries does not hold "
        "together: it is reset to 33 x 33",
        m_Width, m_Height, m_Levels, m_PrecomputedError.size(), m_MinMaxPatchHeights.size());
    ErrorStringObject(message, m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
    ResetToFlat(33);
    return false;
}

// A row of n samples spans n - 1 intervals: 33 samples at a scale of 2 cover 64 units. The
// vertical scale is already the full height.
Vector3f Heightmap::GetSize() const
{
    return Vector3f(m_Scale.x * float(m_Width - 1), m_Scale.y, m_Scale.z * float(m_Height - 1));
}

// Inverse of GetSize, so the map must have at least two samples per side.
void Heightmap::SetSize(const Vector3f& size)
{
    m_Scale = Vector3f(size.x / float(m_Width - 1), size.y, size.z / float(m_Height - 1));
    // Patch errors are stored in scaled height units, so a new vertical scale makes the whole
    // table stale.
    RecomputePatchData(0, 0, m_Width, m_Height, false);
    UpdateHeightField();
    RecreateColliders();
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainHeightsChanged);
}

// Coordinates beyond the border repeat the edge sample, which lets filters read past the map. On a
// 33 x 33 map (2, 5) is 2 * 33 + 5 = 71. The inner max keeps the clamp bounds ordered when the map
// has no samples.
int Heightmap::SampleIndex(int x, int y) const
{
    x = std::clamp(x, 0, std::max(m_Width - 1, 0));
    y = std::clamp(y, 0, std::max(m_Height - 1, 0));
    return x * m_Height + y;
}

int16_t Heightmap::GetRawHeight(int x, int y) const
{
    if (m_Heights.empty())
        return 0;
    return m_Heights[size_t(std::min(SampleIndex(x, y), int(m_Heights.size()) - 1))];
}

// Height in terrain units: raw 16383 is half of full height, so a vertical scale of 100 gives 50.
float Heightmap::GetHeight(int x, int y) const
{
    return float(GetRawHeight(x, y)) * m_Scale.y * HeightmapDetail::kHeightNormalize;
}

// Takes u and v as fractions of the terrain and interpolates on one of the two triangles of a
// cell, split along the diagonal from (0, 0) to (1, 1).
float Heightmap::GetInterpolatedHeight(float u, float v) const
{
    const float fx = u * float(m_Width - 1);
    const float fy = v * float(m_Height - 1);
    const int ix = HeightmapDetail::SafeTruncate(fx);
    const int iy = HeightmapDetail::SafeTruncate(fy);
    const float dx = fx - float(ix);
    const float dy = fy - float(iy);
    const float h00 = GetHeight(ix, iy);
    // Below the diagonal the path runs along x and then y. With h00 = 0, h10 = 4, h11 = 8, dx =
    // 0.75 and dy = 0.25 the result is 3 + 1 = 4. On the diagonal both formulas agree, so the
    // surface has no step there.
    if (dx > dy)
    {
        const float h10 = GetHeight(ix + 1, iy);
        const float h11 = GetHeight(ix + 1, iy + 1);
        return h00 + dx * (h10 - h00) + dy * (h11 - h10);
    }
    const float h01 = GetHeight(ix, iy + 1);
    const float h11 = GetHeight(ix + 1, iy + 1);
    return h00 + dx * (h11 - h01) + dy * (h01 - h00);
}

// Works on this map alone: at a border the outside samples repeat the edge.
// CalculateNormalRespectingNeighbors is the variant that looks across it.
Vector3f Heightmap::CalculateNormal(int x, int y) const
{
    return HeightmapDetail::SobelNormal(x, y, m_Scale, [this](int i, int j) { return GetHeight(i, j); });
}

// Blends the four corner normals bilinearly, unlike the heights, which follow triangles. Blending
// shortens the vector, hence the final normalization.
Vector3f Heightmap::GetInterpolatedNormal(float u, float v) const
{
    const float fx = u * float(m_Width - 1);
    const float fy = v * float(m_Height - 1);
    const int ix = HeightmapDetail::SafeTruncate(fx);
    const int iy = HeightmapDetail::SafeTruncate(fy);
    const float dx = fx - float(ix);
    const float dy = fy - float(iy);
    const Vector3f n00 = CalculateNormal(ix, iy), n10 = CalculateNormal(ix + 1, iy);
    const Vector3f n01 = CalculateNormal(ix, iy + 1), n11 = CalculateNormal(ix + 1, iy + 1);
    const auto mix = [&](float a, float b, float c, float d) {
        return (1.0f - dy) * ((1.0f - dx) * a + dx * b) + dy * ((1.0f - dx) * c + dx * d);
    };
    return HeightmapDetail::NormalizeOrKeep(Vector3f(
        mix(n00.x, n10.x, n01.x, n11.x), mix(n00.y, n10.y, n01.y, n11.y), mix(n00.z, n10.z, n01.z, n11.z)));
}

float Heightmap::GetSteepness(float u, float v) const
{
    // Rounding can push a unit normal's y just above 1, where acos would return NaN.
    const float y = std::clamp(GetInterpolatedNormal(u, v).y, -1.0f, 1.0f);
    return std::acos(y) * (180.0f / 3.14159265358979323846f);
}

// Writes fractions of full height, without the vertical scale, so that they can be passed back to
// SetHeights. The output has x running fastest, the opposite of the internal layout. An empty map
// leaves the output buffer untouched.
void Heightmap::GetHeights(int xBase, int yBase, int width, int height, float* heights) const
{
    if (m_Heights.empty())
        return;
    const int64_t last = int64_t(m_Heights.size()) - 1;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
        {
            const int64_t index = std::clamp(int64_t(xBase + i) * m_Height + (yBase + j), int64_t(0), last);
            heights[size_t(j) * size_t(width) + size_t(i)] = float(m_Heights[size_t(index)]) * HeightmapDetail::kHeightNormalize;
        }
}

int16_t Heightmap::QuantizeHeight(float value)
{
    float s = value * 32766.0f + 0.5f;
    if (!(s == s))
        s = 0.0f;
    // Converting a float outside the int range is undefined, so the value is limited before the
    // cast and not just after it.
    s = std::clamp(s, -1.0e9f, 1.0e9f);
    int q = s >= 0.0f ? int(s) : int(s - 0.99999994f);
    return int16_t(std::clamp(q, 0, 32766));
}

// Height fills bits 0 to 15, the material goes into both 16 to 22 and 24 to 30, and bit 23 is set.
// Height 1 with material 2 gives 0x02820001. The mask keeps a large material index from spilling
// into its neighbours.
uint32_t Heightmap::PackHeightFieldSample(int16_t height, int materialIndex)
{
    const uint32_t material = uint32_t(materialIndex) & 0x7f;
    return uint32_t(uint16_t(height)) | (material << 16) | (1u << 23) | (material << 24);
}

// Heights are fractions of full height with x running fastest, as GetHeights writes them. With
// delayLOD the patch errors are only marked as pending, and the owner is told so through a
// different change flag; RecomputePendingPatches has to complete them.
void Heightmap::SetHeights(int xBase, int yBase, int width, int height, const float* heights, bool delayLOD)
{
    if (width <= 0 || height <= 0 || m_Heights.empty())
        return;
    const int material = GetMaterialIndex();
    std::vector<uint32_t> samples(size_t(width) * size_t(height));
    const int64_t last = int64_t(m_Heights.size()) - 1;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
        {
            const int16_t value = QuantizeHeight(heights[size_t(j) * size_t(width) + size_t(i)]);
            const int64_t index = std::clamp(int64_t(xBase + i) * m_Height + (yBase + j), int64_t(0), last);
            m_Heights[size_t(index)] = value;
            // The physics rows run along x, so the block is transposed on the way: the source
            // index is j * width + i, the target index i * height + j.
            samples[size_t(i) * size_t(height) + size_t(j)] = PackHeightFieldSample(value, material);
        }
    // Without a field there is nothing to update, as a later creation reads m_Heights in full. A
    // rectangle reaching outside the map reloads the whole field, which works because the new
    // samples are already stored.
    if (m_HeightField != nullptr)
        if (IPhysics* physics = GetIPhysics())
        {
            // The kit's rectangle must lie inside its field.
            const int row = std::clamp(xBase, 0, m_Width - 1), column = std::clamp(yBase, 0, m_Height - 1);
            if (row == xBase && column == yBase && xBase + width <= m_Width && yBase + height <= m_Height)
                physics->OverwriteNxHeightField(m_HeightField, row, column, width, height, height * 4, samples.data());
            else
                UpdateHeightField();
        }
    // Must follow the writes above, since it reads the samples back.
    RecomputePatchData(xBase, yBase, width, height, delayLOD);
    RecreateColliders();
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(delayLOD ? kTerrainHeightsChangedLODPending : kTerrainHeightsChanged);
}

// Levels are stored one after another from the finest: with m_Levels at 2, level 0 starts at 0,
// level 1 at 16 and level 2 at 20.
int Heightmap::PatchLevelOffset(int level) const
{
    int offset = 0;
    for (int l = 0; l < level; ++l)
        offset += 1 << (2 * (m_Levels - l));
    return offset;
}

// With m_Levels at 2, patch (1, 1) of level 1 is 16 + 1 + 1 * 2 = 19, the last one before level 2.
// Nothing is range-checked here, so callers compare the result with the table size.
int Heightmap::GetPatchIndex(int x, int y, int level) const
{
    return PatchLevelOffset(level) + x + y * (1 << (m_Levels - level));
}

// Can return the pending marker while a delayed edit has not been completed. An index outside the
// table gives 0.
float Heightmap::GetPatchError(int x, int y, int level) const
{
    const int index = GetPatchIndex(x, y, level);
    return index >= 0 && size_t(index) < m_PrecomputedError.size() ? m_PrecomputedError[size_t(index)] : 0.0f;
}

// Bounds are relative to the terrain's origin. A level 1 patch spans 32 sample steps, so at a
// scale of 2 patch x = 1 reaches from 64 to 128. Without a table entry the box is flat at height
// 0.
AABB Heightmap::GetPatchBounds(int x, int y, int level) const
{
    const int index = GetPatchIndex(x, y, level);
    float low = 0.0f, high = 0.0f;
    if (index >= 0 && size_t(index) * 2 + 1 < m_MinMaxPatchHeights.size())
    {
        low = m_MinMaxPatchHeights[size_t(index) * 2];
        high = m_MinMaxPatchHeights[size_t(index) * 2 + 1];
    }
    const float step = float(16 * (1 << level));
    const Vector3f min(m_Scale.x * step * float(x), m_Scale.y * low, m_Scale.z * step * float(y));
    const Vector3f max(m_Scale.x * step * float(x + 1), m_Scale.y * high, m_Scale.z * step * float(y + 1));
    return AABB((min + max) * 0.5f, (max - min) * 0.5f);
}

// Reads every step-th sample in scaled units. Neighbouring patches start 16 grid steps apart, so
// the last line of one is the first line of the next.
void Heightmap::ReadPatchSamples(float* grid, int x, int y, int level) const
{
    const int step = 1 << level;
    for (int i = 0; i < kPatchSide; ++i)
        for (int j = 0; j < kPatchSide; ++j)
            grid[i * kPatchSide + j] = GetHeight((16 * x + i) * step, (16 * y + j) * step);
}

// The grid holds scaled heights, so the vertical scale is divided out again; GetPatchBounds
// multiplies it back in. At coarser levels only the samples on the patch's own grid count.
void Heightmap::UpdatePatchMinMax(int index, const float* grid)
{
    float low = grid[0], high = grid[0];
    for (int k = 1; k < kPatchVertexCount; ++k)
    {
        low = std::min(low, grid[k]);
        high = std::max(high, grid[k]);
    }
    if (size_t(index) * 2 + 1 < m_MinMaxPatchHeights.size())
    {
        m_MinMaxPatchHeights[size_t(index) * 2] = low / m_Scale.y;
        m_MinMaxPatchHeights[size_t(index) * 2 + 1] = high / m_Scale.y;
    }
}

// Expects grid coordinates from 0 to 16. At exactly 16 the next index is held at 16 and its weight
// is 0, so nothing beyond the grid is read.
float Heightmap::InterpolatePatchSample(const float* grid, float gx, float gy)
{
    const int ix = int(gx), iy = int(gy);
    const float fx = gx - float(ix), fy = gy - float(iy);
    const int ix1 = std::min(ix + 1, 16), iy1 = std::min(iy + 1, 16);
    const auto g = [grid](int a, int b) { return grid[a * kPatchSide + b]; };
    return fy * ((1.0f - fx) * g(ix, iy1) + fx * g(ix1, iy1)) + (1.0f - fy) * ((1.0f - fx) * g(ix, iy) + fx * g(ix1, iy));
}

// Finds the largest vertical gap between the full-detail samples and the patch's coarser grid. At
// level 1, samples 0, 5, 2 along a line are approximated by 1 in the middle, an error of 4. The
// number of samples compared quadruples with each level, and this is the work that delayLOD
// postpones.
float Heightmap::ComputeMaximumHeightError(int x, int y, int level) const
{
    // The finest level uses each sample directly and so has no error.
    if (level == 0)
        return 0.0f;
    float grid[kPatchVertexCount];
    ReadPatchSamples(grid, x, y, level);
    const int step = 1 << level;
    const int n = 16 * step;
    const float inverseStep = 1.0f / float(step);
    float error = 0.0f;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
        {
            const float sample = GetHeight(16 * x * step + i, 16 * y * step + j);
            const float approximation = InterpolatePatchSample(grid, float(i) * inverseStep, float(j) * inverseStep);
            error = std::max(error, std::fabs(sample - approximation));
        }
    return error;
}

// Visits each level, because one edited sample belongs to a patch on all of them, and skips
// patches whose range misses the rectangle.
void Heightmap::RecomputePatchData(int x0, int y0, int width, int height, bool delayLOD)
{
    float grid[kPatchVertexCount];
    for (int level = 0; level <= m_Levels; ++level)
    {
        const int step = 1 << level;
        const int count = 1 << (m_Levels - level);
        for (int py = 0; py < count; ++py)
        {
            // The range is slightly generous so that patches sharing a border sample are included.
            // At level 0, patch 1 covers 16 to 33: an edit from 10 with height 5 is skipped, while
            // one with height 6 already recomputes it.
            const int64_t ylo = int64_t(16) * py * step, yhi = ylo + int64_t(17) * step;
            if (yhi < y0 || ylo > int64_t(y0) + height)
                continue;
            for (int px = 0; px < count; ++px)
            {
                const int64_t xlo = int64_t(16) * px * step, xhi = xlo + int64_t(17) * step;
                if (xhi < x0 || xlo > int64_t(x0) + width)
                    continue;
                const int index = GetPatchIndex(px, py, level);
                if (size_t(index) >= m_PrecomputedError.size())
                    continue;
                // Only the error is postponed; the height range is refreshed at once, so the patch
                // bounds fit the new samples in either case.
                m_PrecomputedError[size_t(index)] = delayLOD ? kPendingPatchError : ComputeMaximumHeightError(px, py, level);
                ReadPatchSamples(grid, px, py, level);
                UpdatePatchMinMax(index, grid);
            }
        }
    }
}

// Completes edits made with delayLOD and hands back the flat indices of the affected patches in
// ascending order, replacing what the vector held.
void Heightmap::RecomputePendingPatches(std::vector<int>& recomputed)
{
    recomputed.clear();
    float grid[kPatchVertexCount];
    for (int level = 0; level <= m_Levels; ++level)
    {
        const int count = 1 << (m_Levels - level);
        for (int py = 0; py < count; ++py)
            for (int px = 0; px < count; ++px)
            {
                const int index = GetPatchIndex(px, py, level);
                // Exact float comparison works because the marker is stored as that very constant
                // and never computed.
                if (size_t(index) >= m_PrecomputedError.size() || m_PrecomputedError[size_t(index)] != kPendingPatchError)
                    continue;
                m_PrecomputedError[size_t(index)] = ComputeMaximumHeightError(px, py, level);
                ReadPatchSamples(grid, px, py, level);
                UpdatePatchMinMax(index, grid);
                recomputed.push_back(index);
            }
    }
    std::sort(recomputed.begin(), recomputed.end());
}

// Resolves a coordinate one step beyond a border on the adjoining terrain. Without a renderer or
// neighbour the coordinate stays outside and GetHeight repeats the edge.
float Heightmap::GetHeightRespectingNeighbors(int x, int y, const TerrainRenderer* renderer) const
{
    const Heightmap* map = this;
    const auto heightmapOf = [](const TerrainRenderer* r) -> const Heightmap* {
        TerrainData* data = r != nullptr ? r->GetTerrainData() : nullptr;
        return data != nullptr ? &data->GetHeightmap() : nullptr;
    };
    if (renderer != nullptr)
    {
        if (x < 0)
            if (const Heightmap* next = heightmapOf(renderer->GetLeftNeighbor()))
            {
                map = next;
                // Adjoining maps share their border samples, so with 33 samples x = -1 becomes 31,
                // not 32. On the other side x = 33 becomes 1 for the same reason.
                x += next->m_Width - 1;
                // Moving on to the neighbour lets the y steps below start from it, which is how a
                // corner reaches the diagonal terrain.
                renderer = renderer->GetLeftNeighbor();
            }
        if (x >= map->m_Width)
            if (const Heightmap* next = heightmapOf(renderer->GetRightNeighbor()))
            {
                x = x + 1 - map->m_Width;
                map = next;
                renderer = renderer->GetRightNeighbor();
            }
        if (y < 0)
            if (const Heightmap* next = heightmapOf(renderer->GetBottomNeighbor()))
            {
                map = next;
                y += next->m_Height - 1;
                renderer = renderer->GetBottomNeighbor();
            }
        if (y >= map->m_Height)
            if (const Heightmap* next = heightmapOf(renderer->GetTopNeighbor()))
            {
                y = y + 1 - map->m_Height;
                map = next;
            }
    }
    return map->GetHeight(x, y);
}

Vector3f Heightmap::CalculateNormalRespectingNeighbors(int x, int y, const TerrainRenderer* renderer) const
{
    return HeightmapDetail::SobelNormal(
        x, y, m_Scale, [this, renderer](int i, int j) { return GetHeightRespectingNeighbors(i, j, renderer); });
}

// Strides are in bytes, so the three outputs can be separate arrays or one interleaved buffer.
// Positions are relative to the terrain and the texture coordinates run from 0 to 1 over the whole
// terrain, not over the patch.
void Heightmap::FillPatchVertices(float* positions, int positionStride, float* normals, int normalStride, float* uvs,
    int uvStride, int x, int y, int level, const TerrainRenderer* renderer) const
{
    const int step = 1 << level;
    const float heightScale = m_Scale.y / 32766.0f;
    const float inverseWidth = 1.0f / float(m_Width - 1), inverseHeight = 1.0f / float(m_Height - 1);
    const auto at = [](float* base, int stride, int vertex) {
        return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(base) + size_t(stride) * size_t(vertex));
    };
    for (int i = 0; i < kPatchSide; ++i)
        for (int j = 0; j < kPatchSide; ++j)
        {
            const int vertex = i * kPatchSide + j;
            const int sx = (16 * x + i) * step, sy = (16 * y + j) * step;
            float* p = at(positions, positionStride, vertex);
            p[0] = float(sx) * m_Scale.x;
            p[1] = heightScale * float(GetRawHeight(sx, sy));
            p[2] = float(sy) * m_Scale.z;
            // Looking across the border lets the normals of adjoining terrains line up, which
            // avoids a visible lighting seam.
            const Vector3f n = CalculateNormalRespectingNeighbors(sx, sy, renderer);
            float* q = at(normals, normalStride, vertex);
            q[0] = n.x;
            q[1] = n.y;
            q[2] = n.z;
            float* t = at(uvs, uvStride, vertex);
            t[0] = float(sx) * inverseWidth;
            t[1] = float(sy) * inverseHeight;
        }
}

// Vertices do not depend on the edge mask; ApplyPatchIndices deals with it, so a changed mask
// needs only new indices.
void Heightmap::BuildPatchMesh(VBO& vbo, PatchDrawRange& range, int x, int y, int level, int /*edgeMask*/,
    const TerrainRenderer* renderer) const
{
    constexpr int kStride = 32;
    std::vector<float> staging(size_t(kPatchVertexCount) * kStride / sizeof(float));
    float* base = staging.data();
    // Each vertex takes 32 bytes: 12 of position, 12 of normal and 8 of texture coordinates. The
    // float offsets 3 and 6 are therefore the byte offsets 12 and 24 declared below.
    FillPatchVertices(base, kStride, base + 3, kStride, base + 6, kStride, x, y, level, renderer);
    VertexBufferData data;
    data.channels[kShaderChannelVertex] = ChannelInfo { 0, 0, kChannelFormatFloat, 3 };
    data.channels[kShaderChannelNormal] = ChannelInfo { 0, 12, kChannelFormatFloat, 3 };
    data.channels[kShaderChannelTexCoord0] = ChannelInfo { 0, 24, kChannelFormatFloat, 2 };
    // Both texture channels read the same bytes, so the coordinates are stored once.
    data.channels[kShaderChannelTexCoord1] = ChannelInfo { 0, 24, kChannelFormatFloat, 2 };
    data.streams[0].channelMask = 0x1b;
    data.streams[0].offset = 0;
    data.streams[0].stride = kStride;
    data.buffer = reinterpret_cast<const uint8_t*>(base);
    data.bufferSize = staging.size() * sizeof(float);
    data.vertexCount = kPatchVertexCount;
    vbo.UpdateVertexData(data);
    range.vertexCount = kPatchVertexCount;
    range.localBounds = GetPatchBounds(x, y, level);
}

// The strip depends on the edge mask alone, so patches with the same mask use the same indices
// whatever their position or level.
void Heightmap::ApplyPatchIndices(VBO& vbo, PatchDrawRange& range, int edgeMask) const
{
    const PatchIndexCache::Strip strip = PatchIndexCache::Get(edgeMask);
    IndexBufferData indices;
    indices.indices = strip.indices;
    indices.count = strip.count;
    indices.primitiveTypeMask = 1u << kPrimitiveTriangleStripDeprecated;
    vbo.UpdateIndexData(indices);
    range.indexCount = uint32_t(strip.count);
    range.topology = kPrimitiveTriangleStripDeprecated;
}

// The material index is packed into each physics sample, so a new material means rewriting the
// whole field.
void Heightmap::SetPhysicMaterial(PPtr<PhysicMaterial> material)
{
    m_DefaultPhysicMaterial = material;
    UpdateHeightField();
    RecreateColliders();
}

int Heightmap::GetMaterialIndex() const
{
    PhysicMaterial* material = m_DefaultPhysicMaterial.Dereference();
    return material != nullptr ? material->GetMaterialIndex() : 0;
}

// Keeps the order of m_Heights, in which each physics row is one x.
void Heightmap::BuildHeightFieldSamples(std::vector<uint32_t>& samples) const
{
    const int material = GetMaterialIndex();
    samples.resize(m_Heights.size());
    for (size_t i = 0; i < m_Heights.size(); ++i)
        samples[i] = PackHeightFieldSample(m_Heights[i], material);
}

// Only points at the samples, so the vector has to stay alive and unchanged until the physics call
// has returned.
void Heightmap::BuildHeightFieldDescription(HeightFieldDescription& description, const std::vector<uint32_t>& samples) const
{
    description.rowCount = uint32_t(m_Width);
    description.columnCount = uint32_t(m_Height);
    description.sampleFormat = 1;
    description.sampleStride = 4;
    description.samples = samples.data();
    description.verticalExtent = 0.0f;
    description.thickness = 0.0f;
    description.convexEdgeThreshold = 4.0f;
    description.flags = 0;
}

// Without a physics module the handle stays null, and GetOrCreateHeightField tries again on its
// next call. An existing field is reloaded, not created twice.
void Heightmap::CreateHeightField()
{
    IPhysics* physics = GetIPhysics();
    if (physics == nullptr)
        return;
    if (m_HeightField != nullptr)
    {
        UpdateHeightField();
        return;
    }
    std::vector<uint32_t> samples;
    BuildHeightFieldSamples(samples);
    HeightFieldDescription description;
    BuildHeightFieldDescription(description, samples);
    m_HeightField = physics->CreateNxHeightField(description);
}

void* Heightmap::GetOrCreateHeightField()
{
    if (m_HeightField == nullptr)
        CreateHeightField();
    return m_HeightField;
}

// Reloads in place and keeps the handle. Callers that need the shapes to follow call
// RecreateColliders afterwards.
void Heightmap::UpdateHeightField()
{
    IPhysics* physics = GetIPhysics();
    if (m_HeightField == nullptr || physics == nullptr)
        return;
    std::vector<uint32_t> samples;
    BuildHeightFieldSamples(samples);
    HeightFieldDescription description;
    BuildHeightFieldDescription(description, samples);
    physics->ReloadNxHeightField(m_HeightField, description);
}

// Adding the same collider twice has no effect, so it is recreated once per change. The pointer is
// not owned, and a collider must be removed before it is destroyed.
void Heightmap::AddCollider(TerrainCollider* collider)
{
    if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) == m_Colliders.end())
        m_Colliders.push_back(collider);
}

void Heightmap::RemoveCollider(TerrainCollider* collider)
{
    m_Colliders.erase(std::remove(m_Colliders.begin(), m_Colliders.end(), collider), m_Colliders.end());
}

void Heightmap::RecreateColliders()
{
    // Each re-creation unlinks and links its collider again.
    const std::vector<TerrainCollider*> colliders = m_Colliders;
    for (TerrainCollider* collider : colliders)
        collider->Create(nullptr);
}

// Shapes go first, since they are built on the field released below. The loop runs over a copy so
// that a collider unlinking itself cannot disturb the iteration.
void Heightmap::ReleaseHeightField()
{
    const std::vector<TerrainCollider*> colliders = m_Colliders;
    for (TerrainCollider* collider : colliders)
        collider->DestroyShape();
    m_Colliders.clear();
    if (m_HeightField == nullptr)
        return;
    if (IPhysics* physics = GetIPhysics())
        physics->ReleaseNxHeightField(m_HeightField);
    // Cleared even without a physics module, so a second call, such as the one from the
    // destructor, finds nothing left to release.
    m_HeightField = nullptr;
}

void Heightmap::AwakeFromLoad() { CreateHeightField(); }
