// The experience an award part gave the player, in a chain of award popups:
// the part's money and experience, the player's name and level, and the
// experience bar filling from before the award to after it, the level and a
// glow changing at each level it passes, and what the next level still
// needs. Its close and its continue end it and ask the chain for the next
// piece.
using System;
using System.Globalization;
using NuvraEngine;

public class PlayerExpAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ContinueName = "continue";
    public const string LevelPrefix = "Lv.";
    public const string AmountAKey = "player_exp_award_money";
    public const string AmountBKey = "player_exp_award_exp";
    public const string ToNextKey = "player_exp_award_to_next";
    public const string LevelUpEffect = "Effect/UiEffect/cardLevelUp";
    public const string LevelUpLine = "player exp award: level ";

    public UITextLabel levelLabel;
    public UITextLabel nameLabel;
    public UITextLabel amountLabelA;
    public UITextLabel amountLabelB;
    public UITextLabel toNextLabel;
    public ExpBar expBar;
    public Transform effectAnchor;
    [NonSerialized] public AwardPopupChain chain;
    [NonSerialized] public Player player;
    [NonSerialized] public bool closing;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // Money counts when the part names money, experience when it names
    // experience; an amount it does not name shows 0.
    public static int AmountA(AwardRecord part) { return part == null || part.money == -1 ? 0 : Math.Max(0, part.moneyGain); }

    public static long AmountB(AwardRecord part) { return part == null || part.exp == -1 ? 0 : Math.Max(0, part.expGain); }

    public void Init(AwardPopupChain owner)
    {
        chain = owner;
        player = PlayerManager.GetInstance().player;
        AwardRecord part = owner == null ? null : owner.current;
        if (amountLabelA != null) amountLabelA.text = Texts.GetText(AmountAKey) + AmountA(part).ToString(CultureInfo.InvariantCulture);
        if (amountLabelB != null) amountLabelB.text = Texts.GetText(AmountBKey) + AmountB(part).ToString(CultureInfo.InvariantCulture);
        if (player == null) return;
        if (levelLabel != null) levelLabel.text = LevelPrefix + LevelBefore(part, player);
        if (nameLabel != null) nameLabel.text = player.name ?? "";
    }

    // The level the bar starts from: the one before the award.
    private static int LevelBefore(AwardRecord part, Player me)
    {
        return part != null && part.levelChange != null ? part.levelChange.oldLevel : me.level;
    }

    // The experience the next level still needs, never below 0.
    public static long ToNextLevel(Player me)
    {
        if (me == null) return 0;
        long next = LevelExpSampleManager.GetInstance().GetNextLevelExp(Player.PlayerCurve, me.level);
        return Math.Max(0, next - me.exp);
    }

    public override void OnBegin()
    {
        AwardRecord part = chain == null ? null : chain.current;
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnLevelUp);
            if (part != null && part.levelChange != null) expBar.SetExp(part.levelChange);
        }
        if (toNextLabel != null) toNextLabel.text = Texts.GetTextWithOneArg(ToNextKey, ToNextLevel(player).ToString(CultureInfo.InvariantCulture));
        MaskWindow.Unlock();
    }

    public void OnLevelUp(int level)
    {
        Log.Debug(LevelUpLine + level);
        if (effectAnchor != null) EffectManager.GetInstance().PlayEffect(effectAnchor, LevelUpEffect);
        if (levelLabel != null) levelLabel.text = LevelPrefix + level;
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName || buttonName == ContinueName) CloseAndContinue();
        else MaskWindow.Unlock();
    }

    // Once: the window goes and the chain shows what comes next.
    public void CloseAndContinue()
    {
        if (closing) return;
        closing = true;
        PlayCloseAnimation();
        AwardPopupChain next = chain;
        chain = null;
        if (next != null) next.ShowNext();
    }
}
