// A component with an enabled switch: while enabled and on an active game
// object it receives its per-frame updates.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class Behaviour : Component
    {
        public Behaviour()
        {
        }

        // Setting it moves the behaviour into or out of its update managers.
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
