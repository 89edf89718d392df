// The three card training slots: when each slot's training ends, asked of
// the server at creation and ticked once a second to notice finished
// trainings, and how many slots are open and idle.
using System;

public class CardTrainingManager
{
    public const int Slots = 3;
    public const long TickMs = 1000;

    private static Action<MessageLineWindow> finishMessage;

    public string[] slotTexts;
    public int[] slotEndTimes;
    public Timer timer;
    // Set once the server's reply has told which trainings run: before it
    // every slot would count as idle.
    public bool stateHeard;

    public CardTrainingManager()
    {
        ResetSlotTexts();
        slotEndTimes = new[] { -1, -1, -1 };
        RequestTrainingState();
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(Tick);
        timer.Start();
    }

    public static CardTrainingManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("CardTrainingManager") as CardTrainingManager;
    }

    public void RequestTrainingState()
    {
        CardTrainingListPort port = PortRegistry.get_Instance().GetPort(typeof(CardTrainingListPort).Name) as CardTrainingListPort;
        if (port != null) port.Access(SetEndTime, delegate { stateHeard = true; });
    }

    // A training that has ended, or ends within a second, is not kept.
    public void SetEndTime(int index, int endTime)
    {
        if (index < 0 || index >= Slots) return;
        if ((long)endTime - GameUtil.GetServerTimeSeconds() >= 1) slotEndTimes[index] = endTime;
    }

    public int GetRemainingSeconds(int index)
    {
        return (int)Math.Max(0, (long)slotEndTimes[index] - GameUtil.GetServerTimeSeconds());
    }

    public int GetEndTime(int index) { return slotEndTimes[index]; }

    // The training screens' names for the same: a slot's end time, kept
    // only when it lies ahead, and the card placed in each slot.
    public void SetSlotEndTime(int index, int endTime) { SetEndTime(index, endTime); }

    public void SetSlotCardUid(int index, string uid)
    {
        if (index >= 0 && index < Slots) slotTexts[index] = uid ?? "";
    }

    public string GetSlotCardUid(int index) { return index >= 0 && index < Slots ? slotTexts[index] : ""; }

    public void ResetSlotTexts() { slotTexts = new[] { "", "", "" }; }

    public void Tick()
    {
        for (int i = 0; i < Slots; i++)
        {
            if (slotEndTimes[i] == -1 || GetRemainingSeconds(i) != 0) continue;
            slotEndTimes[i] = -1;
            if (finishMessage == null)
                finishMessage = w => w.AddMessage(TextTableManager.GetInstance().GetText(ModelTexts.TrainingFinishedTextId));
            WindowManager.get_Instance().OpenPopupWithCallback(finishMessage);
        }
    }

    // The training table's row whose first list holds the three slots'
    // unlock values.
    public const int UnlockRow = 0;

    public static int[] UnlockValues()
    {
        string[] v = CardTrainingTable.GetInstance().GetSample(UnlockRow).texts1;
        int[] unlock = new int[Slots];
        for (int i = 0; i < Slots; i++) unlock[i] = i < v.Length ? GameUtil.ParseInt(v[i]) : 0;
        return unlock;
    }

    // Below the second slot's level no slot counts as idle.
    public static int SecondSlotLevel() { return UnlockValues()[1]; }

    public int CountIdleOpenSlots()
    {
        int[] unlock = UnlockValues();
        Player p = PlayerManager.GetInstance().player;
        if (p.level < unlock[1]) return 0;
        int n = 0;
        if (p.level >= unlock[0] && GetRemainingSeconds(0) == 0) n++;
        if (p.level >= unlock[1] && GetRemainingSeconds(1) == 0) n++;
        if (p.vipLevel >= unlock[2] && GetRemainingSeconds(2) == 0) n++;
        return n;
    }
}
