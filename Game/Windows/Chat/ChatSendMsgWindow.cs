// The compact composer the chat view opens: one text input with its send
// button, the share menu and, in private chat, the recent contacts. A sent
// message closes the composer once the server has taken it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ChatSendMsgWindow : WindowBase
{
    public const string SendName = "send";
    public const string CloseName = "close";
    public const string ShareMenuName = "shareMenu";
    public const string ContactsName = "contacts";
    public const string FriendsName = "friends";
    public const string NoContactKey = "chat_choose_contact";
    public const int WorldMode = 1;
    public const int PrivateMode = 3;

    public const string ShareCardName = "shareCard";
    public const string ShareEquipName = "shareEquip";
    public const int CardShareChannel = 3;
    public const int EquipShareMode = 4;

    public GameObject inputBar;
    public GameObject privateBar;
    public GameObject shareMenu;
    public UIWidget background;
    public Transform sendGroup;
    public GameObject privateOnlyObject;
    public UITextInput input;
    public GameObject contactItemPrefab;
    public UITableLayout contactGrid;
    public GameObject contactsPanel;
    public UITextLabel contactNameLabel;
    public ButtonBase contactButton1;
    public ButtonBase contactButton2;
    public ButtonBase contactButton3;
    public Vector3 publicInputBarPosition = new Vector3(0f, 40f, 0f);
    public int publicBackgroundHeight = 300;
    public Vector3 publicSendGroupPosition = new Vector3(0f, -60f, 0f);
    // The heading and the close stand inside the lower frame of the public
    // composer as they do inside the private one.
    public Transform heading;
    public Vector3 publicHeadingPosition = new Vector3(0f, 105f, 0f);
    public Transform closeObject;
    public Vector3 publicClosePosition = new Vector3(240f, 105f, 0f);
    [NonSerialized] public int mode = WorldMode;
    [NonSerialized] public ChatContactChooser chooser;

    private static readonly Action<FriendsWindow> openFriendsToPick = delegate(FriendsWindow w)
    {
        w.SetChatPickMode(true);
        w.ShowPage(FriendsWindow.FriendsPage);
    };
    private static readonly Action<CardChooseWindow> openCardsToShare = delegate(CardChooseWindow w) { w.InitForChat(CardShareChannel); };
    private static readonly Action<EquipChooseWindow> openEquipsToShare = delegate(EquipChooseWindow w) { w.SetMode(EquipShareMode); };

    public Dictionary<string, FriendInfo> recentContacts { get { return Chooser.contacts; } }
    public FriendInfo selectedContact { get { return ChatContactChooser.Selected; } }

    public ChatContactChooser Chooser
    {
        get
        {
            return chooser = ChatContactChooser.Bind(chooser, this, contactGrid, contactItemPrefab, contactNameLabel,
                new[] { contactButton1, contactButton2, contactButton3 }, SelectContact);
        }
    }

    public void SetMode(int mode)
    {
        this.mode = mode;
        if (mode == PrivateMode)
        {
            LoadRecentContacts();
            return;
        }
        if (privateBar != null) privateBar.SetActive(false);
        if (privateOnlyObject != null) privateOnlyObject.SetActive(false);
        if (inputBar != null) inputBar.transform.localPosition = publicInputBarPosition;
        if (background != null) background.height = publicBackgroundHeight;
        if (sendGroup != null) sendGroup.localPosition = publicSendGroupPosition;
        if (heading != null) heading.localPosition = publicHeadingPosition;
        if (closeObject != null) closeObject.localPosition = publicClosePosition;
    }

    // The floating chat button would stand lit over the composer's dimmed
    // backdrop: it steps aside while the composer is open and comes back
    // as it closes, when it stood before.
    [System.NonSerialized] private bool floatingWasShown;

    public override void OnBegin()
    {
        if (input != null) input.selected = true;
        FloatingChatButton floating = WindowManager.get_Instance().chatEntry;
        floatingWasShown = floating != null && floating.IsShown;
        ChatEntry.HideIfAny();
        MaskWindow.Unlock();
    }

    public override void OnCloseBegin()
    {
        if (floatingWasShown) ChatEntry.ShowIfAny();
    }

    // The recent contacts among the player's friends, the last chosen first;
    // with none the contact buttons are off and nobody is chosen.
    public void LoadRecentContacts() { Chooser.Load(); }

    public void SetPrivateContact(FriendInfo friend)
    {
        ChatContactChooser.Selected = friend;
        if (contactNameLabel != null) contactNameLabel.text = friend == null ? "" : friend.name;
        SaveRecentContacts();
        LoadRecentContacts();
        Chooser.SetButtons(true);
    }

    public void SaveRecentContacts() { Chooser.Save(); }

    // The composer keeps its contacts panel open on a choice.
    public void SelectContact(ChatContactItem item)
    {
        if (item != null) Chooser.Select(item.contactName);
        MaskWindow.Unlock();
    }

    // The list's own label deselected on its text: that contact is the one
    // written to.
    public void OnContactLabelSelect(bool selected)
    {
        if (selected || Chooser.Count == 0 || contactNameLabel == null) return;
        FriendInfo f;
        if (Chooser.contacts.TryGetValue(contactNameLabel.text ?? "", out f)) ChatContactChooser.Selected = f;
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        WindowManager windows = WindowManager.get_Instance();
        switch (n)
        {
            case SendName:
                Send();
                return;
            case CloseName:
                CloseWindow();
                return;
            case ShareMenuName:
                if (contactsPanel != null && contactsPanel.activeSelf) TogglePanel(contactsPanel, false);
                TogglePanel(shareMenu, !IsShown(shareMenu));
                return;
            case ContactsName:
                if (shareMenu != null && shareMenu.activeSelf) TogglePanel(shareMenu, false);
                TogglePanel(contactsPanel, !IsShown(contactsPanel));
                return;
            case FriendsName:
                CloseWindow();
                ChatContactChooser.WithFriends(delegate { windows.OpenWindowWithCallback(openFriendsToPick); });
                return;
            case ShareCardName:
                windows.OpenPopupWithCallback(openCardsToShare);
                CloseWindow();
                SaveRecentContacts();
                return;
            case ShareEquipName:
                windows.OpenWindowWithCallback(openEquipsToShare);
                CloseWindow();
                SaveRecentContacts();
                return;
            case ChatContactItem.ItemName:
                return;
        }
        MaskWindow.Unlock();
    }

    // The chat window's panel animation; its delayed hide runs on this
    // composer, whose panels they are, whether a chat window stands or not.
    private void TogglePanel(GameObject panel, bool show) { ChatPanels.Toggle(panel, show, this); }

    private static bool IsShown(GameObject panel) { return ChatPanels.IsShown(panel); }

    // An empty text sends nothing; a private message needs its contact.
    public void Send() { Send(input == null ? null : input.value); }

    public void Send(string text)
    {
        if (string.IsNullOrEmpty(text) || text.Trim().Length == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        ChatSendPort port = PortRegistry.get_Instance().GetPort<ChatSendPort>();
        if (mode == PrivateMode)
        {
            FriendInfo to = selectedContact;
            if (to == null)
            {
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(NoContactKey), true);
                MaskWindow.Unlock();
                return;
            }
            SaveRecentContacts();
            Player me = PlayerManager.GetInstance().player;
            port.AccessTo(to.uid, me == null ? "" : me.name, mode, text, "0", "0", OnSent);
            return;
        }
        port.Access(mode, text, "0", "0", OnSent);
    }

    public void OnSent()
    {
        if (isDestroyed || closeRequested) return;
        CloseWindow();
    }
}

// The recent private contacts kept in the preferences: ids joined by "|",
// the chosen one first, at most five; an id holding "|" is never kept.
public static class RecentContacts
{
    public const string PrefKey = "chat_recent_contacts";
    public const int Limit = 5;
    public const char Separator = '|';

    public static List<string> Load()
    {
        string text = GamePrefs.GetString(PrefKey);
        List<string> ids = new List<string>();
        if (string.IsNullOrEmpty(text)) return ids;
        foreach (string id in text.Split(Separator))
            if (id.Length > 0 && !ids.Contains(id) && ids.Count < Limit) ids.Add(id);
        return ids;
    }

    public static string Join(string selected, IEnumerable<string> others)
    {
        List<string> ids = new List<string>();
        if (Keepable(selected)) ids.Add(selected);
        if (others != null)
            foreach (string id in others)
                if (ids.Count < Limit && Keepable(id) && !ids.Contains(id)) ids.Add(id);
        return string.Join(Separator.ToString(), ids.ToArray());
    }

    public static void Save(string selected, IEnumerable<string> others) { GamePrefs.SetString(PrefKey, Join(selected, others)); }

    private static bool Keepable(string id) { return !string.IsNullOrEmpty(id) && id.IndexOf(Separator) < 0; }
}
