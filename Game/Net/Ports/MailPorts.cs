// The mailbox: the list fetched at log-in, opening, deleting and emptying
// one mail, and the two ports that act on every mail at once.
using System;
using System.Collections.Generic;

public class MailListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MailListCommand));
    }

    // The list replaces the old one only once every mail of it has read.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value != null)
        {
            List<Action<MailManager>> adds = new List<Action<MailManager>>();
            foreach (ErlTerm mail in value.value ?? new ErlTerm[0]) adds.Add(MailPushPort.ReadMail(mail));
            MailManager mails = MailManager.GetInstance();
            mails.ClearMails();
            foreach (Action<MailManager> add in adds) add(mails);
        }
        if (callback != null) callback();
    }
}

// One mail by its id; success keeps the callback for the next request, any
// other answer is shown and drops it.
public class MailReadPort : PortBase
{
    protected Action callback;

    protected virtual string Command { get { return ProtocolLiterals.MailReadCommand; } }

    public void Access(string mailId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.IdKey, new ErlString(mailId));
        Send(m);
    }

    // The status to compare, none when the reply is not of the port's kind.
    protected virtual string StatusOf(ErlTerm value) { return value == null ? "" : value.GetValueText(); }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = StatusOf(ReplyValue(message));
        if (status == null) return;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(Refusal(status));
    }

    protected virtual string Refusal(string status) { return status; }
}

// These answer with an atom or a text: the success literal calls back, any
// other text is shown; a value of any other kind changes nothing.
public class MailDeletePort : MailReadPort
{
    protected override string Command { get { return ProtocolLiterals.MailDeleteCommand; } }

    protected override string StatusOf(ErlTerm value)
    {
        if (value is ErlAtom || value is ErlString || value is ErlBinary) return value.GetValueText();
        return null;
    }
}

public class MailTakeAttachmentPort : MailDeletePort
{
    protected override string Command { get { return ProtocolLiterals.MailTakeCommand; } }
}

public class MailDeleteAllPort : MailDeletePort
{
    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MailDeleteAllCommand));
    }

    protected override string Refusal(string status)
    {
        return status == ProtocolLiterals.MailboxEmptyStatus
            ? TextTableManager.GetInstance().GetText(ProtocolLiterals.MailboxEmptyTextId) : status;
    }
}

public class MailTakeAllPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MailTakeAllCommand));
    }

    // Every id is read before the first mail is marked, so a bad id later in
    // the list leaves the mailbox as it was.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray ids = ReplyValue(message) as ErlArray;
        if (ids != null)
        {
            List<string> read = new List<string>();
            foreach (ErlTerm id in ids.value ?? new ErlTerm[0]) read.Add(ReplyTerms.Text(id, "mail id"));
            MailManager mails = MailManager.GetInstance();
            foreach (string id in read) mails.MarkDone(id);
        }
        if (callback != null) callback(ids != null);
    }
}

// The temporary storage taken or emptied whole: the success text calls
// back; a refusal changes nothing and is shown in its own words (the mail's
// default error for a reply that names none).
public class TempStorageTakeAllPort : PortBase
{
    private Action callback;

    protected virtual string Command { get { return ProtocolLiterals.TempStorageTakeAllCommand; } }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(Command));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        Refused(status);
    }

    protected virtual void Refused(string status) { ShowRefusal(status); }

    // A temporary storage refusal in its own words, or the mail's default
    // error for a reply that names none.
    public static void ShowRefusal(string status)
    {
        TextTableManager t = TextTableManager.GetInstance();
        MessageWindow.Show(string.IsNullOrEmpty(status) ? t.GetText(ModelTexts.MailDefaultErrorTextId) : t.GetTextOrSelf(status));
    }
}

public class TempStorageClearPort : TempStorageTakeAllPort
{
    protected override string Command { get { return ProtocolLiterals.TempStorageClearCommand; } }
}

// One temporary item taken into its storage, by its place in the temporary
// storage (from 1). Success calls back; a refusal is shown and the item
// stays where it was.
public class TempItemTakePort : PortBase
{
    private Action callback;

    protected virtual string Command { get { return ProtocolLiterals.TempItemTakeCommand; } }

    public void Send(int place, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.IndexKey, new ErlInt(place));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        Action call = callback;
        callback = null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (call != null) call();
            return;
        }
        TempStorageTakeAllPort.ShowRefusal(status);
    }
}

// One temporary item thrown away, as the take names it.
public class TempItemDiscardPort : TempItemTakePort
{
    protected override string Command { get { return ProtocolLiterals.TempItemDiscardCommand; } }
}
