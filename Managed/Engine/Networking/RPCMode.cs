// Whom a remote procedure call goes to. The low two bits choose the
// receivers; 4 asks the server to keep the call for players that join later.
namespace NuvraEngine
{
    public enum RPCMode
    {
        Server = 0,
        Others = 1,
        All = 2,
        OthersBuffered = 5,
        AllBuffered = 6,
    }
}
