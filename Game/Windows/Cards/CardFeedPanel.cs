// The panel in which material cards are fed to a card: the slots follow the
// strengthening selection, the totals and the cost show beside them. Before
// the request it notes the card's and its skills' levels, after the reply
// it notes them again and hands both to the level-up window.
using System;
using System.Collections.Generic;
using NuvraEngine;

// A card's or a skill's level and EXP before and after a feeding: the
// strengthening's snapshot with what it was taken of.
public class LevelUpSnapshot : IntensifySnapshot
{
    public object subject;

    public static LevelUpSnapshot OfCard(Card card)
    {
        return new LevelUpSnapshot
        {
            subject = card.Clone(), levelBefore = card.level, expBefore = card.exp,
            nextLevelExpBefore = card.GetNextLevelExp(), levelStartExpBefore = card.GetLevelStartExp(),
        };
    }

    public static LevelUpSnapshot OfSkill(Skill skill)
    {
        return new LevelUpSnapshot
        {
            subject = skill, levelBefore = skill.level, expBefore = skill.exp,
            nextLevelExpBefore = skill.GetNextLevelExp(), levelStartExpBefore = skill.GetLevelStartExp(),
        };
    }

    public void After(Card card)
    {
        levelAfter = card.level;
        expAfter = card.exp;
        nextLevelExpAfter = card.GetNextLevelExp();
        levelStartExpAfter = card.GetLevelStartExp();
    }

    public void After(Skill skill)
    {
        levelAfter = skill.level;
        expAfter = skill.exp;
        nextLevelExpAfter = skill.GetNextLevelExp();
        levelStartExpAfter = skill.GetLevelStartExp();
    }
}

public class CardFeedPanel : BehaviourBase
{
    public const string TotalPrefix = "x";
    public const string NoMaterialKey = "card_feed_no_material";
    public const string PortKey = "CardFeedPort";
    public const int HiddenChildLower = 134;

    public CardSlotGroup slots;
    // The target's and the materials' slots, which the ring moves but
    // which stand beside it so that they do not turn with it.
    public CardSlot targetSlot;
    public CardSlot[] materialSlots;

    public void Awake() { if (slots != null) slots.Bind(targetSlot, materialSlots); }
    public UITextLabel materialCountLabel;
    public UITextLabel materialExpLabel;
    public WindowBase owner;
    [NonSerialized] public LevelUpSnapshot[][] skillSnapshots;
    [NonSerialized] public LevelUpSnapshot cardSnapshot;
    public UITextLabel balanceLabel;
    public UITextLabel costLabel;
    [NonSerialized] public CardAbsorbSequence sequence = new CardAbsorbSequence();

    private static IntensifyManager Selection() { return IntensifyManager.GetInstance(); }

    public void SetOwnerWindow(WindowBase window) { owner = window; }

    public void ShowSelection()
    {
        CardIntensifyPanel.ShowSelection(slots);
        if (slots == null || slots.slots == null) return;
        // The feeding shows its materials without the filled slot's mark.
        foreach (CardSlot s in slots.slots) if (s != null && s.card != null && s.filledMarker != null) s.filledMarker.SetActive(false);
    }

    public void RefreshTotals()
    {
        if (slots == null) return;
        if (materialCountLabel != null) materialCountLabel.text = TotalPrefix + slots.GetMaterialTotal();
        if (materialExpLabel != null) materialExpLabel.text = TotalPrefix + slots.GetMaterialExpTotal();
    }

    public void RefreshCost()
    {
        string text = Selection().GetFeedCostText();
        long balance = PlayerManager.GetInstance().player.currency1;
        if (costLabel != null) costLabel.text = CardPanelOwner.CostText(GameUtil.ParseInt(text), balance, text);
        if (balanceLabel != null) balanceLabel.text = balance.ToString();
    }

    // The slotted cards not yet in the material list join it.
    public void AddSlotCardsToMaterials()
    {
        if (slots == null) return;
        IntensifyManager m = Selection();
        foreach (Card c in slots.Cards()) if (!m.IsMaterial(c)) m.AddMaterial(c);
    }

    public void OnAutoSelectClicked()
    {
        if (!IntensifyManager.ConfirmAutoSelect)
        {
            AutoSelect();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<OneKeyWindow>(w => w.Init(RunAutoSelect));
    }

    // The open feeding panel runs it: the one that asked may be gone.
    private static void RunAutoSelect()
    {
        SkillUpLevelWindow host = WindowManager.get_Instance().FindWindow<SkillUpLevelWindow>();
        if (host != null && host.feedPanel != null) host.feedPanel.AutoSelect();
    }

    // Whether auto-select keeps a candidate: of the cheap qualities, or a
    // card welcome as material whatever its quality.
    public static bool Qualifies(Card card) { return IntensifyManager.KeepsAutoSelected(card); }

    public void AutoSelect()
    {
        IntensifyManager m = Selection();
        m.ClearMaterials();
        m.materials = null;
        if (slots != null) slots.ClearAll();
        foreach (Card c in m.GetAutoFeedMaterials())
        {
            if (!Qualifies(c) || slots == null || slots.FindSlotByCard(c) != null) continue;
            CardSlot free = slots.GetFreeSlot();
            if (free == null) break;
            free.SetCard(c);
            m.AddMaterial(c);
        }
        if (m.IsMaterialListEmpty()) WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoMaterialKey));
        SkillUpLevelWindow host = owner as SkillUpLevelWindow;
        if (host != null && host.GetInstanceID() != 0) host.Refresh(1);
    }

    // One snapshot array per skill list that has skills.
    public static LevelUpSnapshot[][] SnapshotSkills(Card card)
    {
        LevelUpSnapshot[][] all = new LevelUpSnapshot[3][];
        Skill[][] lists = { card.skills2, card.skills1, card.skills3 };
        for (int i = 0; i < 3; i++)
        {
            if (lists[i] == null || lists[i].Length == 0) continue;
            Log.Debug("feeding notes " + lists[i].Length + " skills");
            all[i] = new LevelUpSnapshot[lists[i].Length];
            for (int j = 0; j < lists[i].Length; j++) if (lists[i][j] != null) all[i][j] = LevelUpSnapshot.OfSkill(lists[i][j]);
        }
        return all;
    }

    public void SendFeed()
    {
        IntensifyManager m = Selection();
        Card card = m.GetSelectedCard();
        Card main = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        CardFeedPort port = PortRegistry.get_Instance().GetPort(PortKey) as CardFeedPort;
        if (card == null || main == null || port == null)
        {
            MaskWindow.Unlock();
            return;
        }
        m.feedRefunds = null;
        CardPanelOwner.DisableActions(owner, true);
        skillSnapshots = SnapshotSkills(card);
        cardSnapshot = LevelUpSnapshot.OfCard(card);
        port.Access(main.uid, slots.GetMaterialUidText(), OnFeedReply, OnFeedFailed);
    }

    public void OnFeedFailed()
    {
        skillSnapshots = null;
        cardSnapshot = null;
        CardPanelOwner.DisableActions(owner, false);
    }

    public void OnFeedReply()
    {
        Card main = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        Card fresh = main == null ? null : StorageManager.GetInstance().GetCard(main.uid);
        if (fresh != null)
        {
            Skill[][] lists = { fresh.skills2, fresh.skills1, fresh.skills3 };
            if (skillSnapshots != null)
                for (int i = 0; i < 3; i++)
                {
                    if (skillSnapshots[i] == null || lists[i] == null) continue;
                    for (int j = 0; j < skillSnapshots[i].Length && j < lists[i].Length; j++)
                        if (skillSnapshots[i][j] != null && lists[i][j] != null) skillSnapshots[i][j].After(lists[i][j]);
                }
            if (cardSnapshot != null) cardSnapshot.After(fresh);
        }
        List<PrizeSample> back = CardPanelOwner.CollectRefunds(Selection().GetMaterials());
        if (back != null) Selection().feedRefunds = back;
        sequence.Hold();
        if (GetInstanceID() == 0) { FinishFeed(); return; }
        StartCoroutine(sequence.Play(transform, slots, FinishFeed));
    }

    private void FinishFeed()
    {
        sequence.Release();
        IntensifyManager m = Selection();
        Card main = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        if (main != null)
        {
            WindowBase host = owner;
            if (host != null && host.GetInstanceID() != 0) host.PlayCloseAnimation();
            Card card = StorageManager.GetInstance().GetCard(main.uid) ?? main;
            LevelUpSnapshot shownCard = cardSnapshot;
            LevelUpSnapshot[][] shownSkills = skillSnapshots;
            WindowManager.get_Instance().OpenPopupWithCallback<SkillLevelUpWindow>(delegate(SkillLevelUpWindow w)
            {
                w.ShowLevelUps(card, shownCard, shownSkills, OnLevelUpClosed);
                // The feeding shows no picture: its level takes the
                // picture's place.
                if (w.pictureTexture != null) w.pictureTexture.gameObject.SetActive(false);
                if (w.pictureLevelLabel != null)
                {
                    Vector3 p = w.pictureLevelLabel.transform.localPosition;
                    w.pictureLevelLabel.transform.localPosition = new Vector3(p.x, p.y - HiddenChildLower, p.z);
                }
            });
            cardSnapshot = null;
            skillSnapshots = null;
            m.SetSelectedCard(card);
        }
        m.materials = null;
        m.selectedCount = 0;
        if (slots != null) slots.HideMarksOfEmptySlots();
    }

    // The feeding window comes back and shows the fed card; nothing when it
    // was closed meanwhile.
    private static void OnLevelUpClosed()
    {
        SkillUpLevelWindow host = WindowManager.get_Instance().FindWindow<SkillUpLevelWindow>();
        if (host == null) return;
        host.ShowWindow();
        host.Refresh(1);
    }

    public void OnDisable() { sequence.Release(); }

    public void OnDestroy() { sequence.Release(); }
}
