// The window the game opens at start: server choice and entry. Entering logs
// the player in to the chosen server and hands the accepted login to the
// controller, which loads the main scene and runs the login chain.
public class GameLoginWindow : WindowBase
{
    public const string EnterButton = "enter";
    // The account text of the development login; never a credential.
    public const string DevelopmentAccountA = "1";

    public override void ButtonClicked(string objectName)
    {
        if (objectName == EnterButton) Enter();
    }

    // Device builds log in with the channel account; the account-text login
    // is for the development servers only.
    public void Enter()
    {
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        Json_ServerInfo server = servers.currentServer;
        GameController controller = GameController.instance;
        if (server == null || controller == null) return;
        ConnectManager.get_Instance().Open(server.host, server.port, delegate
        {
            LoginPort port = PortRegistry.get_Instance().GetPort<LoginPort>();
            if (ChannelSession.HasLogin)
                port.AccessChannel(ChannelSession.UserId, GameUtil.ParseInt(server.serverId), ChannelSession.Token, Accepted);
            else if (controller.useTestServers)
                port.Access(DevelopmentAccountA, server.serverId, servers.account ?? "", Accepted);
            else EngineLog.LogWarning("login refused: no channel login on this build");
        });
    }

    private static void Accepted()
    {
        if (GameController.instance != null) GameController.instance.EnterGame(null);
    }
}
