// Offsets on the four sides of a rectangle, in pixels: a style's border,
// padding, margin and overflow.
namespace NuvraEngine
{
    public sealed class RectOffset
    {
        public int left;
        public int right;
        public int top;
        public int bottom;

        public RectOffset()
        {
        }

        public RectOffset(int left, int right, int top, int bottom)
        {
            this.left = left;
            this.right = right;
            this.top = top;
            this.bottom = bottom;
        }

        public int horizontal { get { return left + right; } }
        public int vertical { get { return top + bottom; } }

        // The rectangle grown by the offsets (shrunk for negative ones).
        public Rect Add(Rect rect)
        {
            return new Rect(rect.x - left, rect.y - top, rect.width + horizontal, rect.height + vertical);
        }

        // The rectangle shrunk by the offsets.
        public Rect Remove(Rect rect)
        {
            return new Rect(rect.x + left, rect.y + top, rect.width - horizontal, rect.height - vertical);
        }

        public override string ToString()
        {
            return StringFormatHelper.Format("RectOffset (l:{0} r:{1} t:{2} b:{3})", left, right, top, bottom);
        }
    }
}
