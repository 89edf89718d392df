// The process-wide request serial: 1, 2, ... 0x7FFFFFFF, then 0.
public sealed class RequestSerial
{
    private static RequestSerial instance;

    private int last;

    public static RequestSerial Instance
    {
        get
        {
            if (instance == null) instance = new RequestSerial();
            return instance;
        }
    }

    public int Next()
    {
        if (last >= 0x7FFFFFFF) last = 0;
        else last++;
        return last;
    }
}
