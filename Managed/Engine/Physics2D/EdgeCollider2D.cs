// A 2D edge collider: an open chain of line segments through its points.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class EdgeCollider2D : Collider2D
    {
        public EdgeCollider2D() { }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Reset();

        public extern int edgeCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int pointCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern Vector2[] points
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
