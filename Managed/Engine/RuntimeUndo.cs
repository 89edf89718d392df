// The undo recording of the editing tools; in the player it records nothing.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public static class RuntimeUndo
    {
        // Does not reparent either.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetTransformParent(Transform transform, Transform newParent, string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RecordObject(Object objectToUndo, string name);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void RecordObjects(Object[] objectsToUndo, string name);
    }
}
