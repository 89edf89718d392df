// The base of managed objects that wrap the address of a native record that
// is not an engine object (animation states, for one). The engine creates
// them and sets the pointer; a reference whose pointer is zero counts as null.
using System;

namespace NuvraEngine
{
    public class NativeObjectReference
    {
        internal IntPtr nativePointer;

        protected NativeObjectReference()
        {
        }

        public static bool operator ==(NativeObjectReference lhs, NativeObjectReference rhs)
        {
            object left = lhs;
            object right = rhs;
            if (left == null && right == null)
                return true;
            if (left == null)
                return rhs.nativePointer == IntPtr.Zero;
            if (right == null)
                return lhs.nativePointer == IntPtr.Zero;
            return lhs.nativePointer == rhs.nativePointer;
        }

        public static bool operator !=(NativeObjectReference lhs, NativeObjectReference rhs)
        {
            return !(lhs == rhs);
        }

        public override bool Equals(object o)
        {
            return (o as NativeObjectReference) == this;
        }

        public override int GetHashCode()
        {
            return unchecked((int)nativePointer.ToInt64());
        }

        public static implicit operator bool(NativeObjectReference exists)
        {
            return exists != null;
        }
    }
}
