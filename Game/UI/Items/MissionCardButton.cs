// One mission as a tile: the card that stands for it (its picture, name,
// category, small quality mark and stars). A mission the player's level
// does not reach yet, or one still locked in its chapter, is greyed out
// and captioned with the reason; a tap takes only the base click path.
using System;
using NuvraEngine;

public class MissionCardButton : ButtonBase
{
    public const string TypePrefix = RoleView.TypeSpritePrefix;
    public const string LevelCaptionKey = "mission_card_level_locked";
    public const string LockedCaptionKey = "mission_card_locked";
    public static readonly Color Greyed = new Color(0f, 0f, 1f, 1f);

    public enum Look { Normal, LevelLocked, MissionLocked }

    public UITextureImage iconImage;
    public UIWidget decorA;
    public UIWidget decorB;
    public UITextLabel nameLabel;
    public UIAtlasSprite typeSprite;
    public UIAtlasSprite qualitySprite;
    public UIWidget[] starObjects = new UIWidget[0];
    public UIChildLayout starLayout;
    // The caption of a locked mission; the base label the disabled looks
    // recolour.
    public UITextLabel captionLabel;
    [NonSerialized] public Mission mission;
    [NonSerialized] public int starCount;
    [NonSerialized] public Look look;
    // Set while a page shows the tile pressed; the page clears it.
    [NonSerialized] public bool pressedLook;

    public override void OnButtonFound()
    {
        if (captionLabel != null) textLabel = captionLabel;
    }

    // The look a mission takes: the level comes first, so a mission above
    // the player's level reads as such even when its chapter is locked too.
    public static Look LookOf(int playerLevel, int requiredLevel, bool unlocked)
    {
        if (playerLevel < requiredLevel) return Look.LevelLocked;
        return unlocked ? Look.Normal : Look.MissionLocked;
    }

    public void ShowMission(Mission value)
    {
        mission = value;
        if (value == null) return;
        int sid = value.GetBossCardSid();
        // A mission whose card the table lacks shows no card: the page may
        // be one that showed another mission before.
        CardSampleManager samples = CardSampleManager.GetInstance();
        Card card = samples.IsRowMissing(sid) && !samples.IsSampleCreated(sid) ? null : CardManager.GetInstance().CreateCardBySid(sid);
        if (card == null || card.GetSample() == null)
        {
            ShowNoCard();
            return;
        }
        ShowFrames(true);
        if (nameLabel != null)
        {
            nameLabel.text = card.GetName();
            nameLabel.gameObject.SetActive(true);
        }
        if (iconImage != null)
        {
            iconImage.alpha = 1f;
            iconImage.gameObject.SetActive(true);
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(RoleView.IconPrefixBeside(nameLabel) + card.GetIconId(), iconImage);
        }
        if (typeSprite != null)
        {
            typeSprite.spriteName = TypePrefix + card.GetCardType();
            typeSprite.gameObject.SetActive(true);
        }
        if (qualitySprite != null)
        {
            qualitySprite.spriteName = QualityManager.GetQualitySpriteSmall(card.GetQuality());
            qualitySprite.gameObject.SetActive(true);
        }
        starCount = card.GetStarCount();
        Player me = PlayerManager.GetInstance().player;
        ShowLook(LookOf(me == null ? 0 : me.level, value.GetRequiredLevel(), FuBenManager.GetInstance().IsMissionUnlocked(value.sid)),
            value.GetRequiredLevel());
    }

    // A page without a card holds nothing to read: its backdrop, frame and
    // caption go with the card.
    private void ShowNoCard()
    {
        ShowFrames(false);
        foreach (UIWidget w in new UIWidget[] { iconImage, typeSprite, qualitySprite, captionLabel })
            if (w != null) w.gameObject.SetActive(false);
        if (nameLabel != null) nameLabel.text = "";
        starCount = 0;
        if (starObjects != null)
            foreach (UIWidget star in starObjects) if (star != null) star.gameObject.SetActive(false);
    }

    private void ShowFrames(bool shown)
    {
        foreach (UIWidget w in new UIWidget[] { decorA, decorB })
            if (w != null) w.gameObject.SetActive(shown);
    }

    public void ShowLook(Look which, int requiredLevel)
    {
        look = which;
        Color tint = which == Look.Normal ? Color.white : Greyed;
        foreach (UIWidget w in new UIWidget[] { iconImage, decorA, decorB, typeSprite, qualitySprite })
            if (w != null) w.color = tint;
        ShowStars(tint);
        if (captionLabel == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        captionLabel.gameObject.SetActive(which != Look.Normal);
        if (which == Look.LevelLocked) captionLabel.text = texts.GetTextWithOneArg(LevelCaptionKey, requiredLevel);
        else if (which == Look.MissionLocked) captionLabel.text = texts.GetText(LockedCaptionKey);
        else captionLabel.text = "";
    }

    private void ShowStars(Color tint)
    {
        if (starObjects == null || starObjects.Length == 0 || starLayout == null) return;
        for (int i = 0; i < starObjects.Length; i++)
        {
            if (starObjects[i] == null) continue;
            starObjects[i].color = tint;
            starObjects[i].gameObject.SetActive(i < starCount);
        }
        starLayout.Reposition();
    }
}
