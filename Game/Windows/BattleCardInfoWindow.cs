// The card the current mission presents before its battle: its portrait,
// its stars and its skills. The fight button starts the battle through the
// opener's callback; the close leaves (and leaves the battle scene when one
// is loaded); the details show the card in the card book and come back.
using System;
using System.Globalization;
using NuvraEngine;

public class BattleCardInfoWindow : WindowBase
{
    public const string FightName = "fight";
    public const string CloseName = "close";
    public const string DetailsName = "details";
    // The book's plain viewing, whose close goes back to its opener.
    public const int DetailsBookMode = 13;
    public const string NameSeparator = " Lv.";
    public const string EffectSeparator = "  ";
    public const string QualityPrefix = "quality_frame_";
    public const string FrameBundleA = "background/bg_common";
    public const string FrameBundleB = "background/bg_common";

    [NonSerialized] public Action onFight;
    [NonSerialized] public Card[] missionCards;
    public RoleView roleView;
    public UITextLabel[] skillLabels = new UITextLabel[0];
    public UITextureImage[] skillIcons = new UITextureImage[0];
    public UIAtlasSprite[] skillFrames = new UIAtlasSprite[0];
    // Each skill icon held shows its skill's tips.
    public SkillTipsButton[] skillTips = new SkillTipsButton[0];
    public GameObject[] starObjects = new GameObject[0];
    public ChildGridLayout starGrid;
    public UITextureImage frameImageA;
    public UITextureImage frameImageB;
    // The words that stand in the card's place when the mission presents
    // none.
    public GameObject noneObject;
    // Says whom the mission presents: the card's name, level and stars.
    public UITextLabel titleLabel;
    // The skills' heading, only over a card's skills.
    public GameObject skillsHeading;
    // No fight without a mission under way, no details without its card:
    // the window then offers only what the player can do.
    public GameObject fightButton;
    public GameObject detailsButton;
    public const string TitleKey = "battle_card_info_title";
    public const string TitleOfCardKey = "battle_card_info_title_card";
    public const string TitleNoneKey = "battle_card_info_title_none";
    public const float NoCardTitleY = 250f;
    [NonSerialized] public float cardTitleY = float.NaN;

    // The mission's presented cards: the lead cards of its opponents' lineup,
    // each at the level it fights at (the server names it with the lineup;
    // the card made from its kind alone stands at level 1), so the card and
    // its page in the card book show the boss the road's fight meets.
    public static Card[] MissionCards(Mission mission)
    {
        BattleFormationCard[] lineup = mission == null ? null : mission.secondFormation;
        if (lineup == null) return new Card[0];
        return Array.FindAll(Array.ConvertAll(lineup, AtItsLevel), c => c != null);
    }

    public static Card AtItsLevel(BattleFormationCard f)
    {
        if (f == null || f.card == null) return null;
        int level = f.GetLevel();
        if (level <= 0 || level == f.card.level) return f.card;
        Card shown = (Card)f.card.Clone();
        shown.level = level;
        shown.exp = shown.GetLevelStartExp(level);
        return shown;
    }

    // A skill's line: its name, level and effect.
    public static string SkillLine(string name, int level, string effect)
    {
        return name + NameSeparator + level.ToString(CultureInfo.InvariantCulture) + EffectSeparator + effect;
    }

    public void Init(Action onFight)
    {
        this.onFight = onFight;
        Mission mission = MissionManager.GetInstance().currentMission;
        missionCards = MissionCards(mission);
        Card card = missionCards.Length > 0 ? missionCards[0] : null;
        // A mission that presents no card says so, and shows no empty
        // skill lines.
        if (noneObject != null) noneObject.SetActive(card == null);
        if (roleView != null) roleView.gameObject.SetActive(card != null);
        if (fightButton != null) fightButton.SetActive(mission != null);
        if (detailsButton != null) detailsButton.SetActive(card != null);
        if (skillsHeading != null) skillsHeading.SetActive(card != null);
        // With no card the empty portrait plate goes, and the title stands
        // where the card would: nothing is framed that is not there.
        if (frameImageA != null) frameImageA.gameObject.SetActive(card != null);
        if (titleLabel != null)
        {
            Vector3 at = titleLabel.transform.localPosition;
            if (float.IsNaN(cardTitleY)) cardTitleY = at.y;
            titleLabel.transform.localPosition = new Vector3(at.x, card == null ? NoCardTitleY : cardTitleY, at.z);
        }
        if (titleLabel != null)
            titleLabel.text = card == null ? WindowManager.Text(TitleNoneKey)
                : TextTableManager.GetInstance().GetTextWithThreeArgs(TitleOfCardKey, card.GetName(), card.level, card.GetStarCount());
        if (card == null)
        {
            foreach (UITextLabel line in skillLabels)
                if (line != null) line.gameObject.SetActive(false);
            return;
        }
        ShowStars(card.GetStarCount());
        if (roleView != null) roleView.Init(card, this, null);
        Skill[] skills = card.skills1 ?? new Skill[0];
        for (int i = 0; i < skillLabels.Length; i++)
        {
            if (i >= skills.Length || skills[i] == null || skills[i].GetSample() == null)
            {
                if (skillLabels[i] != null) skillLabels[i].gameObject.SetActive(false);
                continue;
            }
            Skill s = skills[i];
            if (skillLabels[i] != null) skillLabels[i].text = SkillLine(s.GetName(), s.GetLevel(), s.GetEffectDescription());
            if (i < skillFrames.Length && skillFrames[i] != null) skillFrames[i].spriteName = QualityPrefix + s.GetQuality().ToString(CultureInfo.InvariantCulture) + "_a";
            if (i < skillIcons.Length && skillIcons[i] != null) ResourcesManager.get_Instance().LoadBundle(ButtonSkill.IconPrefix + s.GetSample().iconName, skillIcons[i]);
            if (i < skillTips.Length && skillTips[i] != null) skillTips[i].SetSkill(s);
        }
    }

    public void ShowStars(int count)
    {
        if (starObjects == null || starObjects.Length == 0) return;
        for (int i = 0; i < starObjects.Length; i++) if (starObjects[i] != null) starObjects[i].SetActive(i < count);
        if (starGrid != null) starGrid.Reposition();
    }

    public override void OnInit()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (frameImageA != null) resources.LoadBundle(FrameBundleA, frameImageA);
        if (frameImageB != null) resources.LoadBundle(FrameBundleB, frameImageB);
    }

    private static void AlternateView(bool on)
    {
        if (GameController.instance != null) GameController.instance.SetAlternateView(on);
    }

    public override void OnBegin()
    {
        AlternateView(false);
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        switch (name)
        {
            case FightName:
                if (BattleSceneController.get_Instance() != null) break;
                AlternateView(true);
                CloseWindow();
                if (mission != null) mission.stepFlag = true;
                if (onFight != null) onFight();
                return;
            case CloseName:
                if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
                else CloseWindow();
                AlternateView(false);
                if (GameController.instance != null) GameController.instance.SetSceneObjectActive(false);
                if (mission != null) mission.stepFlag = false;
                break;
            // The card's whole page in the card book, whose close shows
            // this window again.
            case DetailsName:
                Card shown = missionCards != null && missionCards.Length > 0 ? missionCards[0] : null;
                if (shown == null) break;
                PlayCloseAnimation();
                BattleCardInfoWindow self = this;
                CardBookWindow.ShowCard(shown, DetailsBookMode, delegate { if (!self.isDestroyed) self.ShowWindow(); });
                return;
        }
        MaskWindow.Unlock();
    }
}
