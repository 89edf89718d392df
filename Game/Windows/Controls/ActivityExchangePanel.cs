// The exchange buttons of a timed activity's screen: a button named
// "exchange:<id>" asks for that exchange once the award storages have room,
// and the reply is reported on the message line.
using System;
using NuvraEngine;

// One exchange of a timed activity: its id, its kind (1 an exchange the
// player makes here) and the awards it gives.
public class TimedExchangeEntry
{
    public int id;
    public int kind;
    public PrizeSample[] awards = new PrizeSample[0];
}

public class ActivityExchangePanel : BehaviourBase
{
    public const string ButtonPrefix = "exchange:";
    public const string FullSuffixKey = "exchange_storage_full_suffix";
    public const string OtherKindKey = "exchange_not_here";
    public const string SuccessKey = "exchange_success";
    public const string HeroRoadKey = "exchange_hero_road";
    public const string SecondResultKey = "exchange_second_result";
    public const string FailureKey = "exchange_failed";
    public const int PlayerExchangeKind = 1;

    public UITextLabel countWidget;
    [NonSerialized] public TimedExchangeEntry current;
    [NonSerialized] public int count;
    [NonSerialized] public int sent;

    // The exchange id a button's name carries; -1 for a name that is not
    // an exchange button's.
    public static int ExchangeIdOf(string name)
    {
        if (name == null || !name.StartsWith(ButtonPrefix, StringComparison.Ordinal)) return -1;
        int id;
        return int.TryParse(name.Substring(ButtonPrefix.Length), System.Globalization.NumberStyles.None,
            System.Globalization.CultureInfo.InvariantCulture, out id) ? id : -1;
    }

    // The buttons' senders without a target send their clicks here.
    void Start()
    {
        foreach (UIMessageSender sender in GetComponentsInChildren<UIMessageSender>())
            if (sender.target == null) sender.target = gameObject;
    }

    public void SetCount(int n)
    {
        count = n;
        if (countWidget != null) countWidget.text = n.ToString();
    }

    public void Refresh() { TimeActivityManager.GetInstance().RefreshPanel(this); }

    public void OnClick(GameObject clicked)
    {
        int id = ExchangeIdOf(clicked == null ? null : clicked.name);
        if (id < 0) return;
        current = TimeActivityManager.GetInstance().FindExchange(id);
        TextTableManager texts = TextTableManager.GetInstance();
        if (current == null || current.kind != PlayerExchangeKind)
        {
            MessageWindow.Show(texts.GetText(OtherKindKey));
            return;
        }
        string full;
        if (StorageManager.GetInstance().CheckAwardRoom(current.awards ?? new PrizeSample[0], out full))
        {
            MessageWindow.Show(full + texts.GetText(FullSuffixKey));
            return;
        }
        SendExchange(id);
    }

    public void SendExchange(int id)
    {
        sent++;
        MaskWindow.Lock();
        PortRegistry.get_Instance().GetPort<TimeActivityClaimPort>().AccessExchange(id, OnExchangeReply);
    }

    public void OnExchangeReply(int type)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        if (type == 1)
        {
            bool roadChanged = false;
            if (current != null && current.awards != null)
                foreach (PrizeSample a in current.awards)
                {
                    if (a == null || a.type != PrizeSample.TypeCard) continue;
                    Card card = CardManager.GetInstance().CreateCardBySid(a.sid);
                    if (card != null && HeroRoadManager.GetInstance().AddCard(card)) roadChanged = true;
                }
            windows.ShowMessageLine(texts.GetText(SuccessKey) + (roadChanged ? texts.GetText(HeroRoadKey) : ""), false);
        }
        else windows.ShowMessageLine(texts.GetText(type == 2 ? SecondResultKey : FailureKey), false);
        Refresh();
        MaskWindow.Unlock();
    }
}
