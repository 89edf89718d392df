// A mesh collider: the shape of a mesh asset, as its triangles or, when
// convex, as its hull. Assigning the mesh it was built from again changes
// nothing; setting either flag on a live collider rebuilds its shape.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class MeshCollider : Collider
    {
        public extern Mesh sharedMesh
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool convex
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool smoothSphereCollisions
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
