// A group fades, disables and hides from pointers the canvas subtree below
// its object. A write that changes a value tells the subtree through
// "OnCanvasGroupChanged".
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class CanvasGroup : Behaviour, IRaycastLocationFilter
    {
        public CanvasGroup()
        {
        }

        public extern float alpha
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool interactable
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool blocksRaycasts
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool ignoreParentGroups
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The point and the camera do not matter: a group that does not block
        // raycasts refuses every hit below it.
        public bool IsRaycastLocationAccepted(Vector2 screenPoint, Camera eventCamera)
        {
            return blocksRaycasts;
        }
    }
}
