// The activity notices the server defines for the player, sent at start-up:
// groups of kind 1 and 2 build a notice of one of two families and append it
// to the notice list, kind 3 refreshes the condition of a known notice. A
// group is read whole before the notice list changes.
using System;
using System.Collections.Generic;

public class NoticeUpdatePort : PortBase
{
    private const string UnknownNoticeText = "notice update for an unknown notice ";
    private const string BadGroupText = "notice update: group ";

    public const int FirstFamily = 1;
    public const int SecondFamily = 2;
    public const int ConditionUpdate = 3;
    public const int PrizeVariant = 6;

    private static Dictionary<string, int> firstKinds;
    private static Dictionary<string, int> secondKinds;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeUpdateCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] groups = ReplyTerms.Elements(ReplyValue(message), "notice groups");
        for (int i = 0; i < groups.Length; i++)
        {
            try
            {
                ReadGroup(groups[i]);
            }
            catch (ReplyFormatException x)
            {
                EngineLog.LogError(BadGroupText + (i + 1) + " of " + groups.Length + " skipped: " + x.Message);
            }
        }
        Action c = callback;
        callback = null;
        if (c != null) c();
    }

    // A group is read whole before it changes the notice list, so one that
    // does not read is skipped and leaves the list as the others made it.
    public void ReadGroup(ErlTerm group)
    {
        ErlTerm[] g = ReplyTerms.Elements(group, "notice group");
        if (g.Length == 0) return;
        switch (ReplyTerms.Int(g[0], "notice group kind"))
        {
            case FirstFamily: ReadFirstFamily(g); break;
            case SecondFamily: ReadSecondFamily(g); break;
            case ConditionUpdate: UpdateCondition(g); break;
        }
    }

    // {1, {sid, variant, _, {kind text, record list}}, condition}
    public void ReadFirstFamily(ErlTerm[] group)
    {
        ReadFirstFamily(group, false);
    }

    // The same group pushed on its own: the push knows five of the six kinds
    // (not the fifth) and asks for the details of the first two instead of
    // the second, third and fifth. The notice's details are asked for only
    // once the whole group has been read and the notice listed.
    public void ReadFirstFamily(ErlTerm[] group, bool pushed)
    {
        ErlTerm[] head = ReplyTerms.Tuple(Element(group, 1), 4, "notice head");
        int sid = ReplyTerms.Int(head[0], "notice head");
        int variant = ReplyTerms.Int(head[1], "notice head");
        string kind;
        ErlTerm list;
        Inner(head[3], out kind, out list);
        EngineLog.Log(ProtocolLiterals.NoticeUpdateLogPrefix + kind);
        ServerNotice notice = Build(kind, sid, list);
        int sub = 0;
        bool known = kind != null && FirstKinds().TryGetValue(kind, out sub) && !(pushed && sub == 5);
        if (known) ApplyFirstKind(sub, (ActivityNotice)notice, sid, variant, list);
        else if (notice is LinkServerNotice) ReadGoodsGroup((LinkServerNotice)notice, sid, list);
        ReadGroupCondition(notice, Element(group, 2));
        Add(notice);
        if (known && (pushed ? sub == 1 || sub == 2 : sub == 2 || sub == 3 || sub == 5)) AskData(sid);
    }

    // {2, {sid, _, {kind text, record list}}, condition}
    public void ReadSecondFamily(ErlTerm[] group)
    {
        ReadSecondFamily(group, false);
    }

    // Pushed on its own, the group knows only the first kind, the text
    // notice.
    public void ReadSecondFamily(ErlTerm[] group, bool pushed)
    {
        ErlTerm[] head = ReplyTerms.Tuple(Element(group, 1), 3, "notice head");
        int sid = ReplyTerms.Int(head[0], "notice head");
        string kind;
        ErlTerm list;
        Inner(head[2], out kind, out list);
        ServerNotice notice = Build(kind, sid, list);
        NoticeSample sample = notice.GetSample();
        int sub;
        if (kind != null && SecondKinds().TryGetValue(kind, out sub) && !(pushed && sub != 1))
        {
            sample.name = ProtocolLiterals.NoticeTextP;
            if (sub == 1)
            {
                sample.noticeType = 600;
                List<string> rewards = new List<string>();
                foreach (ErlTerm e in ReplyTerms.Elements(ReadField(list, 0), "notice rewards")) rewards.Add(ReadRewardEntry(e));
                TextTableManager texts = TextTableManager.GetInstance();
                NoticeTextRecord record = new NoticeTextRecord();
                record.Parse(texts.GetTextWithOneArg(ProtocolLiterals.NoticeRewardsTextId,
                    string.Join(texts.GetText(ProtocolLiterals.NoticeRewardSeparatorTextId), rewards.ToArray())));
                ActivityNotice activity = notice as ActivityNotice;
                if (activity != null) activity.textRecord = record;
            }
            else sample.noticeType = 5;
        }
        LinkServerNotice link = notice as LinkServerNotice;
        ErlTerm[] data = link == null ? null : LinkData(ReadField(list, 1));
        if (data == null)
        {
            sample.text3 = Text(ReadField(list, 1));
        }
        else
        {
            // Read whole before the goods are stored.
            string text = Text(data[0]);
            string body = Text(data[2]);
            link.AddServerGoods(data[1]);
            sample.text3 = text;
            link.body = body;
        }
        ReadGroupCondition(notice, Element(group, 2));
        Add(notice);
    }

    // A link notice's field 1 is its text, or its data {text, goods, body}:
    // the goods are offered in the shops, the body is the notice's second
    // label.
    private static ErlTerm[] LinkData(ErlTerm field, int least = 3)
    {
        ErlArray tuple = field as ErlArray;
        return tuple == null ? null : ReplyTerms.Tuple(tuple, least, "link notice data");
    }

    // A first-family link notice lists its goods as one goods group of its
    // own: field 1 is {text, goods}.
    private static void ReadGoodsGroup(LinkServerNotice notice, int sid, ErlTerm list)
    {
        ErlTerm[] data = LinkData(ReadField(list, 1), 2);
        if (data == null) return;
        string text = Text(data[0]);
        notice.GetSample().text3 = text;
        notice.ReadGoodsNotice(data[1], sid, text);
    }

    private static void Inner(ErlTerm pair, out string kind, out ErlTerm list)
    {
        ErlTerm[] inner = ReplyTerms.Tuple(pair, 2, "notice kind and record");
        kind = ReplyTerms.Text(inner[0], "notice kind");
        list = inner[1];
    }

    // A notice of the kind's class that has read its record; a kind the
    // factory has no class of its own for makes an activity notice.
    private static ServerNotice Build(string kind, int sid, ErlTerm list)
    {
        ServerNotice notice = ServerNotice.CreateByKind(kind, sid);
        if (notice.GetType() == typeof(ServerNotice)) notice = new ActivityNotice(sid);
        ActivityNotice activity = notice as ActivityNotice;
        if (activity != null) activity.ReadRecord(list);
        else notice.ReadServerData(list);
        return notice;
    }

    private static void Add(ServerNotice notice)
    {
        NoticeManager notices = NoticeManager.GetInstance();
        notices.DiscardNotice(notice.sid);
        notices.EnsureNotices().Add(notice);
    }

    private static void ApplyFirstKind(int sub, ActivityNotice notice, int sid, int variant, ErlTerm list)
    {
        NoticeSample sample = notice.GetSample();
        switch (sub)
        {
            case 1:
                Write(sample, ProtocolLiterals.NoticeTextP, 55, Text(ReadField(list, 5)));
                break;
            case 2:
            case 3:
                Write(sample, ProtocolLiterals.NoticeTextQ, 100, Text(ReadField(list, 1)));
                notice.ReadEntries(ReadField(list, 4), sub == 2 ? 2 : 1);
                break;
            case 4:
                Write(sample, ProtocolLiterals.NoticeTextR, 300, Text(ReadField(list, 1)));
                notice.ReadExchangeEntries(ReadField(list, 4));
                notice.ReadExchangeOffers(ReadField(list, 4));
                break;
            case 5:
                Write(sample, ProtocolLiterals.NoticeTextS, 200, Text(ReadField(list, 2)));
                notice.ReadEntries(ReadField(list, 5), 2);
                break;
            default:
                ErlTerm[] plain = ReplyTerms.Tuple(list, 3, "prize notice record");
                string text = Text(plain[0]);
                Write(sample, ProtocolLiterals.NoticeTextT, variant == PrizeVariant ? 6 : 30, text);
                PrizeNotice prize = notice as PrizeNotice;
                if (prize == null) break;
                if (variant == PrizeVariant)
                {
                    prize.ReadPrizes(plain[1]);
                    prize.extraText = Text(plain[2]);
                }
                else prize.ReadTimedPrizes(plain[1], sid, text);
                break;
        }
    }

    private static void Write(NoticeSample sample, string text1, int number7, string text3)
    {
        sample.name = text1;
        sample.noticeType = number7;
        sample.text3 = text3;
    }

    private static void AskData(int sid)
    {
        PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(sid, IgnoreNoticeData);
    }

    public static void IgnoreNoticeData() { }

    private static void ReadGroupCondition(Notice notice, ErlTerm condition)
    {
        ErlTerm[] c = ReplyTerms.Tuple(condition, 3, "notice condition");
        int type = ReplyTerms.Int(c[1], "notice condition type");
        notice.condition.type = type;
        ReadCondition(type, notice.condition, c[2]);
    }

    public static void ReadCondition(int type, NoticeCondition condition, ErlTerm values)
    {
        condition.Read(type, values);
    }

    // {3, {notice id, condition type, values}}. An update for a notice the
    // player does not have is logged and skipped.
    public void UpdateCondition(ErlTerm[] group)
    {
        ErlTerm[] u = ReplyTerms.Tuple(Element(group, 1), 3, "notice condition update");
        int id = ReplyTerms.Int(u[0], "notice condition update");
        int type = ReplyTerms.Int(u[1], "notice condition update");
        Notice notice = NoticeManager.GetInstance().FindNotice(id);
        if (notice == null)
        {
            Log.Warn(UnknownNoticeText + id);
            return;
        }
        ActivityNotice activity = notice as ActivityNotice;
        if (activity != null)
        {
            ReadCondition(type, activity.condition, u[2]);
            activity.updated = true;
        }
        else ApplyConditionValues(notice, type, u[2]);
    }

    // The notice's number and its sample's window [1, a, b] from the values,
    // server times moved by the clock offset.
    public static void ApplyConditionValues(Notice notice, int type, ErlTerm values)
    {
        int[] v = ReplyTerms.Ints(values, "notice condition values");
        int offset = (int)GameUtil.serverBaseTime;
        int c = 0, a = 0, b = 0;
        if (type == NoticeCondition.CountedType && v.Length == 2) { a = v[0]; b = v[0] + v[1]; }
        else if (type == NoticeCondition.CountedType && v.Length == 3) { c = v[0] + offset; a = v[1]; b = v[1] + v[2]; }
        else if (type == NoticeCondition.DatedType && v.Length == 2) { a = v[0] + offset; b = v[0] + offset + v[1]; }
        notice.flag = true;
        notice.value = c;
        notice.GetSample().modeValues = new[] { 1, a, b };
    }

    // Element i of a record list of {key, value} pairs: its value.
    public static ErlTerm ReadField(ErlTerm list, int i)
    {
        return NoticeRecordPort.Field(ReplyTerms.Elements(list, "notice record"), i);
    }

    // {{_, reward kind}, count}: the localised reward text with the count.
    public static string ReadRewardEntry(ErlTerm entry)
    {
        ErlTerm[] e = ReplyTerms.Tuple(entry, 2, "notice reward");
        int kind = ReplyTerms.Int(ReplyTerms.Tuple(e[0], 2, "notice reward kind")[1], "notice reward kind");
        int count = ReplyTerms.Int(e[1], "notice reward count");
        return TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.NoticeRewardTextPrefix + kind, count.ToString());
    }

    private static ErlTerm Element(ErlTerm[] group, int i)
    {
        if (i >= group.Length) throw new ReplyFormatException("notice group has " + group.Length + " elements, needs " + (i + 1));
        return group[i];
    }

    private static string Text(ErlTerm t) { return ReplyTerms.Text(t, "notice text"); }

    private static Dictionary<string, int> FirstKinds()
    {
        if (firstKinds == null)
            firstKinds = new Dictionary<string, int>
            {
                { ProtocolLiterals.NoticeFirstKind1, 1 }, { ProtocolLiterals.NoticeFirstKind2, 2 },
                { ProtocolLiterals.NoticeFirstKind3, 3 }, { ProtocolLiterals.NoticeFirstKind4, 4 },
                { ProtocolLiterals.NoticeFirstKind5, 5 }, { ProtocolLiterals.NoticePrizeKind, 6 },
            };
        return firstKinds;
    }

    private static Dictionary<string, int> SecondKinds()
    {
        if (secondKinds == null)
            secondKinds = new Dictionary<string, int>
            {
                { ProtocolLiterals.NoticeSecondKind1, 1 }, { ProtocolLiterals.NoticeSecondKind2, 2 },
            };
        return secondKinds;
    }
}
