// One card of the skill learning list: its icon, type, level and bonus, a
// mark while it stands in a team, and the mark of the slot it was put
// into. A tap puts the card into the learning window's next free slot, the
// learning card's first, then the giving card's, or takes it out again; a
// long press shows the card in the book. The list finds a card's item by
// the card's uid.
using System;
using NuvraEngine;

public class LearnSkillCardItem : ItemControl
{
    public const string BonusPrefix = RoleView.BonusPrefix;
    // The level reads as the portraits' does.
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string MainMarkSprite = "check";
    public const string MaterialMarkSprite = "star";
    // A card standing in a team carries the team's flag, a picture of its
    // own beside the check of the slot it was chosen into.
    public const string TeamMarkSprite = "sym_flag";
    public const int TeamMarkWidth = 33;
    public const int TeamMarkHeight = 53;
    public const int DetailMode = RoleView.DefaultDetailMode;
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public UITextureImage iconTexture;
    [NonSerialized] public Card card;
    public UIAtlasSprite qualityFrame;
    public UIAtlasSprite typeSprite;
    public UITextLabel levelLabel;
    public UIAtlasSprite slotMark;
    public UIAtlasSprite teamMark;
    public UITextLabel bonusLabel;
    [NonSerialized] public CardSlot usedSlot;
    [NonSerialized] public LearningSkillWindow ownerLearningWindow;
    [NonSerialized] public bool isChosen;

    public void Bind(Card value)
    {
        ownerLearningWindow = ownerWindow as LearningSkillWindow;
        Init(value);
    }

    public void UpdateCard(Card value) { Bind(value); }

    public void Init(Card value)
    {
        if (ownerLearningWindow == null) ownerLearningWindow = ownerWindow as LearningSkillWindow;
        if (value == null)
        {
            SetAlpha(iconTexture, 0f);
            if (iconTexture != null) iconTexture.mainTexture = null;
            if (levelLabel != null) levelLabel.text = "";
            SetAlpha(qualityFrame, 0f);
            card = null;
            SetAlpha(typeSprite, 0f);
            CardTypeMark.Clear(typeSprite);
            usedSlot = null;
            SetAlpha(slotMark, 0f);
            isChosen = false;
            ShowName("");
            return;
        }
        card = value;
        ShowName(value.GetName());
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (iconTexture != null && resources != null) resources.LoadBundle(RoleView.IconPrefixBeside(nameLabel) + value.GetIconId(), iconTexture);
        if (qualityFrame != null) qualityFrame.spriteName = "";
        if (levelLabel != null) levelLabel.text = LevelPrefix + value.level;
        // The type's mark, as the portrait draws it.
        CardTypeMark.Show(typeSprite, value.GetCardType());
        SetAlpha(iconTexture, 1f);
        SetWhite();
        SetAlpha(slotMark, 0f);
        isChosen = false;
        int bonus = BonusSum(value);
        if (bonusLabel != null)
        {
            bonusLabel.gameObject.SetActive(bonus > 0);
            bonusLabel.text = bonus > 0 ? BonusPrefix + bonus : "";
        }
        if (teamMark != null)
        {
            bool inTeam = !string.IsNullOrEmpty(value.uid) && ArmyManager.GetInstance().IsCardInTeam(value.uid);
            teamMark.gameObject.SetActive(inTeam);
            if (inTeam)
            {
                teamMark.spriteName = TeamMarkSprite;
                teamMark.width = TeamMarkWidth;
                teamMark.height = TeamMarkHeight;
            }
        }
        RestoreChoice();
    }

    // The five bonus values of the card, added up.
    public static int BonusSum(Card c)
    {
        if (c == null) return 0;
        CardAttr bonus = CardManager.GetInstance().GetTrainingAttr(c);
        return bonus == null ? 0 : bonus.hp + bonus.attack + bonus.defense + bonus.magic + bonus.agile;
    }

    // A row made again over a card that already stands in a slot takes its
    // mark back; the learning card's row empties the giving card's slot.
    private void RestoreChoice()
    {
        LearningSkillWindow w = ownerLearningWindow;
        if (w == null || card == null) return;
        if (SameCard(w.mainSlot, card))
        {
            PutInto(w.mainSlot, MainMarkSprite);
            EmptySlot(w.materialSlot);
            isChosen = true;
        }
        else if (SameCard(w.materialSlot, card))
        {
            PutInto(w.materialSlot, MaterialMarkSprite);
            isChosen = true;
        }
    }

    private static bool SameCard(CardSlot slot, Card c)
    {
        return slot != null && slot.card != null && c != null && slot.card.uid == c.uid;
    }

    private static bool IsEmpty(CardSlot slot) { return slot == null || slot.card == null; }

    private static void EmptySlot(CardSlot slot)
    {
        if (slot != null && slot.card != null) slot.Clear();
    }

    private void PutInto(CardSlot slot, string markSprite)
    {
        usedSlot = slot;
        if (slot != null) slot.SetCard(card);
        if (slotMark == null) return;
        if (string.IsNullOrEmpty(markSprite)) slotMark.alpha = 0f;
        else
        {
            slotMark.alpha = 1f;
            slotMark.spriteName = markSprite;
        }
    }

    // The row's mark for where its card stands now (null: in no slot),
    // leaving the slots as they are.
    public void MarkSlot(CardSlot slot, bool main)
    {
        usedSlot = slot;
        isChosen = slot != null;
        if (slotMark == null) return;
        slotMark.alpha = slot == null ? 0f : 1f;
        if (slot != null) slotMark.spriteName = main ? MainMarkSprite : MaterialMarkSprite;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        LearningSkillWindow w = ownerLearningWindow;
        if (w == null || card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (!isChosen) Choose(w);
        else Release(w);
        w.RefreshSelection();
        MaskWindow.Unlock();
    }

    private void Choose(LearningSkillWindow w)
    {
        if (IsEmpty(w.mainSlot))
        {
            PutInto(w.mainSlot, MainMarkSprite);
            EmptySlot(w.materialSlot);
            isChosen = true;
            w.OnMainCardChosen();
            return;
        }
        // The player's own main card learns, it never gives.
        Player me = PlayerManager.GetInstance().player;
        if (me != null && card.uid == me.mainCardUid) return;
        if (!IsEmpty(w.materialSlot)) return;
        PutInto(w.materialSlot, MaterialMarkSprite);
        isChosen = true;
    }

    private void Release(LearningSkillWindow w)
    {
        isChosen = false;
        if (SameCard(w.mainSlot, card))
        {
            EmptySlot(w.mainSlot);
            w.OnMainCardCleared();
            PutInto(null, "");
            if (IsEmpty(w.materialSlot) && w.materialSlot != null) w.materialSlot.HideMarks();
            return;
        }
        if (SameCard(w.materialSlot, card)) EmptySlot(w.materialSlot);
        PutInto(null, "");
        if (IsEmpty(w.mainSlot) && IsEmpty(w.materialSlot)) w.ClearSlots();
    }

    public override void OnLongPress()
    {
        if (card == null) return;
        MaskWindow.Lock();
        WindowBase owner = ownerWindow;
        CardBookWindow.ShowCard(card, DetailMode, delegate { CardSelectionSlot.ShowAgain(owner); });
    }

    public override void OnFrame()
    {
        if (bonusLabel != null && bonusLabel.gameObject.activeSelf) bonusLabel.alpha = BehaviourBase.ReadablePulseValue();
    }

    public void SetGrey() { if (iconTexture != null) iconTexture.color = Grey; }
    public void SetWhite() { if (iconTexture != null) iconTexture.color = Color.white; }

    private static void SetAlpha(UIWidget w, float a)
    {
        if (w != null) w.alpha = a;
    }
}
