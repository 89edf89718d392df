// The screen as scripts read it: its size in pixels.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Screen
    {
        public static extern int width
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern int height
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
