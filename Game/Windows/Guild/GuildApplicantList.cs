// The players who applied to join the guild, a row each from the row
// prefab of the applications window that owns the list.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildApplicantList : ScrollItemContainer
{
    [NonSerialized] public List<GuildApplicant> applicants;

    public void Init()
    {
        applicants = GuildManager.GetInstance().applicants;
        if (applicants != null) Reload(applicants.Count);
    }

    public override void CreateItem(int i)
    {
        if (applicants == null || i < 0 || i >= applicants.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            GuildAppWindow owner = ownerWindow as GuildAppWindow;
            if (owner == null || owner.rowPrefab == null)
            {
                EngineLog.LogWarning("guild applicants: owner " + (ownerWindow == null ? "(none)" : ownerWindow.GetType().Name) + " holds no row prefab");
                return;
            }
            MakeItem(i, owner.rowPrefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || applicants == null || index < 0 || index >= applicants.Count) return;
        GuildApplicantRow row = item.GetComponent<GuildApplicantRow>();
        if (row != null) row.SetData(applicants[index], ownerWindow as GuildAppWindow);
    }
}

// One applicant: his picture, name, id, level and mark, the accept and the
// refuse; a tap on the row shows the player.
public class GuildApplicantRow : MonoBehaviour
{
    public const string LevelPrefix = "Lv.";
    public const string MarkPrefix = "mark";

    public UITextureImage picture;
    public UITextLabel nameLabel;
    public UITextLabel idLabel;
    public UITextLabel levelLabel;
    public UIAtlasSprite markSprite;
    public UITextLabel markLabel;
    public GuildJoinButton acceptButton;
    public GuildApplyListButton refuseButton;
    [NonSerialized] public GuildApplicant entry;
    [NonSerialized] public GuildAppWindow owner;

    public void SetData(GuildApplicant applicant, GuildAppWindow window)
    {
        entry = applicant;
        owner = window;
        if (applicant == null) return;
        if (levelLabel != null) levelLabel.text = LevelPrefix + applicant.value2;
        if (markSprite != null)
        {
            markSprite.gameObject.SetActive(applicant.value3 > 0);
            if (applicant.value3 > 0) markSprite.spriteName = MarkPrefix + applicant.value3;
        }
        if (markLabel != null) markLabel.gameObject.SetActive(false);
        GuildText.ShowPlain(nameLabel, applicant.name);
        if (idLabel != null) idLabel.text = GameUtil.FormatPlayerUid(applicant.playerId);
        foreach (GuildApplicantButton b in new GuildApplicantButton[] { acceptButton, refuseButton })
        {
            if (b == null) continue;
            b.SetOwnerWindow(window);
            b.playerId = applicant.playerId;
        }
        if (picture != null)
        {
            string head = PlayerManager.GetInstance().GetIndexedText(GameUtil.ParseInt(applicant.text4));
            if (ResourcesManager.IsPlainBundleName(head)) ResourcesManager.get_Instance().LoadBundle(head, picture);
        }
    }

    public void OnClick()
    {
        if (entry == null) return;
        PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(entry.playerId, null, null, -1);
    }
}

// An applicant's answer: the port's reply refreshes the applications
// window and frees the screen, also when the answer was refused.
public abstract class GuildApplicantButton : ButtonBase
{
    [NonSerialized] public string playerId;

    protected abstract void Send(string id, Action done);

    // Whether the answer may go out; a refusal here tells the player why.
    protected virtual bool MaySend() { return true; }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (string.IsNullOrEmpty(playerId))
        {
            MaskWindow.Unlock();
            return;
        }
        if (!MaySend()) return;
        GuildAppWindow owner = ownerWindow as GuildAppWindow;
        Send(playerId, delegate
        {
            if (owner != null && !owner.isDestroyed) owner.Refresh();
            MaskWindow.Unlock();
        });
    }
}

// The accept of an application: the applicant joins the guild. A full guild
// takes nobody: the accept is told so and sends nothing.
public class GuildJoinButton : GuildApplicantButton
{
    protected override bool MaySend()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (g == null || !g.IsFull()) return true;
        GuildReplies.ShowMessage(ProtocolLiterals.GuildFullTextId);
        return false;
    }

    protected override void Send(string id, Action done) { PortRegistry.get_Instance().GetPort<GuildPendingAcceptPort>().Access(id, done); }
}

// The refuse of an application: it leaves the list.
public class GuildApplyListButton : GuildApplicantButton
{
    protected override void Send(string id, Action done) { PortRegistry.get_Instance().GetPort<GuildPendingAnswerPort>().Access(id, done); }
}
