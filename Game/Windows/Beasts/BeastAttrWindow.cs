// The game's beasts, one evolution chain a page: the chain's owned stage
// (else its first as a display card) with its picture, name, level and
// experience, five attributes, quality, skill, combat power and the beast
// system's bonuses. From a page the player summons a beast not yet owned
// or evolves an owned one; opened from a team or mine team, the player
// chooses the beast for it. The arrows turn the pages; the collection
// button shows every chain at once.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class BeastAttrWindow : WindowBase
{
    public const int ChoiceView = 2;
    public const int BrowseView = 3;
    public const int PreviewView = 4;
    public const int SlotChoiceView = 5;
    public const int ChainItemView = 6;
    public const string SummonName = "summon";
    public const string EvolveName = "evolve";
    public const string ChooseName = "choose";
    public const string PrevName = "prev";
    public const string NextName = "next";
    public const string CollectionName = "collection";
    // The quality badge beside the name says the quality in its word.
    public const string QualityBadgePrefix = "beast_quality_";
    public const int PageSound = 600000;
    public const int VoiceBase = 401;
    public const int EvolveLevel = 20;
    public static readonly int[] GuideSteps = { 16004000, 17004000 };
    public const int SummonGuideStep = 16004000;
    public const int ChooseGuideStep = 17004000;
    public const string PicturePrefix = "card_picture/";
    public const string LevelKey = "beast_level";
    public const string AttrKey = "beast_attr";
    public const string AttrChangeKey = "beast_attr_change";
    public const string PowerKey = "beast_power";
    public const string SkillKey = "beast_skill";
    public const string NoSkillKey = "beast_no_skill";
    public const string LevelBonusKey = "beast_level_bonus";
    public const string GrowthKey = "beast_growth";
    public const string BonusKey = "beast_bonus";
    public const string SummonKey = "beast_summon";
    public const string EvolveKey = "beast_evolve";
    public const string ChooseKey = "beast_choose";
    public const string ReplaceKey = "beast_replace";

    public UITextureImage picture;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UIAtlasSprite expBar;
    // The experience into the level against the level's span, on the bar.
    public UITextLabel expFigureLabel;
    public const string ExpFigureKey = "beast_exp_figure";
    public UITextLabel hpLabel;
    public UITextLabel magicLabel;
    public UITextLabel agileLabel;
    public UITextLabel attackLabel;
    public UITextLabel defenseLabel;
    public UIAtlasSprite qualitySprite;
    public UITextLabel skillText;
    public UITextLabel powerLabel;
    public UITextLabel bonusLabel;
    public UITextLabel levelBonusLabel;
    public UITextLabel growthLabel;
    public GameObject inTeamMark;
    public ButtonBase chooseButton;
    public UITextLabel chooseLabel;
    public ButtonBase actionButton;
    public UITextLabel actionLabel;
    public Transform anchorWithChoose;
    public Transform anchorAlone;
    public Transform anchorChooseWithAction;
    public GameObject leftArrow;
    public GameObject rightArrow;
    public UITextLabel pageLabel;
    public BeastStageRow stageRow;
    // The two card strips; the page works without them.
    public BeastAttrView cardsView;
    public bool evolutionShown;

    [NonSerialized] public Card beast;
    [NonSerialized] public int viewType;
    [NonSerialized] public Action chosenCallback;
    [NonSerialized] public Action onChosen;
    [NonSerialized] public Card currentCard;
    [NonSerialized] public BeastEvolve currentEvolve;
    [NonSerialized] public Card teamBeastCard;
    [NonSerialized] public Card compareCard;
    [NonSerialized] public List<BeastEvolve> evolveList;
    [NonSerialized] public List<Card> beastCards = new List<Card>();
    [NonSerialized] public bool listBuilt;
    [NonSerialized] public int selectedIndex;
    [NonSerialized] public int storageVersion = -1;
    [NonSerialized] public int selectCount;
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerRolling;
    [NonSerialized] public int skillLevel;
    [NonSerialized] public int skillExpLow;
    [NonSerialized] public int skillExpHigh;
    // The voices asked for, in order; the beasts' voices are not built, so
    // a voice is only recorded.
    [NonSerialized] public readonly List<int> voicesAsked = new List<int>();
    [NonSerialized] public bool voiceFading;

    public void ShowEvolution() { evolutionShown = true; }

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    // The chains a view lists: the choices only those with an owned stage.
    public static List<BeastEvolve> ChainsFor(int view, IEnumerable<BeastEvolve> all, Func<BeastEvolve, bool> owned)
    {
        List<BeastEvolve> list = new List<BeastEvolve>();
        if (all == null) return list;
        foreach (BeastEvolve e in all)
            if (e != null && (view != ChoiceView && view != SlotChoiceView || owned(e))) list.Add(e);
        return list;
    }

    public void Init(Card card, int view)
    {
        beast = card;
        viewType = view;
        evolveList = ChainsFor(view, BeastEvolveManager.GetInstance().Chains(), e => e.IsAnyStageOwned());
        listBuilt = false;
        if (card == null)
        {
            Army first = ArmyManager.GetInstance().GetFirstArmy();
            if (first != null && Army.IsFilled(first.beastUid)) card = StorageManager.GetInstance().GetBeast(first.beastUid);
        }
        selectedIndex = 0;
        if (card == null) return;
        for (int i = 0; i < evolveList.Count; i++)
            if (evolveList[i].GetOwnedOrFirstStageCard().sid == card.sid)
            {
                selectedIndex = i;
                break;
            }
        ShowCard(card);
    }

    public void InitDefault() { Init(null, BrowseView); }

    // The callback runs once, when the window closes.
    public void InitWithCallback(Card card, int view, Action callback)
    {
        Init(card, view);
        chosenCallback = callback;
        BeastAttrWindow self = this;
        onClosedCallbacks.Add(delegate
        {
            Action call = self.chosenCallback;
            self.chosenCallback = null;
            if (call != null) call();
        });
    }

    public void InitForChoice(Card card, int view, Action callback)
    {
        onChosen = callback;
        Init(card, view);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
    }

    public override void OnBegin()
    {
        if (evolveList == null) InitDefault();
        CountCards();
        listBuilt = true;
        storageVersion = StorageManager.GetInstance().generalChangeCount;
        ShowPage(selectedIndex);
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideSteps[0]) || guide.IsCurrentStep(GuideSteps[1])) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    // The arrows of page `index` (0-based) of `count`.
    public static bool ShowsLeftArrow(int index, int count) { return count > 1 && index > 0; }

    public static bool ShowsRightArrow(int index, int count) { return count > 1 && index < count - 1; }

    // From the third selection on a turn of the page sounds.
    public static bool PageSounds(int selectionsBefore) { return selectionsBefore > 1; }

    // Pages 3 to 10 are centred on in a strip of pages; the others are not.
    public static bool CentresOn(int index, int count) { return index < count && index > 1 && index < 10; }

    // One card a chain, a page each: a chain without a card to show is left
    // out of the pages, so that a page's number is its card's place in the
    // strips.
    private void CountCards()
    {
        beastCards = new List<Card>();
        List<BeastEvolve> shown = new List<BeastEvolve>();
        foreach (BeastEvolve e in evolveList)
        {
            Card c = e.GetOwnedOrFirstStageCard();
            if (c == null) continue;
            beastCards.Add(c);
            shown.Add(e);
        }
        if (selectedIndex >= shown.Count) selectedIndex = 0;
        evolveList = shown;
        if (cardsView != null) cardsView.Show(this, beastCards, selectedIndex);
    }

    // The picture strip's centred card is the page's.
    public void OnCardCentred(int index)
    {
        if (index != selectedIndex && evolveList != null && index >= 0 && index < evolveList.Count) ShowPage(index);
    }

    // A small card's tap: the page of its chain.
    public void ShowCardPage(Card card)
    {
        int index = card == null ? -1 : beastCards.IndexOf(card);
        if (index >= 0) ShowPage(index);
    }

    public void ShowSelectedAgain()
    {
        if (evolveList != null && selectedIndex >= 0 && selectedIndex < evolveList.Count) ShowEvolve(evolveList[selectedIndex]);
    }

    public void ShowPage(int index)
    {
        int count = evolveList == null ? 0 : evolveList.Count;
        if (leftArrow != null) leftArrow.SetActive(ShowsLeftArrow(index, count));
        if (rightArrow != null) rightArrow.SetActive(ShowsRightArrow(index, count));
        if (count == 0 || index < 0 || index >= count)
        {
            if (pageLabel != null) pageLabel.text = "";
            return;
        }
        if (PageSounds(selectCount)) SoundManager.GetInstance().PlaySound(PageSound);
        selectCount++;
        selectedIndex = index;
        if (pageLabel != null) pageLabel.text = Number(index + 1) + "/" + Number(count);
        if (cardsView != null) cardsView.ShowIndex(index);
        ShowEvolve(evolveList[index]);
        PlayVoice(evolveList[index]);
    }

    public void ShowEvolve(BeastEvolve chain)
    {
        if (chain == null) return;
        currentEvolve = chain;
        Fill(chain.GetOwnedOrFirstStageCard());
    }

    public void ShowCard(Card card)
    {
        if (card == null) return;
        currentEvolve = BeastEvolveManager.GetInstance().FindChainContaining(card.sid);
        Fill(card);
    }

    // The two texts of an attribute: the total, or once after a change the
    // old total and the change.
    public static string AttrText(string label, int now, int before, bool compared)
    {
        if (!compared) return label + " " + Number(now);
        int change = now - before;
        return label + " " + Number(before) + " (" + (change >= 0 ? "+" : "") + Number(change) + ")";
    }

    private void Fill(Card card)
    {
        if (card == null) return;
        currentCard = card;
        if (stageRow != null) stageRow.Show(currentEvolve);
        if (picture != null && ResourcesManager.get_Instance() != null) ResourcesManager.get_Instance().LoadBundle(PicturePrefix + card.GetIconId(), picture);
        if (nameLabel != null) nameLabel.text = card.GetName();
        if (levelLabel != null) levelLabel.text = Texts.GetTextWithTwoArgs(LevelKey, Number(card.GetLevel()), Number(card.GetMaxLevel()));
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        long into = levels.GetExpIntoLevel(card.GetExpType(), card.GetExp());
        long span = levels.GetLevelExpSpan(card.GetExpType(), card.GetExp());
        if (expBar != null) expBar.fillAmount = span <= 0 ? 1f : (float)((double)into / span);
        if (expFigureLabel != null) expFigureLabel.text = span <= 0 ? "" : Texts.GetTextWithTwoArgs(ExpFigureKey, Number(into), Number(span));
        CardManager cards = CardManager.GetInstance();
        CardAttr total = cards.GetTotalAttr(card);
        CardAttr old = compareCard != null && compareCard.GetExp() > 0 ? cards.GetTotalAttr(compareCard) : null;
        compareCard = null;
        SetAttr(hpLabel, "HP", total.hp, old == null ? 0 : old.hp, old != null);
        SetAttr(attackLabel, "Atk", total.attack, old == null ? 0 : old.attack, old != null);
        SetAttr(defenseLabel, "Def", total.defense, old == null ? 0 : old.defense, old != null);
        SetAttr(magicLabel, "Mag", total.magic, old == null ? 0 : old.magic, old != null);
        SetAttr(agileLabel, "Agi", total.agile, old == null ? 0 : old.agile, old != null);
        BeastEvolveManager manager = BeastEvolveManager.GetInstance();
        if (levelBonusLabel != null)
            levelBonusLabel.text = Texts.GetTextWithTwoArgs(LevelBonusKey, Number(manager.firstTraining), Number(manager.GetFirstBonus()));
        if (growthLabel != null)
            growthLabel.text = Texts.GetTextWithTwoArgs(GrowthKey, Number(manager.secondTraining), Number(manager.GetSecondBonus()));
        if (bonusLabel != null)
            bonusLabel.text = Texts.GetTextWithOneArg(BonusKey, Number((long)((card.GetQuality() - 1) * (double)BeastEvolveManager.secondRate)));
        if (qualitySprite != null) qualitySprite.spriteName = QualityBadgePrefix + card.GetQuality().ToString(CultureInfo.InvariantCulture);
        FillSkill(card);
        StartPowerRoll(card);
        LayoutButtons(card);
        if (inTeamMark != null) inTeamMark.SetActive(IsTeamBeast(card));
    }

    private void SetAttr(UITextLabel label, string name, int now, int before, bool compared)
    {
        if (label != null) label.text = AttrText(name, now, before, compared);
    }

    private static bool IsTeamBeast(Card card)
    {
        Army first = ArmyManager.GetInstance().GetFirstArmy();
        return card != null && !string.IsNullOrEmpty(card.uid) && first != null && first.beastUid == card.uid;
    }

    // The skill of the card at the beast system's skill level, within the
    // skill's own levels.
    private void FillSkill(Card card)
    {
        long exp = BeastEvolveManager.GetInstance().GetBeastExp();
        skillExpLow = (int)(exp & 0xffffffffL);
        skillExpHigh = (int)(exp >> 32);
        skillLevel = LevelExpSampleManager.GetInstance().GetLevelForExp(LevelExpSampleManager.BeastCurve, exp);
        Skill skill = FirstSkill(card);
        BeastSkillTipsButton tips = skillText == null ? null : skillText.GetComponent<BeastSkillTipsButton>();
        if (tips != null) tips.SetSkill("", "", "", 0, 0, "");
        if (skillText == null) return;
        if (skill == null)
        {
            skillText.text = Texts.GetText(NoSkillKey);
            return;
        }
        int level = Math.Max(1, Math.Min(skillLevel, skill.GetMaxLevel()));
        skillText.text = Texts.GetTextWithTwoArgs(SkillKey, QualityManager.GetQualityColorTag(card.GetQuality()) + skill.GetName() + "[-]", Number(level));
        // Held, the skill tells what it does and how far the beasts' skill
        // experience has come.
        if (tips != null)
            tips.SetSkill(skill.GetName(), skill.GetEffectDescription(), SkillLevelPrefix + level, exp, LevelExpSampleManager.BeastCurve,
                          Texts.GetText(SkillExpCaptionKey));
    }

    public const string SkillLevelPrefix = "Lv.";
    public const string SkillExpCaptionKey = "beast_skill_exp";

    private static Skill FirstSkill(Card card)
    {
        foreach (Skill[] list in new[] { card.skills1, card.skills2, card.skills3 })
            if (list != null && list.Length > 0 && list[0] != null) return list[0];
        return null;
    }

    private void StartPowerRoll(Card card)
    {
        targetPower = card.RefreshCombatPower();
        powerStep = CardBookWindow.PowerStep(targetPower, shownPower);
        powerRolling = true;
    }

    // The combat power still rolls to the beast's figure.
    public override bool Settling { get { return HasObject && powerRolling; } }

    protected virtual void Update()
    {
        if (!powerRolling) return;
        shownPower = CardBookWindow.PowerRolled(shownPower, targetPower, powerStep);
        if (shownPower == targetPower) powerRolling = false;
        if (powerLabel != null) powerLabel.text = Texts.GetTextWithOneArg(PowerKey, Number(shownPower));
    }

    // What the two buttons of a page offer.
    public struct ButtonLayout
    {
        public bool action;
        public string actionName;
        public bool choose;
        public string chooseKey;
    }

    public static ButtonLayout LayoutFor(bool owned, int playerLevel, bool lastStage, bool choosingBelow, bool sameAsTeamBeast, bool teamHasOther)
    {
        ButtonLayout l = new ButtonLayout();
        if (!owned)
        {
            l.action = true;
            l.actionName = SummonName;
        }
        else if (playerLevel >= EvolveLevel && !lastStage)
        {
            l.action = true;
            l.actionName = EvolveName;
        }
        if (choosingBelow && owned && !sameAsTeamBeast)
        {
            l.choose = true;
            l.chooseKey = teamHasOther ? ReplaceKey : ChooseKey;
        }
        return l;
    }

    private WindowBase Below() { return previousWindow; }

    private void LayoutButtons(Card card)
    {
        bool owned = !string.IsNullOrEmpty(card.uid);
        Player me = PlayerManager.GetInstance().player;
        WindowBase below = Below();
        bool choosing = below is TeamEditWindow || below is MineTeamCreateWindow;
        bool same = teamBeastCard != null && teamBeastCard.uid == card.uid;
        bool other = teamBeastCard != null && !string.IsNullOrEmpty(teamBeastCard.uid) && !same;
        ButtonLayout l = LayoutFor(owned, me == null ? 0 : me.level, currentEvolve != null && currentEvolve.IsAtLastStage(), choosing, same, other);
        if (actionButton != null)
        {
            actionButton.gameObject.SetActive(l.action);
            if (l.action)
            {
                actionButton.gameObject.name = l.actionName;
                if (actionLabel != null) actionLabel.text = Texts.GetText(l.actionName == SummonName ? SummonKey : EvolveKey);
            }
        }
        if (chooseButton != null)
        {
            chooseButton.gameObject.SetActive(l.choose);
            if (l.choose && chooseLabel != null) chooseLabel.text = Texts.GetText(l.chooseKey);
        }
        Place(actionButton, l.choose ? anchorWithChoose : anchorAlone);
        Place(chooseButton, l.action ? anchorChooseWithAction : anchorAlone);
    }

    private static void Place(ButtonBase b, Transform anchor)
    {
        if (b != null && anchor != null) b.transform.localPosition = anchor.localPosition;
    }

    // The voice of a chain: its place among the beast chains + 401.
    public static int VoiceId(int chainIndex) { return chainIndex + VoiceBase; }

    public void PlayVoice(BeastEvolve chain)
    {
        int index = BeastEvolveManager.GetInstance().Chains().IndexOf(chain);
        if (index < 0) return;
        voicesAsked.Add(VoiceId(index));
        Log.Debug("beast voice " + VoiceId(index) + " (no voices are built)");
    }

    public void StopVoice()
    {
        listBuilt = false;
        voiceFading = false;
    }

    // The pages counted again after a summon or an evolution, on the same
    // chain.
    public void RefreshPages()
    {
        if (evolveList == null) return;
        storageVersion = StorageManager.GetInstance().generalChangeCount;
        CountCards();
        BeastCardCarousel carousel = cardsView == null ? null : cardsView.carousel;
        if (carousel != null && carousel.selectedCard != null) carousel.RefreshSelected(carousel.baseValue, carousel.itemValue);
        else ShowSelectedAgain();
    }

    public override void Refresh() { RefreshPages(); }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == UiNames.CloseChild && button.GetComponentInParent<TitleBarTrigger>() != null)
        {
            Close();
            return;
        }
        base.ButtonClicked(button);
    }

    private void Close()
    {
        GuideManager.GetInstance().NextGuideStep();
        StopVoice();
        WindowBase below = Below();
        CloseWindow();
        if (below is MineTeamCreateWindow && !below.isDestroyed) below.ShowWindow();
        if (below is TeamEditWindow) onClosedCallbacks.Add(delegate { if (!below.isDestroyed) below.Refresh(); });
    }

    public override void ButtonClicked(string name)
    {
        GuideManager guide = GuideManager.GetInstance();
        BeastEvolve chain = currentEvolve;
        switch (name)
        {
            case PrevName:
            case NextName:
            {
                int to = selectedIndex + (name == NextName ? 1 : -1);
                if (evolveList != null && to >= 0 && to < evolveList.Count) ShowPage(to);
                MaskWindow.Unlock();
                return;
            }
            case SummonName:
                StopVoice();
                if (guide.IsCurrentStep(SummonGuideStep)) guide.NextGuideStep();
                if (chain == null) break;
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastSummonWindow>(delegate(BeastSummonWindow w) { w.Init(chain); });
                return;
            case EvolveName:
                StopVoice();
                if (chain == null) break;
                BeastAttrWindow self = this;
                int low = skillExpLow, high = skillExpHigh;
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastSummonShowWindow>(delegate(BeastSummonShowWindow w) { w.Init(chain, low, high, self); });
                return;
            case CollectionName:
                StopVoice();
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BeastCollectionWindow>(null);
                return;
            case ChooseName:
                StopVoice();
                if (guide.IsCurrentStep(ChooseGuideStep)) guide.NextGuideStep();
                Choose();
                return;
        }
        MaskWindow.Unlock();
    }

    private void Choose()
    {
        Card card = currentCard;
        WindowBase below = Below();
        TeamEditWindow team = below as TeamEditWindow;
        MineTeamCreateWindow mine = below as MineTeamCreateWindow;
        // The editor's working army takes the beast, so that its close saves
        // it; its places are shown again from that army.
        if (team != null && card != null)
        {
            team.ShowBeast(card);
            team.RefreshTeam();
        }
        if (mine != null && card != null && mine.team != null) mine.team.beastUid = card.uid;
        CloseWindow();
        Action chosen = onChosen;
        onChosen = null;
        if (chosen != null) chosen();
    }
}
