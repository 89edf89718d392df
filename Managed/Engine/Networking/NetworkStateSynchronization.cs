// How a network view sends the state of its observed component.
namespace NuvraEngine
{
    public enum NetworkStateSynchronization
    {
        Off = 0,
        ReliableDeltaCompressed = 1,
        Unreliable = 2,
    }
}
