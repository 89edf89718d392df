// The network test scene's component: the test server it talks to, kept in
// two static fields that the direct-send ports send to, and the scripted
// walk through the server's commands: a login, then one request after
// another, each reply sending the next.
using System;
using NuvraEngine;

public class NetworkTestBehaviour : BehaviourBase
{
    public static string host;
    public static int port;

    // The scene's settings: the test server, and the account it logs in
    // with. A port of 0 takes the server the login chose.
    public string serverHost = "127.0.0.1";
    public int serverPort;
    public string account = "network-test";

    public const string TestLine = "network test: ";

    [NonSerialized] public ConnectManager connects;
    [NonSerialized] public int step;
    [NonSerialized] public string loginStatus;
    [NonSerialized] public bool finished;

    public void Start()
    {
        host = serverHost;
        port = serverPort;
        Json_ServerInfo chosen = ServerInfoManager.GetInstance().currentServer;
        if (port <= 0 && chosen != null)
        {
            host = chosen.host;
            port = chosen.port;
        }
        Log.Debug(TestLine + "connecting to " + host + ":" + port);
        connects = new ConnectManager();
        connects.Init(gameObject);
        connects.Open(host, port, Login);
    }

    private void Login()
    {
        DirectLoginPort login = new DirectLoginPort { connectManager = connects };
        login.Access("0", "0", account, delegate(string status)
        {
            loginStatus = status;
            Log.Debug(TestLine + "login " + (status ?? "without a status"));
            Next();
        });
    }

    // The requests after the login, in the order they are sent.
    public static DirectCommandPort[] Chain()
    {
        return new DirectCommandPort[]
        {
            new DirectPlayerStatusPort(), new DirectArmyListPort(), new DirectTaskListPort(), new DirectMailListPort(),
            new DirectGuideStatePort(), new DirectNoticeLimitPort(),
        };
    }

    private DirectCommandPort[] chain;

    private void Next()
    {
        if (chain == null) chain = Chain();
        if (step >= chain.Length)
        {
            finished = true;
            Log.Debug(TestLine + "the walk is done, " + chain.Length + " replies after the login");
            return;
        }
        DirectCommandPort p = chain[step++];
        p.connectManager = connects;
        p.Access(delegate
        {
            Log.Debug(TestLine + "reply " + step + " of " + chain.Length);
            Next();
        });
    }

    public void OnDestroy()
    {
        if (connects != null) connects.CloseAll();
    }
}
