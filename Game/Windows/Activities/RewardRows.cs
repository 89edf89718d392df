// Rows and strips that reward lists are made of: a reward tier row (a
// player with his card, star grade and level, or a level tier with its
// icon, and up to two reward cards with their counts), a toggle row with a
// value and a count, and a strip of prize icons under one line of text.
using System;
using System.Collections.Generic;
using NuvraEngine;

// The data of one reward tier row: a player row (kind 1) or a level tier.
public class RewardTierRowData
{
    public const int PlayerKind = 1;

    // A draw's result as a row: the player met (his name, id, card, star
    // grade and level) or the level record found, and its extra cards
    // with their multiplier.
    public static RewardTierRowData Of(LevelRecord result)
    {
        RewardTierRowData row = new RewardTierRowData();
        if (result == null) return row;
        row.kind = result.kind;
        row.levelId = result.amount;
        row.reward = result.values ?? new int[0];
        LevelRecordDetail d = result.detailRecord;
        if (d != null)
        {
            row.playerName = d.text0 ?? "";
            row.cardSid = d.value1;
            row.playerId = d.text2 ?? "";
            row.starGrade = d.value3;
            row.level = d.value4;
        }
        return row;
    }

    public int kind;
    public string playerId = "";
    public string playerName = "";
    public int cardSid;
    public int starGrade;
    public int level;
    // The level tier's level id; 0 for none.
    public int levelId;
    // Card sid 0, card sid 1 and the multiplier.
    public int[] reward = new int[0];
}

public class RewardTierRow : BehaviourBase
{
    public const string StarSpritePrefix = "st_";
    public const string LevelPrefix = "Lv.";
    // The level records' pictures, by their icon id.
    public const string TierIconPathPrefix = LevelInfoClaimPanel.IconBundlePrefix;
    public const string TierIconPathSuffix = "";

    public UIAtlasSprite starSprite;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public GoodsIconButton[] rewardIcons = new GoodsIconButton[2];
    public GoodsIconButton cardIcon;
    public UITextureImage tierIcon;

    // The counts of the two reward icons (0: the icon stays hidden): the
    // first card once, once more when the second card is the same, the
    // second card once when it is another; then each shown count times a
    // multiplier above 0. A reward without a first card shows none: card 0
    // is no card.
    public static int[] RewardCounts(int[] reward)
    {
        int[] counts = new int[2];
        int first = reward != null && reward.Length > 0 ? reward[0] : 0;
        int second = reward != null && reward.Length > 1 ? reward[1] : 0;
        int multiplier = reward != null && reward.Length > 2 ? reward[2] : 0;
        if (first == 0) return counts;
        counts[0] = 1;
        if (second == first) counts[0] += 1;
        else if (second != 0) counts[1] = 1;
        if (multiplier > 0)
            for (int i = 0; i < counts.Length; i++) counts[i] *= multiplier;
        return counts;
    }

    public void Init(RewardTierRowData row, WindowBase owner)
    {
        if (row == null) return;
        if (row.kind == RewardTierRowData.PlayerKind) ShowPlayer(row, owner);
        else ShowTier(row);
        ShowRewards(row.reward, owner);
    }

    private void ShowPlayer(RewardTierRowData row, WindowBase owner)
    {
        Show(tierIcon, false);
        if (starSprite != null)
        {
            starSprite.gameObject.SetActive(row.starGrade > 1);
            if (row.starGrade > 1) starSprite.spriteName = StarSpritePrefix + row.starGrade;
        }
        if (nameLabel != null) nameLabel.text = row.playerName;
        if (levelLabel != null) levelLabel.text = LevelPrefix + row.level;
        if (cardIcon == null) return;
        // A card the table lacks (the server's word) leaves the icon out,
        // not the rest of the list.
        CardSampleManager cards = CardSampleManager.GetInstance();
        cardIcon.gameObject.SetActive(!cards.IsRowMissing(row.cardSid));
        if (cards.IsRowMissing(row.cardSid)) return;
        cardIcon.SetCardSample(cards.GetSample(row.cardSid));
        cardIcon.WriteCountForPlace(transform);
        cardIcon.SetOwnerWindow(owner);
        string player = row.playerId;
        cardIcon.clickCallback = delegate
        {
            PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(player, null, null, 3);
        };
    }

    private void ShowTier(RewardTierRowData row)
    {
        Show(starSprite, false);
        Show(cardIcon, false);
        Show(tierIcon, true);
        if (row.levelId == 0) return;
        LevelInfo info = LevelInfoManager.GetInstance().CreateLevelInfo(row.levelId);
        if (info == null) return;
        if (info == null) return;
        if (nameLabel != null) nameLabel.text = info.GetName();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (tierIcon != null && resources != null && info.value > 0) resources.LoadBundle(TierIconPathPrefix + info.value + TierIconPathSuffix, tierIcon);
    }

    private void ShowRewards(int[] reward, WindowBase owner)
    {
        int[] counts = RewardCounts(reward);
        for (int i = 0; i < rewardIcons.Length && i < counts.Length; i++)
        {
            GoodsIconButton icon = rewardIcons[i];
            if (icon == null) continue;
            bool known = counts[i] > 0 && !CardSampleManager.GetInstance().IsRowMissing(reward[i]);
            icon.gameObject.SetActive(known);
            if (!known) continue;
            icon.SetOwnerWindow(owner);
            icon.SetCardSample(CardSampleManager.GetInstance().GetSample(reward[i]));
            icon.SetCount(counts[i]);
            // The row draws its reward icons at four tenths; the pop that
            // follows grows the icon for a moment.
            icon.WriteCountForPlace(transform);
            icon.RefreshCountAndPop();
        }
    }

    private static void Show(Component c, bool shown)
    {
        if (c != null) c.gameObject.SetActive(shown);
    }
}

public class ValueToggleRow : BehaviourBase
{
    public const string ValueTextKey = "value_toggle_row_value";
    public const string CountPrefix = "x ";

    public UICheckToggle toggle;
    public UITextLabel valueLabel;
    public UITextLabel countLabel;
    [NonSerialized] public int value;
    [NonSerialized] public int count;
    [NonSerialized] public int extra;

    public void Init(int rowValue, int rowCount, int rowExtra, bool selected)
    {
        value = rowValue;
        count = rowCount;
        extra = rowExtra;
        if (selected && toggle != null) toggle.value = true;
        if (valueLabel != null) valueLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(ValueTextKey, value.ToString());
        if (countLabel != null) countLabel.text = CountPrefix + count;
    }
}

public class PrizeStripView : BehaviourBase
{
    public const string HeaderColour = "[ffd700]";
    public const string PlainColour = "[ffffff]";

    public UITextLabel textLabel;
    public GameObject grid;
    public GameObject iconPrefab;
    public GameObject nameLabelPrefab;
    public GameObject emptyHint;
    public GameObject header;

    // No prizes leave the text and the header as they were.
    public void Init(string text, List<PrizeSample> prizes, WindowBase owner, bool withHeader)
    {
        if (emptyHint != null) emptyHint.SetActive(false);
        if (prizes == null || prizes.Count == 0) return;
        foreach (PrizeSample prize in prizes)
        {
            if (grid == null || iconPrefab == null) break;
            GameObject made = UIToolkitUtil.AddChild(grid, iconPrefab);
            // A z scale of 0 would flatten the icon's colliders.
            made.transform.localScale = new Vector3(0.75f, 0.75f, 1f);
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            if (icon == null) continue;
            icon.SetPrize(prize);
            icon.SetCountVisible(false);
            icon.SetOwnerWindow(owner);
            // A card's plate carries its name: no label repeats it.
            if (nameLabelPrefab == null || prize == null || prize.type == PrizeSample.TypeCard) continue;
            GameObject label = UIToolkitUtil.AddChild(made, nameLabelPrefab);
            UITextLabel shown = label.GetComponent<UITextLabel>();
            // The pivot first: a new pivot keeps the label's rectangle where it was.
            if (shown != null) shown.pivot = UIWidget.Pivot.Top;
            label.transform.localPosition = NameAt(icon);
            if (shown != null) shown.text = NameOf(icon, prize);
            label.SetActive(true);
        }
        string line = string.IsNullOrEmpty(text) ? "" : text;
        if (header != null) header.SetActive(withHeader);
        if (textLabel != null)
        {
            textLabel.transform.localPosition = withHeader ? new Vector3(0f, 77f, 0f) : new Vector3(0f, 74f, 0f);
            textLabel.text = (withHeader ? HeaderColour : PlainColour) + line;
        }
        UIChildLayout layout = grid == null ? null : grid.GetComponent<UIChildLayout>();
        if (layout != null) layout.RequestReposition(true);
    }

    public const float NameGap = 4f;
    public const float DefaultFrameHeight = 100f;

    // The name hangs centred under the icon's frame, clear of its foot: on
    // the frame's bottom line it would be cut by it.
    public static Vector3 NameAt(GoodsIconButton icon)
    {
        float frame = icon != null && icon.frameSprite != null && icon.frameSprite.height > 0 ? icon.frameSprite.height : DefaultFrameHeight;
        return new Vector3(0f, -(frame / 2f) - NameGap, 0f);
    }

    // The icon's own name line, or the prize's name where the icon leaves
    // that line empty (it shows a count or nothing there), so that no icon
    // of the strip stands without its name.
    public static string NameOf(GoodsIconButton icon, PrizeSample prize)
    {
        string own = icon == null || icon.nameLabel == null ? null : icon.nameLabel.text;
        if (!string.IsNullOrEmpty(own)) return own;
        return GoodsIconButton.LabelNameOf(prize);
    }
}
