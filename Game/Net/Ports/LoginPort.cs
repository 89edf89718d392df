// Logs the player in to the game server (saved account, channel account, or
// again after a reconnect) and tells the server about a logout. Login values
// are never written to any log.
using System;

public class LoginPort : PortBase
{
    private Action callback;

    public void Access(string a, string b, string account, Action callback)
    {
        this.callback = callback;
        Send(LoginMessage(a, b, account));
    }

    public static ErlKVMessage LoginMessage(string a, string b, string account)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LoginCommand);
        m.Put(ProtocolLiterals.LoginKeyA, new ErlInt(GameUtil.ParseInt(a)));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlInt(GameUtil.ParseInt(b)));
        m.Put(ProtocolLiterals.AccountKey, new ErlString(account));
        return m;
    }

    public void AccessChannel(string channelUser, int serverId, string channelToken, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LoginCommand);
        m.Put(ProtocolLiterals.ChannelUserKey, new ErlString(channelUser));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlInt(serverId));
        m.Put(ProtocolLiterals.ChannelTokenKey, new ErlString(channelToken));
        Send(m);
    }

    public void Relogin(string account, int value, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReloginCommand);
        m.Put(ProtocolLiterals.AccountKey, new ErlString(account));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlInt(value));
        Send(m);
    }

    public void AccessDetailed(string t1, string t2, string t3, string t4, string t5, string t6, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LoginCommand);
        m.Put(ProtocolLiterals.AccountKey, new ErlString(t1));
        m.Put(ProtocolLiterals.LoginKeyC, new ErlString(t2));
        m.Put(ProtocolLiterals.LoginKeyD, new ErlString(t5));
        m.Put(ProtocolLiterals.LoginKeyA, new ErlString(t3));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlString(t4));
        m.Put(ProtocolLiterals.LoginKeyE, new ErlString(t6));
        Send(m);
    }

    public void Logout()
    {
        SendWithoutReply(new ErlKVMessage(ProtocolLiterals.LogoutCommand));
    }

    private static readonly string[] RefusalStatuses =
    {
        ProtocolLiterals.LoginStatus8, ProtocolLiterals.LoginStatus9, ProtocolLiterals.LoginStatus10,
        ProtocolLiterals.LoginStatus11, ProtocolLiterals.LoginStatus12, ProtocolLiterals.LoginStatus13,
    };

    private static readonly string[] RefusalTextIds =
    {
        ProtocolLiterals.LoginRefusal8TextId, ProtocolLiterals.LoginRefusal9TextId, ProtocolLiterals.LoginRefusal10TextId,
        ProtocolLiterals.LoginRefusal11TextId, ProtocolLiterals.LoginRefusal12TextId, ProtocolLiterals.LoginRefusal13TextId,
    };

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom atom = ReplyValue(message) as ErlAtom;
        string status = atom != null ? atom.value ?? "" : "";
        if (status == ProtocolLiterals.LoginStatus1)
        {
            EngineLog.LogWarning("login: accepted");
            callback();
        }
        else if (status == ProtocolLiterals.LoginStatus2)
            EngineLog.LogWarning("login: name taken");
        else if (status == ProtocolLiterals.LoginStatus3)
        {
            EngineLog.LogWarning("login: no role");
            WindowManager.get_Instance().OpenWindow<RoleNameWindow>();
        }
        else if (status == ProtocolLiterals.LoginStatus4)
            EngineLog.LogWarning("login: queued");
        else if (status == ProtocolLiterals.LoginStatus5)
            EngineLog.LogWarning("login: busy");
        else if (status == ProtocolLiterals.LoginStatus6)
        {
            EngineLog.LogWarning("login: no role, with names");
            ErlArray names = message.Get(ProtocolLiterals.NameListKey) as ErlArray;
            if (names != null) RoleNameManager.GetInstance().SetNameLists(names);
            WindowManager.get_Instance().OpenWindow<RoleNameWindow>();
        }
        else if (status == ProtocolLiterals.LoginStatus7)
        {
            EngineLog.LogWarning("login: accepted again");
            callback();
        }
        else
        {
            int i = Array.IndexOf(RefusalStatuses, status);
            EngineLog.LogWarning(i >= 0 ? "login: refused " + (i + 8) : "login: unknown status");
            Refuse(RefusalTextIds[i >= 0 ? i : 1]);
        }
    }

    private static void Refuse(string textId)
    {
        MessageWindow.Show(TextTableManager.GetInstance().GetText(textId));
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        ConnectManager.get_Instance().Close(server.host, server.port);
    }
}
