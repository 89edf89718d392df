// Creates the player's role from the role-naming window.
using System;

public class RoleCreatePort : PortBase
{
    private Action callback;

    private static Action<MessageWindow> lengthInit;
    private static Action<MessageWindow> limitInit;

    public void Access(string name, int a, int b, int c, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.RoleCommand);
        m.Put(ProtocolLiterals.RoleNameKey, new ErlString(name));
        m.Put(ProtocolLiterals.RoleKeyA, new ErlInt(a));
        m.Put(ProtocolLiterals.RoleKeyB, new ErlInt(b));
        m.Put(ProtocolLiterals.RoleKeyC, new ErlInt(c));
        Send(m);
    }

    private static string Text(string id)
    {
        return TextTableManager.GetInstance().GetText(id);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        // A missing or non-atom status refuses the reply, under the guard.
        ErlAtom atom = ReplyValue(message) as ErlAtom;
        if (atom == null) throw new ReplyFormatException("role creation status is no atom but " + ReplyTerms.Kind(ReplyValue(message)));
        string status = atom.value;
        WindowManager windows = WindowManager.get_Instance();
        if (status == ProtocolLiterals.RoleStatus1 || status == ProtocolLiterals.RoleStatus2)
            callback();
        else if (status == ProtocolLiterals.RoleStatus3 || status == ProtocolLiterals.RoleStatus4)
            MessageWindow.Show(Text(ProtocolLiterals.RoleRejectTextId));
        else if (status == ProtocolLiterals.RoleStatus5)
        {
            // The player is told, and keeps his window to choose another.
            EngineLog.Log("role: name taken");
            MessageWindow.Show(Text(ProtocolLiterals.RoleNameTakenTextId));
        }
        else if (status == ProtocolLiterals.RoleStatus6)
        {
            if (lengthInit == null)
                lengthInit = delegate(MessageWindow w)
                {
                    w.Init(1, Text(ProtocolLiterals.RoleCaptionTextId), "", Text(ProtocolLiterals.RoleMessageTextId1), null);
                };
            windows.OpenPopupWithCallback(lengthInit);
        }
        else if (status == ProtocolLiterals.RoleStatus7)
        {
            MessageWindow.Show(Text(ProtocolLiterals.LoginRefusal8TextId));
            Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
            ConnectManager.get_Instance().Close(server.host, server.port);
            windows.DestroyWindowsExcept(new WindowBase[0]);
            windows.OpenWindow<GameLoginWindow>();
        }
        else if (status == ProtocolLiterals.RoleStatus8)
        {
            if (limitInit == null)
                limitInit = delegate(MessageWindow w)
                {
                    w.Init(1, Text(ProtocolLiterals.CommonCaptionTextId), null, Text(ProtocolLiterals.RoleMessageTextId2), null);
                };
            windows.OpenPopupWithCallback(limitInit);
        }
        else
        {
            // A status of no known meaning says nothing of the name: the
            // role may well have been made. The reply is refused as one that
            // cannot be read, never taken for a rejected name.
            throw new ReplyFormatException("role creation status unknown: " + status);
        }
    }
}
