// The component of tree prefabs; the engine feeds it the wind. Its data
// reads null and takes nothing.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class Tree : Component
    {
        public Tree()
        {
        }

        public extern ScriptableObject data
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
