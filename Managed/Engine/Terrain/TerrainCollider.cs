// The collider of a terrain: its terrain data's heightmap as a height field
// at the game object's position.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class TerrainCollider : Collider
    {
        public extern TerrainData terrainData
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
