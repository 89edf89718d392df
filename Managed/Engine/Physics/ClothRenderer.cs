// Draws the interactive cloth of its game object.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class ClothRenderer : Renderer
    {
        // Whether the cloth stops simulating while no camera sees it.
        public extern bool pauseWhenNotVisible
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
