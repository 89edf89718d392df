// Why a connection ended, as OnDisconnectedFromServer reports it.
namespace NuvraEngine
{
    public enum NetworkDisconnection
    {
        Disconnected = 19,
        LostConnection = 20,
    }
}
