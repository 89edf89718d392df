// The screen's size in pixels, as the engine's screen manager records it.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Screen
    {
        public static extern int width { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern int height { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
