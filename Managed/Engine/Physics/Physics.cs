// The 3D physics scene as scripts see it: ray queries (the closest hit, any
// hit, all hits), capsule casts, sphere overlaps and checks, the global
// settings and the layer collision matrix. Queries skip layer 2 (ignore
// raycast) unless a mask says otherwise; an infinite distance reaches every
// collider.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public static class Physics
    {
        public const int kIgnoreRaycastLayer = 4;
        public const int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
        public const int kAllLayers = ~0;

        public static Vector3 gravity
        {
            get { Vector3 value; INTERNAL_get_gravity(out value); return value; }
            set { INTERNAL_set_gravity(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_get_gravity(out Vector3 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_set_gravity(ref Vector3 value);

        public static extern float minPenetrationForPenalty
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern float bounceThreshold
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern float sleepVelocity
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern float sleepAngularVelocity
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern float maxAngularVelocity
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern int solverIterationCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static extern float penetrationPenaltyForce
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // ---- rays ----

        public static bool Raycast(Vector3 origin, Vector3 direction, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            return Internal_RaycastTest(origin, direction, distance, layerMask);
        }

        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo,
            float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            return Internal_Raycast(origin, direction, out hitInfo, distance, layerMask);
        }

        public static bool Raycast(Ray ray, float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            return Raycast(ray.origin, ray.direction, distance, layerMask);
        }

        public static bool Raycast(Ray ray, out RaycastHit hitInfo, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            return Raycast(ray.origin, ray.direction, out hitInfo, distance, layerMask);
        }

        public static RaycastHit[] RaycastAll(Ray ray, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            return RaycastAll(ray.origin, ray.direction, distance, layerMask);
        }

        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            return INTERNAL_CALL_RaycastAll(ref origin, ref direction, distance, layerMask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern RaycastHit[] INTERNAL_CALL_RaycastAll(ref Vector3 origin, ref Vector3 direction,
            float distance, int layermask);

        private static bool Internal_Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo, float distance,
            int layermask)
        {
            hitInfo = new RaycastHit();
            return INTERNAL_CALL_Internal_Raycast(ref origin, ref direction, ref hitInfo, distance, layermask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_Raycast(ref Vector3 origin, ref Vector3 direction,
            ref RaycastHit hitInfo, float distance, int layermask);

        private static bool Internal_RaycastTest(Vector3 origin, Vector3 direction, float distance, int layermask)
        {
            return INTERNAL_CALL_Internal_RaycastTest(ref origin, ref direction, distance, layermask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_RaycastTest(ref Vector3 origin, ref Vector3 direction,
            float distance, int layermask);

        // ---- segments ----

        public static bool Linecast(Vector3 start, Vector3 end, int layerMask = kDefaultRaycastLayers)
        {
            Vector3 direction = end - start;
            return Internal_RaycastTest(start, direction, Length(direction), layerMask);
        }

        public static bool Linecast(Vector3 start, Vector3 end, out RaycastHit hitInfo,
            int layerMask = kDefaultRaycastLayers)
        {
            Vector3 direction = end - start;
            return Internal_Raycast(start, direction, out hitInfo, Length(direction), layerMask);
        }

        private static float Length(Vector3 v)
        {
            return (float)System.Math.Sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        }

        // ---- casts and overlaps ----

        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
            float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            RaycastHit hitInfo;
            return CapsuleCast(point1, point2, radius, direction, out hitInfo, distance, layerMask);
        }

        // A sphere sweep is a capsule sweep of a capsule with both ends at the origin.
        public static bool SphereCast(Vector3 origin, float radius, Vector3 direction, out RaycastHit hitInfo,
            float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            return CapsuleCast(origin, origin, radius, direction, out hitInfo, distance, layerMask);
        }

        public static bool SphereCast(Ray ray, float radius, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            RaycastHit hitInfo;
            return CapsuleCast(ray.origin, ray.origin, radius, ray.direction, out hitInfo, distance, layerMask);
        }

        public static bool SphereCast(Ray ray, float radius, out RaycastHit hitInfo,
            float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            return CapsuleCast(ray.origin, ray.origin, radius, ray.direction, out hitInfo, distance, layerMask);
        }

        public static RaycastHit[] SphereCastAll(Vector3 origin, float radius, Vector3 direction,
            float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            return CapsuleCastAll(origin, origin, radius, direction, distance, layerMask);
        }

        public static RaycastHit[] SphereCastAll(Ray ray, float radius, float distance = float.PositiveInfinity,
            int layerMask = kDefaultRaycastLayers)
        {
            return CapsuleCastAll(ray.origin, ray.origin, radius, ray.direction, distance, layerMask);
        }

        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
            out RaycastHit hitInfo, float distance = float.PositiveInfinity, int layerMask = kDefaultRaycastLayers)
        {
            hitInfo = new RaycastHit();
            return INTERNAL_CALL_Internal_CapsuleCast(ref point1, ref point2, radius, ref direction, ref hitInfo,
                distance, layerMask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_CapsuleCast(ref Vector3 point1, ref Vector3 point2,
            float radius, ref Vector3 direction, ref RaycastHit hitInfo, float distance, int layermask);

        public static RaycastHit[] CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
            float distance = float.PositiveInfinity, int layermask = kDefaultRaycastLayers)
        {
            return INTERNAL_CALL_CapsuleCastAll(ref point1, ref point2, radius, ref direction, distance, layermask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern RaycastHit[] INTERNAL_CALL_CapsuleCastAll(ref Vector3 point1, ref Vector3 point2,
            float radius, ref Vector3 direction, float distance, int layermask);

        public static Collider[] OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers)
        {
            return INTERNAL_CALL_OverlapSphere(ref position, radius, layerMask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Collider[] INTERNAL_CALL_OverlapSphere(ref Vector3 position, float radius, int layerMask);

        public static bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers)
        {
            return INTERNAL_CALL_CheckSphere(ref position, radius, layerMask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_CheckSphere(ref Vector3 position, float radius, int layerMask);

        public static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layermask = kDefaultRaycastLayers)
        {
            return INTERNAL_CALL_CheckCapsule(ref start, ref end, radius, layermask);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_CheckCapsule(ref Vector3 start, ref Vector3 end, float radius,
            int layermask);

        // ---- collision filtering ----

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void IgnoreCollision(Collider collider1, Collider collider2, bool ignore = true);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool GetIgnoreLayerCollision(int layer1, int layer2);
    }
}
