// Base of every command port: sends a request to the current game server
// with the network-wait indicator shown, and runs the port's reply reader
// under a guard when the reply comes back.
using System;
using System.Collections;
using System.Text;

public class PortBase
{
    // Ports whose class name ends with this keep the wait indicator up after
    // their reply; their own reply flow removes it.
    public const string KeepWaitingSuffix = "HoldPort";

    private const string FailureSeparator = " | ";

    public bool waitMask;

    // Set by a caller that carries on past a bad reply: it is taken by the
    // next reply, and when that reply cannot be read the handler is given
    // the failure. True means the caller has dealt with it; otherwise the
    // failure goes on to the connection as any other.
    public Func<Exception, bool> onReplyFailed;

    public PortBase()
    {
        waitMask = true;
    }

    // Before a server is chosen a request goes nowhere: it is logged and
    // dropped.
    public void Send(ErlKVMessage message)
    {
        Send(message, OnReply);
    }

    // A request whose reply goes to its own reader: a port that several
    // windows ask at once gives each request's reply to that request.
    protected void Send(ErlKVMessage message, Action<ErlKVMessage> read)
    {
        Send(message, delegate(Connect connection, ErlKVMessage reply) { Read(reply, read); });
    }

    private void Send(ErlKVMessage message, ReplyCallback onReply)
    {
        Json_ServerInfo server = ChosenServer();
        if (server == null) return;
        if (waitMask) MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Send(server.host, server.port, message, onReply, null);
    }

    public void SendWithoutReply(ErlKVMessage message)
    {
        Json_ServerInfo server = ChosenServer();
        if (server != null) ConnectManager.get_Instance().Send(server.host, server.port, message, null, null);
    }

    private Json_ServerInfo ChosenServer()
    {
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        if (server == null) EngineLog.LogWarning(GetType().Name + ": no server chosen, request not sent");
        return server;
    }

    public void OnReply(Connect connection, ErlKVMessage message)
    {
        Read(message, ReadReply);
    }

    private void Read(ErlKVMessage message, Action<ErlKVMessage> read)
    {
        Func<Exception, bool> failed = onReplyFailed;
        onReplyFailed = null;
        try
        {
            if (waitMask && !GetType().Name.EndsWith(KeepWaitingSuffix, StringComparison.Ordinal))
                MaskWindow.HideWaiting();
            read(message);
        }
        catch (Exception e)
        {
            EngineLog.LogError(e.Message + FailureSeparator + DataText(e.Data) + FailureSeparator + e.StackTrace);
            MaskWindow.Unlock();
            if (failed != null && failed(e)) return;
            throw;
        }
    }

    private static string DataText(IDictionary data)
    {
        StringBuilder s = new StringBuilder();
        if (data != null)
            foreach (DictionaryEntry d in data) s.Append(d.Key).Append('=').Append(d.Value).Append(';');
        return s.ToString();
    }

    public virtual void ReadReply(ErlKVMessage message) { }

    public static int TermToInt(ErlTerm term)
    {
        return GameUtil.ParseInt(term == null ? null : term.GetValueText());
    }

    // The value under the common reply key.
    protected static ErlTerm ReplyValue(ErlKVMessage message)
    {
        return message == null ? null : message.Get(ProtocolLiterals.CommonReplyKey) as ErlTerm;
    }

    // The text of the value under the common reply key ("" when there is none).
    protected static string ReplyStatus(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        return value == null ? "" : value.GetValueText();
    }
}
