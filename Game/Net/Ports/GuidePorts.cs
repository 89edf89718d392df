// The tutorial's ports: the step report under the shared kind key, which
// expects no reply, the guide state of the login reply, and the mission list
// the login navigation waits for.
using System;

public class GuideReportPort : PortBase
{
    public const int MainReport = 2;
    public const int SubReport = 3;

    public void Access(int kind, int step)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GuideStepCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.GuideStepKey, new ErlInt(step));
        SendWithoutReply(m);
    }

    // The value under the guide key is [finished sub-guide steps, current
    // step]; a finished list that is not a list counts as none.
    public static void ReadLoginGuide(ErlKVMessage message)
    {
        ErlTerm[] v = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.GuideKey), 2, ProtocolLiterals.GuideKey);
        int step = ReplyTerms.Int(v[1], "guide step");
        int[] done = v[0] is ErlList || v[0] is ErlArray ? ReplyTerms.Ints(v[0], "finished guide steps") : new int[0];
        GuideManager.GetInstance().InitGuide(step, done);
    }
}

// The tutorial state as the login snapshot carries it: {finished sub-guide
// steps, current step}; an empty or missing finished list passes none.
public class GuideStatePort : PortBase
{
    public static void ReadGuideState(ErlKVMessage message)
    {
        ErlTerm[] v = ReplyTerms.Tuple(ReplyValue(message), 2, "guide state");
        int step = ReplyTerms.Int(v[1], "guide step");
        int[] done = ReplyTerms.IsSequence(v[0]) ? ReplyTerms.Ints(v[0], "finished guide steps") : null;
        GuideManager.GetInstance().InitGuide(step, done != null && done.Length > 0 ? done : null);
    }
}

// The mission list: read for the whole chapter kind 1, or asked for one
// mission, whose id comes back.
public class MissionListPort : PortBase
{
    private Action callback;
    private Action<int> missionCallback;

    public void Access(Action callback)
    {
        this.callback = callback;
        missionCallback = null;
        Send(new ErlKVMessage(ProtocolLiterals.MissionListCommand));
    }

    public void Access(int missionId, int kind, Action<int> callback)
    {
        this.callback = null;
        missionCallback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.MissionListCommand);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionId));
        m.Put(ProtocolLiterals.KindKey, new ErlInt(kind));
        Send(m);
    }

    // The fight requests of the preparation window, sent and read by the
    // mission fight port (their replies are not the list's).
    private MissionFightPort fight = new MissionFightPort();

    public void RequestFight(int missionSid, int count, int armyId, Action<int, int> callback)
    {
        fight.Fight(missionSid, count, armyId, callback, false);
    }

    // The same request for a special chapter; its callback is kept apart.
    public void RequestChapterFight(int missionSid, int count, int armyId, Action<int, int> callback)
    {
        fight.Fight(missionSid, count, armyId, callback, true);
    }

    public void RequestActivityFight(int missionSid, int count, int armyId)
    {
        fight.ActivityFight(missionSid, count, armyId);
    }

    // A special chapter's fight entered: the mission, its chapter's count,
    // the guide and the army as any mission's, and its scene opens.
    public static void ApplyActivityResult(int missionSid, int count)
    {
        MissionProgressPort.ApplyResult(missionSid, count);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (missionCallback != null)
        {
            int id = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.MissionKey), ProtocolLiterals.MissionKey);
            Action<int> call = missionCallback;
            missionCallback = null;
            call(id);
            return;
        }
        if (callback != null)
        {
            Action call = callback;
            callback = null;
            call();
        }
    }
}

// The mission fight requests. A mission fight is the mission's start with
// the army and the count: a mission with a road answers that its road is
// entered, and the kept callback (the special chapters' in a slot of its
// own) gets the mission and the count; one without is fought at once, its
// battle following the reply. The activity fight has a command of its own
// and no callback. The day's limit and refusals are shown.
public class MissionFightPort : PortBase
{
    private Action<int, int> callback;
    private Action<int, int> chapterCallback;
    private int missionSid;
    private int count;

    public void Fight(int missionSid, int count, int armyId, Action<int, int> callback, bool chapter)
    {
        Expect(missionSid, count);
        if (chapter) chapterCallback = callback;
        else this.callback = callback;
        Send(Message(ProtocolLiterals.MissionStartCommand, missionSid, count, armyId));
    }

    public void ActivityFight(int missionSid, int count, int armyId)
    {
        Expect(missionSid, count);
        Send(Message(ProtocolLiterals.ActivityFightCommand, missionSid, count, armyId));
    }

    private void Expect(int missionSid, int count)
    {
        this.missionSid = missionSid;
        this.count = count;
        callback = null;
        chapterCallback = null;
    }

    private static ErlKVMessage Message(string command, int missionSid, int count, int armyId)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionSid));
        m.Put(ProtocolLiterals.IntKey, new ErlInt(armyId));
        m.Put(ProtocolLiterals.StepKey, new ErlInt(count));
        return m;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus) return;
        Action<int, int> call = chapterCallback ?? callback;
        callback = null;
        chapterCallback = null;
        if (status == ProtocolLiterals.FinishedStatus)
        {
            if (call != null) call(missionSid, count);
            return;
        }
        MaskWindow.Unlock();
        MessageWindow.Show(status == ProtocolLiterals.ShownTextStatus
            ? TextTableManager.GetInstance().GetText(ProtocolLiterals.MissionLimitTextId) : status);
    }
}
