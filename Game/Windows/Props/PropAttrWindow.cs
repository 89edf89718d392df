// The detail popup of one prop or award item: icon, quality frame, the name
// in its quality's colour, the count, the description, the special marker
// and, for a prop that exchanges into a card, that card's stars. It sends
// nothing and closes on any click.
using System;
using NuvraEngine;

public class PropAttrWindow : WindowBase
{
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string CountPrefix = "x";
    public const string OwnedCaptionKey = "prop_owned_count";
    public const string ZeroCount = "0";
    public const int BaseTextHeight = 88;
    public const int TextLineHeight = 28;
    public const int ExtraPerLine = 30;
    public const int ExchangePropType = Prop.ExchangeType;
    public const int ExchangeIntoCardKind = 5;
    public const int ExchangeIconSize = 86;

    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextureImage icon;
    public UITextLabel descriptionLabel;
    public UIAtlasSprite frame;
    public GameObject specialMarker;
    public UIWidget[] backgrounds;
    public Transform[] movedContent;
    public GameObject[] stars;
    [NonSerialized] public Prop prop;
    [NonSerialized] public PrizeSample prize;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name) { CloseWindow(); }

    // How far the frame grows for a description of the given height: whole
    // lines past the base height only.
    public static int ExtraHeight(int textHeight)
    {
        return textHeight <= BaseTextHeight ? 0 : (textHeight - BaseTextHeight) / TextLineHeight * ExtraPerLine;
    }

    // The count line: the prop's own count, else what the storage holds of
    // it, else none.
    public static string CountText(Prop p)
    {
        if (p.count != 0) return CountPrefix + p.count;
        Prop stored = StorageManager.GetInstance().GetProp(p.sid);
        // The text table trims its values, so the caption's space is ours.
        return WindowManager.Text(OwnedCaptionKey) + " " + (stored != null ? stored.count.ToString() : ZeroCount);
    }

    public void Init(Prop value)
    {
        if (value == null) return;
        prop = value;
        LoadIcon(IconPrefix + value.GetIconId());
        int quality = value.GetQuality();
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(quality) + value.GetName() + "";
        if (countLabel != null)
        {
            countLabel.alpha = 1f;
            countLabel.text = CountText(value);
        }
        if (descriptionLabel != null)
        {
            descriptionLabel.text = value.GetDescription();
            Grow(ExtraHeight(descriptionLabel.height));
        }
        ShowFrameAndKind(value, quality);
    }

    public void InitFromPrize(PrizeSample value)
    {
        if (value == null) return;
        prize = value;
        LoadIcon(value.GetIconPath());
        if (nameLabel != null) nameLabel.text = value.GetName();
        if (countLabel != null)
        {
            countLabel.alpha = 1f;
            countLabel.text = value.num.ToString();
        }
        if (descriptionLabel != null) descriptionLabel.text = value.GetDescription();
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(value.GetQuality());
        if (value.type == PrizeSample.TypeItem)
            ShowFrameAndKind(PropManager.GetInstance().CreatePropBySid(value.sid), value.GetQuality());
    }

    public void ShowCardStars(int n)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    // The frame, the special marker and, for an exchange prop, its card's
    // back, the small icon and the card's stars.
    private void ShowFrameAndKind(Prop p, int quality)
    {
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(quality);
        if (specialMarker != null) specialMarker.SetActive(p.IsSpecialType());
        if (p.GetPropType() != ExchangePropType)
        {
            if (frame != null && icon != null) frame.depth = icon.depth - 1;
            return;
        }
        if (frame != null)
        {
            frame.spriteName = QualityManager.GetQualityBackSprite(quality);
            if (icon != null) frame.depth = icon.depth + 1;
        }
        if (icon != null) icon.SetDimensions(ExchangeIconSize, ExchangeIconSize);
        ExchangeSample exchange = FindExchange(p.sid);
        if (exchange == null || exchange.itemKind != ExchangeIntoCardKind) return;
        CardSample card = CardSampleManager.GetInstance().GetSample(exchange.itemSid);
        if (card != null) ShowCardStars(card.starCount);
    }

    private static ExchangeSample FindExchange(int sid)
    {
        ExchangeSampleManager exchanges = ExchangeSampleManager.GetInstance();
        return exchanges.HasSample(sid) ? exchanges.GetSample(sid) : null;
    }

    private void Grow(int extra)
    {
        if (extra == 0) return;
        if (backgrounds != null)
            foreach (UIWidget w in backgrounds) if (w != null) w.height += extra;
        if (movedContent != null)
            foreach (Transform t in movedContent) if (t != null) t.localPosition -= new Vector3(0, extra, 0);
    }

    private void LoadIcon(string name)
    {
        if (icon == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, icon);
    }
}
