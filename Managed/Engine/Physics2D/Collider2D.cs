// The base of the 2D colliders: the shape a 2D body or the world's ground
// carries. Enabling and disabling go through Behaviour.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    // What the collider's last shape build left.
    public enum Collider2DShapeError
    {
        None = 0,
        ShapeInvalid = 1,
        SomePiecesInvalid = 2,
    }

    public class Collider2D : Behaviour
    {
        public Collider2D() { }

        public extern bool isTrigger
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The 2D body whose shapes include this collider's; null for a
        // collider of the static ground or one without shapes.
        public extern Rigidbody2D attachedRigidbody
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int shapeCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public Bounds bounds
        {
            get { Bounds value = new Bounds(); INTERNAL_get_bounds(out value); return value; }
        }
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_bounds(out Bounds value);

        public extern Collider2DShapeError errorState
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public bool OverlapPoint(Vector2 point) { return INTERNAL_CALL_OverlapPoint(this, ref point); }
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_OverlapPoint(Collider2D self, ref Vector2 point);

        public extern PhysicsMaterial2D sharedMaterial
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
