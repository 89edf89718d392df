// The list cell of one award entry: its picture in a quality frame, the
// amount and, for a card, its stars. A tap opens the detail of the card,
// equipment or prop behind it.
using System;
using NuvraEngine;

public class ListItemButton : ButtonBase
{
    public const string PrefabName = "Common/listItemButton";
    public const string IconPrefix = "icon/";
    private const string KindLogText = "prize button kind ";

    public UITextureImage icon;
    public UIAtlasSprite frame;
    public UITextLabel countLabel;
    public GameObject[] stars;
    public PrizeSample prize;
    public object context;

    public Vector2 smallIconSize = new Vector2(160, 160);
    public Vector2 equipIconSize = new Vector2(160, 160);
    public Vector2 cardIconSize = new Vector2(192, 192);
    public Vector2 propFrameSize = new Vector2(160, 160);
    public Vector2 frameSize = new Vector2(160, 160);
    public Vector2 cardFrameSize = new Vector2(192, 192);
    // The sheet of the clear-centre quality frames a card's picture shows
    // through.
    public UISpriteSheet overPictureSheet;

    [NonSerialized] public Action tapAction;

    public void Setup(PrizeSample value, object contextValue, WindowBase owner)
    {
        SetOwnerWindow(owner);
        context = contextValue;
        Refresh(value);
    }

    public void Refresh(PrizeSample value)
    {
        SetStars(0);
        PlaceStars(float.NaN);
        if (value == null) return;
        prize = value;
        Show(frame, false);
        Show(icon, false);
        if (countLabel != null)
        {
            countLabel.text = value.num.ToString(System.Globalization.CultureInfo.InvariantCulture);
            Show(countLabel, true);
        }
        if (frame != null && icon != null) frame.depth = value.type == PrizeSample.TypeCard ? icon.depth + 1 : icon.depth - 1;
        Debug.Log(KindLogText + value.type);
        switch (value.type)
        {
            case 1:
            case 2:
                ShowIcon(value.GetIconPath(), smallIconSize);
                ShowFrame(QualityManager.GetQualityFrameSprite(5), frameSize);
                break;
            case PrizeSample.TypeItem:
            {
                Prop prop = PropManager.GetInstance().CreatePropBySid(value.sid);
                ShowIcon(IconPrefix + prop.GetIconId(), smallIconSize);
                ShowFrame(QualityManager.GetQualityFrameSprite(prop.GetQuality()), propFrameSize);
                break;
            }
            case PrizeSample.TypeEquip:
            {
                Equip equip = EquipManager.CreateEquipBySid(value.sid);
                ShowIcon(IconPrefix + equip.GetIconId(), equipIconSize);
                ShowFrame(QualityManager.GetQualityFrameSprite(equip.GetQuality()), frameSize);
                break;
            }
            case PrizeSample.TypeCard:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(value.sid);
                ShowIcon(IconPrefix + card.GetPictureId(), cardIconSize);
                ShowOverPictureFrame(QualityManager.GetQualityBackSprite(card.GetQuality()), cardFrameSize);
                SetStars(card.GetStarCount());
                // The portrait's name stands along its foot: the stars go
                // along its head.
                PlaceStars(cardFrameSize.y / 2f - StarInset);
                break;
            }
            case PrizeSample.TypeCard2:
            {
                Card card = CardManager.GetInstance().CreateCardBySid(value.sid);
                ShowIcon(IconPrefix + card.GetIconId(), cardIconSize);
                ShowFrame(QualityManager.GetQualityFrameSprite(card.GetQuality()), cardFrameSize);
                break;
            }
            case 7:
                ShowIcon(value.GetIconPath(), smallIconSize);
                break;
            case 11:
            case 18:
                ShowIcon(value.GetIconPath(), smallIconSize);
                ShowFrame(QualityManager.GetQualityFrameSprite(5), propFrameSize);
                break;
        }
    }

    // A cleared cell shows nothing, its stars neither (a prefab's cell
    // holds them shown until a card hides or counts them).
    public void Clear()
    {
        Show(icon, false);
        Show(frame, false);
        SetStars(0);
        if (countLabel != null)
        {
            countLabel.text = "";
            Show(countLabel, false);
        }
        context = null;
        SetOwnerWindow(null);
    }

    // How far inside the card's top edge its stars stand.
    public const float StarInset = 16f;
    [NonSerialized] private bool starsPlaceKept;
    [NonSerialized] private Vector3 starsPlace;

    // The stars' row at a height over the cell's centre, or where the
    // prefab put it (NaN).
    private void PlaceStars(float height)
    {
        if (stars == null || stars.Length == 0 || stars[0] == null) return;
        Transform row = stars[0].transform.parent;
        if (row == null || row == transform) return;
        if (!starsPlaceKept)
        {
            starsPlace = row.localPosition;
            starsPlaceKept = true;
        }
        row.localPosition = float.IsNaN(height) ? starsPlace : new Vector3(starsPlace.x, height, starsPlace.z);
    }

    public void SetStars(int count)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < count);
    }

    // The detail behind the entry; the amounts have none and only free the
    // screen.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        // A cell given a tap of its own does that instead of the detail.
        if (tapAction != null)
        {
            tapAction();
            return;
        }
        // The cell's context, when it is a callback, runs as an equipment's
        // detail closes.
        OpenPrizeDetail(prize, context as Action);
    }

    // The detail window of a prize entry, as the goods icon opens it; a
    // kind without one frees the screen.
    public static void OpenPrizeDetail(PrizeSample prize, Action closed)
    {
        if (prize == null) return;
        GoodsIconButton.OpenPrizeDetail(prize, null, closed);
    }

    public const int CardBookMode = 13;

    private void ShowIcon(string name, Vector2 size)
    {
        if (icon == null) return;
        icon.SetDimensions((int)size.x, (int)size.y);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, icon);
        Show(icon, true);
    }

    // A card's quality back lies over its picture: it is drawn as its
    // clear-centre frame, from the common sheet's continuation when the
    // frame's own sheet has none, so that the picture shows through it.
    private void ShowOverPictureFrame(string back, Vector2 size)
    {
        string over = GoodsIconButton.OverPictureFrame(back);
        UISpriteSheet own = FrameSheet();
        if (own != null && own.GetSprite(over) != null) ShowFrame(over, size);
        else if (overPictureSheet != null && overPictureSheet.GetSprite(over) != null) ShowFrame(over, size, overPictureSheet);
        else ShowFrame(back, size);
    }

    // The sheet the prefab gave the frame, kept before a card's frame is
    // drawn from another.
    [NonSerialized] private UISpriteSheet frameSheet;
    [NonSerialized] private bool frameSheetKept;

    private UISpriteSheet FrameSheet()
    {
        if (!frameSheetKept && frame != null)
        {
            frameSheet = frame.sheet;
            frameSheetKept = true;
        }
        return frameSheet;
    }

    private void ShowFrame(string sprite, Vector2 size, UISpriteSheet from = null)
    {
        if (frame == null) return;
        UISpriteSheet sheet = from ?? FrameSheet();
        if (frame.sheet != sheet) frame.sheet = sheet;
        frame.spriteName = sprite;
        frame.SetDimensions((int)size.x, (int)size.y);
        Show(frame, true);
    }

    private static void Show(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }
}
