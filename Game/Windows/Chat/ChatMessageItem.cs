// One line of the chat column: the channel's tag, the sender's line with
// his VIP badge when he has a VIP level, and the message's text on a label
// whose links open what they name. A guild's call for recruits narrows the
// text and carries a button beside it with which the player applies to that
// guild, or withdraws an application he made; a line that names a mine to
// join carries the button that takes him there. The system channel shows
// its marker in the tag's place.
using System.Collections.Generic;
using NuvraEngine;

public class ChatMessageItem : MonoBehaviour
{
    public const int RecruitmentWidth = 375;
    public const int TextWidth = 440;
    public const float ApplyX = 195f;
    public const float ApplyHighY = 16f;
    public const float ApplyLowY = -1f;
    public const float HighLabelY = -10f;
    public const string ApplyTextKey = GuildApplyButton.ApplyTextKey;
    public const string AppliedTextKey = GuildApplyButton.AppliedTextKey;
    public const string InGuildTextKey = "chat_recruit_in_guild";
    public const int SystemChannel = 5;
    public const int SystemMinHeight = 56;
    // The look and join buttons' height, from their tops over the line's.
    public const int RowButtonHeight = 40;
    public const string VipPrefix = "vip_";
    // The text's row: the first, or the second below the sender's line.
    public const float FirstRowY = -4f;
    public const float SecondRowY = -30f;
    public const float BadgeGap = 5f;
    // The item's tap area, about the column's middle.
    public const float ColliderWidth = 500f;
    public const float ColliderX = -33f;

    public UITextLabel label;
    public UITextLabel tagLabel;
    public GameObject systemMarker;
    public GameObject senderAnchor;
    public UITextLabel nameLabel;
    public GameObject vipBadge;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextLabel bottom;
    public ButtonBase applyButton;
    public UITextLabel applyLabel;
    // Beside a line that shares a piece of equipment or a card: opens it.
    public ChatLinkButton linkButton;
    // Beside a line that names a mine to join: takes the player there.
    public MineGotoButton joinButton;
    // The least height of a line; the system channel's lines take 56.
    public int minHeight;
    [System.NonSerialized] public Chat chat;
    [System.NonSerialized] public WindowBase owner;
    [System.NonSerialized] public int shownMinHeight;
    [System.NonSerialized] public int vipLevel;
    [System.NonSerialized] public bool senderShown;
    // The line at the top of the column's view (its first line, or the
    // one the column has scrolled to): nothing of the list shows above it,
    // so a button that rose above its top would stand outside the list,
    // under the window's own controls (its close) or cut by the clip.
    [System.NonSerialized] public bool firstInColumn;
    private bool placesKept;
    private Vector3 anchorPlace, bottomPlace;

    public static bool IsRecruitment(Chat c) { return c != null && c.kind == Chat.RecruitmentKind; }

    // A line with a join target: the mine it names.
    public static bool HasJoinTarget(Chat c) { return c != null && c.kind == Chat.JoinTargetKind && !string.IsNullOrEmpty(c.attachmentText); }

    public static int TextWidthFor(Chat c) { return IsRecruitment(c) ? RecruitmentWidth : TextWidth; }

    public static int MinHeightFor(int channel, int configured) { return channel == SystemChannel ? SystemMinHeight : configured; }

    // A line's height: the larger of its least height and its text with
    // the element below it; a text on the second row adds the sender's
    // line above it.
    public static int HeightOf(int least, float textY, int printed, int below)
    {
        int drop = Mathf.RoundToInt(FirstRowY - textY);
        return System.Math.Max(least, drop + printed + below);
    }

    public void Init(Chat record, WindowBase owner)
    {
        chat = record;
        this.owner = owner;
        // A line that shares a piece or a card narrows its text for the
        // look button, as a call for recruits does for its apply button.
        bool linked = linkButton != null && linkButton.LinkShared(record);
        if (!placesKept)
        {
            placesKept = true;
            if (senderAnchor != null) anchorPlace = senderAnchor.transform.localPosition;
            if (bottom != null) bottomPlace = bottom.transform.localPosition;
        }
        bool system = record.channel == SystemChannel;
        if (tagLabel != null)
        {
            tagLabel.gameObject.SetActive(!system);
            tagLabel.text = system ? "" : ChatManager.GetInstance().GetChannelTagText(record.channel);
        }
        if (systemMarker != null) systemMarker.SetActive(system);
        shownMinHeight = MinHeightFor(record.channel, minHeight);
        // A line with a look or join button on its name row is at least the
        // button's height, so the next line's button stands below it, not
        // over it.
        if (linked || HasJoinTarget(record)) shownMinHeight = System.Math.Max(shownMinHeight, RowButtonHeight);
        if (label != null)
        {
            label.width = linked || HasJoinTarget(record) ? RecruitmentWidth : TextWidthFor(record);
            ChatLineLabel links = label.GetComponent<ChatLineLabel>();
            if (links != null) links.ownerWindow = owner;
        }
        if (applyButton != null)
        {
            applyButton.gameObject.SetActive(IsRecruitment(record));
            applyButton.ownerWindow = null;
            applyButton.clickCallback = delegate { OnApplyClicked(); };
        }
        if (linkButton != null)
        {
            linkButton.gameObject.SetActive(linked);
            linkButton.ownerWindow = null;
        }
        if (joinButton != null)
        {
            bool joins = HasJoinTarget(record);
            joinButton.gameObject.SetActive(joins);
            joinButton.ownerWindow = owner;
            joinButton.SetMineUid(joins ? record.attachmentText : "");
        }
        Fill();
    }

    public void Fill()
    {
        ChatManager chats = ChatManager.GetInstance();
        vipLevel = ChatManager.IsSystemMessage(chat) ? 0 : chats.LineVipLevel(chat);
        senderShown = vipLevel > 0;
        if (senderAnchor != null) senderAnchor.SetActive(false);
        if (nameLabel != null)
        {
            nameLabel.gameObject.SetActive(senderShown);
            nameLabel.text = senderShown ? chats.FormatSender(chat) : "";
        }
        if (vipBadge != null) vipBadge.SetActive(senderShown);
        if (senderShown)
        {
            // The badge stands after the name as it is drawn.
            float nameWidth = nameLabel == null ? 0f : nameLabel.printedSize.x;
            Vector3 at = new Vector3(anchorPlace.x + nameWidth + BadgeGap, anchorPlace.y, anchorPlace.z);
            if (senderAnchor != null) senderAnchor.transform.localPosition = at;
            if (vipBadge != null) vipBadge.transform.localPosition = at;
            if (vipSprite != null) vipSprite.spriteName = VipPrefix + vipLevel;
            if (vipLabel != null)
            {
                vipLabel.text = vipLevel.ToString();
                vipLabel.gameObject.SetActive(false);
            }
        }
        if (label == null) return;
        Vector3 p = label.transform.localPosition;
        label.transform.localPosition = new Vector3(p.x, senderShown ? SecondRowY : FirstRowY, p.z);
        label.text = chats.FormatChatBody(chat, !senderShown);
        int printed = Mathf.CeilToInt(label.printedSize.y);
        if (bottom != null)
            bottom.transform.localPosition = new Vector3(bottomPlace.x, bottomPlace.y + (label.transform.localPosition.y - FirstRowY) - printed + 10f, bottomPlace.z);
        int height = GetHeight();
        BoxCollider box = label.GetComponent<BoxCollider>();
        if (box != null)
        {
            // The text's own box covers its printed lines, wherever the
            // label's pivot is.
            Vector2 po = label.pivotOffset;
            box.size = new Vector3(label.width, printed, 1f);
            box.center = new Vector3((0.5f - po.x) * label.width, (0.5f - po.y) * printed, 0f);
        }
        // The item's tap area covers the whole line and no more, so a tap
        // never lands on the line above or below.
        BoxCollider item = GetComponent<BoxCollider>();
        if (item != null)
        {
            item.size = new Vector3(ColliderWidth, height, 1f);
            item.center = new Vector3(ColliderX, -height / 2f, 0f);
        }
        RefreshApplyButton();
    }

    // The larger of the least height and the text with the element below
    // it, whole pixels.
    public int GetHeight()
    {
        if (label == null) return 0;
        return HeightOf(shownMinHeight, label.transform.localPosition.y, Mathf.CeilToInt(label.printedSize.y), bottom == null ? 0 : bottom.height);
    }

    // A tap on the line opens the link under the touch, in the text or in
    // the sender's line.
    void OnClick() { OnTextClicked(); }

    public void OnTextClicked()
    {
        ChatLineLabel links = label == null ? null : label.GetComponent<ChatLineLabel>();
        if (links == null) return;
        foreach (UITextLabel l in new[] { label, nameLabel })
        {
            if (l == null || !l.gameObject.activeInHierarchy) continue;
            string[] parts;
            if (!ChatLinkHandler.TrySplit(l.GetUrlAtPosition(UICamera.lastHitWorldPoint), out parts)) continue;
            links.HandleLink(parts[0], parts[1]);
            return;
        }
    }

    // Applied while the player has no guild and his applications hold the
    // line's guild.
    public static bool ShowsApplied(Chat c, GuildManager guilds)
    {
        List<string> applied = guilds.appliedGuildIds;
        return guilds.guild == null && applied != null && c != null && applied.Contains(c.guildId);
    }

    public void RefreshApplyButton()
    {
        if (applyButton == null || !applyButton.gameObject.activeSelf) return;
        float y = label != null && label.transform.localPosition.y >= HighLabelY ? ApplyHighY : ApplyLowY;
        if (firstInColumn)
        {
            // On the first line the button comes down until its top is the
            // line's top, where the list draws it and a tap reaches it.
            UIWidget face = applyButton.GetComponent<UIWidget>();
            float half = face != null ? face.height * 0.5f : 0f;
            y = Mathf.Min(y, -half);
        }
        applyButton.transform.localPosition = new Vector3(ApplyX, y, 0f);
        SetApplyText(ShowsApplied(chat, GuildManager.GetInstance()));
    }

    private void SetApplyText(bool applied)
    {
        if (applyLabel != null) applyLabel.text = WindowManager.Text(applied ? AppliedTextKey : ApplyTextKey);
    }

    public enum ApplyStep { None, InGuild, Withdraw, Apply }

    // What a tap on the button does for the line.
    public static ApplyStep StepFor(Chat c, GuildManager guilds)
    {
        if (!IsRecruitment(c)) return ApplyStep.None;
        if (guilds.guild != null) return ApplyStep.InGuild;
        List<string> applied = guilds.appliedGuildIds;
        if (applied != null && applied.Contains(c.guildId)) return ApplyStep.Withdraw;
        return ApplyStep.Apply;
    }

    public void OnApplyClicked()
    {
        GuildManager guilds = GuildManager.GetInstance();
        Chat line = chat;
        switch (StepFor(line, guilds))
        {
            case ApplyStep.InGuild:
                WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(InGuildTextKey));
                return;
            case ApplyStep.Withdraw:
                PortRegistry.get_Instance().GetPort<GuildApplyCancelPort>().Access(line.guildId, delegate
                {
                    GuildManager.GetInstance().RemoveAppliedGuild(line.guildId);
                    if (this != null && chat == line) SetApplyText(false);
                    MaskWindow.Unlock();
                });
                return;
            case ApplyStep.Apply:
                if (!guilds.CanApply()) return;
                PortRegistry.get_Instance().GetPort<GuildApplyPort>().Access(line.guildId, delegate
                {
                    GuildManager.GetInstance().AddAppliedGuild(line.guildId);
                    if (this != null && chat == line) SetApplyText(true);
                    MaskWindow.Unlock();
                }, owner);
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }
}
