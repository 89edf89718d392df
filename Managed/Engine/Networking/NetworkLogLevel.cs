// How much the network manager writes to the log.
namespace NuvraEngine
{
    public enum NetworkLogLevel
    {
        Off = 0,
        Informational = 1,
        Full = 3,
    }
}
