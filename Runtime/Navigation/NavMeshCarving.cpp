/*
 * Cuts obstacle boxes out of the navigation mesh tiles they overlap. Update first refreshes the
 * records of obstacles that changed, then rebuilds tiles if a record changed or old bounds are
 * waiting. A rebuilt tile is reloaded from the asset's stored data and then carved with the boxes
 * that overlap it now. m_DirtyBounds remembers where obstacles used to be, so tiles they have left
 * are restored too.
 */
#include "Runtime/Navigation/NavMeshCarving.h"

#include "Runtime/Navigation/Carving/CarveTile.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
// Strictly overlapping on every axis; touching boxes do not overlap.
bool Overlaps(const Vector3f& amin, const Vector3f& amax, const Vector3f& bmin, const Vector3f& bmax)
{
    for (int k = 0; k < 3; ++k)
    {
        // Compares centre distance with summed half sizes. For 0..2 and 2..4 the centres are 2
        // apart and the halves sum to 2, so the strict test reports no overlap.
        const float ca = (amin[k] + amax[k]) * 0.5f, cb = (bmin[k] + bmax[k]) * 0.5f;
        const float ha = (amax[k] - amin[k]) * 0.5f, hb = (bmax[k] - bmin[k]) * 0.5f;
        // Written as a negated "less than" so that NaN counts as no overlap. The inverted infinite
        // bounds of a new record give a NaN centre, so they match no tile.
        if (!(std::fabs(ca - cb) < ha + hb))
            return false;
    }
    return true;
}

// Orders by x, then z, then y, then larger box first. This keeps the carving order from depending
// on the record order, which RemoveObstacle shuffles.
bool CompareRecords(const CarveRecord* a, const CarveRecord* b)
{
    const Vector3f pa = a->matrix.GetPosition(), pb = b->matrix.GetPosition();
    if (pa.x != pb.x)
        return pa.x < pb.x;
    if (pa.z != pb.z)
        return pa.z < pb.z;
    if (pa.y != pb.y)
        return pa.y < pb.y;
    return SqrMagnitude(a->extents) > SqrMagnitude(b->extents);
}
}

// The record keeps a plain pointer, so the obstacle must be removed before it is destroyed. The
// returned index can change later through SetCarveIndex.
int NavMeshCarving::AddObstacle(NavMeshObstacle& obstacle)
{
    CarveRecord record {};
    for (int i = 0; i < 16; ++i)
        record.matrix[i] = 0.0f;
    record.extents = Vector3f::zero();
    record.boundsMin = Vector3f(INFINITY, INFINITY, INFINITY);
    record.boundsMax = Vector3f(-INFINITY, -INFINITY, -INFINITY);
    record.obstacle = &obstacle;
    m_Records.push_back(record);
    return static_cast<int>(m_Records.size()) - 1;
}

void NavMeshCarving::RemoveObstacle(int& index)
{
    // An index already reset to -1 ends here, so removing twice does nothing.
    if (index < 0 || index >= static_cast<int>(m_Records.size()))
    {
        index = -1;
        return;
    }
    // Must come before the record is overwritten, or the tiles it had cut would not be restored.
    m_DirtyBounds.push_back(Box {m_Records[index].boundsMin, m_Records[index].boundsMax});
    // Fills the gap with the last record. Removing 0 of three moves record 2 to slot 0, and its
    // obstacle must learn the new index.
    if (index != static_cast<int>(m_Records.size()) - 1)
    {
        m_Records[index] = m_Records.back();
        m_Records[index].obstacle->SetCarveIndex(index);
    }
    m_Records.pop_back();
    index = -1;
}

bool NavMeshCarving::RefreshChangedObstacles()
{
    bool changed = false;
    for (CarveRecord& record : m_Records)
    {
        if (!record.obstacle->NeedsCarveUpdate())
            continue;
        // Saves the old box before it is replaced. The new one needs no entry, as RebuildTiles
        // tests the records themselves.
        m_DirtyBounds.push_back(Box {record.boundsMin, record.boundsMax});
        record.obstacle->CaptureCarveState(record.matrix, record.extents);
        Vector3f lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
        for (int c = 0; c < 8; ++c)
        {
            // The bits of c pick the signs: c = 5 gives +x, -y, +z.
            const Vector3f corner((c & 1) ? record.extents.x : -record.extents.x,
                (c & 2) ? record.extents.y : -record.extents.y, (c & 4) ? record.extents.z : -record.extents.z);
            const Vector3f w = record.matrix.MultiplyPoint3(corner);
            for (int k = 0; k < 3; ++k)
            {
                lo[k] = std::min(lo[k], w[k]);
                hi[k] = std::max(hi[k], w[k]);
            }
        }
        record.boundsMin = lo;
        record.boundsMax = hi;
        changed = true;
    }
    return changed;
}

bool NavMeshCarving::Update()
{
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* asset = settings != nullptr ? settings->GetNavMesh() : nullptr;
    // Leaves before the refresh, so changes and dirty bounds stay pending until a mesh is there.
    if (asset == nullptr || asset->GetInternalNavMesh() == nullptr)
        return false;
    const bool changed = RefreshChangedObstacles();
    // A removal leaves no changed record, only a dirty box, so both are tested.
    if (!changed && m_DirtyBounds.empty())
        return false;
    return RebuildTiles();
}

bool NavMeshCarving::RebuildTiles()
{
    // Relies on Update having checked the settings, asset and mesh.
    NavMesh* asset = GetNavMeshSettings()->GetNavMesh();
    dtNavMesh& mesh = *asset->GetInternalNavMesh();
    const std::vector<uint8_t>& data = asset->GetMeshData();
    std::vector<float> matrices;
    std::vector<Vector3f> extents;
    std::vector<CarveBounds> bounds;
    matrices.reserve(m_Records.size() * 16);
    extents.reserve(m_Records.size());
    bounds.reserve(m_Records.size());
    std::vector<const CarveRecord*> gathered;
    bool reloaded = false;
    const int tilesInUse = mesh.m_TilesInUse;
    for (int j = 0; j < tilesInUse && j < mesh.m_SlotCount; ++j)
    {
        const dtMeshTile* tile = mesh.tileAtIndex(j);
        if (tile->header == nullptr)
            continue;
        const NavTileHeader& h = *tile->header;
        const float R = h.walkableRadius;
        // Widened sideways by the walkable radius: with R = 0.5, a tile spanning 0..10 in x also
        // picks up a box at 10.2..11.
        const Vector3f testMin(h.bmin[0] - R, h.bmin[1], h.bmin[2] - R);
        const Vector3f testMax(h.bmax[0] + R, h.bmax[1] + R, h.bmax[2] + R);
        gathered.clear();
        for (const CarveRecord& record : m_Records)
            if (Overlaps(record.boundsMin, record.boundsMax, testMin, testMax))
                gathered.push_back(&record);
        // 0 leaves the tile alone, 1 only restores it, 2 restores and carves it.
        int answer = 0;
        if (!gathered.empty())
            answer = 2;
        else
            for (const Box& box : m_DirtyBounds)
                if (Overlaps(box.min, box.max, testMin, testMax))
                {
                    answer = 1;
                    break;
                }
        if (answer == 0)
            continue;
        std::sort(gathered.begin(), gathered.end(), &CompareRecords);
        matrices.clear();
        extents.clear();
        bounds.clear();
        for (const CarveRecord* record : gathered)
        {
            matrices.insert(matrices.end(), record->matrix.GetPtr(), record->matrix.GetPtr() + 16);
            extents.push_back(record->extents);
            bounds.push_back(CarveBounds {record->boundsMin, record->boundsMax});
        }
        // Reloading first means carving starts from the uncut tile, so cuts do not pile up over
        // repeated rebuilds.
        mesh.reloadTileFromSet(data.data(), data.size(), j);
        reloaded = true;
        // Fetches the tile again, since the reload may have replaced what the earlier pointer
        // referred to.
        if (answer == 2 && mesh.tileAtIndex(j)->header != nullptr)
            CarveTile(mesh.tileAtIndex(j), mesh, static_cast<int>(gathered.size()), matrices.data(), extents.data(),
                bounds.data());
    }
    // Cleared only after the loop, because one box can touch several tiles.
    m_DirtyBounds.clear();
    return reloaded;
}
