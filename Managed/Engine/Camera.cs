// The component through which the scene is seen. Scripts use it to convert
// points between the world and the camera's screen: screen points are in
// pixels from the bottom left of the camera's pixel rectangle, with z the
// distance in front of the camera in world units.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Camera : Behaviour
    {
        // Made only by the engine for its cameras.
        private Camera()
        {
        }

        public Vector3 WorldToScreenPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_WorldToScreenPoint(this, ref position, out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_WorldToScreenPoint(Camera self, ref Vector3 position, out Vector3 value);

        // The screen point's z is the distance in front of the camera at
        // which the world point lies.
        public Vector3 ScreenToWorldPoint(Vector3 position)
        {
            Vector3 value;
            INTERNAL_CALL_ScreenToWorldPoint(this, ref position, out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_ScreenToWorldPoint(Camera self, ref Vector3 position, out Vector3 value);
    }
}
