// The player's mails and the ids queued for removal.
using System.Collections.Generic;

public class Mail
{
    public string id;
    public int value1;
    public int value2;
    public int time;
    public int value4;
    public string title;
    public string text;
    public PortRecordA[] attachments;
    public int value8;
    // 2 once the attachments were taken.
    public int state;
}

public class MailManager
{
    public readonly List<Mail> mails = new List<Mail>();
    public readonly List<string> removals = new List<string>();

    public static MailManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MailManager") as MailManager;
    }

    public void AddMail(string id, int value1, int value2, int time, int value4, string title, string text,
        PortRecordA[] attachments, int value8)
    {
        mails.Add(new Mail
        {
            id = id, value1 = value1, value2 = value2, time = time, value4 = value4, title = title, text = text,
            attachments = attachments, value8 = value8,
        });
    }

    public const int TakenState = 2;

    public void Clear() { mails.Clear(); }

    public void SetMailState(string id)
    {
        foreach (Mail m in mails) if (m.id == id) m.state = TakenState;
    }

    public void QueueRemoval(string id) { removals.Add(id); }

    public void RemoveQueued()
    {
        mails.RemoveAll(delegate(Mail m) { return removals.Contains(m.id); });
        removals.Clear();
    }

    // Newest first; equal times keep their order.
    public List<Mail> GetSortedMails()
    {
        List<Mail> sorted = new List<Mail>(mails);
        for (int i = 1; i < sorted.Count; i++)
        {
            Mail m = sorted[i];
            int j = i - 1;
            while (j >= 0 && sorted[j].time < m.time)
            {
                sorted[j + 1] = sorted[j];
                j--;
            }
            sorted[j + 1] = m;
        }
        return sorted;
    }
}
