// Starts the reconnection to the server on demand, as a lost connection would.
public class ReconnectTrigger
{
    public static ReconnectTrigger GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ReconnectTrigger") as ReconnectTrigger;
    }

    public void Init()
    {
    }

    public static void Reconnect()
    {
        if (GameController.instance != null) GameController.instance.HandleDisconnect(false);
    }
}
