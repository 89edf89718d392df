// The ladder screens' fixed lists: the three top-ranked entries and the
// nine opponents in a 3 x 3 grid, each item made from the list's prefab.
using System;
using System.Collections.Generic;
using NuvraEngine;

// One entry of the ladder as its lists read it; row and column (1 to 3)
// place an opponent in the grid.
public class LadderEntryRecord
{
    public int rank;
    public bool isPlayer;
    public string name = "";
    // 0 for an opponent the server made up.
    public int level;
    public int vipLevel;
    public string headPath = "";
    public int row;
    public int column;
    public bool beaten;
    public int value;
    // The ladder seat the entry shows, none for an entry of another list.
    public LadderOpponent seat;
}

// The shared part of the two lists: the items made from the prefab under
// the list's own object, named by the pattern and their index.
public abstract class LadderItemListBase<T> : BehaviourBase where T : ButtonBase
{
    public UIChildLayout layout;
    public GameObject itemPrefab;
    public WindowBase ownerWindow;
    [NonSerialized] public T[] items = new T[0];

    protected abstract int Count { get; }
    protected abstract string NamePattern { get; }
    protected abstract void SetItem(T item, int index);

    void Start() { if (itemPrefab != null) itemPrefab.SetActive(false); }

    public void CreateItems()
    {
        layout = GetComponent<UIChildLayout>();
        items = new T[Count];
        for (int i = 0; i < Count; i++)
        {
            if (itemPrefab == null) break;
            GameObject made = (GameObject)Instantiate(itemPrefab);
            made.SetActive(true);
            made.name = NamePattern + i;
            made.transform.parent = transform;
            made.transform.localPosition = Vector3.zero;
            made.transform.localScale = Vector3.one;
            made.transform.localRotation = Quaternion.identity;
            T button = made.GetComponent<T>();
            if (button != null)
            {
                SetItem(button, i);
                button.SetOwnerWindow(ownerWindow);
            }
            items[i] = button;
        }
        if (layout != null) layout.Reposition();
    }

    public void DestroyItems()
    {
        foreach (T item in items) if (item != null) Destroy(item.gameObject);
        items = new T[0];
    }

    public T GetItem(int i) { return i < 0 || i >= items.Length ? null : items[i]; }

    protected bool HasItems { get { return items.Length > 0; } }
}

public class LadderTopList : LadderItemListBase<LadderTopEntryButton>
{
    public const string ItemPattern = "top";
    public int count = 3;

    protected override int Count { get { return count; } }
    protected override string NamePattern { get { return ItemPattern; } }
    protected override void SetItem(LadderTopEntryButton item, int index) { item.index = index; }

    // Only a list of exactly the three entries is shown.
    public bool SetEntries(List<LadderEntryRecord> entries)
    {
        if (entries == null || entries.Count != count)
        {
            Debug.LogWarning("ladder top list: " + (entries == null ? 0 : entries.Count) + " entries for " + count + " places");
            return false;
        }
        if (!HasItems) CreateItems();
        for (int i = 0; i < count; i++)
        {
            LadderTopEntryButton item = GetItem(i);
            if (item != null) item.SetEntry(entries[i]);
        }
        return true;
    }

    public void SetEntry(int i, LadderEntryRecord entry)
    {
        if (!HasItems) CreateItems();
        LadderTopEntryButton item = GetItem(i);
        if (item != null) item.SetEntry(entry);
        else Debug.LogWarning("ladder top list: no place " + i);
    }
}

public class LadderOpponentGrid : LadderItemListBase<LadderOpponentButton>
{
    public const string ItemPattern = "opponent";
    public const int Size = 3;

    protected override int Count { get { return Size * Size; } }
    protected override string NamePattern { get { return ItemPattern; } }
    protected override void SetItem(LadderOpponentButton item, int index) { item.index = index; }

    // The item of a row and column (1 to 3), -1 outside the grid.
    public static int PlaceOf(int row, int column)
    {
        if (row < 1 || row > Size || column < 1 || column > Size) return -1;
        return Size * (row - 1) + (column - 1);
    }

    // Only the nine opponents together are shown; one placed outside the
    // grid is logged and left out.
    public bool SetEntries(List<LadderEntryRecord> entries)
    {
        if (entries == null || entries.Count != Count)
        {
            Debug.LogWarning("ladder opponents: " + (entries == null ? 0 : entries.Count) + " entries for " + Count + " places");
            return false;
        }
        if (!HasItems) CreateItems();
        foreach (LadderEntryRecord e in entries)
        {
            int place = e == null ? -1 : PlaceOf(e.row, e.column);
            LadderOpponentButton item = GetItem(place);
            if (item == null)
            {
                Debug.LogWarning("ladder opponents: no place at row " + (e == null ? 0 : e.row) + ", column " + (e == null ? 0 : e.column));
                continue;
            }
            item.SetEntry(e);
        }
        return true;
    }
}

public class LadderTopEntryButton : ButtonBase
{
    public const string RankSuffixKey = "ladder_top_rank_suffix";
    public const string RankSpritePrefix = "medal_";
    public const string RankPicturePrefix = "Textures/ladder_medal_a_";
    public const string CommonTextKey = "ladder_top_common";
    public const string TopEffect = "ladder_top";

    public UITextureImage rankTexture;
    public UITextLabel rankLabel;
    public UIAtlasSprite rankSprite;
    public GameObject playerMark;
    public UITextLabel commonLabel;
    public UITextLabel firstLabel;
    public UITextLabel secondLabel;
    [NonSerialized] public LadderEntryRecord entry;
    public int index;

    public static string RankTextKey(int rank, int which) { return "ladder_top_" + rank + "_" + which; }

    public void SetEntry(LadderEntryRecord entry)
    {
        this.entry = entry;
        if (entry == null) return;
        if (rankLabel != null) rankLabel.text = entry.rank + TextTableManager.GetInstance().GetText(RankSuffixKey);
        if (playerMark != null) playerMark.SetActive(entry.isPlayer);
        bool top = entry.rank >= 1 && entry.rank <= 3;
        if (rankSprite != null)
        {
            rankSprite.gameObject.SetActive(top);
            if (top) rankSprite.spriteName = RankSpritePrefix + entry.rank;
        }
        if (!top) return;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null && rankTexture != null) r.LoadBundle(RankPicturePrefix + entry.rank, rankTexture);
        if (commonLabel != null) commonLabel.text = BehaviourBase.GetText(CommonTextKey, entry.name);
        if (firstLabel != null) firstLabel.text = BehaviourBase.GetText(RankTextKey(entry.rank, 1), entry.name, entry.level);
        if (secondLabel != null) secondLabel.text = BehaviourBase.GetText(RankTextKey(entry.rank, 2), entry.value);
        if (HasObject) EffectManager.GetInstance().PlayEffect(transform, TopEffect);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        LaddersWindow w = ownerWindow as LaddersWindow;
        if (w != null) w.OnTopEntry(this);
    }
}

public class LadderOpponentButton : ButtonBase
{
    public const string NameTextKey = "ladder_opponent_name";
    public const int MadeUpLevelMin = 12;
    public const int MadeUpLevelMax = 19;

    public UITextLabel levelLabel;
    public GameObject beatenMark;
    public UITextLabel nameLabel;
    public UIAtlasSprite vipSprite;
    public UITextLabel vipLabel;
    public UITextureImage headTexture;
    [NonSerialized] public LadderEntryRecord entry;
    public int index;

    // An opponent the server made up has no level; it shows one of 12 to 19.
    public static int ShownLevel(int level)
    {
        return level != 0 ? level : GameRandom.RangeInclusive(MadeUpLevelMin, MadeUpLevelMax);
    }

    public void SetEntry(LadderEntryRecord entry)
    {
        this.entry = entry;
        if (entry == null) return;
        if (beatenMark != null) beatenMark.SetActive(entry.beaten);
        if (nameLabel != null)
        {
            nameLabel.gameObject.SetActive(!entry.beaten);
            if (!entry.beaten) nameLabel.text = BehaviourBase.GetText(NameTextKey, entry.name);
        }
        if (levelLabel != null) levelLabel.text = RoleView.LevelPrefix + ShownLevel(entry.level);
        PlayerEntryButton.ShowVip(entry.vipLevel, vipSprite, vipLabel);
        ResourcesManager r = ResourcesManager.get_Instance();
        if (r != null && headTexture != null && !string.IsNullOrEmpty(entry.headPath)) r.LoadBundle(entry.headPath, headTexture);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (entry == null || entry.beaten)
        {
            MaskWindow.Unlock();
            return;
        }
        GuideManager.GetInstance().NextGuideStepAndShow();
        LaddersWindow w = ownerWindow as LaddersWindow;
        if (w != null) w.OnChallenge(this);
        else MaskWindow.Unlock();
    }
}
