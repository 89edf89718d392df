// The network's process-wide switches, set from the start scene's settings
// object. While offline is set the game never reacts to a lost connection
// (a build that runs without a server).
public class NetworkSettings : BehaviourBase
{
    public static bool offline;

    // The inspector's switch: off for a build that runs without a server.
    public bool online = true;

    public void Awake()
    {
        offline = !online;
        Log.Debug(online ? "network: online" : "network: offline, lost connections ignored");
    }
}
