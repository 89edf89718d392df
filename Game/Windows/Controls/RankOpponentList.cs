// The ranking window's list of the cup's ranked players: one row each, in
// the order the rank manager keeps them, with the place the server gave,
// the name, the power and a view button that opens the player's profile.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RankOpponentList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<PvpOppInfo> records = new List<PvpOppInfo>();

    // The whole list, as it stands; the rows are made from the next frame.
    public void Init(List<PvpOppInfo> list, object owner)
    {
        ownerWindow = owner;
        records = list ?? new List<PvpOppInfo>();
        Reload(records.Count);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= records.Count) return;
        RankOpponentRow row = item.GetComponent<RankOpponentRow>();
        if (row != null) row.SetData(records[i], ownerWindow as IOwnRankHolder);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= records.Count) return;
        MakeItem(i, rowPrefab);
        if (items == null || i >= items.Count || items[i] == null) return;
        RankOpponentRow row = items[i].GetComponent<RankOpponentRow>();
        if (row != null) row.SetData(records[i], ownerWindow as IOwnRankHolder);
    }
}

public class RankOpponentRow : BehaviourBase
{
    public const string ViewName = "view";

    public UITextLabel placeLabel;
    public UITextLabel nameLabel;
    public UITextLabel powerLabel;
    public UIAtlasSprite medalSprite;
    public UIAtlasSprite highlightSprite;
    public ButtonBase viewButton;
    [NonSerialized] public PvpOppInfo record;

    public void SetData(PvpOppInfo value, IOwnRankHolder holder)
    {
        record = value;
        WindowBase window = holder as WindowBase;
        if (viewButton != null && window != null) viewButton.SetOwnerWindow(window);
        if (value == null) return;
        SetText(placeLabel, GameUtil.FormatNumber(value.rankPosition));
        SetText(nameLabel, value.name);
        SetText(powerLabel, GameUtil.FormatNumber(value.value7));
        if (medalSprite != null)
        {
            medalSprite.spriteName = RankRowView.MedalOf(value.rankPosition - 1);
            medalSprite.gameObject.SetActive(true);
        }
        int own = holder != null ? holder.OwnRank(RankManager.OpponentKind) : 0;
        if (highlightSprite != null) highlightSprite.spriteName = own != 0 && own == value.rankPosition ? RankRowView.HighlightSpriteName : "";
    }

    private static void SetText(UITextLabel l, string text) { if (l != null) l.text = text ?? ""; }
}
