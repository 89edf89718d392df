// Access to the engine's loaded assets from scripts.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Resources
    {
        // Frees the asset from memory; a later reference loads it again from
        // its file.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnloadAsset(Object assetToUnload);
    }
}
