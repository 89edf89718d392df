// One slot of the turning card ring: a card's picture with its frame,
// quality frame, type mark, level, name, stars, badge and a pulsing bonus
// number, or a prop's picture alone. The ring tints it and sorts its depth
// by how near it stands.
using System;
using NuvraEngine;

public class RingCardButton : ButtonBase
{
    public const string PicturePrefix = RoleView.IconPrefix;
    public const string QualityFramePrefix = RoleView.FramePrefix;
    public const string TypeSpritePrefix = RoleView.TypeSpritePrefix;
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string BonusPrefix = RoleView.BonusPrefix;
    public const string BadgePrefix = "x";
    // The uid of an empty slot, never an empty text.
    public const string NoUid = "0";
    // A slot of this name keeps its collider as the prefab made it.
    public const string ReservedName = "keepCollider";
    public const string ColliderClass = "BoxCollider";
    public static readonly Vector3 PropColliderCentre = new Vector3(0f, 20f, -20f);
    public static readonly Vector3 PropColliderSize = new Vector3(120f, 180f, 1f);
    // The ring's depth range: a slot at z 0 shows at 0.7, one at 237 white.
    public const double NearestZ = 237.0;

    [NonSerialized] public Card card;
    public UITextureImage portrait;
    public UIWidget frame;
    public UITextureImage qualityFrame;
    public UIAtlasSprite qualitySprite;
    public GameObject extraMark;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UITextLabel bonusLabel;
    public UITextLabel nameLabel;
    public UITextLabel badgeLabel;
    public UIWidget badge;
    public GameObject[] stars;
    public int baseDepth = 10;
    public int frameBaseDepth;

    public Card GetCard() { return card; }

    public string GetUid() { return card == null ? NoUid : card.uid; }

    public void SetCard(Card value)
    {
        if (value == null) { Clear(); return; }
        gameObject.SetActive(true);
        card = value;
        DebugLog("ring slot: card icon " + value.GetIconId());
        Load(PicturePrefix + value.GetIconId(), portrait);
        Show(frame, true);
        // The badge parts keep the previous card's state when this one is
        // not flagged.
        if (value.isUnique)
        {
            if (badge != null)
            {
                badge.gameObject.SetActive(true);
                if (value.count > 0 && badgeLabel != null)
                {
                    badgeLabel.text = BadgePrefix + value.count;
                    badgeLabel.gameObject.SetActive(true);
                }
            }
            else if (badgeLabel != null) badgeLabel.gameObject.SetActive(false);
        }
        if (qualityFrame != null)
        {
            qualityFrame.gameObject.SetActive(true);
            Load(QualityFramePrefix + QualityManager.GetQualityCardSprite(value.GetQuality()), qualityFrame);
        }
        if (extraMark != null) extraMark.SetActive(true);
        if (typeSprite != null)
        {
            typeSprite.spriteName = TypeSpritePrefix + value.GetCardType();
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

    public void RefreshBonusLabel()
    {
        if (bonusLabel == null || card == null) return;
        int bonus = card.GetLevelBonus();
        bonusLabel.gameObject.SetActive(bonus > 0);
        if (bonus > 0) bonusLabel.text = BonusPrefix + bonus;
    }

    // A prop in the slot: its picture alone, and a trigger collider the
    // size of a card for taps on it.
    public void SetProp(Prop prop)
    {
        gameObject.SetActive(true);
        if (gameObject.name != ReservedName && GetComponent(ColliderClass) == null)
        {
            BoxCollider box = gameObject.AddComponent(ColliderClass) as BoxCollider;
            if (box != null)
            {
                box.isTrigger = true;
                box.center = PropColliderCentre;
                box.size = PropColliderSize;
            }
        }
        card = null;
        if (prop != null) Load(PicturePrefix + prop.GetIconId(), portrait);
        Show(frame, true);
    }

    public static float ShadeFor(int z) { return (float)(0.7 + 0.3 * z / NearestZ); }

    public void SetShade(int z)
    {
        float v = ShadeFor(z);
        Color c = new Color(v, v, v, 1f);
        if (portrait != null) portrait.color = c;
        if (badgeLabel != null && badge != null && badgeLabel.gameObject.activeSelf && badge.gameObject.activeSelf)
        {
            badgeLabel.color = c;
            badge.color = c;
        }
    }

    public void SetDepth(int z)
    {
        if (portrait != null) portrait.depth = z + baseDepth;
        if (frame != null) frame.depth = z + frameBaseDepth;
        if (badgeLabel != null) badgeLabel.depth = z + baseDepth + 1;
        if (badge != null) badge.depth = z + baseDepth + 1;
    }

    public void ShowStars(int n)
    {
        if (stars == null || stars.Length == 0) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    public void HideMarks()
    {
        card = null;
        HideParts();
        gameObject.SetActive(false);
    }

    public void Clear()
    {
        BoxCollider box = GetComponent(ColliderClass) as BoxCollider;
        if (gameObject.name != ReservedName && box != null) box.isTrigger = false;
        gameObject.SetActive(false);
        card = null;
        HideParts();
    }

    private void HideParts()
    {
        if (portrait != null) portrait.gameObject.SetActive(false);
        Show(frame, false);
        if (qualityFrame != null) qualityFrame.gameObject.SetActive(false);
        if (typeSprite != null) typeSprite.gameObject.SetActive(false);
        if (levelLabel != null) levelLabel.gameObject.SetActive(false);
        if (qualitySprite != null) qualitySprite.gameObject.SetActive(false);
        if (bonusLabel != null) bonusLabel.gameObject.SetActive(false);
        if (extraMark != null) extraMark.SetActive(false);
    }

    // Hides the slot whose material the storage no longer holds.
    public void HideIfMaterialGone()
    {
        foreach (Card m in IntensifyManager.GetInstance().GetMaterials())
            if (m != null && StorageManager.GetInstance().GetCard(m.uid) == null) HideMarks();
    }

    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = PulseValue();
    }

    private static void Show(UIWidget w, bool on)
    {
        if (w != null) w.gameObject.SetActive(on);
    }

    private static void Load(string name, UITextureImage target)
    {
        if (target == null) return;
        target.gameObject.SetActive(true);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, target);
    }
}
