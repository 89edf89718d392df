// One simulated client of the protocol test scene: its own connection to
// the server and a fixed chain of requests, each sent when the reply to
// the one before has come, with its progress on its label.
using System;
using NuvraEngine;

// Hands a reply on as the key/value message it is.
public class ReplyForward
{
    private readonly Action<ErlKVMessage> callback;

    public ReplyForward(Action<ErlKVMessage> callback) { this.callback = callback; }

    public void OnReply(Connect connection, ErlKVMessage message)
    {
        if (callback != null) callback(message as ErlKVMessage);
    }
}

public class ProtocolTestClient : MonoBehaviour
{
    public const string AccountPrefix = "harness";
    // The status the server answers when it wants the request again, and
    // the two after which the chain pauses before going on.
    public const string RetryStatus = "busy";
    public const string PauseStatus = ProtocolLiterals.SuccessStatus;
    public const string SecondPauseStatus = ProtocolLiterals.SecondSuccessStatus;
    public const string StatusErrorPrefix = "protocol test: unexpected status ";
    public const string DoneText = "done";

    // Replies received by all clients since the runner's last report.
    public static int activity;

    public UITextLabel label;
    [NonSerialized] public ConnectManager connection;
    [NonSerialized] public string host;
    [NonSerialized] public int port;
    [NonSerialized] public int index;
    [NonSerialized] public int step;
    [NonSerialized] public int retries;
    [NonSerialized] public bool finished;
    [NonSerialized] public int noticeValue;
    // How many times the chain after the login runs, and whether the status
    // step pauses; a timing run sets many rounds and no pause.
    [NonSerialized] public int rounds = 1;
    [NonSerialized] public bool pause = true;
    [NonSerialized] public int round;

    public void Setup(string serverHost, int serverPort, int clientIndex)
    {
        host = serverHost;
        port = serverPort;
        index = clientIndex;
        Show(index.ToString());
    }

    private void Show(string text)
    {
        if (label != null) label.text = text;
    }

    public void Connect()
    {
        connection = new ConnectManager();
        connection.Init(gameObject);
        connection.Open(host, port, delegate { Show(index + " connected"); Next(); });
    }

    private void Send(ErlKVMessage message, Action<ErlKVMessage> then)
    {
        Show(index + " step " + step + ": " + message.Command);
        connection.Send(host, port, message, new ReplyForward(delegate(ErlKVMessage reply)
        {
            activity++;
            then(reply);
        }).OnReply, null);
    }

    // The chain: a login, the notice number, the data of the notice it
    // names, a purchase whose status decides, and the notice update.
    private void Next()
    {
        step++;
        switch (step)
        {
            case 1:
                ErlKVMessage login = new ErlKVMessage(ProtocolLiterals.LoginCommand);
                login.Put(ProtocolLiterals.AccountKey, new ErlString(AccountPrefix + index));
                Send(login, r => Next());
                break;
            case 2:
                Send(new ErlKVMessage(ProtocolLiterals.NoticeValueCommand), delegate(ErlKVMessage r)
                {
                    ErlTerm v = r == null ? null : r.Get(ProtocolLiterals.CommonReplyKey) as ErlTerm;
                    noticeValue = GameUtil.ParseInt(v == null ? null : v.GetValueText());
                    Next();
                });
                break;
            case 3:
                ErlKVMessage data = new ErlKVMessage(ProtocolLiterals.NoticeDataCommand);
                data.Put(ProtocolLiterals.NoticeIdKey, new ErlString(noticeValue.ToString()));
                Send(data, r => Next());
                break;
            case 4:
                SendStatusStep();
                break;
            case 5:
                Send(new ErlKVMessage(ProtocolLiterals.NoticeUpdateCommand), delegate(ErlKVMessage r)
                {
                    // Another round goes back to the step after the login.
                    if (++round < rounds) step = 1;
                    Next();
                });
                break;
            default:
                finished = true;
                Show(index + " " + DoneText);
                break;
        }
    }

    private void SendStatusStep()
    {
        Send(new ErlKVMessage(ProtocolLiterals.StaminaBuyCommand), delegate(ErlKVMessage r)
        {
            ErlTerm v = r == null ? null : r.Get(ProtocolLiterals.CommonReplyKey) as ErlTerm;
            string status = v == null ? null : v.GetValueText();
            if (status == RetryStatus)
            {
                retries++;
                SendStatusStep();
            }
            else if (status == PauseStatus || status == SecondPauseStatus)
            {
                if (pause) StartCoroutine(SceneLoader.DelayCall(Next, NuvraEngine.Random.Range(5, 8)));
                else Next();
            }
            else
                Debug.LogError(StatusErrorPrefix + status);
        });
    }
}
