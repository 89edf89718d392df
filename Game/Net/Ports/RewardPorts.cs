// Rewards and activity values: the level-up reward's state and claims, the
// chapter award records and their claims, two activity award claims, one
// activity value and the progress notices' progress.
using System;
using System.Collections.Generic;

public class LevelupRewardPort : PortBase
{
    private string kind;
    private int claimed;
    private Action callback;
    private Action<bool> claimCallback;

    public void Access(Action callback)
    {
        kind = ProtocolLiterals.LevelupListKind;
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LevelupRewardCommand));
    }

    public void Access(Action<bool> callback, int index)
    {
        kind = ProtocolLiterals.LevelupClaimKind;
        claimCallback = callback;
        claimed = index;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LevelupClaimCommand);
        m.Put(ProtocolLiterals.LevelupClaimKey, new ErlInt(index));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        string text = value == null ? "" : value.GetValueText();
        LevelupClaimManager levels = LevelupClaimManager.GetInstance();
        if (kind == ProtocolLiterals.LevelupListKind)
        {
            levels.lastClaimedId = GameUtil.ParseInt(text);
            Action c = callback;
            callback = null;
            if (c != null) c();
        }
        else if (kind == ProtocolLiterals.LevelupClaimKind)
        {
            // A granted claim is kept before its caller hears of it, so a
            // caller that reads the claim manager finds the step it claimed.
            bool ok = text == ProtocolLiterals.SuccessStatus;
            if (ok)
            {
                levels.lastClaimedId = claimed;
                levels.pending = false;
            }
            Action<bool> c = claimCallback;
            claimCallback = null;
            if (c != null) c(ok);
            if (!ok)
            {
                MaskWindow.Unlock();
                return;
            }
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.AwardReceivedTextId));
        }
    }
}

public class ChapterAwardPort : PortBase
{
    public const int ListKind = 1;
    public const int ClaimKind = 2;

    private int kind;
    private int chapter;
    private int award;
    private Action callback;

    public void Access(Action callback)
    {
        kind = ListKind;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChapterAwardListCommand);
        m.Put(ProtocolLiterals.ChapterKey, new ErlInt(0));
        Send(m);
    }

    public void Access(int chapter, int award, Action callback)
    {
        kind = ClaimKind;
        this.chapter = chapter;
        this.award = award;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChapterAwardClaimCommand);
        m.Put(ProtocolLiterals.NoticeAwardKey, new ErlInt(award));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (kind == ListKind)
        {
            if (value is ErlArray)
            {
                List<StarAwardClaim> records = new List<StarAwardClaim>();
                foreach (ErlTerm t in ReplyTerms.Elements(value, "chapter awards"))
                {
                    ErlTerm[] e = ReplyTerms.Tuple(t, 2, "chapter award");
                    records.Add(new StarAwardClaim(ReplyTerms.Int(e[0], "chapter award"), ReplyTerms.SmallInts(e[1], "chapter award values")));
                }
                FuBenManager.GetInstance().SetStarAwardClaims(records);
            }
            else Log.Debug(GetType().Name + ProtocolLiterals.ChapterAwardRefusedText + (value == null ? "" : value.GetValueText()));
            Call();
            return;
        }
        if (kind != ClaimKind || !(value is ErlAtom) || value.GetValueText() != ProtocolLiterals.SuccessStatus) return;
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.AwardReceivedTextId));
        FuBenManager.GetInstance().AddStarAwardClaim(new StarAwardClaim(chapter, new[] { award }));
        Call();
        chapter = 0;
        award = 0;
    }

    private void Call()
    {
        Action c = callback;
        callback = null;
        if (c != null) c();
    }
}

// An activity award claim: the callback gets element 1 of a tuple reply, the
// empty text otherwise, and is kept.
public class ActivityAwardPort : PortBase
{
    private Action<string> callback;

    protected virtual string Command { get { return ProtocolLiterals.ActivityAwardCommand; } }
    protected virtual string ValueKey { get { return ProtocolLiterals.ActivityAwardValueKey; } }

    public void Access(Action<string> callback, int activity, int value)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        m.Put(ValueKey, new ErlInt(value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        string text = value == null ? "" : ReplyTerms.Text(ReplyTerms.Tuple(value, 2, "activity award")[1], "activity award");
        if (callback != null) callback(text);
    }
}

public class ActivityItemAwardPort : ActivityAwardPort
{
    protected override string Command { get { return ProtocolLiterals.ActivityItemAwardCommand; } }
    protected override string ValueKey { get { return ProtocolLiterals.ActivityItemValueKey; } }
}

public class ActivityValuePort : PortBase
{
    private Action<int> callback;

    public void Access(int activity, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ActivityValueCommand);
        m.Put(ProtocolLiterals.ActivityKindKey, new ErlInt(activity));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        int v = value == null ? 0 : ReplyTerms.Int(ReplyTerms.Tuple(value, 2, "activity value")[1], "activity value");
        if (callback != null) callback(v);
    }
}

// The progress of the progress notices, asked for only while their timed
// switch is open.
public class NoticeProgressPort : PortBase
{
    public const int Switch = 6;

    private Action callback;

    public void Access(Action callback)
    {
        if (!TimedSwitchManager.GetInstance().IsOpenNow(Switch))
        {
            if (callback != null) callback();
            return;
        }
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.NoticeProgressCommand));
    }

    // {_, [{notice id, {first, second, [int, ...]}}, ...]}: the whole list is
    // read before any notice changes; ids of no progress notice are skipped.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] value = ReplyTerms.Tuple(ReplyValue(message), 2, "notice progress");
        List<Action> apply = new List<Action>();
        foreach (ErlTerm t in ReplyTerms.Elements(value[1], "notice progress list"))
        {
            ErlTerm[] entry = ReplyTerms.Tuple(t, 2, "notice progress entry");
            int id = ReplyTerms.Int(entry[0], "notice id");
            ErlTerm[] data = ReplyTerms.Tuple(entry[1], 3, "notice progress data");
            int first = ReplyTerms.Int(data[0], "notice progress");
            int second = ReplyTerms.Int(data[1], "notice progress");
            List<int> values = new List<int>();
            foreach (ErlTerm v in ReplyTerms.Elements(data[2], "notice progress values")) values.Add(ReplyTerms.Int(v, "notice progress value"));
            apply.Add(delegate
            {
                ProgressNotice notice = NoticeManager.GetInstance().FindNotice(id) as ProgressNotice;
                if (notice != null) notice.SetProgress(second, first, values);
            });
        }
        foreach (Action a in apply) a();
        if (callback != null) callback();
    }
}
