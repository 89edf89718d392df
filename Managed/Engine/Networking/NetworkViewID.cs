// The identifier of a network view: a scene ID with the level prefix it was
// loaded under (kind 1) or an ID handed out at run time. All zero is the
// unassigned ID.
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct NetworkViewID
    {
        private uint levelPrefix;
        private uint id;
        private uint kind;

        public static extern NetworkViewID unassigned
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public bool isMine { get { return INTERNAL_CALL_Internal_IsMine(ref this); } }

        public NetworkPlayer owner
        {
            get { NetworkPlayer player; INTERNAL_CALL_Internal_GetOwner(ref this, out player); return player; }
        }

        public override string ToString() { return INTERNAL_CALL_Internal_GetString(ref this); }

        public static bool operator ==(NetworkViewID lhs, NetworkViewID rhs)
        {
            return INTERNAL_CALL_Internal_Compare(ref lhs, ref rhs);
        }

        public static bool operator !=(NetworkViewID lhs, NetworkViewID rhs)
        {
            return !INTERNAL_CALL_Internal_Compare(ref lhs, ref rhs);
        }

        public override bool Equals(object other)
        {
            if (other == null || other.GetType() != typeof(NetworkViewID))
                return false;
            NetworkViewID rhs = (NetworkViewID)other;
            return INTERNAL_CALL_Internal_Compare(ref this, ref rhs);
        }

        public override int GetHashCode() { return (int)(levelPrefix ^ id ^ kind); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_IsMine(ref NetworkViewID value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_GetOwner(ref NetworkViewID value, out NetworkPlayer player);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern string INTERNAL_CALL_Internal_GetString(ref NetworkViewID value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_Internal_Compare(ref NetworkViewID lhs, ref NetworkViewID rhs);
    }
}
