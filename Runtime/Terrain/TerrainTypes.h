// Values shared by the terrain classes: what a change of terrain data tells
// its users, and the sizes of the patch grid.
#pragma once

// Sent with "OnTerrainChanged"; receivers may see several bits at once.
enum TerrainChangedFlags
{
    kTerrainHeightsChanged = 1,
    kTerrainTreeInstancesChanged = 2,
    kTerrainHeightsChangedLODPending = 4,
    kTerrainPrototypesChanged = 8,
    kTerrainDetailLayersChanged = 16,
    kTerrainDataDestroyed = 256,
};

enum
{
    // A patch is a grid of kPatchSide x kPatchSide samples.
    kPatchSide = 17,
    kPatchVertexCount = kPatchSide * kPatchSide,
    // Heightmaps have 1 to kMaxHeightmapLevels levels above the finest, so at
    // most 16 * 2^8 + 1 = 4097 samples a side.
    kMaxHeightmapLevels = 8,
};
