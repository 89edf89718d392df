// One card of the strengthening card list: its icon in its quality frame,
// level, category, bonus, name, stars and team mark, and a mark that shows
// whether it is chosen. A tap chooses it as the card to strengthen (when
// none is chosen yet) or as a material (within the kind's limit), and a
// second tap takes it back.
using System;
using NuvraEngine;

public class IntensifyMaterialButton : ButtonBase
{
    public const string FramePrefix = RoleView.FramePrefix;
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string TypePrefix = RoleView.TypeSpritePrefix;
    public const string PlusPrefix = RoleView.BonusPrefix;
    public const string EmptySlotSprite = "slot_empty";
    public const string UnselectedSprite = "slot_empty";
    public const string SelectedSprite = "sym_check";
    public const int MainCardRole = 1;
    public const int MaterialRole = 2;
    // The kinds that take up to eight materials; every other takes one.
    public const int ManyMaterialsKindA = 1;
    public const int ManyMaterialsKindB = 4;
    public const int ManyMaterials = 8;
    public static readonly int[] GuideSteps = { 12006000, 12007000 };
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public UITextureImage iconImage;
    public UITextureImage frameImage;
    [NonSerialized] public Card card;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UIAtlasSprite selectMark;
    public UIWidget teamMark;
    public UITextLabel plusLabel;
    public UITextLabel nameLabel;
    [NonSerialized] public IntensifyCardChooseWindow chooseWindow;
    public GameObject[] starObjects;
    [NonSerialized] public bool selected;
    [NonSerialized] public int slotRole;
    [NonSerialized] public int intensifyKind;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public void Init(Card value, int role, int kind)
    {
        slotRole = role;
        intensifyKind = kind;
        chooseWindow = ownerWindow as IntensifyCardChooseWindow;
        ShowCard(value);
    }

    public void ShowCard(Card value)
    {
        if (value == null)
        {
            Hide(iconImage);
            Hide(frameImage);
            if (levelLabel != null) levelLabel.text = "";
            UIAtlasSprite back = GetBackgroundSprite();
            if (back != null) back.spriteName = EmptySlotSprite;
            card = null;
            if (selectMark != null) selectMark.gameObject.SetActive(false);
            return;
        }
        if (iconImage != null)
        {
            iconImage.gameObject.SetActive(false);
            iconImage.color = Color.white;
        }
        Hide(frameImage);
        ShowMark(false);
        card = value;
        Load(RoleView.IconPrefixBeside(nameLabel) + value.GetIconId(), iconImage);
        Load(FramePrefix + QualityManager.GetQualityCardSprite(value.GetQuality()), frameImage);
        if (levelLabel != null) levelLabel.text = LevelPrefix + value.level;
        CardTypeMark.Show(typeSprite, value.GetCardType());
        if (nameLabel != null) nameLabel.text = value.GetName();
        int bonus = value.GetLevelBonus();
        if (plusLabel != null) plusLabel.text = bonus > 0 ? PlusPrefix + bonus : "";
        int stars = value.GetStarCount();
        if (starObjects != null)
            for (int i = 0; i < starObjects.Length; i++)
                if (starObjects[i] != null) starObjects[i].SetActive(i < stars);
        if (teamMark != null) teamMark.gameObject.SetActive(InTeam(value.uid));
        int mode = chooseWindow == null ? 0 : chooseWindow.mode;
        IntensifyManager m = Manager;
        if ((m.IsSelectedCard(value) && mode == IntensifyCardChooseWindow.ChooseMode)
            || (m.IsMaterial(value) && mode == IntensifyCardChooseWindow.MaterialMode))
            ShowMark(true);
    }

    private static bool InTeam(string uid)
    {
        ArmyManager army = ArmyManager.GetInstance();
        return (army.mainUidCache != null && army.mainUidCache.Contains(uid))
            || (army.substituteUidCache != null && army.substituteUidCache.Contains(uid));
    }

    private void ShowMark(bool on)
    {
        selected = on;
        if (selectMark == null) return;
        selectMark.gameObject.SetActive(true);
        selectMark.spriteName = on ? SelectedSprite : UnselectedSprite;
    }

    public void SetGrey() { if (iconImage != null) iconImage.color = Grey; }

    public void SetWhite() { if (iconImage != null) iconImage.color = Color.white; }

    public void ShowOwnerWindow() { if (ownerWindow != null) ownerWindow.ShowWindow(); }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GuideManager guide = GuideManager.GetInstance();
        if (Array.Exists(GuideSteps, guide.IsCurrentStep))
        {
            guide.NextGuideStep();
            guide.ShowGuide();
        }
        if (!selected) Select();
        else Deselect();
        MaskWindow.Unlock();
    }

    public static int MaterialLimit(int kind) { return kind == ManyMaterialsKindA || kind == ManyMaterialsKindB ? ManyMaterials : 1; }

    // The card to strengthen is taken only while none is chosen; a
    // material only while the kind's limit is not reached. Materials chosen
    // for another card are dropped with a new card to strengthen, so a card
    // never stays among its own materials.
    public void Select()
    {
        if (card == null) return;
        IntensifyManager m = Manager;
        if (slotRole == MainCardRole)
        {
            if (m.HasSelectedCard()) return;
            m.SetSelectedCard(card);
            m.ClearMaterials();
            ShowMark(true);
            return;
        }
        int count = m.materials == null ? 0 : m.materials.Count;
        if (slotRole != MaterialRole || count >= MaterialLimit(intensifyKind)) return;
        m.AddMaterial(card);
        ShowMark(true);
    }

    public void Deselect()
    {
        selected = false;
        IntensifyManager m = Manager;
        if (card != null && m.IsSelectedCard(card) && slotRole == MainCardRole) m.ClearSelectedCard();
        else if (card != null && m.IsMaterial(card) && slotRole == MaterialRole)
        {
            Card held = m.materials.Find(c => c.uid == card.uid);
            m.RemoveMaterial(held);
        }
        ShowMark(false);
    }

    private static void Hide(UIWidget w)
    {
        if (w == null) return;
        w.gameObject.SetActive(false);
        UITextureImage image = w as UITextureImage;
        if (image != null) image.mainTexture = null;
    }

    private static void Load(string name, UITextureImage target)
    {
        if (target == null) return;
        target.gameObject.SetActive(true);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, target);
    }
}
