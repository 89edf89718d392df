// Logs where a network-instantiated avatar came from.
using NuvraEngine;

namespace NuvraTests.NetSession
{
    public class AvatarArrival : MonoBehaviour
    {
        void OnNetworkInstantiate(NetworkMessageInfo info)
        {
            NetworkView view = GetComponent<NetworkView>();
            Debug.Log("net avatar from " + info.sender + " owner " + view.owner + " at " + transform.position.x +
                (view.isMine ? " mine" : " theirs"));
        }
    }
}
