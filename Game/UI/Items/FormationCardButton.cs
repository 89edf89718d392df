// One position of a battle formation: the card placed there (picture,
// quality frame, level, category, hit point bar and a pulsing plus value)
// and the alternate card that may take its place. A tap opens the exchange
// window on the pair; a long press opens the card book on a card of the
// player's own.
using System;
using NuvraEngine;

public class FormationCardButton : ButtonBase
{
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string PlusPrefix = RoleView.BonusPrefix;
    // The card's head drawn for the position's width: its name reads there.
    public const string PicturePrefix = "card_head/";
    // The long press shows no detail in this mode.
    public const int NoDetailMode = 2;
    public const int CardBookMode = 13;
    // Before this tutorial step a formation's cards take no taps.
    public const int FirstOpenStep = 50001000;

    public UITextLabel plusLabel;
    public UITextureImage picture;
    [NonSerialized] public BattleFormationCard formationCard;
    public UIAtlasSprite decorSprite;
    public UIAtlasSprite qualityFrame;
    public UITextLabel typeLabel;
    // A text key with one argument that frames the class under the card
    // ("Class: %1"); empty shows the class's bare name.
    [NonSerialized] public string typeCaptionKey = "";
    public UITextLabel levelLabel;
    public ProgressBarBase hpBar;
    [NonSerialized] public BattleFormationCard alternateCard;
    public bool alternateFirst;
    [NonSerialized] public int mode;
    public bool clickDisabled;
    public bool locked;
    [NonSerialized] public int positionIndex;

    public void Init(BattleFormationCard card, BattleFormationCard alternate, int mode, int position)
    {
        positionIndex = position;
        this.mode = mode;
        formationCard = card;
        alternateCard = alternate;
        bool hasCard = card != null && card.card != null;
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityCardSprite(hasCard ? card.card.GetQuality() : 1);
        if (plusLabel != null) plusLabel.gameObject.SetActive(false);
        if (!hasCard)
        {
            Clear();
            return;
        }
        if (hpBar != null)
        {
            hpBar.gameObject.SetActive(true);
            hpBar.SetValues(card.GetCurrentHp(), card.GetMaxHp());
        }
        if (HasObject) gameObject.SetActive(true);
        if (picture != null)
        {
            picture.gameObject.SetActive(true);
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PicturePrefix + card.card.GetIconId(), picture);
        }
        if (decorSprite != null)
        {
            decorSprite.alpha = 1f;
            decorSprite.spriteName = "";
        }
        UIAtlasSprite back = HasObject ? GetBackgroundSprite() : null;
        if (back != null) back.spriteName = QualityManager.GetQualityCardSprite(card.card.GetQuality());
        if (levelLabel != null)
        {
            levelLabel.gameObject.SetActive(true);
            levelLabel.text = LevelPrefix + card.GetLevel();
        }
        if (typeLabel != null) typeLabel.text = TypeCaption(CardManager.GetInstance().GetCardTypeName(card.card.GetCardType()));
        ShowPlusValue();
    }

    private string TypeCaption(string typeName)
    {
        if (string.IsNullOrEmpty(typeCaptionKey) || typeName.Length == 0) return typeName;
        return TextTableManager.GetInstance().GetTextWithOneArg(typeCaptionKey, typeName);
    }

    public void Clear()
    {
        if (HasObject) gameObject.SetActive(true);
        if (levelLabel != null)
        {
            levelLabel.text = "";
            levelLabel.gameObject.SetActive(false);
        }
        if (hpBar != null) hpBar.gameObject.SetActive(false);
        if (picture != null) picture.gameObject.SetActive(false);
        if (decorSprite != null) decorSprite.alpha = 0f;
        formationCard = null;
        if (typeLabel != null) typeLabel.text = "";
    }

    public void ShowPlusValue()
    {
        if (plusLabel == null) return;
        int plus = formationCard == null || formationCard.card == null ? 0 : formationCard.card.GetLevelBonus();
        plusLabel.gameObject.SetActive(plus > 0);
        plusLabel.text = plus > 0 ? PlusPrefix + plus : "";
    }

    public override void OnFrame()
    {
        if (plusLabel != null && plusLabel.gameObject.activeSelf) plusLabel.alpha = BehaviourBase.ReadablePulseValue();
    }

    // The tutorial keeps a formation's cards still until its step comes.
    private static bool HeldByTutorial()
    {
        return GuideManager.GetInstance().IsBeforeStep(FirstOpenStep);
    }

    public override void OnLongPress()
    {
        if (mode == NoDetailMode || formationCard == null || formationCard.card == null || HeldByTutorial() || locked)
        {
            MaskWindow.Unlock();
            return;
        }
        if (CardManager.GetInstance().IsOwnedCard(formationCard.card)) CardBookWindow.ShowCard(formationCard.card, CardBookMode, null);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        // Nothing to exchange: the tap's lock must not outlive it.
        if (clickDisabled || (formationCard == null && alternateCard == null))
        {
            if (ownerWindow != null && lockOnClick) MaskWindow.Unlock();
            return;
        }
        if (HeldByTutorial() || locked)
        {
            MaskWindow.Unlock();
            return;
        }
        BattleFormationCard first = alternateFirst ? alternateCard : formationCard;
        BattleFormationCard second = alternateFirst ? formationCard : alternateCard;
        int position = positionIndex;
        WindowBase owner = ownerWindow;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ChangeAlternateWindow>(delegate(ChangeAlternateWindow w)
        {
            w.SetPreviousWindow(owner);
            w.Setup(first, second, position);
        });
    }
}
