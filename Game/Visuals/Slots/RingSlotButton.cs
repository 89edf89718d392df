// What the two kinds of card slot on a turning ring share: the card they
// show, its type mark, level, name, stars and pulsing bonus number, the
// trigger collider a filled slot is tapped through, and emptying. The ring
// moves, sorts and shades a slot through SetDepth and SetShade, which each
// kind fits to its own widgets.
using System;
using NuvraEngine;

public abstract class RingSlotButton : ButtonBase
{
    public const string FramePrefix = RoleView.FramePrefix;
    public const string TypePrefix = RoleView.TypeSpritePrefix;
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string BonusPrefix = RoleView.BonusPrefix;
    // The uid of an empty slot, never an empty text.
    public const string NoUid = "0";
    // A slot of this name keeps its collider as the prefab made it: it never
    // gets one, nor has one touched.
    public const string ReservedName = "keepCollider";
    public const string ColliderClass = "BoxCollider";
    public static readonly Vector3 ColliderCentre = new Vector3(0f, 20f, -20f);
    public static readonly Vector3 ColliderSize = new Vector3(120f, 180f, 1f);
    // The ring's depth range: a slot at z 0 shows at 0.7, one at 237 white.
    public const double NearestZ = 237.0;

    [NonSerialized] public Card card;
    public UIAtlasSprite qualitySprite;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UITextLabel bonusLabel;
    public UITextLabel nameLabel;
    public GameObject[] stars;

    public Card GetCard() { return card; }

    // The draw order of the slot's widgets for the ring depth z.
    public abstract void SetDepth(int z);

    public abstract void SetShade(int z);

    // Off and on again, the widgets whose depth the ring changes, so that
    // the toolkit takes each out of its panel and back in with its new depth.
    public abstract void RedrawWidgets();

    // Hides the widgets that show a card; the slot's object stays as it is.
    protected abstract void HideParts();

    public static float ShadeFor(int z) { return (float)(0.7 + 0.3 * z / NearestZ); }

    // The card's type mark, level, name, bonus and stars; the quality
    // sprite is shown blank.
    protected void ShowDetails(Card value)
    {
        if (typeSprite != null)
        {
            CardTypeMark.Show(typeSprite, value.GetCardType());
            typeSprite.gameObject.SetActive(true);
        }
        if (levelLabel != null)
        {
            levelLabel.text = LevelPrefix + value.level;
            levelLabel.gameObject.SetActive(true);
        }
        if (qualitySprite != null)
        {
            qualitySprite.spriteName = "";
            qualitySprite.gameObject.SetActive(true);
        }
        if (nameLabel != null) nameLabel.text = value.GetName();
        RefreshBonusLabel();
        ShowStars(value.GetStarCount());
    }

    protected void HideDetails()
    {
        Show(typeSprite, false);
        Show(levelLabel, false);
        Show(qualitySprite, false);
        Show(bonusLabel, false);
    }

    protected void ShowQualityFrame(UIWidget frame, Card value)
    {
        if (frame == null) return;
        frame.gameObject.SetActive(true);
        Load(FramePrefix + QualityManager.GetQualityCardSprite(value.GetQuality()), frame);
    }

    public void RefreshBonusLabel() { ShowBonus(bonusLabel, card); }

    public void ShowStars(int n) { ShowStars(stars, n); }

    // The card's level bonus on the label, which shows only while there is
    // one; any button that paints a card's face uses these two.
    public static void ShowBonus(UITextLabel label, Card shown)
    {
        if (label == null || shown == null) return;
        int bonus = shown.GetLevelBonus();
        label.gameObject.SetActive(bonus > 0);
        if (bonus > 0) label.text = BonusPrefix + bonus;
    }

    // The first n stars shown, the rest hidden.
    public static void ShowStars(GameObject[] stars, int n)
    {
        if (stars == null) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    // The collider is added once, as a trigger the size of a card; a slot
    // that already has one keeps it as it is.
    protected void EnsureCollider()
    {
        if (gameObject.name == ReservedName || GetComponent(ColliderClass) != null) return;
        BoxCollider box = gameObject.AddComponent(ColliderClass) as BoxCollider;
        if (box == null) return;
        box.isTrigger = true;
        box.center = ColliderCentre;
        box.size = ColliderSize;
    }

    public void HideMarks()
    {
        card = null;
        HideParts();
        gameObject.SetActive(false);
    }

    // Empties the slot and stops its collider answering taps.
    public void Clear()
    {
        BoxCollider box = GetComponent(ColliderClass) as BoxCollider;
        if (gameObject.name != ReservedName && box != null) box.isTrigger = false;
        gameObject.SetActive(false);
        card = null;
        HideParts();
    }

    protected static void Show(UIWidget w, bool on)
    {
        if (w != null) w.gameObject.SetActive(on);
    }

    protected static void Toggle(UIWidget w)
    {
        if (w == null || !w.enabled) return;
        w.enabled = false;
        w.enabled = true;
    }

    // Shows the widget and loads the named picture into it when it is a
    // texture image.
    protected static void Load(string name, UIWidget target)
    {
        if (target == null) return;
        target.gameObject.SetActive(true);
        UITextureImage image = target as UITextureImage;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (image != null && resources != null) resources.LoadBundle(name, image);
    }
}
