// The action button of an equipment row: what it does follows the caption
// the row gave it. Wear puts the piece on the card and part chosen for the
// slot; strengthen opens the strengthening window on it; show sends its
// link into the chat from the lists the chat opens; choose hands it to the
// strengthening window below the list.
using System;
using NuvraEngine;

public class EquipActionButton : ButtonBase
{
    public const string StrengthenKey = "equip_action_strengthen";
    public const string WearKey = "equip_action_wear";
    public const string ShowKey = "equip_action_show";
    public const string ChooseKey = "equip_action_choose";
    public const string OkKey = "equip_action_ok";
    public const int WornSound = 600021;
    public const int StrengthenKind = 3;

    public UITextLabel captionLabel;
    [NonSerialized] public Equip equip;
    [NonSerialized] public string caption = "";

    public void SetEquip(Equip value) { equip = value; }

    public void SetCaption(string text)
    {
        caption = text ?? "";
        if (captionLabel != null) captionLabel.text = caption;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Equip piece = equip;
        if (piece == null)
        {
            MaskWindow.Unlock();
            return;
        }
        string shown = captionLabel != null ? captionLabel.text : caption;
        WindowManager windows = WindowManager.get_Instance();
        if (shown == WindowManager.Text(WearKey))
        {
            EquipManager selection = EquipManager.GetInstance();
            Card card = selection.selectedCard;
            if (card == null || selection.selectedPart < 1)
            {
                MaskWindow.Unlock();
                return;
            }
            WindowBase owner = ownerWindow;
            PortRegistry.get_Instance().GetPort<EquipWearPort>().Access(card.uid, card.sid, piece.uid, piece.GetEquipType(),
                delegate(string cardUid, string equipUid) { OnWorn(owner, cardUid, equipUid); });
            return;
        }
        if (shown == WindowManager.Text(StrengthenKey))
        {
            windows.OpenWindowHidePreviousWithCallback<EquipChangeWindow>(delegate(EquipChangeWindow w)
            {
                w.Init(piece, StrengthenKind);
                EquipChangeWindow.returningFromResult = false;
            });
            return;
        }
        if (shown == WindowManager.Text(ShowKey))
        {
            SendToChat(piece, ownerWindow as EquipChooseWindow);
            return;
        }
        if (shown == WindowManager.Text(ChooseKey))
        {
            EquipChangeWindow change = windows.FindWindow<EquipChangeWindow>();
            EquipChooseWindow chooser = ownerWindow as EquipChooseWindow;
            if (change != null) change.SetChosenEquip(piece, chooser == null ? 0 : chooser.mode);
            if (ownerWindow != null && !(ownerWindow is EquipChangeWindow)) ownerWindow.CloseWindow();
            else MaskWindow.Unlock();
            return;
        }
        MaskWindow.Unlock();
    }

    // The lists that show pieces in the chat: the chat's own share (mode 1)
    // and the private composer's (mode 4), and the bag browsed in the same
    // modes.
    public static bool ShowsInChat(EquipChooseWindow list)
    {
        return list != null && (list.mode == EquipChooseWindow.ChatShareMode || list.mode == EquipChooseWindow.PrivateShareMode);
    }

    // Whether a piece shown from this list goes to the chosen contact: the
    // private composer's list, or the chat on its private channel (the chat
    // window keeps its private tab to itself, the chat's channel staying
    // the public one last shown, so the tab below the list is asked too).
    public static bool ShowsPrivately(EquipChooseWindow list, int chatChannel, ChatWindow chatBelow)
    {
        return list.mode == EquipChooseWindow.PrivateShareMode || chatChannel == CardBookWindow.PrivateChannel
            || (chatBelow != null && !chatBelow.isDestroyed && chatBelow.channel == CardBookWindow.PrivateChannel);
    }

    // A private show goes to the contact the chat has chosen (with none
    // chosen nothing is sent and the list stays); any other goes to the
    // chat's channel. The list closes once the piece is sent.
    public static void SendToChat(Equip piece, EquipChooseWindow list)
    {
        if (!ShowsInChat(list))
        {
            MaskWindow.Unlock();
            return;
        }
        ChatManager chat = ChatManager.GetInstance();
        ChatShowPort port = PortRegistry.get_Instance().GetPort<ChatShowPort>();
        if (ShowsPrivately(list, chat.currentChannel, WindowManager.get_Instance().FindWindow<ChatWindow>()))
        {
            FriendInfo to = chat.selectedContact;
            if (to == null)
            {
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ChatSendMsgWindow.NoContactKey));
                MaskWindow.Unlock();
                return;
            }
            Player me = PlayerManager.GetInstance().player;
            port.SendToTarget(to.uid, me == null ? "" : me.name, piece.uid, null);
        }
        else port.SendToChannel(chat.currentChannel, piece.uid, null);
        list.CloseWindow();
    }

    // The server put the piece on: the sound, the card book shows the card
    // again, the slot's selection is done with and the list goes.
    public static void OnWorn(WindowBase owner, string cardUid, string equipUid)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(WornSound);
        EquipManager.GetInstance().ClearWearSelection();
        WindowManager windows = WindowManager.get_Instance();
        CardBookWindow book = windows == null ? null : windows.cardBookWindow;
        if (owner is EquipChooseWindow && !owner.isDestroyed) owner.CloseWindow();
        else MaskWindow.Unlock();
        if (book != null) book.OnEquipmentChanged(cardUid, equipUid);
        else CardBookWindow.OpenFallback(cardUid);
    }
}
