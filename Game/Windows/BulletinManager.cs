// The bulletins of the main screen's board: none until the first push.
using System.Collections.Generic;

// A bulletin with its id, title, text and whether the player has read it.
public class Bulletin
{
    public int id;
    public string title = "";
    public string text = "";
    public bool unread = true;
    // 1, 2 and 3 put a tag before the title in the bulletin lists.
    public int kind;

    public Bulletin(int id, string title, string text)
    {
        this.id = id;
        this.title = title ?? "";
        this.text = text ?? "";
    }
}

public class BulletinManager
{
    public List<string> bulletins;
    // The important bulletins, the first shown by the main menu's entry.
    public List<Bulletin> importantBulletins;

    public bool HasAnyBulletins()
    {
        return (bulletins != null && bulletins.Count > 0) || HasImportantBulletins();
    }

    // Every bulletin as one new list: the board's texts in their order, then
    // the important bulletins. A text's first line is its title; the rest,
    // or the whole text when it has one line, is what its detail shows.
    public List<Bulletin> GetAllBulletins()
    {
        List<Bulletin> all = new List<Bulletin>();
        if (bulletins != null)
            for (int i = 0; i < bulletins.Count; i++) all.Add(FromText(bulletins[i] ?? ""));
        if (importantBulletins != null)
            foreach (Bulletin b in importantBulletins) if (b != null) all.Add(b);
        return all;
    }

    public static Bulletin FromText(string text)
    {
        int cut = text.IndexOf(BulletinListWindow.EscapedLineBreak, System.StringComparison.Ordinal);
        if (cut < 0) cut = text.IndexOf('\n');
        if (cut < 0) return new Bulletin(0, text, text);
        int skip = text[cut] == '\n' ? 1 : BulletinListWindow.EscapedLineBreak.Length;
        string rest = text.Substring(cut + skip);
        return new Bulletin(0, text.Substring(0, cut), rest.Length > 0 ? rest : text.Substring(0, cut));
    }

    public bool HasImportantBulletins() { return importantBulletins != null && importantBulletins.Count > 0; }

    // Every important bulletin of the id is read.
    public void MarkRead(int id)
    {
        if (importantBulletins == null) return;
        foreach (Bulletin b in importantBulletins)
            if (b != null && b.id == id) b.unread = false;
    }

    public static BulletinManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BulletinManager") as BulletinManager;
    }

    // Each element's text becomes one bulletin.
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
}
