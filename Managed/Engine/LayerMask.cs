// A set of the engine's 32 object layers as one bit set (bit i: layer i),
// with the conversions between layer names and indices that the engine's
// tag and layer table keeps.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public struct LayerMask
    {
        private int m_Mask;

        public int mask
        {
            get { return m_Mask; }
            set { m_Mask = value; }
        }

        public static implicit operator int(LayerMask mask)
        {
            return mask.m_Mask;
        }

        public static implicit operator LayerMask(int intVal)
        {
            LayerMask mask;
            mask.m_Mask = intVal;
            return mask;
        }

        // The empty string for an unnamed layer; an index outside 0-31 is
        // logged as an error and also gives the empty string.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string LayerToName(int layer);

        // Exact, case-sensitive; -1 when no layer has the name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NameToLayer(string layerName);

        // The bits of the named layers; names of no layer add nothing.
        public static int GetMask(params string[] layerNames)
        {
            int mask = 0;
            foreach (string name in layerNames)
            {
                int layer = NameToLayer(name);
                if (layer != -1)
                    mask |= 1 << layer;
            }
            return mask;
        }
    }
}
