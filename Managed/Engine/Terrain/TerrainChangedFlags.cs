// What changed in a terrain's data, as its users are told.
using System;

namespace NuvraEngine
{
    [Flags]
    public enum TerrainChangedFlags
    {
        NoChange = 0,
        Heightmap = 1,
        TreeInstances = 2,
        DelayedHeightmapUpdate = 4,
        FlushEverythingImmediately = 8,
        RemoveDirtyDetailsImmediately = 16,
        WillBeDestroyed = 256,
    }
}
