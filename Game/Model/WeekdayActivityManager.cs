// The weekday activity's current value, kept for its windows. The server
// pushes it whenever it changes.
public class WeekdayActivityManager
{
    private int currentValue;

    public static WeekdayActivityManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("WeekdayActivityManager") as WeekdayActivityManager;
    }

    public int GetCurrentValue() { return currentValue; }
    public void SetCurrentValue(int value) { currentValue = value; }
}
