// Two scrolling lists of award rows: level rewards (the required level,
// the award's icon and a claim button that stays off until the player
// reaches the level), and rows of four texts.
using System;
using System.Collections.Generic;
using NuvraEngine;

// A level reward: its award and the required level as text.
public class LevelAwardEntry
{
    public PrizeSample award;
    public string level = "";
}

public class LevelAwardRow : BehaviourBase
{
    public const string ClaimButtonName = "claim";
    public const string IndexKey = "index";
    public const string LevelKey = "level";

    public GoodsIconButton icon;
    public UITextLabel levelLabel;
    public ButtonBase claimButton;
    // The award's name beside its icon, where the row has one.
    public UITextLabel nameLabel;
    public const string ClaimLevelKey = "level_award_claim_level";
    [NonSerialized] public WindowBase owner;
    // The claim button's named values: the row's index and its level.
    [NonSerialized] public Dictionary<string, object> claimData = new Dictionary<string, object>();

    // The claim is on once the player's level reaches the entry's.
    public static bool ClaimOn(int playerLevel, string level) { return playerLevel >= GameUtil.ParseInt(level); }

    public void Set(LevelAwardEntry entry, int index, WindowBase window)
    {
        owner = window;
        if (entry == null) return;
        if (levelLabel != null) levelLabel.text = entry.level;
        if (icon != null)
        {
            icon.SetPrize(entry.award);
            icon.SetOwnerWindow(window);
            // The row holds its icon at about half size.
            icon.WriteCountForPlace(transform);
        }
        if (nameLabel != null) nameLabel.text = GoodsIconButton.PrizeCaptionName(entry.award) ?? "";
        claimData = new Dictionary<string, object> { { IndexKey, index }, { LevelKey, entry.level } };
        if (claimButton == null) return;
        claimButton.SetOwnerWindow(window);
        claimButton.gameObject.name = ClaimButtonName;
        Player me = PlayerManager.GetInstance().player;
        bool on = ClaimOn(me == null ? 0 : me.level, entry.level);
        // Shut, its tap says the level it opens at.
        claimButton.offText = on ? null : TextTableManager.GetInstance().GetTextWithOneArg(ClaimLevelKey, entry.level);
        claimButton.SetDisabled(!on);
    }
}

public class LevelAwardList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<LevelAwardEntry> entries = new List<LevelAwardEntry>();

    // Where a reload that keeps its place starts: one back from the end.
    public static int KeptPlace(int position, int count) { return position == count ? position - 1 : position; }

    public void SetEntries(List<LevelAwardEntry> list)
    {
        entries = list ?? new List<LevelAwardEntry>();
        Log.Debug("level award list: " + entries.Count + " entries");
        Reload(entries.Count);
    }

    public void SetEntriesKeepPlace(List<LevelAwardEntry> list, int position)
    {
        entries = list ?? new List<LevelAwardEntry>();
        Log.Debug("level award list: " + entries.Count + " entries");
        ReloadFrom(entries.Count, KeptPlace(position, entries.Count));
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, rowPrefab);
        if (items != null && i < items.Count) FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        LevelAwardRow row = item == null ? null : item.GetComponent<LevelAwardRow>();
        if (row != null && i >= 0 && i < entries.Count) row.Set(entries[i], i, ownerWindow as WindowBase);
    }
}

// A row of four texts: the entry's text, its number with a mark, and two
// lines of one localised text.
public class TextRowEntry
{
    public string text = "";
    public int number;
}

public class TextRow : BehaviourBase
{
    public const string NumberMark = "%";
    public const string LineTextKey = "text_row_line";

    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    public UITextLabel thirdLabel;
    public UITextLabel fourthLabel;
    [NonSerialized] public int index;

    public void Set(TextRowEntry entry, int place)
    {
        index = place;
        if (entry == null) return;
        string line = TextTableManager.GetInstance().GetText(LineTextKey).Trim();
        if (firstLabel != null) firstLabel.text = entry.text;
        if (secondLabel != null) secondLabel.text = entry.number + NumberMark;
        if (thirdLabel != null) thirdLabel.text = line;
        if (fourthLabel != null) fourthLabel.text = line;
    }
}

public class TextRowList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<TextRowEntry> entries = new List<TextRowEntry>();

    public void SetEntries(List<TextRowEntry> list)
    {
        entries = list ?? new List<TextRowEntry>();
        Reload(entries.Count);
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, rowPrefab);
        if (items != null && i < items.Count) FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int i)
    {
        TextRow row = item == null ? null : item.GetComponent<TextRow>();
        if (row != null && i >= 0 && i < entries.Count) row.Set(entries[i], i);
    }
}
