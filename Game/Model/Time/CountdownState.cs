// A countdown to the start or the end of a timed offer.
using System;

public class CountdownState
{
    public const int BeforeStart = 1;
    public const int Running = 2;

    public Action<object, object> callback;
    public int state = BeforeStart;
    public long remaining;

    public CountdownState(Action<object, object> callback)
    {
        this.callback = callback;
    }

    public void Invoke(object a, object b)
    {
        if (callback != null) callback(a, b);
    }

    // times is {start, end}; after the end the state is left as it was.
    public CountdownState Update(long[] times)
    {
        long now = GameUtil.GetServerTimeSeconds();
        if (now < times[0])
        {
            state = BeforeStart;
            remaining = times[0] - now;
        }
        else if (now <= times[1])
        {
            state = Running;
            remaining = times[1] - now;
        }
        return this;
    }

    public string GetText()
    {
        TextTableManager t = TextTableManager.GetInstance();
        if (state == BeforeStart) return t.GetTextWithOneArg(ModelTexts.CountdownStartTextKey, DurationText.Format(remaining));
        if (state != Running) return "";
        if (remaining >= 0)
            return ModelTexts.CountdownColourTag + t.GetTextWithOneArg(ModelTexts.CountdownEndTextKey, DurationText.Format(remaining));
        return ModelTexts.CountdownColourTag + t.GetText(ModelTexts.CountdownEndedTextKey);
    }
}
