// A team card and its alternate side by side before a mission fight: each
// panel shows its card's name, icon, level, combat power, hit points and
// experience and a status control. The confirm button swaps the two inside
// the window with the swap effect; the close hands the pair as it is shown
// back to the window that opened it. A wounded or fallen card is healed or
// revived from its status control with a prop.
using System;
using NuvraEngine;

public class ChangeAlternateWindow : WindowBase
{
    public const string ConfirmName = "Confirm";
    public const string CloseName = "Close";
    public const string StatusAName = "StatusA";
    public const string StatusBName = "StatusB";

    public const int SwapLevel = 13;
    public const int RevivePropSid = 71008;
    public const int HealPropSid = 71009;
    public const int ReviveHintMode = 3;
    public const int HealHintMode = 2;
    public const int LineupMode = 3;
    // With this many empty main places the team cannot give up another card.
    public const int MostEmptyPlaces = 4;

    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string PercentSuffix = "%";
    public const string PowerKey = "change_alternate_power";
    public const string DeadKey = "change_alternate_dead";
    public const string WoundedKey = "change_alternate_wounded";
    public const string SwapLevelKey = "team_swap_level";
    public const string MainCardKey = "team_main_card";
    public const string NeedsCardKey = "change_alternate_needs_card";
    public const string ConfirmCaptionKey = "common_confirm";

    public UITextLabel powerLabelA;
    public UITextLabel powerLabelB;
    public ProgressBarBase hpBarA;
    public ProgressBarBase hpBarB;
    public ProgressBarBase expBarA;
    public ProgressBarBase expBarB;

    // The two cards' bars ease in as the window opens; until they stand,
    // a full "HP 100%" bar would read short.
    public override bool Settling
    {
        get
        {
            foreach (ProgressBarBase bar in new[] { hpBarA, hpBarB, expBarA, expBarB })
                if (bar != null && bar.GetInstanceID() != 0 && bar.gameObject.activeInHierarchy && bar.Easing()) return true;
            return false;
        }
    }
    public UITextLabel nameLabelA;
    public UITextLabel nameLabelB;
    public UITextLabel hpPercentLabelA;
    public UITextLabel hpPercentLabelB;
    public UITextLabel levelLabelA;
    public UITextLabel levelLabelB;
    public ButtonBase statusButtonA;
    public UITextLabel statusLabelB;
    public ButtonBase confirmButton;
    public UITextureImage iconA;
    public UITextureImage iconB;
    public TwinTexturePanel swapEffect;
    [NonSerialized] public BattleFormationCard cardA;
    [NonSerialized] public BattleFormationCard cardB;
    [NonSerialized] public int slotIndex;

    private class Panel
    {
        public UITextLabel power, name, percent, level, status;
        public ProgressBarBase hp, exp;
        public GameObject statusObject;
        public UITextureImage icon;
    }

    private Panel A()
    {
        return new Panel
        {
            power = powerLabelA, name = nameLabelA, percent = hpPercentLabelA, level = levelLabelA, hp = hpBarA, exp = expBarA, icon = iconA,
            statusObject = statusButtonA == null || statusButtonA.GetInstanceID() == 0 ? null : statusButtonA.gameObject,
            status = statusButtonA == null || statusButtonA.GetInstanceID() == 0 ? null : statusButtonA.GetComponentInChildren<UITextLabel>(),
        };
    }

    private Panel B()
    {
        return new Panel
        {
            power = powerLabelB, name = nameLabelB, percent = hpPercentLabelB, level = levelLabelB, hp = hpBarB, exp = expBarB, icon = iconB,
            statusObject = statusLabelB == null ? null : statusLabelB.gameObject, status = statusLabelB,
        };
    }

    // The set-up a formation's card button calls on the window it opened.
    public void Setup(BattleFormationCard main, BattleFormationCard alternate, int index) { Init(main, alternate, index); }

    public void Init(BattleFormationCard main, BattleFormationCard alternate, int index)
    {
        cardA = main;
        cardB = alternate;
        slotIndex = index;
        ClearPanel(A(), true);
        ClearPanel(B(), true);
        FillPanelA();
        FillPanelB();
        BattleLineupWindow lineup = OpenerLineup();
        if (lineup != null && lineup.mode == LineupMode && confirmButton != null) confirmButton.SetDisabled(cardB == null);
    }

    // The window that opened this one when it is the battle lineup itself.
    private BattleLineupWindow OpenerLineup()
    {
        WindowBase previous = GetPreviousWindow();
        return previous != null && previous.GetType() == typeof(BattleLineupWindow) ? (BattleLineupWindow)previous : null;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    private static void ClearPanel(Panel p, bool status)
    {
        if (status && p.statusObject != null) p.statusObject.SetActive(false);
        if (p.icon != null) p.icon.gameObject.SetActive(false);
        foreach (UITextLabel l in new[] { p.name, p.percent, p.level, p.power })
            if (l != null) l.text = "";
        if (p.hp != null) p.hp.Reset();
        if (p.exp != null) p.exp.Reset();
    }

    public void FillPanelA() { FillPanel(A(), cardA, false); }
    public void FillPanelB() { FillPanel(B(), cardB, true); }

    // The percent shown never reads 0: a card with any trace of hit points,
    // or none at all, shows 1.
    public static int HpPercent(int current, int max)
    {
        int p = max <= 0 ? 0 : (int)((long)current * 100 / max);
        return p == 0 ? 1 : p;
    }

    private static void FillPanel(Panel p, BattleFormationCard entry, bool isB)
    {
        if (entry == null || entry.card == null)
        {
            ClearPanel(p, isB);
            return;
        }
        Card card = entry.card;
        int current = entry.GetCurrentHp();
        int max = entry.GetMaxHp();
        if (p.name != null) p.name.text = card.GetName();
        if (p.icon != null)
        {
            p.icon.gameObject.SetActive(true);
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(RoleView.IconPrefixBeside(p.name) + card.GetIconId(), p.icon);
        }
        if (p.hp != null) p.hp.SetValues(current, max);
        if (p.percent != null) p.percent.text = HpPercent(current, max) + PercentSuffix;
        if (p.level != null) p.level.text = LevelPrefix + entry.GetLevel() + "";
        if (p.power != null) p.power.text = WindowManager.Text(PowerKey) + card.RefreshCombatPower() + "";
        if (p.exp != null)
        {
            long start = card.GetLevelStartExp();
            p.exp.SetValues(card.GetExp() - start, card.GetNextLevelExp() - start);
        }
        // The status control offers a prop only to a card short of hit points.
        if (p.statusObject != null) p.statusObject.SetActive(current != max);
        if (p.status != null) p.status.text = WindowManager.Text(current == 0 ? DeadKey : WoundedKey);
    }

    // Whether the team can give up its card here: not when it already has
    // four empty main places and no alternate would take this one's place.
    public static bool CheckTeam(BattleFormationCard a, BattleFormationCard b, Army team)
    {
        int empty = 0;
        if (team != null && team.mainUids != null)
            foreach (string uid in team.mainUids)
                if (uid == Army.EmptyPosition) empty++;
        if (empty >= MostEmptyPlaces && b == null)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(1, WindowManager.Text(ConfirmCaptionKey), "", WindowManager.Text(NeedsCardKey), null);
            });
            return false;
        }
        return true;
    }

    // The swap effect has played: the two cards change panels.
    public void SwapCards()
    {
        BattleFormationCard t = cardA;
        cardA = cardB;
        cardB = t;
        if (!isDestroyed)
        {
            FillPanelB();
            FillPanelA();
        }
        MaskWindow.Unlock();
    }

    public void Confirm()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null || me.level < SwapLevel)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(SwapLevelKey, SwapLevel.ToString()));
            return;
        }
        if (cardA != null && cardA.card != null && cardA.card.IsMainCard())
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(MainCardKey));
            return;
        }
        BattleLineupWindow lineup = OpenerLineup();
        if (lineup == null || !CheckTeam(cardA, cardB, lineup.workTeam))
        {
            MaskWindow.Unlock();
            return;
        }
        Texture left = cardA != null && iconA != null ? iconA.mainTexture : null;
        Texture right = cardB != null && iconB != null ? iconB.mainTexture : null;
        if (iconA != null) iconA.gameObject.SetActive(false);
        if (iconB != null) iconB.gameObject.SetActive(false);
        if (swapEffect == null)
        {
            SwapCards();
            return;
        }
        swapEffect.Show(left, right, SwapCards);
        // A panel without its own clip has nothing that would end it.
        if (swapEffect.openAnimation == null) swapEffect.Close();
    }

    // The pair as shown goes back to the opener, then the window closes.
    public void Close()
    {
        WindowBase previous = GetPreviousWindow();
        if (previous != null && previous.GetType() == typeof(TeamAlternateWindow)) ((TeamAlternateWindow)previous).SetPair(cardA, cardB, slotIndex);
        else if (previous != null && previous.GetType() == typeof(BattleLineupWindow)) ((BattleLineupWindow)previous).UpdatePosition(cardA, cardB, slotIndex);
        CloseWindow();
    }

    // The status control of panel A (true) or B: the prop its card needs.
    public void OpenStatus(bool panelA) { OpenPropUse(panelA ? cardA : cardB); }

    private void OpenPropUse(BattleFormationCard entry)
    {
        if (entry == null || entry.card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        string uid = entry.card.uid;
        WindowManager.get_Instance().OpenPopupWithCallback<PropUseInChangeAlternateWindow>(delegate(PropUseInChangeAlternateWindow w)
        {
            bool dead = entry.GetCurrentHp() == 0;
            w.Init(dead ? RevivePropSid : HealPropSid, dead ? ReviveHintMode : HealHintMode, new[] { uid }, dead ? (Action<string[]>)Revive : Heal);
        });
    }

    private void Revive(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<ReviveCardsPort>().Access(uids, delegate { OnCardsRestored(uids); });
    }

    private void Heal(string[] uids)
    {
        if (uids == null || uids.Length == 0) return;
        PortRegistry.get_Instance().GetPort<HealCardsPort>().Access(uids, delegate { OnCardsRestored(uids); });
    }

    // The restored cards of the mission's team are back at full hit points.
    public void OnCardsRestored(string[] uids)
    {
        Mission m = MissionManager.GetInstance().currentMission;
        if (uids != null && m != null && m.firstFormation != null)
            foreach (BattleFormationCard c in m.firstFormation)
                if (c != null && c.card != null && Array.IndexOf(uids, c.card.uid) >= 0)
                {
                    c.SetMaxHp(BattleFormationCard.None);
                    c.SetCurrentHp(BattleFormationCard.None);
                }
        if (isDestroyed) return;
        FillPanelA();
        FillPanelB();
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        switch (n)
        {
            case ConfirmName: Confirm(); return;
            case CloseName: Close(); return;
            case StatusAName: OpenStatus(true); return;
            case StatusBName: OpenStatus(false); return;
        }
        MaskWindow.Unlock();
    }
}
