// One card in brief: its name, type icon, picture and stars.
using System;
using NuvraEngine;

public class CardBriefView : BehaviourBase
{
    public const string PicturePrefix = RoleView.PicturePrefix;

    public UITextLabel nameLabel;
    public UIAtlasSprite typeIcon;
    public UITextureImage picture;
    public GameObject[] stars = new GameObject[0];
    public UIChildLayout starGrid;

    // None hides the name, stars, picture and type and leaves the stars'
    // own states as they were.
    public void SetCard(Card card)
    {
        bool shown = card != null;
        if (nameLabel != null) nameLabel.gameObject.SetActive(shown);
        if (starGrid != null) starGrid.gameObject.SetActive(shown);
        if (picture != null) picture.gameObject.SetActive(shown);
        if (typeIcon != null) typeIcon.gameObject.SetActive(shown);
        if (!shown) return;
        if (nameLabel != null) nameLabel.text = card.GetName();
        if (typeIcon != null) typeIcon.spriteName = RoleView.TypeSpritePrefix + card.GetCardType();
        if (picture != null) ResourcesManager.get_Instance().LoadBundle(PicturePrefix + card.GetIconId(), picture);
        int count = card.GetStarCount();
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(ShowsStar(i, count));
        if (starGrid != null) starGrid.Reposition();
        Log.Debug(BriefLine(card.GetName(), card.GetCardType(), count, stars.Length));
    }

    public const string BriefLinePrefix = "card brief: ";

    public static string BriefLine(string name, int type, int starCount, int places)
    {
        return BriefLinePrefix + name + ", type " + type + ", " + Math.Min(starCount, places) + " of " + places + " stars";
    }

    public static bool ShowsStar(int index, int count) { return index < count; }
}
