// The recent private contacts as a window shows them: the stored ids that
// are still the player's friends, in stored order, one item each under the
// window's grid; the first becomes the chat's chosen contact. The chat
// window and the composer each keep one on their own fields.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ChatContactChooser
{
    // By contact name, in stored order.
    public readonly Dictionary<string, FriendInfo> contacts = new Dictionary<string, FriendInfo>();
    private readonly List<FriendInfo> order = new List<FriendInfo>();

    public WindowBase owner;
    public Component grid;
    public GameObject itemPrefab;
    public UITextLabel nameLabel;
    public ButtonBase[] buttons = new ButtonBase[0];
    public Action<ChatContactItem> onSelect;
    [NonSerialized] public readonly List<ChatContactItem> items = new List<ChatContactItem>();

    // The chooser a window keeps: made on its first use, and bound to the
    // window's controls at each.
    public static ChatContactChooser Bind(ChatContactChooser kept, WindowBase owner, Component grid, GameObject itemPrefab,
        UITextLabel nameLabel, ButtonBase[] buttons, Action<ChatContactItem> onSelect)
    {
        ChatContactChooser chooser = kept ?? new ChatContactChooser();
        chooser.owner = owner;
        chooser.grid = grid;
        chooser.itemPrefab = itemPrefab;
        chooser.nameLabel = nameLabel;
        chooser.buttons = buttons;
        chooser.onSelect = onSelect;
        return chooser;
    }

    public static FriendInfo Selected
    {
        get { return ChatManager.GetInstance().selectedContact; }
        set { ChatManager.GetInstance().selectedContact = value; }
    }

    public int Count { get { return order.Count; } }

    // then, once the player's friends are known: at once when they were
    // read, else after the server's answer.
    public static void WithFriends(Action then)
    {
        if (FriendsManager.GetInstance().IsLoaded()) then();
        else PortRegistry.get_Instance().GetPort<FriendPort>().Access(then);
    }

    public void Load()
    {
        contacts.Clear();
        order.Clear();
        FriendsData known = FriendsManager.GetInstance().GetData();
        FriendInfo[] friends = known == null || known.friends == null ? new FriendInfo[0] : known.friends;
        foreach (string id in RecentContacts.Load())
            foreach (FriendInfo f in friends)
                if (f != null && f.uid == id && f.name != null && !contacts.ContainsKey(f.name))
                {
                    contacts[f.name] = f;
                    order.Add(f);
                }
        Build();
    }

    // The items again; with none the contact buttons are off and nobody is
    // chosen, else the first is.
    public void Build()
    {
        Selected = null;
        items.Clear();
        if (grid != null && grid.GetInstanceID() != 0)
            for (int i = grid.transform.childCount - 1; i >= 0; i--) NuvraEngine.Object.Destroy(grid.transform.GetChild(i).gameObject);
        if (grid != null && grid.GetInstanceID() != 0 && itemPrefab != null)
            foreach (FriendInfo f in order)
            {
                GameObject made = UIToolkitUtil.AddChild(grid.gameObject, itemPrefab);
                made.SetActive(true);
                ChatContactItem item = made.GetComponent<ChatContactItem>();
                if (item == null) continue;
                item.SetOwnerWindow(owner);
                item.Show(f.name);
                ChatContactItem self = item;
                item.clickCallback = delegate { if (onSelect != null) onSelect(self); };
                items.Add(item);
            }
        bool any = order.Count > 0;
        SetButtons(any);
        if (!any) return;
        Selected = order[0];
        if (nameLabel != null) nameLabel.text = order[0].name;
    }

    public void SetButtons(bool on)
    {
        foreach (ButtonBase b in buttons)
            if (b != null) b.SetDisabled(!on);
    }

    // The contact of an item's name, or none when the name is the one shown
    // or there is no contact: whether the choice changed.
    public bool Select(string name)
    {
        if (contacts.Count == 0 || (nameLabel != null && nameLabel.text == name)) return false;
        if (nameLabel != null) nameLabel.text = name;
        FriendInfo f;
        if (name != null && contacts.TryGetValue(name, out f)) Selected = f;
        return true;
    }

    // The chosen contact first, then up to four others in their order.
    public void Save()
    {
        FriendInfo chosen = Selected;
        if (chosen == null) return;
        List<string> ids = new List<string>();
        foreach (FriendInfo f in order)
            if (f.uid != chosen.uid) ids.Add(f.uid);
        RecentContacts.Save(chosen.uid, ids);
    }
}

// One recent contact under a chooser's grid: its name, and a tap that
// chooses it.
public class ChatContactItem : ButtonBase
{
    public const string ItemName = "contactItem";
    public UITextLabel label;
    [NonSerialized] public string contactName;

    public void Show(string name)
    {
        contactName = name;
        if (HasObject) gameObject.name = ItemName;
        if (label != null) label.text = name;
    }
}
