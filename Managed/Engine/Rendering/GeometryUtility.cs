// Frustum planes and the box-against-planes test scripts cull with.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class GeometryUtility
    {
        // The planes of the camera's projection times its world-to-camera
        // matrix.
        public static Plane[] ExtractFrustumPlanes(Camera camera)
        {
            return ExtractFrustumPlanes(camera.projectionMatrix * camera.worldToCameraMatrix);
        }

        // Left, right, bottom, top, near and far planes of a projection (or
        // projection x view) matrix, normals pointing inwards.
        public static Plane[] ExtractFrustumPlanes(Matrix4x4 worldToProjectionMatrix)
        {
            Plane[] planes = new Plane[6];
            Internal_ExtractPlanes(planes, worldToProjectionMatrix);
            return planes;
        }

        private static void Internal_ExtractPlanes(Plane[] planes, Matrix4x4 worldToProjectionMatrix)
        {
            INTERNAL_CALL_Internal_ExtractPlanes(planes, ref worldToProjectionMatrix);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_ExtractPlanes(Plane[] planes, ref Matrix4x4 worldToProjectionMatrix);

        // True when the box lies on or across the positive side of every
        // plane; an empty array passes every box.
        public static bool TestPlanesAABB(Plane[] planes, Bounds bounds)
        {
            return INTERNAL_CALL_TestPlanesAABB(planes, ref bounds);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_TestPlanesAABB(Plane[] planes, ref Bounds bounds);
    }
}
