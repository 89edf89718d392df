// The page that equips star souls on a card: the card's six slots, the two
// team tabs, and its combat power counting toward the card's value a step
// each frame.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulEquipPanel : BehaviourBase
{
    public static readonly string[] TabSprites = { "tab_on", "tab_off" };
    public const int FirstTeam = 1;
    public const int SecondTeam = 3;
    public const string FirstTeamName = "team1";
    public const string SecondTeamName = "team3";

    public GameObject[] slotHolders = new GameObject[0];
    public GameObject slotButtonPrefab;
    public UITextLabel powerLabel;
    public ButtonBase firstTeamButton;
    public ButtonBase secondTeamButton;
    public UIAtlasSprite[] tabSprites = new UIAtlasSprite[0];
    public TeamCardGrid teamView;

    [NonSerialized] public StarSoulWindow owner;
    [NonSerialized] public Card card;
    [NonSerialized] public int tabState;
    [NonSerialized] public int shownTeam;
    [NonSerialized] public int displayedPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int step;
    [NonSerialized] public bool counting;

    // A twentieth of the way, truncated, and at least 1.
    public static int StepOf(int displayed, int target)
    {
        int s = Math.Abs(target - displayed) / 20;
        return s == 0 ? 1 : s;
    }

    // One frame of the count: one step toward the target, never past it.
    public static int NextShown(int displayed, int target, int step)
    {
        if (displayed < target) return Math.Min(displayed + step, target);
        return Math.Max(displayed - step, target);
    }

    // The tab's set-up: the first card the star-soul screens work on, on the
    // team that holds it; with none the slots show no card.
    public void Init(StarSoulWindow owner)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        List<Card> first = souls.GetTeamCards(FirstTeam);
        List<Card> all = souls.GetSoulCards(0);
        Card shown = all.Count > 0 ? all[0] : null;
        Init(shown, owner, shown == null || first.Contains(shown) ? FirstTeam : SecondTeam);
    }

    public void Refresh() { ShowCard(card); }

    public void Init(Card card, StarSoulWindow owner, int team)
    {
        this.card = card;
        this.owner = owner;
        foreach (ButtonBase b in new[] { firstTeamButton, secondTeamButton })
            if (b != null) b.SetOwnerWindow(owner);
        SetTabState(team == FirstTeam ? 1 : 2);
        shownTeam = team;
        if (teamView != null)
        {
            teamView.onSelect = ShowCard;
            teamView.Init(owner);
        }
        StartCount();
        FillSlots();
        MaskWindow.Unlock();
    }

    // State 1 marks the first tab, state 2 the second.
    public void SetTabState(int state)
    {
        tabState = state;
        for (int i = 0; i < tabSprites.Length && i < 2; i++)
            if (tabSprites[i] != null) tabSprites[i].spriteName = TabSprites[(i + state - 1) % 2];
    }

    public bool OnButtonClicked(GameObject clicked)
    {
        if (clicked == null) return false;
        if (clicked.name == FirstTeamName) { SetTabState(1); shownTeam = FirstTeam; }
        else if (clicked.name == SecondTeamName) { SetTabState(2); shownTeam = SecondTeam; }
        else return false;
        if (teamView != null) teamView.ShowTeam(shownTeam);
        MaskWindow.Unlock();
        return true;
    }

    // A card chosen on the team view takes the slots and the count.
    public void ShowCard(Card chosen)
    {
        card = chosen;
        StartCount();
        FillSlots();
    }

    public void StartCount()
    {
        targetPower = card == null ? 0 : CombatPowerManager.GetInstance().GetCardCombatPower(card);
        step = StepOf(displayedPower, targetPower);
        counting = true;
    }

    void Update() { CountStep(); }

    public void CountStep()
    {
        if (!counting) return;
        if (displayedPower == targetPower)
        {
            counting = false;
            if (powerLabel != null) powerLabel.text = targetPower.ToString();
            return;
        }
        displayedPower = NextShown(displayedPower, targetPower, step);
        if (powerLabel != null) powerLabel.text = displayedPower.ToString();
    }

    // Each holder's first child is its slot button, made when it has none;
    // the slot number is the holder's name.
    public void FillSlots()
    {
        foreach (GameObject holder in slotHolders)
        {
            if (holder == null) continue;
            GameObject b = holder.transform.childCount > 0 ? holder.transform.GetChild(0).gameObject
                : slotButtonPrefab == null ? null : UIToolkitUtil.AddChild(holder, slotButtonPrefab);
            if (b == null) continue;
            b.SetActive(true);
            StarSoulSlotButton slot = b.GetComponent<StarSoulSlotButton>();
            if (slot != null) slot.Init(GameUtil.ParseInt(holder.name), card, owner);
        }
    }
}
