// Fetches one chapter kind's dungeon data into the dungeon manager, asking
// the server only while the manager lacks it. The login snapshot feeds the
// same reply layout to ReadFuBenData.
using System;
using System.Collections.Generic;

public class FuBenInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback, int kind)
    {
        if (!NeedsRequest(kind))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.FuBenInfoCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        Send(m);
    }

    public static bool NeedsRequest(int kind)
    {
        FuBenManager f = FuBenManager.GetInstance();
        switch (kind)
        {
            case FuBenManager.MainKind: return f.GetNormalCompleted() == null;
            case FuBenManager.ActivityKind: return f.GetActivityCompleted() == null;
            case FuBenManager.SpecialKind: return f.GetSpecialCompleted() == null;
            default: return SidListHelper.Contains(kind);
        }
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadFuBenData(message);
        if (callback != null) callback();
    }

    // Reads the whole reply before it writes, so a bad one changes nothing.
    // A reply may carry the levels the dungeon's features open at; they are
    // kept once the rest of the reply has read.
    public static void ReadFuBenData(ErlKVMessage message)
    {
        ErlTerm levelTerm = ReplyTerms.Optional(message, ProtocolLiterals.LevelListKey);
        int[] levels = levelTerm == null ? null : ReplyTerms.SmallInts(levelTerm, ProtocolLiterals.LevelListKey);
        ReadKindData(message);
        if (levels != null) FuBenManager.GetInstance().levelList = levels;
    }

    private static void ReadKindData(ErlKVMessage message)
    {
        int kind = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.KindKey), ProtocolLiterals.KindKey);
        FuBenManager f = FuBenManager.GetInstance();
        if (kind == FuBenManager.MainKind)
        {
            f.SetNormalCompleted(ReadMainTable(message));
            GuideManager.GetInstance().ResyncAfterLogin(true);
            return;
        }
        if (kind == FuBenManager.ActivityKind || kind == FuBenManager.SpecialKind)
        {
            int[] ids = ReplyTerms.Ints(ReplyTerms.Need(message, ProtocolLiterals.EntryListKey), ProtocolLiterals.EntryListKey);
            int used = NeedInt(message, ProtocolLiterals.UsedKey);
            if (kind == FuBenManager.SpecialKind)
            {
                f.SetSpecialChapter(ids, used);
                return;
            }
            int extra = NeedInt(message, ProtocolLiterals.ExtraKey);
            int bought = NeedInt(message, ProtocolLiterals.BoughtKey);
            f.SetActivityChapter(ids, used, extra, bought);
            return;
        }
        if (!SidListHelper.Contains(kind)) return;
        ErlTerm[] chapters = ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.ChapterListKey), ProtocolLiterals.ChapterListKey);
        List<Action> updates = new List<Action>();
        foreach (ErlTerm c in chapters)
        {
            ErlTerm[] e = ReplyTerms.Tuple(c, 7, "chapter");
            int sid = ReplyTerms.Int(e[0], "chapter id");
            int used = ReplyTerms.Int(e[1], "chapter used");
            int value = ReplyTerms.Int(e[2], "chapter value");
            int extra = ReplyTerms.Int(e[3], "chapter extra");
            int bought = ReplyTerms.Int(e[4], "chapter bought");
            int a;
            bool flag = false;
            if (ReplyTerms.IsScalar(e[5])) a = ReplyTerms.Int(e[5], "chapter timer");
            else
            {
                ErlTerm[] pair = ReplyTerms.Tuple(e[5], 2, "chapter timer");
                a = ReplyTerms.Int(pair[0], "chapter timer");
                flag = ReplyTerms.Int(pair[1], "chapter flag") == 1;
            }
            int[] ids = ReplyTerms.Ints(e[6], "chapter ids");
            updates.Add(delegate { f.SetTimedKindState(sid, used, value, new[] { a }, extra, bought, flag, ids); });
        }
        foreach (Action u in updates) u();
    }

    private static int NeedInt(ErlKVMessage message, string key)
    {
        return ReplyTerms.Int(ReplyTerms.Need(message, key), key);
    }

    private static int[][] ReadMainTable(ErlKVMessage message)
    {
        ErlTerm[] entries = ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.EntryListKey), ProtocolLiterals.EntryListKey);
        int[][] table = new int[entries.Length][];
        for (int i = 0; i < entries.Length; i++)
        {
            ErlTerm[] e = ReplyTerms.Tuple(entries[i], 2, "mission entry");
            table[i] = new[] { ReplyTerms.Int(e[0], "mission id"), ReplyTerms.Int(e[1], "mission value"), 0 };
        }
        ErlTerm counts = ReplyTerms.Optional(message, ProtocolLiterals.CountListKey);
        if (counts == null || table.Length == 0) return table;
        foreach (ErlTerm c in ReplyTerms.Elements(counts, ProtocolLiterals.CountListKey))
        {
            ErlTerm[] pair = ReplyTerms.Tuple(c, 2, "mission count");
            int id = ReplyTerms.Int(pair[0], "mission count id");
            int n = ReplyTerms.Int(pair[1], "mission count");
            foreach (int[] row in table)
                if (row[0] == id) row[2] = n;
        }
        return table;
    }
}
