// The sky material of a camera, drawn in place of the scene's when set.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Skybox : Behaviour
    {
        public Skybox()
        {
        }

        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}
