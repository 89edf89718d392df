// One card slot of the strengthening and skill-learning screens: the card's
// icon, quality frame, category, level, name, stars and pulsing bonus
// number, or a prop's icon in the card's place. A filled slot gets a
// trigger collider so the touch ray finds it; a tap on it takes its card
// out of the strengthening selection and refreshes the screen's slots.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardSlot : ButtonBase
{
    public const string CardIconPrefix = RoleView.IconPrefix;
    public const string PropIconPrefix = ListItemButton.IconPrefix;
    public const string FramePrefix = RoleView.FramePrefix;
    public const string TypePrefix = RoleView.TypeSpritePrefix;
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string BonusPrefix = RoleView.BonusPrefix;
    // The uid of an empty slot, never an empty text.
    public const string NoUid = RingCardButton.NoUid;
    // A slot of this name never gets a collider, nor has one touched.
    public const string ReservedName = RingCardButton.ReservedName;
    public const string ColliderClass = "BoxCollider";
    public static readonly Vector3 ColliderCentre = new Vector3(0f, 20f, -20f);
    public static readonly Vector3 ColliderSize = new Vector3(120f, 180f, 1f);
    public const int AdvanceMode = IntensifyCardWindow.AdvanceKind;

    [NonSerialized] public Card card;
    public UIWidget portrait;
    public UIWidget overlayWidget;
    public UIWidget qualityFrame;
    public UIAtlasSprite qualitySprite;
    public GameObject filledMarker;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UITextLabel bonusLabel;
    public UITextLabel nameLabel;
    public GameObject[] stars;
    public int portraitDepthOffset = 10;
    public int overlayDepthOffset;

    public Card GetCard() { return card; }

    public string GetCardUid() { return card == null ? NoUid : card.uid; }

    public bool HasCard() { return card != null; }

    public void SetCard(Card value)
    {
        // Callers empty a slot by HideMarks or Clear; a null card would
        // leave a half-painted slot, so it empties the slot instead.
        if (value == null)
        {
            EngineLog.LogWarning("card slot '" + gameObject.name + "': filled with no card; emptied");
            HideMarks();
            return;
        }
        gameObject.SetActive(true);
        EnsureCollider();
        card = value;
        Load(CardIconPrefix + value.GetIconId(), portrait);
        if (overlayWidget != null) overlayWidget.gameObject.SetActive(true);
        if (qualityFrame != null)
        {
            qualityFrame.gameObject.SetActive(true);
            Load(FramePrefix + QualityManager.GetQualityCardSprite(value.GetQuality()), qualityFrame);
        }
        if (filledMarker != null) filledMarker.SetActive(true);
        if (typeSprite != null)
        {
            typeSprite.spriteName = TypePrefix + value.GetCardType();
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

    // A prop's icon in the card's place; the labels, sprites, stars and
    // marker keep what they showed.
    public void SetProp(Prop prop)
    {
        gameObject.SetActive(true);
        EnsureCollider();
        card = null;
        if (prop != null) Load(PropIconPrefix + prop.GetIconId(), portrait);
        if (overlayWidget != null) overlayWidget.gameObject.SetActive(true);
    }

    // The collider is added once, by the first fill, as a trigger; a slot
    // that already has one keeps it as it is.
    private void EnsureCollider()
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
        Hide(overlayWidget);
        Hide(qualityFrame);
        Hide(typeSprite);
        Hide(levelLabel);
        Hide(qualitySprite);
        Hide(bonusLabel);
        if (filledMarker != null) filledMarker.SetActive(false);
    }

    public void SetDepth(int depth)
    {
        if (portrait != null) portrait.depth = depth + portraitDepthOffset;
        if (overlayWidget != null) overlayWidget.depth = depth + overlayDepthOffset;
    }

    public static float ShadeFor(int z) { return RingCardButton.ShadeFor(z); }

    public void SetShade(int z)
    {
        float v = ShadeFor(z);
        if (portrait != null) portrait.color = new Color(v, v, v, 1f);
    }

    public void ShowStars(int n)
    {
        if (stars == null || stars.Length == 0) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < n);
    }

    public void RefreshBonusLabel()
    {
        if (bonusLabel == null || card == null) return;
        int bonus = card.GetLevelBonus();
        bonusLabel.gameObject.SetActive(bonus > 0);
        if (bonus > 0) bonusLabel.text = BonusPrefix + bonus;
    }

    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.GetInstanceID() != 0 && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = PulseValue();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        HandleStrengthenClick();
        MaskWindow.Unlock();
    }

    // A tap on the target's slot deselects the target (in an advance also
    // its first material), on a material's slot drops that material; either
    // way the slot empties and the screen redraws its slots.
    public void HandleStrengthenClick()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        if (card != null && m.IsSelectedCard(card))
        {
            m.selectedCard = null;
            EmptyIfMaterialsMissing();
            IntensifyCardWindow strengthen = ownerWindow as IntensifyCardWindow;
            if (strengthen != null && strengthen.kind == AdvanceMode)
            {
                if (!m.IsMaterialListEmpty())
                {
                    m.RemoveMaterial(m.materials[0]);
                    DropSelection(m);
                }
                else if (m.selectedCount != 0) DropSelection(m);
            }
            Clear();
        }
        else if (card != null && m.IsMaterial(card))
        {
            m.RemoveMaterial(card);
            HideMarks();
        }
        else if (m.selectedCount != 0)
        {
            DropSelection(m);
            HideMarks();
        }
        RefreshOwner();
    }

    private static void DropSelection(IntensifyManager m)
    {
        m.materials = null;
        m.selectedCount = 0;
    }

    public void EmptyIfMaterialsMissing()
    {
        List<Card> materials = IntensifyManager.GetInstance().materials;
        if (materials == null) return;
        foreach (Card c in materials.ToArray())
            if (c != null && StorageManager.GetInstance().GetCard(c.uid) == null) HideMarks();
    }

    // Only the three strengthening screens redraw their slots; a slot of
    // any other window (or of a class derived from one of them) does not.
    private void RefreshOwner()
    {
        if (ownerWindow == null) return;
        Type t = ownerWindow.GetType();
        if (t == typeof(IntensifyCardWindow)) ((IntensifyCardWindow)ownerWindow).RefreshSlots();
        else if (t == typeof(SkillUpLevelWindow)) ((SkillUpLevelWindow)ownerWindow).RefreshSlots(false);
        else if (t == typeof(MaincardStrengWindow)) ((MaincardStrengWindow)ownerWindow).RefreshSlots();
    }

    private static void Hide(UIWidget w)
    {
        if (w != null) w.gameObject.SetActive(false);
    }

    private static void Load(string name, UIWidget target)
    {
        if (target == null) return;
        target.gameObject.SetActive(true);
        UITextureImage image = target as UITextureImage;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (image != null && resources != null) resources.LoadBundle(name, image);
    }
}
