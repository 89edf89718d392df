// One row of the mailbox's storage tab: an item parked in the temporary
// storage until a server time, shown as a goods icon with its name and the
// time it has left, ticking each second, with a take button and a discard
// button. A tap on the row shows the item's detail. At its expiry the row
// stops its clock and switches both buttons off; it stays until the tab is
// rebuilt.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TempItemRow : ButtonBase
{
    public const long TickMs = 1000;
    public const string ExpiredTextKey = "temp_item_expired";
    public const string TimeTextKey = "temp_item_time";
    public const string DayUnitKey = "temp_item_day";
    public const string HourUnitKey = "temp_item_hour";
    public const string MinuteUnitKey = "temp_item_minute";
    public const string SecondUnitKey = "temp_item_second";
    public const int BeastIndex = 0;
    public const int CardIndex = 1;
    public const int EquipIndex = 2;
    public const int PropIndex = 3;
    public const int BeastViewMode = 4;
    public const int CardBookMode = 13;

    // The item kinds by index, made once for every row.
    private static Dictionary<string, int> kindIndexes;

    public GameObject iconPrefab;
    public GameObject iconHolder;
    [NonSerialized] public TimedItem item;
    public UITextLabel nameLabel;
    public UITextLabel timeLabel;
    [NonSerialized] public MailWindow mailWindow;
    public TempItemActionButton discardButton;
    public TempItemActionButton takeButton;
    [NonSerialized] public Timer timer;

    public static Dictionary<string, int> KindIndexes
    {
        get
        {
            if (kindIndexes == null)
                kindIndexes = new Dictionary<string, int>
                {
                    { TimedItemKinds.CardKind2, BeastIndex }, { TimedItemKinds.CardKind, CardIndex },
                    { TimedItemKinds.EquipKind, EquipIndex }, { TimedItemKinds.PropKind, PropIndex },
                };
            return kindIndexes;
        }
    }

    // The kind's index, -1 for star souls and kinds outside the list.
    public static int KindIndex(string kind)
    {
        int i;
        return kind != null && KindIndexes.TryGetValue(kind, out i) ? i : -1;
    }

    public void Init(TimedItem value)
    {
        mailWindow = ownerWindow as MailWindow;
        StopTimer();
        Show(value);
        if (item == null) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(UpdateTime);
        timer.Start();
    }

    public void Show(TimedItem value)
    {
        if (value == null) return;
        item = value;
        if (discardButton != null) discardButton.Init(ownerWindow, value);
        if (takeButton != null) takeButton.Init(ownerWindow, value);
        ShowIcon(value.kind, value.count);
        if (nameLabel != null) nameLabel.text = value.GetName();
        UpdateTime();
    }

    // A tick of a row already taken away, or of one with no item, does
    // nothing.
    public void UpdateTime()
    {
        if (this == null || item == null) return;
        if (timeLabel != null) timeLabel.text = FormatRemaining(item.expireTime);
    }

    // The time left until the expiry (server seconds), in its largest unit;
    // at or past it the row's clock stops and its buttons switch off.
    public string FormatRemaining(int expiry)
    {
        double remaining = (double)expiry - GameUtil.GetServerTimeSeconds();
        if (remaining <= 0)
        {
            StopTimer();
            if (discardButton != null) discardButton.SetDisabled(true);
            if (takeButton != null) takeButton.SetDisabled(true);
            return TextTableManager.GetInstance().GetText(ExpiredTextKey);
        }
        return RemainingText(remaining);
    }

    // Only the largest unit: days from 24 hours on, then hours, minutes,
    // and seconds below a minute.
    public static string RemainingText(double remaining)
    {
        TextTableManager t = TextTableManager.GetInstance();
        long hours = (long)Math.Floor(remaining / 3600);
        long minutes = (long)Math.Floor(remaining % 3600 / 60);
        long seconds = (long)Math.Floor(remaining % 3600 % 60);
        if (hours >= 24) return t.GetTextWithOneArg(TimeTextKey, hours / 24) + t.GetText(DayUnitKey);
        if (hours >= 1) return t.GetTextWithOneArg(TimeTextKey, hours) + t.GetText(HourUnitKey);
        if (minutes >= 1) return t.GetTextWithOneArg(TimeTextKey, minutes) + t.GetText(MinuteUnitKey);
        return t.GetTextWithOneArg(TimeTextKey, seconds) + t.GetText(SecondUnitKey);
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    // The holder's old icon goes, and the prefab's copy shows the item.
    public void ShowIcon(string kind, int count)
    {
        if (iconHolder == null || iconPrefab == null) return;
        for (int i = iconHolder.transform.childCount - 1; i >= 0; i--)
            Destroy(iconHolder.transform.GetChild(i).gameObject);
        GameObject made = UIToolkitUtil.AddChild(iconHolder, iconPrefab);
        made.SetActive(true);
        GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
        if (icon == null) return;
        icon.SetOwnerWindow(mailWindow);
        int index = KindIndex(kind);
        if (index == BeastIndex || index == CardIndex) icon.SetCard(DisplayCard(), count);
        else if (kind == ProtocolLiterals.TimedStarSoulKind)
        {
            icon.SetCount(count);
            icon.SetStarSoul(StarSoulManager.CreateStarSoul(item.sid));
        }
        // A prop shows as the prop it is; every other kind as a piece.
        else if (index == PropIndex) icon.SetPropWithCount(new Prop(item.sid, count), count);
        else icon.SetEquip(DisplayEquip(), count);
    }

    private Card DisplayCard() { return CardManager.GetInstance().CreateCardBySid(item.sid); }

    private Equip DisplayEquip() { return new Equip(item.uid, item.sid, 0, 0, 0); }

    public override void OnDestroyHook() { StopTimer(); }

    public override void OnReady() { }

    public override void HandleDrop(GameObject dropped) { base.HandleDrop(dropped); }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (item == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager windows = WindowManager.get_Instance();
        switch (KindIndex(item.kind))
        {
            case BeastIndex:
                Card beast = DisplayCard();
                windows.OpenWindowHidePreviousWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w) { w.Init(beast, BeastViewMode); });
                break;
            case CardIndex:
                CardBookWindow.Show(DisplayCard(), CardBookMode);
                break;
            case EquipIndex:
                Equip piece = DisplayEquip();
                windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(piece, EquipAttrWindow.ViewOnlyMode, null); });
                break;
            case PropIndex:
                Prop prop = new Prop(item.sid, item.count);
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
                break;
            default:
                // Star souls have no detail here: the tap ends.
                MaskWindow.Unlock();
                break;
        }
    }
}
