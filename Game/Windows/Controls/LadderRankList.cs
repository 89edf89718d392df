// The ladder page of the ranking window: one row per ladder ranking record,
// with the medal of the first three by the record's own rank, the player's
// head, VIP badge, level and title.
using System;
using System.Collections.Generic;
using NuvraEngine;

// One player of the ladder ranking as the ranking reply gives it.
public class LadderRankRecord
{
    public string name = "";
    public string secondText = "";
    public int valueA;
    public int valueB;
    public int rank;
    public int headIndex;
    public int vipLevel;
    public long exp;
    public int titleId;
}

public class LadderRankList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<LadderRankRecord> records = new List<LadderRankRecord>();

    public void SetRecords(List<LadderRankRecord> records)
    {
        this.records = records ?? new List<LadderRankRecord>();
        Reload(this.records.Count);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= records.Count) return;
        LadderRankRow row = item.GetComponent<LadderRankRow>();
        if (row != null) row.SetData(records[i], i + 1);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= records.Count || !MakeItem(i, rowPrefab)) return;
        LadderRankRow row = items[i].GetComponent<LadderRankRow>();
        if (row != null) row.SetData(records[i], i + 1);
    }
}

public class LadderRankRow : BehaviourBase
{
    public const string NameTextKey = "ladder_rank_name";
    // The two values the ranking gives each player: his honour and the
    // ladder fights he has fought (his level is the level label's).
    public const string ValueATextKey = "ladder_rank_value_a";
    public const string ValueBTextKey = "ladder_rank_value_b";
    public const string LevelTextKey = "ladder_rank_level";
    public static readonly string[] MedalTextKeys = { "ladder_rank_medal_1", "ladder_rank_medal_2", "ladder_rank_medal_3" };
    // The place of a row past the medals, in words where the medal stands.
    public const string PlaceTextKey = "ladder_rank_place";
    public const string MedalPictureA = "Textures/ladder_medal_a_";
    public const string MedalPictureB = "Textures/ladder_medal_b_";

    public UITextLabel nameLabel;
    public UITextLabel secondLabel;
    public UITextLabel valueLabelA;
    public UITextLabel titleLabel;
    public UITextLabel medalLabel;
    public UITextLabel valueLabelB;
    public UITextLabel levelLabel;
    public UITextLabel vipLabel;
    public UITextureImage headTexture;
    public UIAtlasSprite titleSprite;
    public UITextureImage medalTextureB;
    public UIAtlasSprite vipBadge;
    public UITextureImage medalTextureA;
    [NonSerialized] public LadderRankRecord record;
    public GameObject medalObject;
    public UITextLabel placeLabel;

    // The medal text of a rank, null past the first three.
    public static string MedalTextKey(int rank) { return rank >= 1 && rank <= 3 ? MedalTextKeys[rank - 1] : null; }

    // The badge of a VIP level, null without one.
    public static string BadgeSpriteName(int vip) { return VipBadge.SpriteName(vip); }

    // The row's place is the record's own rank; the list's position is not
    // used.
    public void SetData(LadderRankRecord record, int position)
    {
        this.record = record;
        if (record == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        SetText(nameLabel, texts.GetTextWithOneArg(NameTextKey, record.name));
        SetText(secondLabel, record.secondText);
        SetText(valueLabelA, texts.GetTextWithOneArg(ValueATextKey, record.valueA.ToString()));
        SetText(valueLabelB, texts.GetTextWithOneArg(ValueBTextKey, record.valueB.ToString()));

        string medal = MedalTextKey(record.rank);
        if (medalObject != null) medalObject.SetActive(medal != null);
        if (medalTextureA != null) medalTextureA.gameObject.SetActive(medal != null);
        if (medal != null)
        {
            Load(MedalPictureA + record.rank, medalTextureA);
            Load(MedalPictureB + record.rank, medalTextureB);
            SetText(medalLabel, texts.GetText(medal));
        }
        if (placeLabel != null) placeLabel.gameObject.SetActive(medal == null && record.rank >= 1);
        SetText(placeLabel, medal == null && record.rank >= 1 ? texts.GetTextWithOneArg(PlaceTextKey, record.rank.ToString()) : "");

        Load(PlayerManager.GetInstance().GetIndexedText(record.headIndex), headTexture);

        VipBadge.Show(record.vipLevel, vipBadge, vipLabel);

        int level = LevelExpSampleManager.GetInstance().GetLevelForExpFrom(Player.PlayerCurve, record.exp, 0);
        SetText(levelLabel, texts.GetTextWithOneArg(LevelTextKey, level.ToString()));

        // A row the list fills again keeps nothing of its last record's
        // title, and a player without one shows no empty badge.
        bool titled = record.titleId > 0;
        LevelInfo title = titled ? LevelInfoManager.GetInstance().CreateLevelInfo(record.titleId) : null;
        SetText(titleLabel, titled ? title.name : "");
        if (titleSprite != null)
        {
            titleSprite.gameObject.SetActive(titled);
            if (titled && !string.IsNullOrEmpty(title.prefixedId)) titleSprite.spriteName = title.prefixedId;
        }
    }

    private static void SetText(UITextLabel l, string text) { if (l != null) l.text = text ?? ""; }

    private static void Load(string picture, UITextureImage target)
    {
        ResourcesManager r = ResourcesManager.get_Instance();
        if (target != null && r != null) r.LoadBundle(picture, target);
    }
}
