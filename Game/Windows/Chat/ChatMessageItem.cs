// One line of the chat column: the record's formatted text on a label whose
// links open what they name. A guild's call for recruits narrows the text
// and carries a button beside it with which the player applies to that
// guild, or withdraws an application he made.
using System.Collections.Generic;
using NuvraEngine;

public class ChatMessageItem : MonoBehaviour
{
    public const int Spacing = 8;
    public const int RecruitmentWidth = 375;
    public const float ApplyX = 195f;
    public const float ApplyHighY = 16f;
    public const float ApplyLowY = -1f;
    public const float HighLabelY = -10f;
    public const string ApplyTextKey = GuildApplyButton.ApplyTextKey;
    public const string AppliedTextKey = GuildApplyButton.AppliedTextKey;
    public const string InGuildTextKey = "chat_recruit_in_guild";

    public UITextLabel label;
    public ButtonBase applyButton;
    public UITextLabel applyLabel;
    // Beside a line that shares a piece of equipment or a card: opens it.
    public ChatLinkButton linkButton;
    [System.NonSerialized] public Chat chat;
    [System.NonSerialized] public WindowBase owner;
    [System.NonSerialized] public int labelWidth;

    public static bool IsRecruitment(Chat c) { return c != null && c.kind == Chat.RecruitmentKind; }

    public void Init(Chat record, ChatWindow owner)
    {
        chat = record;
        this.owner = owner;
        if (label == null) return;
        if (labelWidth == 0) labelWidth = label.width;
        bool linked = linkButton != null && linkButton.LinkShared(record);
        label.width = IsRecruitment(record) || linked ? RecruitmentWidth : labelWidth;
        label.text = ChatManager.GetInstance().FormatChatLine(record);
        ChatLineLabel links = label.GetComponent<ChatLineLabel>();
        if (links != null) links.ownerWindow = owner;
        BoxCollider box = label.GetComponent<BoxCollider>();
        if (box != null)
        {
            // The box covers the printed lines, wherever the label's pivot is.
            int height = GetHeight();
            Vector2 po = label.pivotOffset;
            box.size = new Vector3(label.width, height, 1f);
            box.center = new Vector3((0.5f - po.x) * label.width, (0.5f - po.y) * height, 0f);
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
        RefreshApplyButton();
    }

    // The printed text's height and the gap to the next line, whole pixels.
    public int GetHeight()
    {
        if (label == null) return 0;
        return Mathf.CeilToInt(label.printedSize.y) + Spacing;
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
