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
        void OnMasterServerEvent(MasterServerEvent happened) { NetworkLog.Add("OnMasterServerEvent " + (int)happened); }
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

namespace NuvraTests
{
    // Calls and state of the networking script API, driven by the native
    // tests through static helpers.
    public class ScriptedCalls : MonoBehaviour
    {
        public static BitStream keptStream;
        public int counter = 5;

        [RPC]
        void Note(string text, NetworkMessageInfo info)
        {
            NetworkLog.Add("Note " + text + " from " + info.sender + " view " + info.networkView.viewID);
        }

        [RPC]
        void Count(int value, NetworkMessageInfo info) { NetworkLog.Add("Count " + value); }

        void OnSerializeNetworkView(BitStream stream, NetworkMessageInfo info)
        {
            keptStream = stream;
            stream.Serialize(ref counter);
            NetworkLog.Add((stream.isWriting ? "wrote " : "read ") + counter);
        }

        public static void Send(NetworkView view, string name, int mode, object[] args)
        {
            view.RPC(name, (RPCMode)mode, args);
        }

        // To the first connected player.
        public static void SendToFirst(NetworkView view, string name, object[] args)
        {
            view.RPC(name, Network.connections[0], args);
        }

        // A stream kept after its call may not be used.
        public static string UseKeptStream()
        {
            try
            {
                int value = 0;
                keptStream.Serialize(ref value);
                return "no exception";
            }
            catch (System.NullReferenceException e)
            {
                return e.Message;
            }
        }

        // The value types' rows; one line each.
        public static string ValueTypeRows(NetworkView scene3, NetworkView allocated3)
        {
            string rows = "";
            rows += "unassigned==player(-1) " + (NetworkPlayer.unassigned == Network.player) + ";";
            rows += "unassigned==index0 " + (NetworkPlayer.unassigned == new NetworkPlayer("10.0.0.1", 1)) + ";";
            rows += "Equals(boxed int) " + NetworkPlayer.unassigned.Equals((object)(-1)) + ";";
            rows += "Equals(boxed player) " + NetworkPlayer.unassigned.Equals((object)NetworkPlayer.unassigned) + ";";
            rows += "kinds differ " + (scene3.viewID != allocated3.viewID) + " " + scene3.viewID.Equals(allocated3.viewID) + ";";
            rows += "unassigned hash " + NetworkViewID.unassigned.GetHashCode() + ";";
            rows += "texts " + scene3.viewID + " / " + allocated3.viewID + ";";
            rows += "found " + (NetworkView.Find(scene3.viewID) == scene3) + ";";
            scene3.observed = null;
            rows += "observed after null " + (scene3.observed == null) + ";";
            return rows;
        }

        public static string AllocateWithNothingLeft()
        {
            return "allocated==unassigned " + (Network.AllocateViewID() == NetworkViewID.unassigned);
        }

        public static string LocalPlayerAddress()
        {
            return Network.player + " " + Network.player.ipAddress + " " + Network.player.port;
        }
    }
}
