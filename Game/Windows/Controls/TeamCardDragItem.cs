// A card place of the team editor that the player drags onto another place:
// the two places exchange their cards unless a rule refuses the drop, and a
// refused or missed drop slides the card back to its place.
using System;
using NuvraEngine;

public enum TeamDropOutcome
{
    SnapBack,
    MainCardToReserve,
    LastCardToReserve,
    OntoMainCard,
    Exchange,
}

public class TeamCardDragItem : WindowCarryItem
{
    public const string PlacePrefix = "Place";
    public const float SnapSeconds = 0.3f;
    public const float ExchangeSeconds = 0.25f;
    public const string MainToReserveKey = "team_drop_main_to_reserve";
    public const string LastCardTitleKey = "team_drop_last_card_title";
    public const string LastCardTextKey = "team_drop_last_card_text";
    public const string OntoMainKey = "team_drop_onto_main";

    public TeamEditWindow owner;
    // Set by the team editor while a tutorial step locks the team.
    [NonSerialized] public bool locked;
    [NonSerialized] public Vector3 home;
    [NonSerialized] public bool homeKept;
    [NonSerialized] public TeamDropOutcome lastOutcome;

    private RoleView View { get { return GetComponent<RoleView>(); } }

    // The rules of a drop, in their order; the first that applies decides.
    public static TeamDropOutcome Rule(bool onPlace, int ownSlot, int targetSlot, bool draggedIsMain, bool draggedFromReserve,
        bool targetIsReserve, bool targetEmpty, bool targetHoldsMain, int armyCards)
    {
        if (!onPlace || ownSlot == targetSlot) return TeamDropOutcome.SnapBack;
        if (draggedIsMain && targetIsReserve) return TeamDropOutcome.MainCardToReserve;
        if (armyCards <= 1 && !draggedFromReserve && targetIsReserve && targetEmpty) return TeamDropOutcome.LastCardToReserve;
        if (draggedFromReserve && targetHoldsMain) return TeamDropOutcome.OntoMainCard;
        return TeamDropOutcome.Exchange;
    }

    private TeamEditWindow Owner
    {
        get
        {
            if (owner == null) owner = UIToolkitUtil.FindUpwards<TeamEditWindow>(transform);
            return owner;
        }
    }

    protected override void StartCarrying()
    {
        // The tutorial's steps that lock the team keep every card in place,
        // and only a team-edit place with a card is carried.
        if (locked) return;
        TeamCardSlotButton slot = GetComponent<TeamCardSlotButton>();
        if (slot != null && !slot.Drags) return;
        KeepHome();
        base.StartCarrying();
    }

    // The place's own position, the one a drop returns to.
    public void KeepHome()
    {
        if (homeKept) return;
        home = transform.localPosition;
        homeKept = true;
    }

    protected override void DropCarried(GameObject surface)
    {
        base.DropCarried(surface);
        Resolve(surface);
    }

    public void Resolve(GameObject surface)
    {
        KeepHome();
        TeamEditWindow team = Owner;
        RoleView own = View;
        RoleView target = surface == null ? null : surface.GetComponent<RoleView>();
        // An empty place hides its portrait: the finger lifts over the
        // place's frame, which stands for the place.
        if (target == null && team != null && surface != null && surface.name.StartsWith(TeamEditWindow.SlotPrefix, StringComparison.Ordinal))
        {
            target = team.GetSlotView(surface);
            if (target != null) surface = target.gameObject;
        }
        bool onPlace = team != null && own != null && target != null && surface.name.StartsWith(PlacePrefix, StringComparison.Ordinal);
        // A place that shows only drops nothing.
        if (own is TeamCardSlotButton && !((TeamCardSlotButton)own).Drags) onPlace = false;
        TeamDropOutcome outcome = !onPlace ? TeamDropOutcome.SnapBack : Rule(true, team.SlotIndexOf(own), team.SlotIndexOf(target),
            own.card != null && own.card.IsMainCard(), team.IsReservePlace(own), team.IsReservePlace(target), target.card == null,
            target.card != null && target.card.IsMainCard(), team.CountArmyCards());
        lastOutcome = outcome;
        // The drag is over, wherever it ended.
        if (own is TeamCardSlotButton) ((TeamCardSlotButton)own).isDragging = false;
        WindowManager windows = WindowManager.get_Instance();
        // The editor's slots take the drop themselves: the swap, or the
        // refusal of the last main card's move to the alternates.
        TeamCardSlotButton ownSlot = own as TeamCardSlotButton, targetSlot = target as TeamCardSlotButton;
        if (ownSlot != null && targetSlot != null && (outcome == TeamDropOutcome.Exchange || outcome == TeamDropOutcome.LastCardToReserve))
        {
            if (!targetSlot.DropFrom(ownSlot))
            {
                Slide(gameObject, home, SnapSeconds);
                return;
            }
            AfterExchange(own, target);
            return;
        }
        switch (outcome)
        {
            case TeamDropOutcome.MainCardToReserve:
                windows.ShowMessageLine(WindowManager.Text(MainToReserveKey));
                break;
            case TeamDropOutcome.LastCardToReserve:
                MessageWindow.Show(WindowManager.Text(LastCardTitleKey) + "\n" + WindowManager.Text(LastCardTextKey));
                break;
            case TeamDropOutcome.OntoMainCard:
                windows.ShowMessageLine(WindowManager.Text(OntoMainKey));
                break;
            case TeamDropOutcome.Exchange:
                Card mine = own.card, theirs = target.card;
                own.Init(theirs, team, own.viewCallback);
                target.Init(mine, team, target.viewCallback);
                AfterExchange(own, target);
                team.RecordMove();
                team.Refresh();
                return;
        }
        Slide(gameObject, home, SnapSeconds);
    }

    // The dragged place back home.
    public void SnapHome()
    {
        KeepHome();
        Slide(gameObject, home, SnapSeconds);
    }

    // After two places swapped: a portrait that took a card shows with its
    // hit points, and both slide home.
    private void AfterExchange(RoleView own, RoleView target)
    {
        if (target.card != null) target.gameObject.SetActive(true);
        if (own.card != null) ShowHitPoints(own);
        if (target.card != null) ShowHitPoints(target);
        Slide(gameObject, home, ExchangeSeconds);
        TeamCardDragItem other = target.GetComponent<TeamCardDragItem>();
        if (other != null)
        {
            other.KeepHome();
            Slide(target.gameObject, other.home, ExchangeSeconds);
        }
    }

    public const string HitPointBarName = "HitPoints";
    public const int HitPointFontSize = 30;
    public static readonly Vector3 LevelPlace = new Vector3(20, -83, 0);
    public static readonly Vector3 TypePlace = new Vector3(-58, -64, 0);
    public static readonly Vector3 BarPlace = new Vector3(0, -111, 0);

    // The current and most hit points of a card: the expedition's record
    // when it keeps one, else the card's full hit points.
    public static int[] HitPointsOf(Card card)
    {
        int max = CardManager.GetInstance().GetTotalAttr(card).GetHp();
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        int current = expedition != null && expedition.HasRecord(card.uid) ? expedition.GetRecordValue(card.uid) : max;
        return new[] { current, max };
    }

    // A card view's bar, made once: the level and type badge moved aside,
    // the bar under the portrait; a card without hit points left is tinted.
    public static void ShowHitPoints(RoleView view)
    {
        if (view == null || view.card == null) return;
        Transform bar = view.transform.Find(HitPointBarName);
        if (bar == null)
        {
            if (view.levelLabel != null) view.levelLabel.transform.localPosition = LevelPlace;
            if (view.typeSprite != null) view.typeSprite.transform.localPosition = TypePlace;
            if (view.levelLabel != null) view.levelLabel.fontSize = HitPointFontSize;
            TeamEditWindow team = WindowManager.get_Instance().FindWindow<TeamEditWindow>();
            if (team == null || team.hitPointBarPrefab == null) return;
            GameObject made = UIToolkitUtil.AddChild(view.gameObject, team.hitPointBarPrefab);
            made.name = HitPointBarName;
            made.SetActive(true);
            made.transform.localPosition = BarPlace;
            bar = made.transform;
        }
        int[] hp = HitPointsOf(view.card);
        view.card.currentHp = hp[0];
        view.card.maxHp = hp[1];
        view.SetTint(hp[0] == 0);
        UIProgressMeter meter = bar.GetComponent<UIProgressMeter>();
        if (meter != null) meter.value = hp[1] <= 0 ? 0f : (float)hp[0] / hp[1];
        UITextLabel label = bar.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = hp[0] + "/" + hp[1];
    }

    public const string ContinueTitleKey = "team_mission_continue_title";
    public const string ContinueTextKey = "team_mission_continue_text";
    public const string ContinueButtonKey = "team_mission_continue";
    public const string AbandonButtonKey = "team_mission_abandon";
    public const string AbandonedKey = "team_mission_abandoned";
    public const int ContinueChoice = 1;
    public const int AbandonChoice = 2;

    // Asks whether to go on with the mission in progress or to give it up.
    public static void AskMissionContinuation()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(3, WindowManager.Text(ContinueButtonKey),
            WindowManager.Text(AbandonButtonKey), WindowManager.Text(ContinueTitleKey) + "\n" + WindowManager.Text(ContinueTextKey),
            delegate(MessageHandle h) { OnContinuationChoice(h.resultCode); }));
    }

    // Going on asks the server for the mission, its details, its chapter's
    // dungeon data and the mission list, then enters the mission's scene
    // behind a blank cover; giving up leaves the first army's team and
    // ends the mission.
    public static void OnContinuationChoice(int choice)
    {
        PortRegistry ports = PortRegistry.get_Instance();
        if (choice == ContinueChoice)
        {
            ports.GetPort<MissionInfoPort>().Access(delegate(bool inProgress)
            {
                Mission mission = MissionManager.GetInstance().currentMission;
                // The server knows no mission in progress: nothing to go on with.
                if (!inProgress || mission == null)
                {
                    MaskWindow.Unlock();
                    return;
                }
                mission.RequestInfo();
                ports.GetPort<FuBenInfoPort>().Access(delegate
                {
                    ports.GetPort<MissionListPort>().Access(delegate
                    {
                        WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate { MainMenuWindow.EnterMissionScene(); });
                    });
                }, mission.GetChapterKind());
            });
        }
        else if (choice == AbandonChoice)
        {
            // A player without a first team still ends the mission.
            Army first = ArmyManager.GetInstance().FirstArmy();
            if (first != null) first.isActive = 0;
            ports.GetPort<MissionProgressPort>().AccessProgress(delegate
            {
                WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(AbandonedKey));
            });
        }
    }

    private static void Slide(GameObject o, Vector3 to, float seconds)
    {
        MotionTween.TweenToTransform(o, MotionTween.MakeArgs("location", to, "uselocal", true, "span", seconds));
    }
}
