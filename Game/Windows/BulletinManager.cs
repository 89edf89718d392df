// The bulletins the client has received: the board's texts, the activity
// bulletins and the new bulletins, and the ones the main menu pops up.
using System;
using System.Collections.Generic;

// A bulletin with its id, read flag, kind, title and two detail texts.
public class Bulletin
{
    public string title = "";
    public string content = "";
    public string extraContent = "";
    public int id;
    // 1 while the bulletin is unread.
    public int unread;
    // 1, 2 and 3 put a tag before the title in the bulletin lists.
    public int kind;

    public Bulletin(int id, int unread, int kind, string title, string content, string extraContent)
    {
        this.id = id;
        this.unread = unread;
        this.kind = kind;
        this.title = title ?? "";
        this.content = content ?? "";
        this.extraContent = extraContent ?? "";
    }

    public bool IsUnread { get { return unread == 1; } }
}

// A bulletin of the new-bulletin list; an important one pops up on the main
// menu while it is unread.
public class NewBulletin : Bulletin
{
    public int important;

    public NewBulletin(int id, int unread, int kind, string title, string content, string extraContent, int important)
        : base(id, unread, kind, title, content, extraContent)
    {
        this.important = important;
    }
}

public class BulletinManager
{
    // The board's texts, each one bulletin.
    public List<string> bulletins;
    // Null until their first reply; each later reply replaces the list.
    public List<Bulletin> activityBulletins;
    public List<NewBulletin> newBulletins;

    private static Comparison<Bulletin> activityOrder;
    private static Comparison<NewBulletin> newOrder;

    public List<NewBulletin> get_NewBulletins() { return newBulletins; }

    public bool HasAnyBulletins()
    {
        return (bulletins != null && bulletins.Count > 0) || (activityBulletins != null && activityBulletins.Count > 0)
            || (newBulletins != null && newBulletins.Count > 0);
    }

    // Every bulletin as one new list: the board's texts in their order, then
    // the activity bulletins, then the new ones. A text's first line is its
    // title; the rest, or the whole text when it has one line, is what its
    // detail shows. The records are the stored ones, not copies.
    public List<Bulletin> GetAllBulletins()
    {
        List<Bulletin> all = new List<Bulletin>();
        if (bulletins != null)
            for (int i = 0; i < bulletins.Count; i++) all.Add(FromText(bulletins[i] ?? ""));
        if (activityBulletins != null)
            foreach (Bulletin b in activityBulletins) if (b != null) all.Add(b);
        if (newBulletins != null)
            foreach (NewBulletin b in newBulletins) if (b != null) all.Add(b);
        return all;
    }

    // The new bulletins that are both unread and important, in stored order.
    public List<NewBulletin> GetPopupBulletins()
    {
        List<NewBulletin> popups = new List<NewBulletin>();
        if (newBulletins == null) return popups;
        foreach (NewBulletin b in newBulletins)
            if (b != null && b.unread == 1 && b.important == 1) popups.Add(b);
        return popups;
    }

    public static Bulletin FromText(string text)
    {
        int cut = text.IndexOf(BulletinListWindow.EscapedLineBreak, System.StringComparison.Ordinal);
        if (cut < 0) cut = text.IndexOf('\n');
        if (cut < 0) return new Bulletin(0, 0, 0, text, text, "");
        int skip = text[cut] == '\n' ? 1 : BulletinListWindow.EscapedLineBreak.Length;
        string rest = text.Substring(cut + skip);
        return new Bulletin(0, 0, 0, text.Substring(0, cut), rest.Length > 0 ? rest : text.Substring(0, cut), "");
    }

    public bool HasImportantBulletins() { return GetPopupBulletins().Count > 0; }

    // Every new bulletin of the id is read.
    public void MarkRead(int id)
    {
        if (newBulletins == null) return;
        foreach (NewBulletin b in newBulletins)
            if (b != null && b.id == id) b.unread = 0;
    }

    public static BulletinManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BulletinManager") as BulletinManager;
    }

    public static BulletinManager get_Instance() { return GetInstance(); }

    // Each element's text becomes one bulletin of the board.
    public void Parse(ErlTerm[] terms)
    {
        foreach (ErlTerm t in terms) bulletins.Add(t.GetValueText());
    }

    // The list under the common reply key, each element one bulletin; any
    // other reply leaves the board as it is.
    public void ReadBulletinList(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (!ReplyTerms.IsSequence(value)) return;
        ErlTerm[] terms = ReplyTerms.Elements(value, "bulletins");
        foreach (ErlTerm t in terms) ReplyTerms.Text(t, "bulletin");
        if (bulletins == null) bulletins = new List<string>();
        Parse(terms);
    }

    // One bulletin's text under the common reply key.
    public void ReadBulletin(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (value == null || !ReplyTerms.IsScalar(value)) return;
        if (bulletins == null) bulletins = new List<string>();
        bulletins.Add(value.GetValueText());
    }

    // The new bulletins of a reply: the tuple under the bulletin-list key;
    // any other value leaves the list as it is.
    public void ParseBulletinReply(ErlKVMessage message)
    {
        ErlArray value = (message == null ? null : message.Get(ProtocolLiterals.BulletinListKey)) as ErlArray;
        if (value != null) ParseNewBulletins(value);
    }

    // Rebuilds the new bulletins from a tuple of entries
    // {_, _, _, {_, [{Key, Value}...]}, Id}. A property an entry lacks keeps
    // the value of the entry before it. An entry of another shape is logged
    // and skipped.
    public void ParseNewBulletins(ErlArray tuple)
    {
        newBulletins = new List<NewBulletin>();
        int unread = 0, kind = 0, important = 0;
        string title = "", content = "", extra = "";
        ErlTerm[] entries = tuple == null ? null : tuple.value;
        if (entries == null) return;
        for (int i = 0; i < entries.Length; i++)
        {
            ErlArray entry = entries[i] as ErlArray;
            ErlArray holder = entry != null && entry.value != null && entry.value.Length >= 5 ? entry.value[3] as ErlArray : null;
            ErlTerm[] pairs = holder != null && holder.value != null && holder.value.Length >= 2 ? Sequence(holder.value[1]) : null;
            if (pairs == null)
            {
                Log.Warn("new bulletin " + i + " skipped: not {_, _, _, {_, [properties]}, id} but " + ReplyTerms.Kind(entries[i]));
                continue;
            }
            int id = IntOf(entry.value[4]);
            foreach (ErlTerm p in pairs)
            {
                string key;
                ErlTerm value;
                if (!Pair(p, out key, out value)) continue;
                if (key == ProtocolLiterals.BulletinUnreadKey) unread = IntOf(value);
                else if (key == ProtocolLiterals.BulletinKindKey) kind = IntOf(value);
                else if (key == ProtocolLiterals.BulletinTitleKey) title = TextOf(value);
                else if (key == ProtocolLiterals.NewBulletinContentKey) content = TextOf(value);
                else if (key == ProtocolLiterals.NewBulletinExtraKey) extra = TextOf(value);
                else if (key == ProtocolLiterals.BulletinImportantKey) important = IntOf(value);
            }
            newBulletins.Add(new NewBulletin(id, unread, kind, title, content, extra, important));
        }
        if (newBulletins.Count > 0)
        {
            if (newOrder == null) newOrder = delegate(NewBulletin a, NewBulletin b) { return a.id > b.id ? 1 : -1; };
            StableSort(newBulletins, newOrder);
        }
    }

    // Rebuilds the activity bulletins from the list of property lists under
    // the bulletin-list key; a reply without such a list leaves them as they
    // were. A property a bulletin lacks keeps the one before it; an element
    // that is not a list is logged and skipped. A number that does not read
    // refuses the reply, and the bulletins stay as they were.
    public void ParseActivityBulletins(ErlKVMessage message)
    {
        ErlTerm[] items = message == null ? null : Sequence(message.Get(ProtocolLiterals.BulletinListKey) as ErlTerm);
        if (items == null) return;
        int id = 0, unread = 0, kind = 0;
        string title = "", content = "", extra = "";
        List<Bulletin> read = new List<Bulletin>();
        for (int i = 0; i < items.Length; i++)
        {
            ErlTerm[] pairs = Sequence(items[i]);
            if (pairs == null)
            {
                Log.Warn("activity bulletin " + i + " skipped: not a list but " + ReplyTerms.Kind(items[i]));
                continue;
            }
            foreach (ErlTerm p in pairs)
            {
                string key;
                ErlTerm value;
                if (!Pair(p, out key, out value)) continue;
                if (key == ProtocolLiterals.BulletinIdKey) id = IntOf(value);
                else if (key == ProtocolLiterals.BulletinUnreadKey) unread = IntOf(value);
                else if (key == ProtocolLiterals.BulletinKindKey) kind = IntOf(value);
                else if (key == ProtocolLiterals.BulletinTitleKey) title = TextOf(value);
                else if (key == ProtocolLiterals.ActivityBulletinContentKey) content = TextOf(value);
                else if (key == ProtocolLiterals.ActivityBulletinExtraKey) extra = TextOf(value);
            }
            read.Add(new Bulletin(id, unread, kind, title, content, extra));
        }
        activityBulletins = read;
        if (activityBulletins.Count > 0)
        {
            if (activityOrder == null) activityOrder = delegate(Bulletin a, Bulletin b) { return a.id > b.id ? 1 : -1; };
            StableSort(activityBulletins, activityOrder);
        }
    }

    // An insertion sort: the comparisons never answer equal, which the
    // library's sort does not allow; records of one id keep their order.
    private static void StableSort<T>(List<T> list, Comparison<T> order)
    {
        for (int i = 1; i < list.Count; i++)
        {
            T item = list[i];
            int j = i - 1;
            while (j >= 0 && order(list[j], item) > 0)
            {
                list[j + 1] = list[j];
                j--;
            }
            list[j + 1] = item;
        }
    }

    // A list's elements; an empty list may come as a string or as nil.
    private static ErlTerm[] Sequence(ErlTerm t)
    {
        if (t is ErlList) return ((ErlList)t).value ?? new ErlTerm[0];
        if (ReplyTerms.IsList(t)) return ReplyTerms.Elements(t, "bulletin properties");
        return null;
    }

    private static bool Pair(ErlTerm p, out string key, out ErlTerm value)
    {
        ErlArray a = p as ErlArray;
        key = null;
        value = null;
        if (a == null || a.value == null || a.value.Length != 2 || a.value[0] == null) return false;
        key = a.value[0].GetValueText();
        value = a.value[1];
        return key != null;
    }

    // A missing value is 0; one that is there must be a number of 32 bits.
    private static int IntOf(ErlTerm t) { return t == null ? 0 : ReplyTerms.Int(t, "bulletin value"); }

    private static string TextOf(ErlTerm t) { return t == null ? "" : t.GetValueText() ?? ""; }
}
