// Shaders as scripts find them: by the name their text declares.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Shader : Object
    {
        internal Shader()
        {
        }

        // The loaded shader of that name; null when there is none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Shader Find(string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int PropertyToID(string name);

        public extern bool isSupported
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
