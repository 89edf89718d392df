// The four-byte colour of the scripting API (0 to 255 per channel), the
// compact form of pixel and vertex data. Converts to and from Color; equality
// and hashing are the runtime's default ones for value types.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct Color32
    {
        public byte r;
        public byte g;
        public byte b;
        public byte a;

        public Color32(byte r, byte g, byte b, byte a)
        {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        // Each channel interpolated in floating point and truncated.
        public static Color32 Lerp(Color32 a, Color32 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Color32(
                (byte)(a.r + (float)(b.r - a.r) * t),
                (byte)(a.g + (float)(b.g - a.g) * t),
                (byte)(a.b + (float)(b.b - a.b) * t),
                (byte)(a.a + (float)(b.a - a.a) * t));
        }

        // Channels are clamped to [0, 1], scaled by 255 and truncated.
        public static implicit operator Color32(Color c)
        {
            return new Color32(
                (byte)(Mathf.Clamp01(c.r) * 255f),
                (byte)(Mathf.Clamp01(c.g) * 255f),
                (byte)(Mathf.Clamp01(c.b) * 255f),
                (byte)(Mathf.Clamp01(c.a) * 255f));
        }

        public static implicit operator Color(Color32 c)
        {
            return new Color(c.r / 255f, c.g / 255f, c.b / 255f, c.a / 255f);
        }

        public override string ToString()
        {
            return StringFormatHelper.Format(Color.ChannelListFormat, r, g, b, a);
        }

        public string ToString(string format)
        {
            return StringFormatHelper.Format(Color.ChannelListFormat, r.ToString(format), g.ToString(format), b.ToString(format), a.ToString(format));
        }
    }
}
