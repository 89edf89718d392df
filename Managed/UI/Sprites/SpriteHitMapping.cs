// Maps a point on a sprite graphic, from the rect's lower-left corner, back
// into the pixels of the sprite it draws, following the draw mode: scaled in
// stretch and fill, borders one to one and the middle stretched in
// nine-slice, the middle wrapped in repeat.
namespace NuvraEngine.UI
{
    public static class SpriteHitMapping
    {
        public static Vector2 MapToSpritePixels(Vector2 local, Rect r, SpriteMetrics sprite, SpriteDrawMode mode,
            float pixelsPerUnit)
        {
            Vector2 sr = sprite.Size;
            if (mode == SpriteDrawMode.Stretch || mode == SpriteDrawMode.Fill)
                return new Vector2(local.x * sr.x / r.width, local.y * sr.y / r.height);
            Vector4 border = sprite.Border;
            Vector4 fitted = SpriteGeometry.FitBordersToRect(border / pixelsPerUnit, r);
            for (int axis = 0; axis <= 1; ++axis)
            {
                float rectSize = axis == 0 ? r.width : r.height;
                float spriteSize = sr[axis];
                float nearFitted = fitted[axis], farFitted = fitted[axis + 2];
                float near = border[axis], far = border[axis + 2];
                float value = local[axis];
                if (value <= nearFitted)
                {
                }
                else if (rectSize - value <= farFitted)
                    value -= rectSize - spriteSize;
                else if (mode == SpriteDrawMode.NineSlice)
                {
                    float t = Mathf.InverseLerp(nearFitted, rectSize - farFitted, value);
                    value = Mathf.Lerp(near, spriteSize - far, t);
                }
                else
                {
                    float length = spriteSize - near - far;
                    float offset = value - nearFitted;
                    value = offset - Mathf.Floor(offset / length) * length + near;
                }
                local[axis] = value;
            }
            return local;
        }
    }
}
