// A card picture entry of the beast attribute window: the card's picture
// over its quality back and frame, and, on that window, the row of the
// evolution stages. A tap places the owner's pages on the entry's page.
using System;
using NuvraEngine;

public class BeastCardView : ButtonBase
{
    public const string PicturePrefix = "card_picture/";
    public const string BeastPicturePrefix = "card_picture/beast_";
    public const string BeastPictureSuffix = "_full";
    public const string FrameSpriteFormat = "quality_frame_{0}_a";
    // A beast the player does not own shows dimmed and cooled, not blacked
    // out in blue: the name drawn into its picture stays light on the
    // darkened figure.
    public static readonly Color NotOwnedTint = new Color(0.6f, 0.65f, 0.9f, 1f);

    public UITextureImage picture;
    public UIAtlasSprite backSprite;
    public UIAtlasSprite frameSprite;
    // The carousel the entry sits in; found among its parents when not set.
    public ChildGridLayout carousel;
    [NonSerialized] public Card card;
    // The owner's page carousel, when it has one.
    public ChildGridLayout pageCarousel;
    public RoleView[] stageRow;
    [NonSerialized] public readonly int[] reserved = { 9999 };

    public void Init(Card value)
    {
        clickCallback = delegate { OnEntryClicked(); };
        lockOnClick = false;
        if (carousel == null && HasObject) carousel = UIToolkitUtil.FindUpwards<ChildGridLayout>(transform);
        card = value;
        if (card == null) return;
        if (picture != null)
        {
            string path;
            if (card.IsBeast()) path = BeastPicturePrefix + card.GetIconId() + BeastPictureSuffix;
            else path = PicturePrefix + card.GetPictureId();
            picture.color = card.IsBeast() && string.IsNullOrEmpty(card.uid) ? NotOwnedTint : Color.white;
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(path, picture);
            if (HasObject) picture.transform.localScale = new Vector3(1f, 1f, 0f);
        }
        int quality = card.GetQuality();
        if (backSprite != null) backSprite.spriteName = QualityManager.GetQualityBackSprite(quality);
        if (frameSprite != null) frameSprite.spriteName = string.Format(FrameSpriteFormat, quality);
        if (ownerWindow is BeastAttrWindow && stageRow != null)
        {
            System.Collections.Generic.List<BeastEvolve> stages = IncreaseManager.GetInstance().evolutionList;
            for (int i = 0; i < stageRow.Length; i++)
                if (stageRow[i] != null)
                    stageRow[i].SetCard(stages != null && i < stages.Count && stages[i] != null ? stages[i].GetOwnedOrFirstStageCard() : null);
        }
    }

    // The entry's page is the number of its name less one; only the pages
    // between the second and the tenth are centred on.
    public void OnEntryClicked()
    {
        int page = GameUtil.ParseInt(HasObject ? gameObject.name : nameWithoutObject) - 1;
        if (pageCarousel != null)
        {
            pageCarousel.PlaceSlotsForPage(page);
            if (page > 1 && page < 10 && carousel != null && carousel.centre != null && HasObject) carousel.centre.CenterOn(transform);
        }
        else if (carousel != null) carousel.PlaceSlotsForPage(page);
        MaskWindow.Unlock();
    }
}
