// A component with an enabled switch that gates its per-frame update.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class Behaviour : Component
    {
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
