// The guild activity on the home's shop tab: closed in the early hours
// (server hour 0 to 5), else how many of the member's three attempts are
// left, the activity's pictures, name and texts, the member's contribution,
// his own value and the five best members. The enter uses an attempt; the
// second button asks for the record again.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildActivityPanel : BehaviourBase
{
    public const int Attempts = 3;
    public const int FirstOpenHour = 6;
    public const int RankRows = 5;
    public const string IconPrefix = "guild/act_ic_";
    public const string PicturePrefix = "guild/activity_pic_";
    public const string AttemptsSeparator = "/";
    public const string TextSeparator = "\n";
    public const string AttemptsTextKey = "guild_activity_attempts";
    public const string NoAttemptTextKey = "guild_activity_no_attempt_left";
    public const string FixedTextKey = "guild_activity_fixed";
    // The guild's total and the player's own value, each after its caption.
    public const string TotalTextKey = "guild_activity_total";
    public const string OwnTextKey = "guild_activity_own";

    public UITextureImage activityPicture;
    public UITextLabel nameLabel;
    public UITextLabel balanceLabel;
    public UITextLabel ownValueLabel;
    public GuildActivityRankRow[] rankRows = new GuildActivityRankRow[0];
    public UITextLabel attemptsCaption;
    public UITextLabel statusLabel;
    public UITextLabel attemptsLabel;
    public GameObject closedNotice;
    public ButtonBase enterButton;
    public ButtonBase secondButton;
    public UITextLabel fixedTextLabel;
    public GuildActivityTextButton descriptionButton;
    public UITextureImage secondPicture;

    protected virtual void Start()
    {
        if (fixedTextLabel != null) fixedTextLabel.text = TextTableManager.GetInstance().GetText(FixedTextKey);
    }

    // Closed through server hour 5, every minute and second of it, from the
    // first second of hour 6 open.
    public static bool IsClosed(DateTime serverTime) { return serverTime.Hour < FirstOpenHour; }

    public static int Remaining(GuildActivity record)
    {
        return record == null ? 0 : Attempts - record.value2;
    }

    public void Refresh()
    {
        if (IsClosed(GameUtil.GetServerDateTime()))
        {
            Show(closedNotice, true);
            if (secondButton != null) secondButton.SetDisabled(true);
            if (enterButton != null) enterButton.SetDisabled(true);
            return;
        }
        Show(closedNotice, false);
        if (secondButton != null) secondButton.SetDisabled(false);
        GuildActivity record = GuildManager.GetInstance().activity;
        int remaining = Remaining(record);
        TextTableManager texts = TextTableManager.GetInstance();
        if (record != null && remaining > 0)
        {
            if (enterButton != null) enterButton.SetDisabled(false);
            ShowLabel(attemptsCaption, true, texts.GetText(AttemptsTextKey));
            ShowLabel(attemptsLabel, true, remaining + AttemptsSeparator + Attempts);
            ShowLabel(statusLabel, false, null);
        }
        else
        {
            if (enterButton != null) enterButton.SetDisabled(true);
            ShowLabel(attemptsCaption, false, null);
            ShowLabel(attemptsLabel, false, null);
            ShowLabel(statusLabel, true, texts.GetText(NoAttemptTextKey));
        }
        if (record == null)
        {
            if (secondButton != null) secondButton.SetDisabled(true);
            return;
        }
        GuildActivitySample sample = Sample(record.level);
        LoadPicture(activityPicture, IconPrefix, record.level.ToString());
        if (nameLabel != null) nameLabel.text = sample == null ? "" : sample.name;
        if (balanceLabel != null) balanceLabel.text = texts.GetTextWithOneArg(TotalTextKey, record.total);
        if (ownValueLabel != null) ownValueLabel.text = texts.GetTextWithOneArg(OwnTextKey, OwnValue(record, PlayerManager.GetInstance().player.uid));
        if (descriptionButton != null && sample != null)
            descriptionButton.text = sample.description + TextSeparator + string.Join(", ", sample.awardTexts ?? new string[0]);
        if (sample != null) LoadPicture(secondPicture, PicturePrefix, sample.iconName);
        List<GuildActivityRank> best = Best(record.ranking);
        for (int i = 0; i < best.Count && i < rankRows.Length; i++)
            if (rankRows[i] != null) rankRows[i].Show(best[i]);
    }

    // The first entry of the player is his; none gives 0.
    public static long OwnValue(GuildActivity record, string uid)
    {
        GuildActivityRank own = record.ranking.Find(r => r.playerId == uid);
        return own == null ? 0 : own.score;
    }

    // Sorted in place, the highest first, equal values keeping their order;
    // the first five.
    public static List<GuildActivityRank> Best(List<GuildActivityRank> entries)
    {
        for (int pass = 0; pass < entries.Count; pass++)
            for (int i = 0; i + 1 < entries.Count - pass; i++)
                if (entries[i + 1].score > entries[i].score)
                {
                    GuildActivityRank t = entries[i];
                    entries[i] = entries[i + 1];
                    entries[i + 1] = t;
                }
        return entries.GetRange(0, Math.Min(RankRows, entries.Count));
    }

    private static GuildActivitySample Sample(int level)
    {
        try { return GuildActivitySampleManager.GetInstance().GetSample(level); }
        catch (ConfigException e)
        {
            EngineLog.LogWarning("guild activity: no level " + level + ": " + e.Message);
            return null;
        }
    }

    // A picture named by a table or a reply: a name with a separator, "..",
    // or a control character is refused and the texture stays.
    public static bool IsPictureName(string name)
    {
        if (string.IsNullOrEmpty(name) || name.IndexOf('/') >= 0 || name.IndexOf('\\') >= 0 || name.Contains("..")) return false;
        foreach (char c in name) if (char.IsControl(c)) return false;
        return true;
    }

    private static void LoadPicture(UITextureImage target, string prefix, string name)
    {
        if (target == null) return;
        if (!IsPictureName(name))
        {
            EngineLog.LogWarning("guild activity: picture name refused: " + name);
            return;
        }
        ResourcesManager.get_Instance().LoadBundle(prefix + name, target);
    }

    private static void ShowLabel(UITextLabel label, bool on, string text)
    {
        if (label == null) return;
        label.gameObject.SetActive(on);
        if (text != null) label.text = text;
    }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}

// A row of the guild activity's five best: the member's name and value.
public class GuildActivityRankRow : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;

    public void Show(GuildActivityRank entry)
    {
        if (nameLabel != null) nameLabel.text = entry.name;
        if (valueLabel != null) valueLabel.text = entry.score.ToString();
        gameObject.SetActive(true);
    }
}

// A button that holds a text and shows it when tapped.
public class GuildActivityTextButton : ButtonBase
{
    [NonSerialized] public string text = "";

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (string.IsNullOrEmpty(text)) MaskWindow.Unlock();
        else MessageWindow.Show(text);
    }
}
