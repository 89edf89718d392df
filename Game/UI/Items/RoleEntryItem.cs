// One role of a role list: the ranking window's cup players, each with the
// place the server gave (the first three with their medals), the name, the
// power, the mark behind the player's own row and the view button that
// opens the player's profile. An entry of another kind shows its name.
using System;
using NuvraEngine;

public class RoleEntryItem : ItemControl
{
    public const string ViewName = "view";

    public UITextLabel placeLabel;
    public UITextLabel powerLabel;
    public UIAtlasSprite medalSprite;
    public UIAtlasSprite highlightSprite;
    public ButtonBase viewButton;
    [NonSerialized] public object entry;

    public PvpOppInfo Role { get { return entry as PvpOppInfo; } }

    public void Set(object value)
    {
        entry = value;
        // The view button takes its taps for the list's window.
        if (viewButton != null) viewButton.SetOwnerWindow(ownerWindow);
        PvpOppInfo role = value as PvpOppInfo;
        if (role == null)
        {
            ShowName(value == null ? "" : value.ToString());
            return;
        }
        ShowName(role.name);
        SetText(placeLabel, GameUtil.FormatNumber(role.rankPosition));
        SetText(powerLabel, GameUtil.FormatNumber(role.value7));
        if (medalSprite != null)
        {
            medalSprite.spriteName = RankRowView.MedalOf(role.rankPosition - 1);
            medalSprite.gameObject.SetActive(true);
        }
        IOwnRankHolder holder = ownerWindow as IOwnRankHolder;
        int own = holder != null ? holder.OwnRank(RankManager.OpponentKind) : 0;
        if (highlightSprite != null) highlightSprite.spriteName = own != 0 && own == role.rankPosition ? RankRowView.HighlightSpriteName : "";
    }

    private static void SetText(UITextLabel l, string text) { if (l != null) l.text = text ?? ""; }
}
