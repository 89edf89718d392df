// The driver component the game installs: its pool makes game connections.
public class GameConnectDriver : ConnectDriver
{
    protected override ConnectPool CreatePool()
    {
        return new GameConnectPool();
    }
}
