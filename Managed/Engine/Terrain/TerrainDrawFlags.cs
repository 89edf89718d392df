// What a terrain draws (the renderer's own bits, passed through).
using System;

namespace NuvraEngine
{
    [Flags]
    public enum TerrainDrawFlags
    {
        None = 0,
        Heightmap = 1,
        TreesAndFoliage = 2,
        All = 7,
    }
}
