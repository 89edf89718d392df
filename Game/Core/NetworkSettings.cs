// The network's process-wide switches. While offline is set the game never
// reacts to a lost connection (a build that runs without a server).
public class NetworkSettings : BehaviourBase
{
    public static bool offline;
}
