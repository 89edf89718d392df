// One server of the server list: it shows the server's name and, on a tap,
// makes that server the chosen one and goes back to the login screen.
using NuvraEngine;

public class ServerSelectItem : ButtonBase
{
    public UITextLabel nameLabel;
    [System.NonSerialized] public Json_ServerInfo server;

    public void Setup(Json_ServerInfo record, WindowBase owner)
    {
        server = record;
        SetOwnerWindow(owner);
        ShowName();
    }

    public void ShowName()
    {
        if (nameLabel != null) nameLabel.text = server == null ? "" : server.name ?? "";
    }

    public override void OnClick()
    {
        if (server == null || !IsUsable()) return;
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        servers.SetCurrentServer(server);
        servers.SaveServer(servers.ServerToText(server));
        ServerSelectWindow list = ownerWindow as ServerSelectWindow;
        if (list != null) list.OnServerChosen(server);
    }
}
