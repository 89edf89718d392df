// Where probes were placed when the level was baked. The player keeps no
// positions: the list reads empty and writes are dropped.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class LightProbeGroup : Behaviour
    {
        public LightProbeGroup()
        {
        }

        public extern Vector3[] probePositions
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
