// The small square icon of one award entry: its picture over or under the
// quality's frame, a count and, for cards, the stars. Award lists and
// reward panels keep a fixed set of these, clear the ones they do not use
// and set the others; a tap opens the detail of the entry shown.
using System;
using System.Globalization;
using NuvraEngine;

public class PrizeIconButton : ButtonBase
{
    public const string CountPrefix = "x";
    public const string IconPrefix = PrizeSample.IconPrefix;
    // The animated star souls, named by icon id and quality text; the same
    // bundles the goods icon loads.
    public const string StarSoulPrefix = GoodsIconButton.StarSoulPrefix;
    public const int CurrencyQuality = 5;
    public const int CardBookMode = 13;
    public const int EquipDetailMode = 100;
    public const int ExchangePropType = 7;
    public const int ExchangeCardKind = 5;
    // A card's back lies over its picture; an item's frame lies under it.
    public const int CardPictureSize = 94;
    public const int ItemPictureSize = 90;
    public const int StarSoulCountDepth = 201;
    // The count's plate stands inside the frame along an item's foot; on a
    // card it stands higher, clear of the name along the picture's foot.
    public const float CountFootY = -31f;
    public const float CardCountY = -2f;

    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public GameObject starSoulHolder;
    public GameObject[] stars = new GameObject[0];
    public PrizeSample prize;
    public GameObject specialMark;
    [NonSerialized] public CardSample exchangeCardSample;
    [NonSerialized] public Vector3 itemSize = new Vector3(70, 70, 0);
    // The count, which the base's caption stands for.
    public UITextLabel countLabel;

    // The star souls' loads need no answer; one delegate serves them all.
    private static readonly BundleLoadCallback StarSoulLoaded = delegate { };

    public override void OnButtonFound()
    {
        base.OnButtonFound();
        if (textLabel == null) textLabel = countLabel;
    }

    private UITextLabel Count { get { return textLabel != null ? textLabel : countLabel; } }

    public void Init(PrizeSample award, WindowBase owner)
    {
        ownerWindow = owner;
        SetPrize(award);
    }

    public void Clear()
    {
        if (iconTexture != null)
        {
            // A picture still loading for the entry shown is not shown.
            BundleLoader.ForgetTarget(iconTexture);
            iconTexture.alpha = 0f;
        }
        if (qualityFrame != null) qualityFrame.alpha = 0f;
        if (Count != null)
        {
            // No words, so the count's plate goes with them.
            Count.alpha = 0f;
            Count.text = "";
        }
        prize = null;
    }

    public void SetCount(int count)
    {
        UITextLabel label = Count;
        if (label == null) return;
        label.alpha = 1f;
        label.text = CountPrefix + count.ToString(CultureInfo.InvariantCulture);
    }

    public void ShowStars(int count)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++) if (stars[i] != null) stars[i].SetActive(i < count);
    }

    // A row whose prizes stand with no name beside them asks the icon to
    // write each prize's name on its count's plate ("Breakthrough Stone
    // x2"); a card's picture carries its own.
    [NonSerialized] public bool namesPrize;

    public void SetPrize(PrizeSample award)
    {
        GoodsIconButton.PlateHome(Count);
        exchangeCardSample = null;
        if (specialMark != null) specialMark.SetActive(false);
        if (starSoulHolder != null) starSoulHolder.SetActive(false);
        if (iconTexture != null)
        {
            iconTexture.gameObject.SetActive(true);
            iconTexture.alpha = 1f;
        }
        if (qualityFrame != null) qualityFrame.alpha = 1f;
        prize = award;
        ShowStars(0);
        if (award == null) return;
        switch (award.type)
        {
            case PrizeSample.TypeCard:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(award.sid);
                LoadIcon(IconPrefix + card.GetPictureId().ToString(CultureInfo.InvariantCulture));
                SetFrame(QualityManager.GetQualityBackSprite(card.GetQuality()));
                SetCount(award.num);
                ShowStars(card.GetStarCount());
                break;
            }
            case PrizeSample.TypeEquip:
            {
                Equip equip = EquipManager.CreateEquipBySid(award.sid);
                LoadIcon(IconPrefix + equip.GetIconId());
                SetFrame(QualityManager.GetQualityFrameSprite(equip.GetQuality()));
                SetCount(award.num);
                break;
            }
            case PrizeSample.TypeItem:
                ShowProp(PropManager.GetInstance().CreatePropBySid(award.sid), award.num);
                break;
            case 1:
            case 2:
                LoadIcon(award.GetIconPath());
                SetFrame(QualityManager.GetQualityFrameSprite(CurrencyQuality));
                SetCount(award.num);
                break;
            case PrizeSample.TypeStarSoul:
                ShowStarSoul(StarSoulManager.CreateStarSoul(award.sid));
                SetCount(award.num);
                if (Count != null) Count.depth = StarSoulCountDepth;
                break;
        }
        Layout(award.type == PrizeSample.TypeCard || exchangeCardSample != null);
        GoodsIconButton.KeepPlateHome(Count);
        string name = namesPrize && award.type != PrizeSample.TypeCard && exchangeCardSample == null ? GoodsIconButton.PrizeCaptionName(award) : null;
        if (name != null && Count != null && Count.text.Length > 0) GoodsIconButton.FitNameAndCount(Count, name, award.num);
    }

    private void ShowProp(Prop prop, int count)
    {
        LoadIcon(IconPrefix + prop.GetIconId());
        SetFrame(QualityManager.GetQualityFrameSprite(prop.GetQuality()));
        if (specialMark != null && prop.IsSpecialType()) specialMark.SetActive(true);
        SetCount(count);
        // A prop that exchanges for a card looks like the card it gives.
        if (prop.GetPropType() != ExchangePropType) return;
        ExchangeSampleManager exchanges = ExchangeSampleManager.GetInstance();
        if (!exchanges.HasSample(prop.sid)) return;
        ExchangeSample exchange = exchanges.GetSample(prop.sid);
        if (exchange == null || exchange.itemKind != ExchangeCardKind) return;
        CardSample card = CardSampleManager.GetInstance().GetSample(exchange.itemSid);
        if (card == null) return;
        SetFrame(QualityManager.GetQualityBackSprite(card.quality));
        exchangeCardSample = card;
        ShowStars(card.starCount);
    }

    private void Layout(bool frameAbove)
    {
        if (iconTexture == null || qualityFrame == null) return;
        qualityFrame.depth = iconTexture.depth + (frameAbove ? 1 : -1);
        // A back laid over the picture is drawn as its clear-centre frame
        // where the icon's sheet has one, so that the picture shows.
        if (frameAbove)
        {
            string over = GoodsIconButton.OverPictureFrame(qualityFrame.spriteName);
            if (qualityFrame.sheet != null && qualityFrame.sheet.GetSprite(over) != null) qualityFrame.spriteName = over;
        }
        int size = frameAbove ? CardPictureSize : ItemPictureSize;
        iconTexture.SetDimensions(size, size);
        UITextLabel count = Count;
        if (count != null) count.transform.localPosition = new Vector3(0f, frameAbove ? CardCountY : CountFootY, 0f);
    }

    private void SetFrame(string sprite)
    {
        if (qualityFrame != null) qualityFrame.spriteName = sprite;
    }

    private void LoadIcon(string name)
    {
        if (iconTexture == null || string.IsNullOrEmpty(name)) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, iconTexture);
    }

    public void ShowStarSoul(StarSoul soul)
    {
        if (starSoulHolder == null || soul == null) return;
        SetFrame(QualityManager.GetQualityFrameSprite(soul.GetQuality()));
        if (iconTexture != null)
        {
            BundleLoader.ForgetTarget(iconTexture);
            iconTexture.gameObject.SetActive(false);
        }
        starSoulHolder.SetActive(true);
        if (starSoulHolder.transform.childCount > 0) SceneLoader.DestroyChildren(starSoulHolder);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
            resources.LoadBundleEx(StarSoulPrefix + soul.GetIconId() + QualityManager.GetQualityText(soul.GetQuality()), starSoulHolder.transform, StarSoulLoaded);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (prize == null) return;
        WindowManager windows = WindowManager.get_Instance();
        switch (prize.type)
        {
            case PrizeSample.TypeCard:
            case PrizeSample.TypeCard2:
            {
                CardBookWindow.ShowCard(CardManager.GetInstance().CreateCardBySid(prize.sid), CardBookMode, null);
                return;
            }
            case PrizeSample.TypeEquip:
            {
                Equip equip = EquipManager.CreateEquipBySid(prize.sid);
                windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(equip, EquipDetailMode, null); });
                return;
            }
            case PrizeSample.TypeItem:
            {
                Prop prop = PropManager.GetInstance().CreatePropBySid(prize.sid);
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
                return;
            }
            case PrizeSample.TypeStarSoul:
            {
                StarSoul soul = StarSoulManager.CreateStarSoul(prize.sid);
                windows.OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(soul, 0); });
                return;
            }
            case 1:
            case 2:
                MaskWindow.Unlock();
                return;
        }
    }
}
