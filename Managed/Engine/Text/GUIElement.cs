// Screen-space elements drawn by a camera's GUI layer, placed by their
// transform's x and y in viewport units and a pixel inset or offset.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class GUIElement : Behaviour
    {
        // Whether the screen point lies on the element as that camera sees it.
        public bool HitTest(Vector3 screenPosition, Camera camera)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, camera);
        }

        public bool HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition, null);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_HitTest(GUIElement self, ref Vector3 screenPosition, Camera camera);

        // The element's rectangle in screen pixels.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Rect GetScreenRect(Camera camera);

        public Rect GetScreenRect()
        {
            return GetScreenRect(null);
        }
    }

    // The camera component that draws and hit-tests the GUI elements.
    public sealed class GUILayer : Behaviour
    {
        // The frontmost element under the point, or null.
        public GUIElement HitTest(Vector3 screenPosition)
        {
            return INTERNAL_CALL_HitTest(this, ref screenPosition);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern GUIElement INTERNAL_CALL_HitTest(GUILayer self, ref Vector3 screenPosition);
    }
}
