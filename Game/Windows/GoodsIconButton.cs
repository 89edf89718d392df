// The one icon with which the game shows anything the player has or gets: a
// card, a card sample, a piece of equipment, a prop, a star soul, an award
// entry or a bare picture with a count. A setter stores its content and
// redraws: the picture, the quality frame and back, the count or name, the
// stars and the quality glow. A tap opens the detail window that fits the
// content. Setters never clear the other content, so a caller that changes
// the kind of content calls Reset first.
using System;
using System.Globalization;
using NuvraEngine;

public class GoodsIconButton : ButtonBase
{
    public const string MarkChild = "Mark";
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string BackPrefix = "q_back_";
    public const string CountPrefix = "x";
    public const string CountMark = "x";
    public const string SpecialIcon = "icon/special_reward";
    public const string StarSoulFrame = "star_soul_frame";
    public const string StarSoulPrefix = "starSoul/starSoulIcon_";
    public const string StarSoulMarker = "mark";
    public const string StarSoulStateSprite = "star_soul_state";
    public const string StarSoulLevelText = " Lv.";
    public const string EffectRootName = "EffectRoot";
    public const string LargeEffectRootName = "LargeEffectRoot";
    public const string ExtraChildName = "Extra";
    public const int DefaultQuality = 5;
    public const int PrizeCardType = 5;
    public const int PrizeStarSoulType = 15;
    public const int PropExchangeType = 7;
    public const int ExchangeCardKind = 5;
    public const int LabelHidden = -1;
    public const int LabelName = 0;
    public const int LabelNameAndLevel = 1;
    public const int LabelCount = 2;
    public const int DetailKindQuality = 5;
    public const int EquipDetailMode = 100;
    public const int CardBookCardMode = 11;
    public const int CardBookPrizeMode = 13;
    public static readonly int[] SmallCardSids = { 11428, 11429, 11430 };

    // The order in which a refresh looks for content to draw; None when
    // nothing is set.
    public enum Content { None, Equip, StarSoul, Prop, Prize, IconPath, Card, CardSample }

    public GameObject holder;
    public GameObject[] stars = new GameObject[0];
    // The picture; a texture image where the prefab has one.
    public UIWidget pictureWidget;
    public UIAtlasSprite frameSprite;
    public UIAtlasSprite specialMark;
    public UIAtlasSprite qualityBack;
    public UITextLabel countLabel;
    public UITextLabel nameLabel;
    [NonSerialized] public Action clickAction;
    [NonSerialized] public Action longPressAction;
    public GameObject[] effectPrefabs = new GameObject[0];
    public GameObject[] largeEffectPrefabs = new GameObject[0];
    [NonSerialized] public GameObject effectRoot;
    [NonSerialized] public GameObject largeEffectRoot;
    [NonSerialized] public GameObject extraChild;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public Equip equip;
    public UIWidget highlight;
    [NonSerialized] public Card card;
    [NonSerialized] public CardSample cardSample;
    [NonSerialized] public Prop prop;
    public PrizeSample prize;
    public UITextLabel bonusLabel;
    [NonSerialized] public string iconPath;
    public int count;
    [NonSerialized] public int quality = DefaultQuality;
    [NonSerialized] public int awardKind;
    [NonSerialized] public int labelMode;
    // The glow shown over an award that can be taken.
    public GameObject effectObject;
    // The frame's sprite before a widget gave it its own.
    [NonSerialized] public string originalFrame;
    // The width and height the icon was laid out with, kept for a button
    // made without the engine.
    [NonSerialized] public int laidOutWidth;
    [NonSerialized] public int laidOutHeight;

    private static readonly BundleLoadCallback IgnoreLoaded = delegate { };

    private bool HasEngineObject { get { return GetInstanceID() != 0; } }

    public void SetEffectVisible(bool visible)
    {
        if (effectObject != null) effectObject.SetActive(visible);
    }

    // The corner mark (new, limited) over the icon, a child of that name
    // where the icon has one.
    [NonSerialized] public bool markVisible = true;

    public void SetMarkVisible(bool visible)
    {
        markVisible = visible;
        if (!HasEngineObject) return;
        Transform mark = transform.Find(MarkChild);
        if (mark != null) mark.gameObject.SetActive(visible);
    }

    // ---- rules ----

    // The count as the icon writes it: in full up to six figures, which the
    // plate holds; from a million up shortened as the game writes large
    // numbers elsewhere ("x1M", "x2.15B").
    public static string CountText(int value)
    {
        if (value / 1000000 > 0) return CountPrefix + GameUtil.FormatAbbreviated(value);
        return CountPrefix + value.ToString(CultureInfo.InvariantCulture);
    }

    // Where a cell stands too small for its count in the corner (a card's
    // name plate runs along its foot), the count is written under the cell,
    // centred, `CountGapUnder` below the cell's edge.
    public const float CountGapUnder = 18f;
    public static void PlaceLabelOff(UITextLabel label, float y)
    {
        if (label == null) return;
        label.pivot = UIWidget.Pivot.Center;
        label.transform.localPosition = new Vector3(0f, y, label.transform.localPosition.z);
    }

    // Where a place draws the icon smaller than its prefab (a row's award
    // icons at six tenths, a result's at four), the count keeps the size it
    // reads at full scale: its words grow by as much as the place shrinks
    // them, on a plate as high as the words that spans the frame inside its
    // border and stands on the frame's foot. The words take at most
    // `CountRoomShare` of the frame's height, so that the picture stays in
    // sight on the smallest icons. A place that draws the icon at full size
    // or larger keeps the prefab's count.
    public const int CountInset = 4;
    public const float CountRoomShare = 0.3f;
    public const string CountPlateChild = "Plate";
    [NonSerialized] private bool countLayoutKept;
    [NonSerialized] private int countFont, countWidth, countHeight;
    [NonSerialized] private Vector3 countPosition;
    [NonSerialized] private int plateWidth, plateHeight;

    // The count's font at a scale: the prefab's font over the scale, no
    // more than the room a frame of that height gives it.
    public static int CountFontFor(int fontSize, float scale, int frameHeight)
    {
        if (scale <= 0f || scale >= 1f) return fontSize;
        int room = Mathf.FloorToInt(frameHeight * CountRoomShare);
        return Math.Max(fontSize, Math.Min(room, Mathf.FloorToInt(fontSize / scale + 0.001f)));
    }

    // `place` is the row or grid that holds the icon, whose own scale
    // counts with the icon's; a window's scale (its opening grows it) does
    // not.
    public void WriteCountForPlace(Transform place)
    {
        if (countLabel == null || frameSprite == null || place == null) return;
        PlateHome(countLabel);
        Transform t = countLabel.transform;
        Transform plateNode = t.Find(CountPlateChild);
        UIWidget plate = plateNode == null ? null : plateNode.GetComponent<UIWidget>();
        if (!countLayoutKept)
        {
            countLayoutKept = true;
            countFont = countLabel.fontSize;
            countWidth = countLabel.width;
            countHeight = countLabel.height;
            countPosition = t.localPosition;
            if (plate != null) { plateWidth = plate.width; plateHeight = plate.height; }
        }
        float scale = ReadableWords.PlaceScale(transform, place);
        int font = CountFontFor(countFont, scale, frameSprite.height);
        int width = countWidth, height = countHeight, shownPlateWidth = plateWidth, shownPlateHeight = plateHeight;
        Vector3 at = countPosition;
        if (font != countFont)
        {
            width = shownPlateWidth = frameSprite.width - 2 * CountInset;
            height = shownPlateHeight = font;
            float foot = frameSprite.transform.localPosition.y - frameSprite.height / 2f;
            at = new Vector3(countPosition.x, foot + CountInset + font / 2f, countPosition.z);
        }
        countLabel.fontSize = font;
        countLabel.SetDimensions(width, height);
        t.localPosition = at;
        if (plate != null) plate.SetDimensions(shownPlateWidth, shownPlateHeight);
        CountPlate home = plate == null ? null : plate.GetComponent<CountPlate>();
        if (home != null) home.KeepHome(countLabel);
        string name = CardName();
        countAlone = false;
        if (name == null) return;
        if (font == countFont)
        {
            // The words laid out anew on the plate's one-line layout.
            countLabel.text = CardCountText(name);
            return;
        }
        countLabel.text = CardCountText(name);
        countAlone = DrawnSize(countLabel) * scale < ReadableWords.SmallestSize;
        countLabel.text = CardCountText(name);
    }

    // The size a label's words are drawn at in its own units, once its box
    // has shrunk them to fit.
    public static float DrawnSize(UITextLabel label)
    {
        label.ProcessText();
        return label.keepCrisp ? label.printedFontSize : label.fontSize * label.glyphScale;
    }

    public static Content FirstContent(bool hasEquip, bool hasStarSoul, bool hasProp, bool hasPrize, bool hasIconPath, bool hasCard, bool hasCardSample)
    {
        if (hasEquip) return Content.Equip;
        if (hasStarSoul) return Content.StarSoul;
        if (hasProp) return Content.Prop;
        if (hasPrize) return Content.Prize;
        if (hasIconPath) return Content.IconPath;
        if (hasCard) return Content.Card;
        if (hasCardSample) return Content.CardSample;
        return Content.None;
    }

    public Content Shown()
    {
        return FirstContent(equip != null, starSoul != null, prop != null, prize != null, iconPath != null, card != null, cardSample != null);
    }

    // Whether a redraw shows the count: always in the strengthening window,
    // else only a count above 0; never in label mode -1.
    public static bool CountShown(int mode, int value, bool inStrengthening)
    {
        if (mode == LabelHidden) return false;
        return inStrengthening || value > 0;
    }

    // The size of a card's picture: small in the VIP window, middling in
    // any other window and for the three small cards, else large.
    public static int CardIconSize(bool hasOwner, bool ownerIsVip, int sid)
    {
        if (hasOwner) return ownerIsVip ? 68 : 80;
        return Array.IndexOf(SmallCardSids, sid) >= 0 ? 80 : 100;
    }

    // ---- setters ----

    public void SetEquipDefault(Equip value) { SetEquip(value, 1); }

    public void SetEquip(Equip value, int amount)
    {
        equip = value;
        count = amount;
        if (value != null) quality = value.GetQuality();
        Refresh();
    }

    public void SetProp(Prop value)
    {
        prop = value;
        if (value != null) { count = value.count; quality = value.GetQuality(); }
        Refresh();
    }

    public void SetPropWithCount(Prop value, int amount)
    {
        prop = value;
        count = amount;
        if (value != null) quality = value.GetQuality();
        Refresh();
    }

    // The name a label beside the icon gives its prize: none for a card,
    // whose portrait's plate already carries its name.
    public static string LabelNameOf(PrizeSample prize)
    {
        if (prize == null || prize.type == PrizeCardType) return "";
        return prize.GetName() ?? "";
    }

    // The name line given the room its window has for it beside the icon's
    // own (one line as wide as the icon's plate and a little more): a
    // width, and lines under one another, its top kept where it stands, so
    // that a long name is written whole at the game's size.
    [NonSerialized] private float nameTop = float.NaN;
    [NonSerialized] private int nameLineHeight;

    public void GiveNameRoom(int width, int lines)
    {
        if (nameLabel == null || lines < 1) return;
        Transform t = nameLabel.transform;
        Vector3 at = t.localPosition;
        if (float.IsNaN(nameTop))
        {
            nameLineHeight = nameLabel.height;
            nameTop = at.y + nameLineHeight / 2f;
        }
        nameLabel.width = width;
        nameLabel.height = nameLineHeight * lines;
        t.localPosition = new Vector3(at.x, nameTop - nameLabel.height / 2f, at.z);
    }

    public void SetCardDefault(Card value) { SetCard(value, 1); }

    public void SetCard(Card value, int amount)
    {
        card = value;
        if (value != null) quality = value.GetQuality();
        count = amount;
        Refresh();
    }

    public void SetCardSample(CardSample value)
    {
        cardSample = value;
        count = 1;
        if (value != null) quality = value.quality;
        Refresh();
    }

    public void SetStarSoul(StarSoul value) { SetStarSoulWithMode(value, LabelHidden); }

    public void SetStarSoulWithMode(StarSoul value, int mode)
    {
        starSoul = value;
        labelMode = mode;
        Refresh();
    }

    public void SetPrize(PrizeSample value)
    {
        prize = value;
        if (value != null) { count = value.num; quality = value.GetQuality(); }
        Refresh();
    }

    // An award entry shown with another count than its own.
    public void SetPrize(PrizeSample value, int amount)
    {
        prize = value;
        if (value != null) quality = value.GetQuality();
        count = amount;
        Refresh();
    }

    public void SetPrizeKeepMode(PrizeSample value, bool keep)
    {
        if (!keep) labelMode = LabelHidden;
        SetPrize(value);
    }

    public void SetIcon(string path, int amount)
    {
        iconPath = path;
        count = amount;
        Refresh();
    }

    public void SetIconWithQuality(string path, int amount, int iconQuality)
    {
        quality = iconQuality;
        SetIcon(path, amount);
    }

    public void SetIconWithKind(int kind, string path, int amount)
    {
        awardKind = kind;
        SetIcon(path, amount);
    }

    public void SetByType(int type, int sid, int amount)
    {
        switch (type)
        {
            case PrizeCardType: SetCard(CardManager.GetInstance().CreateCardBySid(sid), amount); return;
            case PrizeSample.TypeEquip: SetEquip(EquipManager.CreateEquipBySid(sid), amount); return;
            case PrizeSample.TypeItem: SetPropWithCount(PropManager.GetInstance().CreatePropBySid(sid), amount); return;
            case 1:
            case 2: SetPrize(PrizeSample.ConstructFromValues(type, 0, amount)); return;
            default: SetPrize(PrizeSample.ConstructFromValues(type, sid, amount)); return;
        }
    }

    public int GetCount() { return count; }
    public void SetCount(int n) { count = n; }
    public void AddCount(int n) { count += n; }
    public int GetQuality() { return quality; }

    public int GetGoodsKind()
    {
        if (prop != null) return 0;
        if (card != null) return 1;
        if (equip != null) return 2;
        if (starSoul != null) return 3;
        return 0;
    }

    public void ClearContent()
    {
        equip = null;
        prop = null;
        prize = null;
        iconPath = null;
        card = null;
        cardSample = null;
        starSoul = null;
        clickAction = null;
        longPressAction = null;
    }

    public void Reset()
    {
        // A picture still loading for what the icon showed is not shown.
        if (pictureWidget != null) BundleLoader.ForgetTarget(pictureWidget);
        if (holder != null) holder.SetActive(false);
        SetFrame("");
        if (qualityBack != null) qualityBack.spriteName = "";
        if (countLabel != null) countLabel.text = "";
        if (specialMark != null) specialMark.gameObject.SetActive(false);
        ClearContent();
        count = 0;
    }

    public void SetCountVisible(bool shown)
    {
        if (countLabel != null) countLabel.gameObject.SetActive(shown && labelMode != LabelHidden);
    }

    // ---- drawing ----

    // Where the prefab lays the back: a star soul moves and resizes it to
    // its state badge, the next content puts it back.
    [NonSerialized] private bool backLayoutKept;
    [NonSerialized] private Vector3 backPosition;
    [NonSerialized] private int backWidth, backHeight;

    private void RestoreBackLayout()
    {
        if (qualityBack == null) return;
        if (!backLayoutKept)
        {
            backLayoutKept = true;
            backPosition = qualityBack.transform.localPosition;
            backWidth = qualityBack.width;
            backHeight = qualityBack.height;
            return;
        }
        qualityBack.gameObject.SetActive(true);
        qualityBack.transform.localPosition = backPosition;
        qualityBack.SetDimensions(backWidth, backHeight);
    }

    public void Refresh()
    {
        RestoreBackLayout();
        if (qualityBack != null) qualityBack.transform.localScale = Vector3.one;
        if (holder != null) holder.SetActive(false);
        ShowStars(0);
        if (bonusLabel != null) bonusLabel.gameObject.SetActive(false);
        switch (Shown())
        {
            case Content.Equip: DrawEquip(); break;
            case Content.StarSoul: ShowStarSoul(starSoul); break;
            case Content.Prop: DrawProp(prop); break;
            case Content.Prize: if (!DrawPrize()) return; break;
            case Content.IconPath: DrawIconPath(); break;
            case Content.Card: DrawCard(); break;
            case Content.CardSample: DrawCardSample(); break;
        }
        Layout();
        ShowQualityEffect();
    }

    private void LoadIcon(string name)
    {
        UITextureImage image = pictureWidget as UITextureImage;
        if (image == null || string.IsNullOrEmpty(name)) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, image);
    }

    // The frames the frame's own sheet lacks (the star souls' frame, the
    // clear-centre backs laid over a picture) are drawn from the sheet of
    // the icon's back, which holds the goods icon's own sprites.
    [NonSerialized] private UISpriteSheet frameSheet;
    [NonSerialized] private bool frameSheetKept;
    public const string OverPictureFramePrefix = "q_frame_over_";

    private void SetFrame(string sprite)
    {
        if (frameSprite == null) return;
        if (!frameSheetKept)
        {
            frameSheet = frameSprite.sheet;
            frameSheetKept = true;
        }
        UISpriteSheet own = qualityBack == null ? null : qualityBack.sheet;
        bool fromOwn = !string.IsNullOrEmpty(sprite) && own != null && own.GetSprite(sprite) != null
            && (frameSheet == null || frameSheet.GetSprite(sprite) == null);
        frameSprite.sheet = fromOwn ? own : frameSheet;
        frameSprite.spriteName = sprite;
    }

    // A quality's back laid over the picture is its clear-centre frame, so
    // that the picture shows through it; any other frame is itself.
    public static string OverPictureFrame(string back)
    {
        for (int q = 1; q <= 6; q++)
            if (back == QualityManager.GetQualityBackSprite(q)) return OverPictureFramePrefix + q;
        return back;
    }

    private void SetBack(int q)
    {
        if (qualityBack != null) qualityBack.spriteName = BackPrefix + q;
    }

    private void ShowCountLabel()
    {
        SetCountVisible(CountShown(labelMode, count, ownerWindow is EquipChangeWindow));
        if (countLabel == null) return;
        string name = namesPrize ? GoodsName() : null;
        if (string.IsNullOrEmpty(name)) PlateHome(countLabel);
        countLabel.text = string.IsNullOrEmpty(name) ? CountText(count) : FittedCaption(name);
    }

    // The name of a prop or a piece of equipment the icon shows, or null.
    private string GoodsName()
    {
        switch (Shown())
        {
            case Content.Prop: return prop.GetName();
            case Content.Equip: return equip.GetName();
            default: return null;
        }
    }

    private void DrawEquip()
    {
        LoadIcon(IconPrefix + equip.GetIconId());
        SetFrame(QualityManager.GetQualityFrameSprite(quality));
        SetBack(quality);
        ShowCountLabel();
        if (bonusLabel != null && equip.refineLevel > 0)
        {
            bonusLabel.text = equip.refineLevel.ToString(CultureInfo.InvariantCulture);
            bonusLabel.gameObject.SetActive(true);
        }
    }

    private void DrawProp(Prop shown)
    {
        MarkSpecial(shown);
        LoadIcon(IconPrefix + shown.GetIconId());
        SetFrame(QualityManager.GetQualityFrameSprite(quality));
        SetBack(quality);
        ShowCountLabel();
        ShowExchangeStars(shown);
    }

    private void MarkSpecial(Prop shown)
    {
        if (specialMark != null) specialMark.gameObject.SetActive(shown.IsSpecialType());
    }

    // A prop that exchanges for a card shows the card's stars.
    private void ShowExchangeStars(Prop shown)
    {
        // An exchange prop without an exchange row shows no stars (the
        // table's lookup of a missing row throws).
        ExchangeSampleManager exchanges = ExchangeSampleManager.GetInstance();
        if (shown.GetPropType() != PropExchangeType || !exchanges.HasSample(shown.sid)) return;
        ExchangeSample entry = exchanges.GetSample(shown.sid);
        if (entry == null || entry.itemKind != ExchangeCardKind) return;
        CardSample c = CardSampleManager.GetInstance().GetSample(entry.itemSid);
        if (c != null) ShowStars(c.starCount);
    }

    // False when the prize drew as a star soul, which has no layout step.
    private bool DrawPrize()
    {
        if (prize.type == PrizeSample.TypeItem)
        {
            Prop shown = PropManager.GetInstance().CreatePropBySid(prize.sid);
            MarkSpecial(shown);
            ShowExchangeStars(shown);
        }
        if (prize.type == PrizeStarSoulType)
        {
            labelMode = LabelCount;
            ShowStarSoul(StarSoulManager.CreateStarSoul(prize.sid));
            return false;
        }
        LoadIcon(prize.GetIconPath());
        SetFrame(QualityManager.GetQualityFrameSprite(quality));
        SetBack(quality);
        ShowCountLabel();
        // A card's picture writes its name along its foot, under the
        // count's plate: the plate says both, as a card's own icon does.
        string cardName = PrizeLabelName(prize);
        if (cardName != null && countLabel != null) countLabel.text = CardCountText(cardName);
        if (prize.type == PrizeCardType)
        {
            Card shown = CardManager.GetInstance().CreateCardBySid(prize.sid);
            if (shown != null) ShowStars(shown.GetStarCount());
        }
        return true;
    }

    private void DrawIconPath()
    {
        LoadIcon(iconPath);
        ShowCountLabel();
        if (quality < 0) return;
        SetFrame(QualityManager.GetQualityBackSprite(quality));
        SetBack(quality);
    }

    // A name and its count, the count mark standing with the count: the
    // two read apart ("Warlord x1"), not as one word.
    public static string NameAndCount(string name, int count)
    {
        return name + " " + CountMark + count.ToString(CultureInfo.InvariantCulture);
    }

    // A card's label names the card with its count; where the place draws
    // the icon too small for the two to read together, the count alone,
    // the card told by its picture and its detail.
    [NonSerialized] private bool countAlone;

    private string CardCountText(string name)
    {
        if (countAlone) return CountText(count);
        if (Shown() == Content.Prize && PrizeCardName(prize) == null) return FittedCaption(name);
        return NameAndCount(name, count);
    }

    // A window whose prizes stand with no name of their own beside them
    // asks the icon to write the prize's name on its count plate ("Red
    // Draught x3", "Coins x500"), as a card's icon does.
    [NonSerialized] public bool namesPrize;
    public const string Ellipsis = "...";
    // The fewest letters of a name kept before its ellipsis.
    public const int LeastCaptionLetters = 3;

    // The name a plate writes for a prize: a card's always, any other's
    // where the window asked for it.
    private string PrizeLabelName(PrizeSample shown)
    {
        string cardName = PrizeCardName(shown);
        if (cardName != null || !namesPrize) return cardName;
        return PrizeCaptionName(shown);
    }

    public static string PrizeCaptionName(PrizeSample shown)
    {
        if (shown == null) return null;
        string name = shown.GetName();
        return string.IsNullOrEmpty(name) ? null : name;
    }

    // A name cut to `letters` and closed by an ellipsis; a name no longer
    // than that stays whole.
    public static string Shortened(string name, int letters)
    {
        if (name == null || letters >= name.Length) return name;
        return name.Substring(0, Math.Max(0, letters)).TrimEnd() + Ellipsis;
    }

    // The name and the count at the plate's own size: where the plate is
    // too narrow for the whole name its box would shrink the words, so the
    // name is cut, letter by letter, until the words keep their size.
    private string FittedCaption(string name)
    {
        if (!HasEngineObject) return NameAndCount(name, count);
        return FitNameAndCount(countLabel, name, count);
    }

    // Writes the name and the count on `label`, the whole name where its
    // plate can hold it: on one line at the label's size, else, on a count
    // plate over an icon, on one line at a smaller size no smaller than
    // `LeastNameSize` on the screen, else on two lines, the plate growing
    // up from its foot into the picture by at most `NameRoomShare` of the
    // icon. Only where none of these holds it is the name cut, letter by
    // letter, until the words keep their size; a label too narrow for even
    // a few letters of it keeps the count alone (`bare`, "x3" by default),
    // the prize then named by its detail on a tap. The words written.
    public static string FitNameAndCount(UITextLabel label, string name, int amount)
    {
        return FitNameAndCount(label, name, amount, CountText(amount));
    }

    public const float LeastNameSize = 12f;
    public const float NameRoomShare = 0.5f;

    public static string FitNameAndCount(UITextLabel label, string name, int amount, string bare)
    {
        string text = NameAndCount(name, amount);
        if (label == null) return text;
        CountPlate plate = PlateOf(label);
        if (plate != null) plate.GoHome(label);
        label.text = text;
        if (Holds(label)) return text;
        if (plate != null && LayWhole(label, plate)) return text;
        if (plate != null) plate.GoHome(label);
        float full = label.fontSize - 0.01f;
        for (int letters = name.Length - 1; letters >= LeastCaptionLetters && DrawnSize(label) < full; letters--)
        {
            text = NameAndCount(Shortened(name, letters), amount);
            label.text = text;
        }
        if (DrawnSize(label) >= full) return text;
        label.text = bare;
        return bare;
    }

    // A count's plate back to its one-line layout, for words that are not
    // a name (a bare count).
    public static void PlateHome(UITextLabel label)
    {
        CountPlate plate = PlateOf(label);
        if (plate != null) plate.GoHome(label);
    }

    // The label's layout as it stands now is its plate's one-line layout;
    // a plate under its icon, not over its picture, grows down.
    public static void KeepPlateHome(UITextLabel label) { KeepPlateHome(label, false); }

    public static void KeepPlateHome(UITextLabel label, bool growsDown)
    {
        CountPlate plate = PlateOf(label);
        if (plate == null) return;
        plate.KeepHome(label);
        plate.growsDown = growsDown;
    }

    // The plate under a label's words, where it stands on one.
    private static CountPlate PlateOf(UITextLabel label)
    {
        if (label == null || label.GetInstanceID() == 0) return null;
        Transform node = label.transform.Find(CountPlateChild);
        return node == null ? null : node.GetComponent<CountPlate>();
    }

    // Whether the label holds its words at its own size.
    private static bool Holds(UITextLabel label)
    {
        return DrawnSize(label) >= label.fontSize - 0.01f;
    }

    // The label's words laid out whole at the largest size that holds them:
    // on one line down to `OneLineShare` of the plate's size (one line
    // covers less of the picture than two), else on two lines, else on one
    // line at the smaller sizes; true where one does.
    public const float OneLineShare = 0.8f;

    private static bool LayWhole(UITextLabel label, CountPlate plate)
    {
        float scale = WindowScale(label.transform);
        int home = plate.HomeFont;
        int least = Math.Min(home, Mathf.CeilToInt(LeastNameSize / scale - 0.001f));
        int oneLine = Math.Max(least, Mathf.CeilToInt(home * OneLineShare - 0.001f));
        int room = Mathf.FloorToInt(IconHeight(label) * NameRoomShare);
        if (LaidAt(label, plate, home, oneLine, 1)) return true;
        for (int font = home; font >= least; font--)
        {
            if (!plate.growsDown && CountPlate.LaidHeight(plate.HomeHeight, home, font, 2, label.spacingY) > Math.Max(room, plate.HomeHeight)) continue;
            plate.Lay(label, font, 2);
            if (Holds(label)) return true;
        }
        return LaidAt(label, plate, oneLine - 1, least, 1);
    }

    // The words on so many lines at the largest font from `from` down to
    // `to` that holds them.
    private static bool LaidAt(UITextLabel label, CountPlate plate, int from, int to, int lines)
    {
        for (int font = from; font >= to; font--)
        {
            plate.Lay(label, font, lines);
            if (Holds(label)) return true;
        }
        return false;
    }

    // The scale the label is drawn at within its window (the window's own
    // scale and its content's, which its opening grows, left out).
    private static float WindowScale(Transform label)
    {
        float scale = 1f;
        for (Transform t = label; t != null; t = t.parent)
        {
            if (t.GetComponent<WindowBase>() != null) break;
            WindowBase window = t.parent == null ? null : t.parent.GetComponent<WindowBase>();
            if (window != null && window.contentObject == t.gameObject) break;
            scale *= t.localScale.y;
        }
        return scale <= 0f ? 1f : scale;
    }

    // The height of the icon whose count the label writes, in the label's
    // units: its tallest of its frame, its picture and its own widget; the
    // label's own where it stands on no icon.
    private static float IconHeight(UITextLabel label)
    {
        for (Transform t = label.transform.parent; t != null; t = t.parent)
        {
            GoodsIconButton icon = t.GetComponent<GoodsIconButton>();
            PrizeIconButton prizeIcon = icon == null ? t.GetComponent<PrizeIconButton>() : null;
            if (icon == null && prizeIcon == null) continue;
            UIWidget[] widgets = icon != null
                ? new[] { icon.frameSprite, icon.pictureWidget, t.GetComponent<UIWidget>() }
                : new[] { prizeIcon.qualityFrame, prizeIcon.iconTexture, t.GetComponent<UIWidget>() };
            float tallest = 0f;
            foreach (UIWidget w in widgets)
                if (w != null) tallest = Math.Max(tallest, w.height * WindowScale(w.transform));
            if (tallest <= 0f) break;
            return tallest / WindowScale(label.transform);
        }
        return label.height;
    }

    // The card whose name the count label writes, or null.
    private string CardName()
    {
        if (Shown() == Content.Prize) return PrizeLabelName(prize);
        if (Shown() == Content.Card) return card.GetName();
        if (Shown() == Content.CardSample && labelMode != LabelNameAndLevel) return cardSample.name;
        return null;
    }

    // The name of the card a prize gives, or null for a prize of another
    // kind.
    public static string PrizeCardName(PrizeSample shown)
    {
        if (shown == null || (shown.type != PrizeCardType && shown.type != PrizeSample.TypeCard2)) return null;
        return shown.GetName();
    }

    private void DrawCard()
    {
        LoadIcon(IconPrefix + card.GetPictureId().ToString(CultureInfo.InvariantCulture));
        SetFrame(QualityManager.GetQualityBackSprite(quality));
        SetBack(card.GetQuality());
        if (count == 0) count = 1;
        SetCountVisible(CountShown(labelMode, count, ownerWindow is EquipChangeWindow));
        // The count's plate stands over the portrait's foot, where the
        // portrait writes the card's name: the label says both.
        if (countLabel != null) countLabel.text = CardCountText(card.GetName());
        ShowStars(card.GetStarCount());
    }

    private void DrawCardSample()
    {
        if (labelMode == LabelNameAndLevel)
        {
            if (qualityBack != null) qualityBack.gameObject.SetActive(false);
            LoadIcon(PlayerManager.GetInstance().GetIndexedText(cardSample.pictureId));
        }
        else
        {
            SetBack(cardSample.quality);
            LoadIcon(IconPrefix + cardSample.pictureId.ToString(CultureInfo.InvariantCulture));
        }
        if (cardSample.sid > 10) SetFrame(QualityManager.GetQualityBackSprite(quality));
        if (labelMode != LabelNameAndLevel)
        {
            SetCountVisible(CountShown(labelMode, count, ownerWindow is EquipChangeWindow));
            if (countLabel != null) countLabel.text = CardCountText(cardSample.name);
        }
        ShowStars(cardSample.starCount);
    }

    // The frame above or below the picture, and the picture's size.
    private void Layout()
    {
        UIWidget picture = pictureWidget;
        int w = picture != null ? picture.width : laidOutWidth, h = picture != null ? picture.height : laidOutHeight;
        int size = -1;
        bool above = false;
        if (iconPath != null && iconPath == SpecialIcon) { above = true; size = 64; }
        else if (card != null)
        {
            above = true;
            size = CardIconSize(ownerWindow != null, ownerWindow is VipWindow, card.sid);
        }
        else if (cardSample != null) { above = true; size = 80; }
        else if (prop != null)
        {
            if (prop.GetPropType() == PropExchangeType)
            {
                SetFrame(QualityManager.GetQualityBackSprite(quality));
                above = true;
                size = 80;
            }
            else SetFrame(QualityManager.GetQualityFrameSprite(quality));
        }
        else if (prize != null)
        {
            if (prize.type == PrizeCardType)
            {
                SetFrame(QualityManager.GetQualityBackSprite(quality));
                above = true;
                size = 80;
            }
            else SetFrame(QualityManager.GetQualityFrameSprite(quality));
        }
        if (size > 0) { w = size; h = size; }
        laidOutWidth = w;
        laidOutHeight = h;
        if (picture == null) return;
        if (frameSprite != null) frameSprite.depth = picture.depth + (above ? 1 : -1);
        // An icon without the goods sheet's back keeps the back it has.
        string over = above && frameSprite != null ? OverPictureFrame(frameSprite.spriteName) : null;
        if (over != null && qualityBack != null && qualityBack.sheet != null && qualityBack.sheet.GetSprite(over) != null) SetFrame(over);
        if (size > 0) picture.SetDimensions(w, h);
    }

    public void ShowStars(int n)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++) if (stars[i] != null) stars[i].SetActive(i < n);
    }

    public void ShowStarSoul(StarSoul soul)
    {
        if (holder == null || soul == null) return;
        SetFrame(StarSoulFrame);
        if (pictureWidget != null)
        {
            BundleLoader.ForgetTarget(pictureWidget);
            pictureWidget.gameObject.SetActive(false);
        }
        holder.SetActive(true);
        SceneLoader.DestroyChildren(holder);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
            resources.LoadBundleEx(StarSoulPrefix + soul.GetIconId() + QualityManager.GetQualityText(soul.GetQuality()), holder.transform, IgnoreLoaded);
        if (specialMark != null) specialMark.gameObject.SetActive(false);
        if (qualityBack != null)
        {
            bool state = soul.HasStateFlag(2);
            qualityBack.gameObject.SetActive(state);
            if (state)
            {
                qualityBack.spriteName = StarSoulStateSprite;
                qualityBack.MakePixelPerfect();
                qualityBack.transform.localPosition = new Vector3(33, -24, 0);
            }
        }
        if (countLabel == null) return;
        string tag = QualityManager.GetQualityColorTag(soul.GetQuality());
        switch (labelMode)
        {
            case LabelName: countLabel.text = tag + soul.GetName(); break;
            case LabelNameAndLevel: countLabel.text = tag + soul.GetName() + StarSoulLevelText + soul.GetLevel(); break;
            case LabelCount: countLabel.text = CountMark + count; break;
            default: countLabel.text = ""; break;
        }
        countLabel.gameObject.SetActive(labelMode >= LabelName && labelMode <= LabelCount);
    }

    public void RefreshCountAndPop()
    {
        switch (Shown())
        {
            case Content.Equip:
            case Content.Prop:
            case Content.Prize:
            case Content.IconPath:
                SetCountVisible(count > 0);
                string cardName = Shown() == Content.Prize ? PrizeCardName(prize) : null;
                if (countLabel != null) countLabel.text = cardName != null ? CardCountText(cardName) : CountText(count);
                break;
            case Content.StarSoul:
                SetCountVisible(count > 0);
                if (countLabel != null) countLabel.text = CountPrefix + count;
                break;
            case Content.Card:
                if (count == 0) count = 1;
                SetCountVisible(count > 0);
                if (countLabel != null) countLabel.text = CardCountText(card.GetName());
                break;
            case Content.CardSample:
                SetCountVisible(count > 0);
                if (countLabel != null) countLabel.text = CardCountText(cardSample.name);
                break;
        }
        PlayPop();
    }

    // The icon grows to twice its size and back.
    public void PlayPop()
    {
        if (!HasEngineObject) return;
        UIScaleAnimator pop = UIScaleAnimator.Begin(gameObject, 0.2f, transform.localScale * 2f);
        pop.Play(true);
        StartCoroutine(SceneLoader.DelayCall(delegate { if (pop != null) pop.Play(false); }, 0.2f));
    }

    // ---- glow ----

    // An icon whose prefab carries the glow roots finds them as it wakes,
    // so that every Refresh can show the glow of its quality.
    public override void OnButtonFound()
    {
        base.OnButtonFound();
        PrepareEffectRoots();
    }

    public void PrepareEffectRoots()
    {
        effectRoot = ActiveChild(EffectRootName);
        largeEffectRoot = ActiveChild(LargeEffectRootName);
    }

    public void FindExtraChild() { extraChild = ActiveChild(ExtraChildName); }

    private GameObject ActiveChild(string name)
    {
        if (!HasEngineObject) return null;
        Transform t = transform.Find(name);
        if (t == null) return null;
        t.gameObject.SetActive(true);
        return t.gameObject;
    }

    // The glow prefab of a quality: element q - 3 for q from 3 up, none
    // below or past the prefabs there are.
    public static int EffectIndex(int q, int prefabCount)
    {
        int i = q - 3;
        return i >= 0 && i < prefabCount ? i : -1;
    }

    public void ShowQualityEffect() { ShowQualityEffectAt(quality); }

    public void ShowQualityEffectAtLeast(int q) { ShowQualityEffectAt(Math.Max(q, 3)); }

    private void ShowQualityEffectAt(int q)
    {
        if (effectRoot == null || q < 3) return;
        SceneLoader.DestroyChildren(effectRoot);
        int i = EffectIndex(q, effectPrefabs.Length);
        if (i < 0 || effectPrefabs[i] == null) return;
        Place(effectRoot, effectPrefabs[i], new Vector3(0, 5, 0), new Vector3(1.8f, 1.8f, 1));
    }

    public void ShowLargeQualityEffect()
    {
        if (largeEffectRoot == null || quality < 4) return;
        int i = EffectIndex(quality, largeEffectPrefabs.Length);
        if (i < 0 || largeEffectPrefabs[i] == null) return;
        Place(largeEffectRoot, largeEffectPrefabs[i], Vector3.zero, Vector3.one);
    }

    private static void Place(GameObject root, GameObject prefab, Vector3 position, Vector3 scale)
    {
        GameObject made = (GameObject)Instantiate(prefab);
        made.transform.parent = root.transform;
        made.transform.localPosition = position;
        made.transform.localScale = scale;
    }

    public override void Update()
    {
        base.Update();
        if (highlight != null && highlight.gameObject.activeSelf) highlight.alpha = BehaviourBase.PulseValue();
    }

    // ---- taps ----

    public override void DoClickCallback()
    {
        if (clickAction != null)
        {
            clickAction();
            return;
        }
        // A list that gave its icons the base's tap callback handles the
        // tap itself.
        if (clickCallback != null)
        {
            base.DoClickCallback();
            return;
        }
        OpenDetail();
    }

    public override void OnLongPress()
    {
        if (longPressAction != null) longPressAction();
    }

    // The detail window that fits the content; content without one only
    // frees the screen.
    public void ShowDetail() { OpenDetail(); }

    public void OpenDetail()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (equip != null)
        {
            if (highlight != null) highlight.gameObject.SetActive(false);
            OpenEquipDetail(equip, null);
            return;
        }
        if (starSoul != null)
        {
            StarSoul shown = starSoul;
            windows.OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(shown, 0); });
            return;
        }
        if (prop != null)
        {
            Prop shown = prop;
            windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(shown); });
            return;
        }
        if (card != null)
        {
            WindowBase owner = ownerWindow;
            if (owner != null)
            {
                owner.PlayCloseAnimation();
                CardBookWindow.ShowCard(card, CardBookCardMode, owner.ShowWindow);
            }
            else CardBookWindow.ShowCard(card, CardBookCardMode, null);
            return;
        }
        if (prize != null)
        {
            OpenPrizeDetail(prize, ownerWindow, null);
            return;
        }
        if (awardKind == 1 || awardKind == 2 || awardKind == 13)
        {
            prize = PrizeSample.ConstructFromValues(awardKind, 0, count);
            PrizeSample shown = prize;
            windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.InitFromPrize(shown); });
            return;
        }
        MaskWindow.Unlock();
    }

    // A piece of quality 5 has its evolution detail, any other its plain
    // detail; `closed` runs when the plain detail closes.
    private static void OpenEquipDetail(Equip shown, Action closed)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (shown.GetQuality() == DetailKindQuality)
            windows.OpenWindowHidePreviousWithCallback<EquipEvoAttrWindow>(delegate(EquipEvoAttrWindow w) { w.Init(shown, EquipDetailMode, closed); });
        else
            windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(shown, EquipAttrWindow.ViewOnlyMode, closed); });
    }

    // The detail of an award entry by its type; a type without one frees
    // the screen.
    public static void OpenPrizeDetail(PrizeSample shown, WindowBase owner, Action closed)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (shown.type)
        {
            case PrizeSample.TypeItem:
            {
                Prop p = PropManager.GetInstance().CreatePropBySid(shown.sid);
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(p); });
                return;
            }
            case PrizeSample.TypeEquip:
            {
                Equip e = EquipManager.CreateEquipBySid(shown.sid);
                OpenEquipDetail(e, closed);
                if (owner is AllAwardViewWindow)
                {
                    if (e.GetQuality() == DetailKindQuality) owner.PlayCloseAnimation();
                    else owner.CloseWindow();
                }
                return;
            }
            case PrizeCardType:
            {
                Card c = CardManager.GetInstance().CreateCardBySid(shown.sid);
                if (owner != null && owner.isPopup)
                {
                    owner.PlayCloseAnimation();
                    CardBookWindow.ShowCard(c, CardBookPrizeMode, owner.ShowWindow);
                }
                else CardBookWindow.Show(c, CardBookPrizeMode);
                return;
            }
            case PrizeSample.TypeCard2:
                CardBookWindow.Show(CardManager.GetInstance().CreateCardBySid(shown.sid), CardBookPrizeMode);
                if (owner is AllAwardViewWindow) owner.CloseWindow();
                return;
            case PrizeStarSoulType:
            {
                StarSoul s = StarSoulManager.CreateStarSoul(shown.sid);
                windows.OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(s, 0); });
                return;
            }
            case PrizeSample.TypeGiftBox:
            {
                PrizeSample kept = shown;
                windows.OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.InitFromPrize(kept); });
                return;
            }
            default:
                MaskWindow.Unlock();
                return;
        }
    }
}
