// The holiday activities: the player's progress list, the state of one
// activity and the two reward claims, all handed to the time activity
// manager.
using System;

public class TimeActivityProgressPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TimeActivityProgressCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray)
        {
            TimeActivityManager.GetInstance().UpdateDailyItems(value);
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(value == null ? "" : value.GetValueText());
    }
}

public class TimeActivityStatePort : PortBase
{
    private const string AskedText = "time activity state asked for ";
    private const string AnsweredText = "time activity state answered";
    private const string RefusedText = "time activity state refused: ";

    private Action callback;

    public void Access(int activityId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TimeActivityStateCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(activityId));
        EngineLog.LogWarning(AskedText + activityId);
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value is ErlArray) TimeActivityManager.GetInstance().UpdatePeriodState(value);
        else Log.Debug(RefusedText + (value == null ? "" : value.GetValueText()));
        EngineLog.LogWarning(AnsweredText);
        if (callback != null) callback();
    }
}

// A claim answers 1 on success, 2 at the claim limit and 3 otherwise; the
// callback is used once.
public abstract class TimeActivityClaimBase : PortBase
{
    public const int Claimed = 1;
    public const int AtLimit = 2;
    public const int Refused = 3;

    protected int activityId;
    protected Action<int> callback;

    protected abstract void Mark(TimeActivityManager manager, int id);

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        string status = value == null ? null : value.GetValueText();
        int result = status == ProtocolLiterals.SuccessStatus ? Claimed : status == ProtocolLiterals.ClaimLimitStatus ? AtLimit : Refused;
        if (result == Claimed) Mark(TimeActivityManager.GetInstance(), activityId);
        Action<int> c = callback;
        callback = null;
        if (c != null) c(result);
    }
}

public class TimeActivityAwardPort : TimeActivityClaimBase
{
    public void Access(int activityId, Action<int> callback)
    {
        this.activityId = activityId;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TimeActivityAwardCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(activityId));
        Send(m);
    }

    protected override void Mark(TimeActivityManager manager, int id) { manager.MarkDailyClaimed(id); }
}

public class TimeActivityChoicePort : TimeActivityClaimBase
{
    // The activity id stays here; the server is told the two values only.
    public void Access(int activityId, int valueA, int valueB, Action<int> callback)
    {
        this.activityId = activityId;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TimeActivityChoiceCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(valueA));
        m.Put(ProtocolLiterals.ChoiceKey, new ErlInt(valueB));
        Send(m);
    }

    protected override void Mark(TimeActivityManager manager, int id) { manager.MarkPeriodClaimed(id); }
}
