// The kind of a log entry as script log callbacks receive it.
namespace NuvraEngine
{
    public enum LogType
    {
        Error = 0,
        Assert = 1,
        Warning = 2,
        Log = 3,
        Exception = 4,
    }
}
