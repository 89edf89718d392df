// One of a storage row's two buttons, told apart by their object's name:
// the take button moves the item into the storage of its kind, once there
// is room there; the discard button asks first, then throws the item away.
// Either goes to the server with the item's place in the temporary storage,
// and its reply takes the item out of the client's storage and rebuilds
// the mailbox's tab.
using System;
using NuvraEngine;

public class TempItemActionButton : ButtonBase
{
    public const string TakeName = "take";
    public const string DiscardName = "discard";
    public const int TakenSoundId = 600050;
    public const int DiscardedSoundId = 600057;
    public const string DiscardQuestionTextKey = "temp_item_discard_question";
    public const string TakenTextKey = "temp_item_taken";
    public const string CardsFullTextKey = "temp_item_cards_full";
    public const string EquipsFullTextKey = "temp_item_equips_full";
    public const string OtherFullTextKey = "temp_item_storage_full";

    // The taken message's set-up, made once.
    private static Action<MessageWindow> takenSetup;

    [NonSerialized] public TimedItem item;
    [NonSerialized] public MailWindow mailWindow;

    public void Init(WindowBase owner, TimedItem value)
    {
        ownerWindow = owner;
        mailWindow = owner as MailWindow;
        item = value;
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private bool IsTake { get { return HasObject && gameObject.name == TakeName; } }
    private bool IsDiscard { get { return HasObject && gameObject.name == DiscardName; } }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (item == null || (!IsTake && !IsDiscard))
        {
            MaskWindow.Unlock();
            return;
        }
        if (IsDiscard)
        {
            MessageWindow.ShowConfirm(Text(DiscardQuestionTextKey), OnDiscardConfirmed);
            return;
        }
        if (IsStorageFull(item))
        {
            MessageWindow.Show(Text(GetFullText(item.kind)));
            return;
        }
        TimedItem found = StorageManager.GetInstance().GetTempItem(item.entryId);
        if (found == null)
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<TempItemTakePort>().Send(found.index + 1, OnTaken);
    }

    public void OnDiscardConfirmed(MessageHandle answer)
    {
        if (answer == null || answer.resultCode == 0 || item == null) return;
        TimedItem found = StorageManager.GetInstance().GetTempItem(item.entryId);
        if (found == null) return;
        PortRegistry.get_Instance().GetPort<TempItemDiscardPort>().Send(found.index + 1, OnDiscarded);
    }

    // Whether the storage the item goes to would hold more than it may;
    // kinds outside the list never fill one.
    public static bool IsStorageFull(TimedItem item)
    {
        StorageManager s = StorageManager.GetInstance();
        Storage target;
        switch (TempItemRow.KindIndex(item.kind))
        {
            case TempItemRow.BeastIndex: target = s.beasts; break;
            case TempItemRow.CardIndex: target = s.cards; break;
            case TempItemRow.EquipIndex: target = s.equips; break;
            case TempItemRow.PropIndex: target = s.props; break;
            default: return false;
        }
        return (long)target.Count + item.count > target.Capacity;
    }

    public static string GetFullText(string kind)
    {
        if (kind == TimedItemKinds.CardKind) return CardsFullTextKey;
        if (kind == TimedItemKinds.EquipKind) return EquipsFullTextKey;
        return OtherFullTextKey;
    }

    public void OnDiscarded()
    {
        PlaySound(DiscardedSoundId);
        RemoveAndRebuild();
    }

    public void OnTaken()
    {
        RemoveAndRebuild();
        PlaySound(TakenSoundId);
        if (takenSetup == null)
            takenSetup = delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, Text(TakenTextKey), null);
            };
        WindowManager.get_Instance().OpenPopupWithCallback(takenSetup);
    }

    // The entry goes by its id (the place it was sent under, should the
    // list have changed since), and the tab is built again.
    private void RemoveAndRebuild()
    {
        if (item != null) StorageManager.GetInstance().RemoveTempItem(item.entryId);
        MailWindow box = mailWindow;
        if (box == null) return;
        box.SelectTabAgain(MailWindow.MailTab);
        box.SelectTabAgain(MailWindow.StorageTab);
    }

    private static void PlaySound(int id)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(id);
    }
}
