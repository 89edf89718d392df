// One page of the card picture strip: the card's large picture, its name
// and level.
using System;
using NuvraEngine;

public class CardPicturePage : BehaviourBase
{
    public const string LevelPrefix = "Lv.";

    public UITextureImage pictureTexture;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    [NonSerialized] public Card card;
    [NonSerialized] public CardPictureEntry entry;
    [NonSerialized] public WindowBase owner;

    public void Init(Card shown, CardPictureEntry shownEntry, WindowBase ownerWindow)
    {
        card = shown;
        entry = shownEntry;
        owner = ownerWindow;
        if (shown == null || shown.GetSample() == null) return;
        if (pictureTexture != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(RoleView.PicturePrefix + shown.GetPictureId(), pictureTexture);
        }
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(shown.GetQuality()) + (shownEntry == null ? shown.GetName() : shownEntry.name);
        if (levelLabel != null) levelLabel.text = LevelPrefix + shown.level;
    }
}
