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
