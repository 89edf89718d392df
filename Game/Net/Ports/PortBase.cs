// Base of every command port: sends a request to the current game server
// with the network-wait indicator shown, and runs the port's reply reader
// under a guard when the reply comes back. Every request ends for the port
// that sent it: a reply it reads, or a refusal in words when no reply came
// in time or the reply could not be read, with the choice to send it again
// or to go back to the window as it was. Such a refusal ends this one action
// only; the session and the other windows stay as they are. A request of the
// game whose connection is lost under it waits for the silent reconnection:
// once that has logged in again, a request that only reads is sent once more
// and any other is refused in words, as a reply that never came; one that
// could not be sent at all (the server never saw it) is sent then.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Text;

public class PortBase
{
    // Ports whose class name ends with this keep the wait indicator up after
    // their reply; their own reply flow removes it.
    public const string KeepWaitingSuffix = "HoldPort";

    private const string FailureSeparator = " | ";

    public const string TimedOutTextKey = "net_request_timeout";
    public const string UnreadableTextKey = "net_reply_unread";
    public const string LostTextKey = "net_request_lost";
    public const string RetryButtonTextKey = "net_retry";
    public const string BackButtonTextKey = "net_back";

    public bool waitMask;

    // Set by a caller that carries on past a bad reply: it is taken by the
    // next reply, and when that reply cannot be read the handler is given
    // the failure. True means the caller has dealt with it; otherwise the
    // failure goes on to the connection as any other.
    public Func<Exception, bool> onReplyFailed;

    // Set by a caller whose request only reads the server's state, so that
    // sending it twice changes nothing: lost with its connection in the
    // game, it is sent once more after the reconnection. Taken by the next
    // request, as onReplyFailed is.
    public bool repeatWhenLost;

    // The requests lost with their connection in the game, waiting for the
    // silent reconnection's outcome; the way back to the login drops them.
    private static readonly List<PortRequest> lostRequests = new List<PortRequest>();

    // Whether a request of the port lost with its connection waits for the
    // reconnection: its owner hears of it then, and needs no other word.
    public static bool HoldsLostRequestOf(PortBase port)
    {
        foreach (PortRequest r in lostRequests)
            if (r.Port == port) return true;
        return false;
    }

    // The silent reconnection has logged in again and refreshed the player:
    // each request lost with the old connection ends for its owner, sent
    // once more when it only reads and has not been sent again already,
    // else refused in words with the choice to send it again.
    public static void EndLostRequests()
    {
        PortRequest[] lost = lostRequests.ToArray();
        lostRequests.Clear();
        foreach (PortRequest r in lost) r.AfterReconnection();
    }

    // The game goes back to the login: no window is left to hear of them.
    public static void DropLostRequests()
    {
        lostRequests.Clear();
    }

    public PortBase()
    {
        waitMask = true;
    }

    // Before a server is chosen a request goes nowhere: it is logged and
    // dropped.
    public void Send(ErlKVMessage message)
    {
        Send(message, ReadReply);
    }

    // A request whose reply goes to its own reader: a port that several
    // windows ask at once gives each request's reply to that request.
    protected void Send(ErlKVMessage message, Action<ErlKVMessage> read)
    {
        Json_ServerInfo server = ChosenServer();
        bool repeat = repeatWhenLost;
        repeatWhenLost = false;
        if (server == null) return;
        new PortRequest(this, server, message, read, TakeFailureHandler(), repeat, false).Send();
    }

    private Func<Exception, bool> TakeFailureHandler()
    {
        Func<Exception, bool> failed = onReplyFailed;
        onReplyFailed = null;
        return failed;
    }

    private bool HidesWaitOnReply
    {
        get { return !GetType().Name.EndsWith(KeepWaitingSuffix, StringComparison.Ordinal); }
    }

    // One request of the port, from its send to its one end: the reply read,
    // or the refusal. Its wait sign is its own.
    private sealed class PortRequest
    {
        private readonly PortBase port;
        private readonly Json_ServerInfo server;
        private readonly ErlKVMessage message;
        private readonly Action<ErlKVMessage> read;
        private readonly Func<Exception, bool> failed;
        // Sending it again changes nothing on the server.
        private readonly bool repeat;
        // This is the one sending again after a reconnection.
        private readonly bool repeated;
        // Held without having been sent: the server never saw it, so it is
        // sent once the game is back, whatever it does.
        private bool unsent;
        private Connect connection;
        private int serial;
        private bool ended;
        // Sent in the game with no reconnection under way: a loss under it
        // is the game's to end for it. The reconnection's own requests end
        // with its outcome.
        private bool sentInGame;

        public PortRequest(PortBase port, Json_ServerInfo server, ErlKVMessage message, Action<ErlKVMessage> read, Func<Exception, bool> failed,
                           bool repeat, bool repeated)
        {
            this.port = port;
            this.server = server;
            this.message = message;
            this.read = read;
            this.failed = failed;
            this.repeat = repeat;
            this.repeated = repeated;
        }

        public PortBase Port { get { return port; } }

        public override string ToString() { return port.GetType().Name + " " + message.Command; }

        public void Send()
        {
            sentInGame = InGameWithoutReconnection();
            // A window's request made while the silent reconnection makes its
            // connection waits for it as one lost with the old connection.
            GameController controller = GameController.instance;
            bool awaitsConnection = controller != null && controller.inGame && controller.ReconnectionConnecting;
            if (port.waitMask) MaskWindow.ShowWaiting(this, OnWaitTimedOut);
            bool sent = ConnectManager.get_Instance().Send(server.host, server.port, message, OnReply, OnFailed, null);
            // Not sent: the controller's lost-connection handling has it,
            // and in the game the request waits for its outcome.
            if (!sent)
            {
                ended = true;
                MaskWindow.HideWaiting(this);
                unsent = true;
                if (sentInGame) Hold("not sent, its connection was not ready");
                else if (awaitsConnection) Hold("not sent, its connection is being made again");
                return;
            }
            serial = message.GetSerial();
        }

        private static bool InGameWithoutReconnection()
        {
            GameController controller = GameController.instance;
            return controller != null && controller.inGame && !controller.reconnectTried && !controller.reconnecting;
        }

        private void Hold(string why)
        {
            EngineLog.LogWarning(port.GetType().Name + ": request waits for the reconnection: " + message.Command + " " + why);
            lostRequests.Add(this);
        }

        public void AfterReconnection()
        {
            Json_ServerInfo now = ServerInfoManager.GetInstance().currentServer;
            if (unsent && now != null)
            {
                EngineLog.LogWarning(port.GetType().Name + ": request sent after the reconnection, unsent before: " + message.Command);
                new PortRequest(port, now, message, read, failed, repeat, repeated).Send();
                return;
            }
            if (repeat && !repeated && now != null)
            {
                EngineLog.LogWarning(port.GetType().Name + ": request sent again after the reconnection: " + message.Command);
                new PortRequest(port, now, message, read, failed, repeat, true).Send();
                return;
            }
            Refuse(RequestFailure.Kind.ConnectionLost, new ReplyFormatException("connection lost under " + message.Command + " before its reply"));
        }

        private void OnReply(Connect c, ErlKVMessage reply)
        {
            if (ended) return;
            ended = true;
            connection = c;
            if (port.waitMask && port.HidesWaitOnReply) MaskWindow.HideWaiting(this);
            Exception e = port.TryRead(reply, read);
            if (e != null) Refuse(RequestFailure.Kind.Unreadable, e);
        }

        private void OnFailed(Connect c, RequestFailure failure)
        {
            if (ended) return;
            ended = true;
            MaskWindow.HideWaiting(this);
            if (failure.kind != RequestFailure.Kind.ConnectionLost)
            {
                Refuse(failure.kind, new ReplyFormatException(failure.ToString()));
                return;
            }
            // The loss's own handling decides what follows: a reconnection
            // that logs in again ends this request after it; the way back
            // to the login leaves no window to tell.
            GameController controller = GameController.instance;
            if (sentInGame && controller != null && controller.inGame) Hold(failure.ToString());
            else EngineLog.LogWarning(port.GetType().Name + ": request refused: " + failure);
        }

        // The wait sign's time-out: the request leaves the dispatcher, so
        // that a reply coming later is dropped rather than read twice.
        private void OnWaitTimedOut()
        {
            if (ended) return;
            ended = true;
            RequestDispatcher.Instance.TakePending(connection, serial);
            Refuse(RequestFailure.Kind.TimedOut, new TimeoutException("no reply to " + message.Command + " within " + MaskWindow.RequestTimeout + " s"));
        }

        private void Refuse(RequestFailure.Kind kind, Exception e)
        {
            EngineLog.LogWarning(port.GetType().Name + ": request refused: " + e.Message);
            MaskWindow.Unlock();
            if (failed != null && failed(e)) return;
            // A silent reconnection's outcome speaks for those that failed
            // meanwhile.
            GameController controller = GameController.instance;
            if (controller != null && (controller.reconnectTried || controller.reconnecting)) return;
            TextTableManager texts = TextTableManager.GetInstance();
            string text = texts.GetText(kind == RequestFailure.Kind.TimedOut ? TimedOutTextKey
                                        : kind == RequestFailure.Kind.ConnectionLost ? LostTextKey : UnreadableTextKey);
            // Send again, or back: to the window as it was, or, before the
            // game is entered (the login chain, which has no window to go
            // back to), to the login. A box that goes without a press does
            // neither.
            Action<MessageWindow> init = delegate(MessageWindow w)
            {
                w.Init(2, texts.GetText(RetryButtonTextKey), texts.GetText(BackButtonTextKey), text, delegate(MessageHandle h)
                {
                    if (h.dismissed == 1) Retry();
                    else if (h.resultCode != 0) GoBack();
                });
            };
            // In the game the box is one of its windows' boxes: the windows
            // behind it go on as they would (a way back from the last of
            // them opens the menu). A system notice would be taken for one
            // that leads to the login, and the screen would wait locked
            // behind it for a menu that never comes. A window's box of two
            // shows its first answer as the close in its corner, so there
            // the close goes back and the captioned button sends again.
            WindowManager windows = WindowManager.get_Instance();
            if (controller != null && controller.inGame)
                windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
                {
                    w.Init(2, texts.GetText(BackButtonTextKey), texts.GetText(RetryButtonTextKey), text, delegate(MessageHandle h)
                    {
                        if (h.resultCode != 0) Retry();
                        else if (h.dismissed == 1) GoBack();
                    });
                });
            else windows.OpenPopupWithCallback<SystemMessageWindow>(delegate(SystemMessageWindow w) { init(w); });
        }

        private static void GoBack()
        {
            GameController controller = GameController.instance;
            if (controller != null && !controller.inGame) controller.BackToLogin();
        }

        private void Retry()
        {
            Json_ServerInfo now = ServerInfoManager.GetInstance().currentServer;
            if (now == null) return;
            new PortRequest(port, now, message, read, failed, repeat, false).Send();
        }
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

    // A reply handed to the port outside a request of its own (a caller
    // that sent the request itself): read under the same guard; what the
    // reader threw goes to the caller's failure handler, else on up.
    public void OnReply(Connect connection, ErlKVMessage message)
    {
        Func<Exception, bool> failed = TakeFailureHandler();
        if (waitMask && HidesWaitOnReply) MaskWindow.HideWaiting();
        Exception e = TryRead(message, ReadReply);
        if (e == null) return;
        MaskWindow.Unlock();
        if (failed != null && failed(e)) return;
        throw e;
    }

    // Runs the reader; what it threw, logged, or null when it read the reply.
    private Exception TryRead(ErlKVMessage message, Action<ErlKVMessage> read)
    {
        try
        {
            read(message);
            return null;
        }
        catch (Exception e)
        {
            EngineLog.LogError(e.Message + FailureSeparator + DataText(e.Data) + FailureSeparator + e.StackTrace);
            return e;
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

    // A whole number of 32 bits, or a text that reads as one. Anything else
    // (missing, a container, a text of no number, a number past 32 bits)
    // refuses the reply: it is never read as 0.
    public static int TermToInt(ErlTerm term)
    {
        return ReplyTerms.Int(term, "number");
    }

    public static int TermToInt(ErlTerm term, string what)
    {
        return ReplyTerms.Int(term, what);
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
