// The network test scene's component: the test server it talks to, kept in
// two static fields that the direct-send ports send to.
public class NetworkTestBehaviour : BehaviourBase
{
    public static string host;
    public static int port;
}
