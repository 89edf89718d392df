// The current level's baked lightmaps, their mode and its light probe set.
// Renderers name a lightmap by its index in the list.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public enum LightmapsMode
    {
        Single = 0,
        Dual = 1,
        Directional = 2,
        // Spare value the engine accepts and stores.
        Reserved = 3,
    }

    // One lightmap entry: the lightmap and its indirect companion.
    public sealed class LightmapData
    {
        internal Texture2D m_Lightmap;
        internal Texture2D m_IndirectLightmap;

        public Texture2D lightmap
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        // The same texture as lightmap, by the name of its colour role.
        public Texture2D lightmapColor
        {
            get { return m_Lightmap; }
            set { m_Lightmap = value; }
        }

        public Texture2D indirectLightmap
        {
            get { return m_IndirectLightmap; }
            set { m_IndirectLightmap = value; }
        }
    }

    public sealed class LightmapSettings
    {
        public static extern LightmapData[] lightmaps
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // 0..3; anything else raises ArgumentException.
        public static extern LightmapsMode lightmapsMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // The colour space the level's lightmaps were baked in; it belongs to
        // the level, so writes are ignored.
        public static extern ColorSpace bakedColorSpace
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern LightProbes lightProbes
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
