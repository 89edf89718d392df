// Replaces the notice table with the text the server pushed. With the notice
// window open the change is announced by a message line and the window
// builds its tabs anew, its choice reset; without it only the table is reloaded.
using System.Collections.Generic;

public class NoticeReloadCallback
{
    public readonly string text;
    public readonly NoticeWindow noticeWindow;

    public NoticeReloadCallback(string text, NoticeWindow noticeWindow)
    {
        this.text = text;
        this.noticeWindow = noticeWindow;
    }

    public void Apply(MessageLineWindow w)
    {
        w.AddMessage(TextTableManager.GetInstance().GetText(ProtocolLiterals.NoticeReloadTextId));
        Reload();
        if (noticeWindow != null && !noticeWindow.isDestroyed) noticeWindow.RebuildNextFrame(true, 0);
    }

    // Every row of the new text is parsed before the table is touched; only
    // a text that parses whole replaces the table and drops the notices
    // built from it, so a bad text from the server keeps what the game has.
    public void Reload()
    {
        Check(text);
        NoticeSampleManager table = NoticeSampleManager.GetInstance();
        lock (table)
        {
            table.Clear();
            NoticeManager notices = NoticeManager.GetInstance();
            if (notices != null) notices.ClearNotices();
            table.Parse(text);
        }
    }

    public static void Check(string text)
    {
        HashSet<int> ids = new HashSet<int>();
        foreach (string row in ConfigManagerBase.SplitRows(text))
        {
            string first = ConfigManagerBase.SplitFields(row)[0];
            int id;
            if (!GameUtil.TryParseInt(first, out id)) throw new ConfigException(NoticeSampleManager.TableName + ": id is no number: " + first);
            if (!ids.Add(id)) throw new ConfigException(NoticeSampleManager.TableName + ": duplicate id " + id);
            new NoticeSample().Parse(id, row);
        }
    }
}
