// The project's quality levels and the settings of the current level, as
// scripts read and change them.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public enum ColorSpace
    {
        Uninitialized = -1,
        Gamma = 0,
        Linear = 1,
    }

    public sealed class QualitySettings : Object
    {
        public QualitySettings()
        {
        }

        // The colour space the project asks for.
        public static extern ColorSpace desiredColorSpace
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The one rendering uses: gamma where the device cannot render in
        // linear space.
        public static extern ColorSpace activeColorSpace
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
