// The base of the 2D colliders: the shape a 2D body or the world's ground
// carries. Enabling and disabling go through Behaviour.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class Collider2D : Behaviour
    {
        // The 2D body whose shapes include this collider's; null for a
        // collider of the static ground or one without shapes.
        public extern Rigidbody2D attachedRigidbody
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
