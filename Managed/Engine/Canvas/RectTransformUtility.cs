// Rectangle helpers over the native screen geometry: whether a screen point
// lies on a rectangle, and snapping points and rectangles to a canvas's
// pixel grid.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class RectTransformUtility
    {
        private RectTransformUtility()
        {
        }

        // Without a camera the rectangle is seen as drawn on a screen-space
        // overlay canvas.
        public static bool RectangleContainsScreenPoint(RectTransform rect, Vector2 screenPoint, Camera cam)
        {
            return INTERNAL_CALL_RectangleContainsScreenPoint(rect, ref screenPoint, cam);
        }

        public static Vector2 PixelAdjustPoint(Vector2 point, Transform elementTransform, Canvas canvas)
        {
            Vector2 adjusted;
            PixelAdjustPoint(point, elementTransform, canvas, out adjusted);
            return adjusted;
        }

        private static void PixelAdjustPoint(Vector2 point, Transform elementTransform, Canvas canvas, out Vector2 output)
        {
            INTERNAL_CALL_PixelAdjustPoint(ref point, elementTransform, canvas, out output);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Rect PixelAdjustRect(RectTransform rectTransform, Canvas canvas);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_RectangleContainsScreenPoint(RectTransform rect, ref Vector2 screenPoint, Camera cam);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_PixelAdjustPoint(ref Vector2 point, Transform elementTransform, Canvas canvas,
            out Vector2 output);
    }
}
