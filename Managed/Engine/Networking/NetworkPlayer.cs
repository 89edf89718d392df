// A connected player, by the network manager's index of it (-1: nobody).
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct NetworkPlayer
    {
        internal int index;

        public NetworkPlayer(string ip, int port)
        {
            Debug.LogError("A NetworkPlayer cannot be made from an address and a port; it stands for a connected player.");
            index = 0;
        }

        public string ipAddress
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalIP() : Internal_GetIPAddress(index); }
        }

        public int port
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalPort() : Internal_GetPort(index); }
        }

        public string guid
        {
            get { return index == Internal_GetPlayerIndex() ? Internal_GetLocalGUID() : Internal_GetGUID(index); }
        }

        public string externalIP { get { return Internal_GetExternalIP(); } }
        public int externalPort { get { return Internal_GetExternalPort(); } }

        public static NetworkPlayer unassigned
        {
            get { NetworkPlayer player; player.index = -1; return player; }
        }

        public static bool operator ==(NetworkPlayer lhs, NetworkPlayer rhs) { return lhs.index == rhs.index; }
        public static bool operator !=(NetworkPlayer lhs, NetworkPlayer rhs) { return lhs.index != rhs.index; }

        public override bool Equals(object other)
        {
            if (other == null || other.GetType() != typeof(NetworkPlayer))
                return false;
            return ((NetworkPlayer)other).index == index;
        }

        public override int GetHashCode() { return index; }
        public override string ToString() { return index.ToString(); }

        [MethodImpl(MethodImplOptions.InternalCall)] private static extern string Internal_GetIPAddress(int index);
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern int Internal_GetPort(int index);
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern string Internal_GetExternalIP();
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern int Internal_GetExternalPort();
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern string Internal_GetLocalIP();
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern int Internal_GetLocalPort();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern int Internal_GetPlayerIndex();
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern string Internal_GetGUID(int index);
        [MethodImpl(MethodImplOptions.InternalCall)] private static extern string Internal_GetLocalGUID();
    }
}
