namespace NuvraEngine.UI
{
    // What the sprite builders read of a sprite: its outer and inner texture
    // coordinates (u min, v min, u max, v max), its trimmed margins and its
    // border (left, bottom, right, top, pixels) and its size in pixels.
    public struct SpriteMetrics
    {
        public Vector4 OuterUV;
        public Vector4 InnerUV;
        public Vector4 Padding;
        public Vector4 Border;
        public Vector2 Size;

        public bool HasBorder
        {
            get { return Border.x * Border.x + Border.y * Border.y + Border.z * Border.z + Border.w * Border.w > 0f; }
        }
    }
}
