// The calls that cross between the two players on the mover's view.
using NuvraEngine;

namespace NuvraTests.NetSession
{
    public class MoverCalls : MonoBehaviour
    {
        [RPC]
        void Greet(string text, int number, Vector3 where, NetworkMessageInfo info)
        {
            double age = Network.time - info.timestamp;
            Debug.Log("net Greet " + text + " " + number + " " + where.x + "," + where.y + "," + where.z +
                " from " + info.sender + (age >= 0.0 && age <= SessionDriver.instance.SessionSeconds() ? " fresh" : " stale " + age));
        }

        [RPC]
        void Reply(string text, NetworkPlayer player, NetworkMessageInfo info)
        {
            Debug.Log("net Reply " + text + " " + player + " from " + info.sender + " view " + info.networkView.viewID);
            GetComponent<NetworkView>().RPC("Answer", info.sender, 42);
        }

        // The round-trip benchmark: the server answers each call at once.
        [RPC]
        void BenchPing(int count, NetworkMessageInfo info)
        {
            GetComponent<NetworkView>().RPC("BenchPong", info.sender, count);
        }

        [RPC]
        void BenchPong(int count)
        {
            SessionDriver.instance.BenchPong(count);
        }

        [RPC]
        void Answer(int value, NetworkMessageInfo info)
        {
            Debug.Log("net Answer " + value + " from " + info.sender);
            SessionDriver.instance.Answered();
        }
    }
}
