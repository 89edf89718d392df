// Script components that write down the network notifications they receive,
// for the network manager's tests. The notifications carry ints until the
// networking value types exist.
using NuvraEngine;

namespace NuvraTests
{
    public static class NetworkLog
    {
        static string s_Text = "";

        public static void Clear() { s_Text = ""; }
        public static string Text() { return s_Text; }
        public static void Add(string text) { s_Text += text + ";"; }
    }

    public class NetworkListener : MonoBehaviour
    {
        void OnServerInitialized(int player) { NetworkLog.Add("OnServerInitialized " + player); }
        void OnPlayerConnected(int player)
        {
            NetworkLog.Add("OnPlayerConnected " + player);
            // The test may stop the message queue when it sees this line.
            Debug.Log("notified OnPlayerConnected " + player);
        }
        void OnPlayerDisconnected(int player) { NetworkLog.Add("OnPlayerDisconnected " + player); }
        void OnConnectedToServer() { NetworkLog.Add("OnConnectedToServer"); }
        void OnDisconnectedFromServer(int reason) { NetworkLog.Add("OnDisconnectedFromServer " + reason); }
        void OnFailedToConnect(int error) { NetworkLog.Add("OnFailedToConnect " + error); }
    }
}

namespace NuvraTests
{
    public class RPCReceiver : MonoBehaviour
    {
        [RPC]
        void Hit(int count, float speed, string label, Vector3 where, Quaternion turn, byte[] data)
        {
            NetworkLog.Add("Hit " + count + " " + speed + " " + label + " " + where.x + "," + where.y + "," + where.z +
                " " + turn.w + " " + data.Length + ":" + (data.Length > 0 ? data[data.Length - 1] : 0));
        }

        [RPC]
        void Throws() { throw new System.InvalidOperationException("thrown by an RPC"); }

        void NotMarked(int value) { NetworkLog.Add("NotMarked " + value); }
    }
}
