// Both sides of the coming fight on their formation grids: the player's team
// (each position's card with its alternate) and the opponents. The fight
// button saves the team first when it was changed here and then starts the
// battle; the close leaves without fighting. A position's tap opens the
// exchange window, whose close hands the pair back through UpdatePosition.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class BattleLineupWindow : WindowBase
{
    public const string FightName = "Fight";
    public const string CloseName = "Close";
    public const string GridName = "Grid";
    // Mode 1 lays the player's side out on this formation and the other on
    // formation 10.
    public const int AllMembersFormation = 999;
    public const int AllMembersOtherFormation = 10;
    public const string TitleKeyMode3 = "battle_lineup_title_alternates";
    public const string TitleKeyMode1 = "battle_lineup_title_all";
    public const string TitleKey = "battle_lineup_title";
    public const string LeaveKey = "battle_lineup_leave";
    public const string NoChallengeKey = "battle_lineup_no_challenge";
    // The card's picture already carries its name: the line under it says
    // the class as a class, so the two never read as one name twice.
    public const string ClassCaptionKey = "battle_lineup_card_class";
    public const int OwnSide = 1;
    public const int OtherSide = 2;

    [NonSerialized] public BattleFormationCard[] lineupA;
    [NonSerialized] public BattleFormationCard[] lineupB;
    public GameObject ownGridRoot;
    public GameObject ownGridRoot1;
    public GameObject enemyGridRoot;
    public GameObject enemyGridRoot1;
    [NonSerialized] public GameObject ownGrid;
    [NonSerialized] public GameObject enemyGrid;
    public FormationCardButton singleEnemySlot;
    public FormationCardButton[] slotsA2 = new FormationCardButton[0];
    public FormationCardButton[] slotsB2 = new FormationCardButton[0];
    public FormationCardButton[] slotsA1 = new FormationCardButton[0];
    public FormationCardButton[] slotsB1 = new FormationCardButton[0];
    [NonSerialized] public FormationCardButton[] frontSlots = new FormationCardButton[0];
    [NonSerialized] public FormationCardButton[] backSlots = new FormationCardButton[0];
    [NonSerialized] public FormationSample formationSample;
    [NonSerialized] public Army workTeam;
    [NonSerialized] public int startValue;
    [NonSerialized] public Army originalTeam;
    [NonSerialized] public int mode;
    [NonSerialized] public bool isPvp;
    [NonSerialized] public bool isLadder;
    [NonSerialized] public bool singleEnemy;
    public UITextLabel lineupTitle;
    // The opener's way back when the player leaves without fighting, and
    // its way into the battle once the team is applied.
    [NonSerialized] public Action onLeft;
    [NonSerialized] public Action onFight;

    public void Init(int mode, bool isPvp, bool singleEnemy, int startValue)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        originalTeam = armies.FirstArmy();
        workTeam = originalTeam == null ? null : ArmyManager.CloneArmy(originalTeam);
        this.mode = mode;
        this.isPvp = isPvp;
        this.singleEnemy = singleEnemy;
        this.startValue = startValue;
        // A challenge: the player's lineup for it against its opponent's,
        // both as the PvP information builds them.
        if (isPvp)
        {
            PvpInfoManager pvp = PvpInfoManager.GetInstance();
            lineupA = pvp.BuildPlayerFormation();
            lineupB = PvpInfoManager.BuildFormation(pvp.currentOpponent);
        }
        else
        {
            Mission m = MissionManager.GetInstance().currentMission;
            lineupA = m == null ? null : m.firstFormation;
            lineupB = m == null ? null : m.secondFormation;
        }
        if (mode == 2 || mode == 3)
        {
            Show(ownGridRoot1, false);
            Show(enemyGridRoot1, false);
            Show(singleEnemySlot, false);
            Show(ownGridRoot, true);
            Show(enemyGridRoot, true);
            frontSlots = slotsA2;
            backSlots = slotsB2;
        }
        else if (mode == 1 && !singleEnemy)
        {
            Show(ownGridRoot, false);
            Show(enemyGridRoot, false);
            Show(singleEnemySlot, false);
            Show(ownGridRoot1, true);
            Show(enemyGridRoot1, true);
            frontSlots = slotsA1;
            backSlots = slotsB1;
        }
        else if (mode == 1)
        {
            Show(ownGridRoot, false);
            Show(enemyGridRoot, false);
            Show(enemyGridRoot1, false);
            Show(singleEnemySlot, true);
            Show(ownGridRoot1, true);
            frontSlots = slotsA1;
        }
        foreach (FormationCardButton[] slots in new[] { slotsA2, slotsB2, slotsA1, slotsB1, new[] { singleEnemySlot } })
            foreach (FormationCardButton slot in slots)
                if (slot != null) slot.typeCaptionKey = ClassCaptionKey;
        if (lineupTitle != null) lineupTitle.text = WindowManager.Text(mode == 3 ? TitleKeyMode3 : mode == 1 ? TitleKeyMode1 : TitleKey);
        BuildGrids();
        LayoutCards();
    }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
    private static void Show(FormationCardButton b, bool on) { if (b != null && b.GetInstanceID() != 0) b.gameObject.SetActive(on); }

    // The grids are the roots' own children of that name, whose children
    // are named by the formation positions they stand for.
    public void BuildGrids()
    {
        bool wide = mode == 2 || mode == 3;
        ownGrid = GridOf(wide ? ownGridRoot : ownGridRoot1);
        formationSample = null;
        if (originalTeam != null)
        {
            try { formationSample = FormationSampleManager.GetInstance().GetSample(originalTeam.formationSid); }
            catch (ConfigException e) { Log.Warn("battle lineup: formation " + originalTeam.formationSid + ": " + e.Message); }
        }
        enemyGrid = GridOf(wide ? enemyGridRoot : enemyGridRoot1);
    }

    private static GameObject GridOf(GameObject root)
    {
        if (root == null) return null;
        Transform t = root.transform.FindChild(GridName);
        return t == null ? root : t.gameObject;
    }

    // The slots a formation type leaves empty: the first and fifth places
    // and their alternates with type 1, the fifth and its alternate with
    // type 2.
    public static bool IsSkipped(int formationType, int slot)
    {
        if (formationType == 1) return slot == 0 || slot == 4 || slot == 5 || slot == 9;
        if (formationType == 2) return slot == 4 || slot == 9;
        return false;
    }

    // A slot of the player's side that stays as it is: one its formation's
    // type leaves empty, and in the wide grids one that stands on no
    // position of the formation.
    private bool Skips(int formation, int slot)
    {
        if (IsSkipped(formationSample == null ? 0 : formationSample.GetFormationType(), slot)) return true;
        return mode != 1 && formationSample != null && formationSample.GetPosition(slot % Army.Slots) <= 0;
    }

    private static BattleFormationCard At(BattleFormationCard[] list, int i)
    {
        return list != null && i >= 0 && i < list.Length ? list[i] : null;
    }

    private static FormationCardButton At(FormationCardButton[] list, int i)
    {
        return list != null && i >= 0 && i < list.Length ? list[i] : null;
    }

    public void LayoutCards()
    {
        int formation = originalTeam == null ? 0 : originalTeam.formationSid;
        for (int i = 0; i < frontSlots.Length && i < 10; i++)
        {
            if (Skips(formation, i)) continue;
            FormationCardButton slot = frontSlots[i];
            if (slot == null) continue;
            if (mode == 2)
            {
                slot.Clear();
                Place(slot, ownGrid, FormationManager.GetInstance().GetFormationPosition(formation, i));
                slot.Init(At(lineupA, i), At(lineupA, i + Army.Slots), OwnSide, i);
            }
            else if (mode == 3)
            {
                if (At(lineupA, i) != null)
                {
                    slot.Clear();
                    Place(slot, ownGrid, FormationManager.GetInstance().GetFormationPosition(formation, i));
                    slot.Init(At(lineupA, i), At(lineupA, i + Army.Slots), OwnSide, i);
                }
                else if (At(lineupA, i + Army.Slots) != null)
                {
                    slot.Clear();
                    Place(slot, ownGrid, FormationManager.GetInstance().GetFormationPosition(formation, i));
                    slot.Init(At(lineupA, i + Army.Slots), null, OwnSide, i);
                }
            }
            else if (mode == 1)
            {
                slot.Clear();
                Place(slot, ownGrid, i + 1);
                if (i < Army.Slots) slot.Init(At(lineupA, i), At(lineupA, i + Army.Slots), OwnSide, i);
                else slot.Init(At(lineupA, i), At(lineupA, i - Army.Slots), OwnSide, i - Army.Slots);
            }
        }
        if (singleEnemy)
        {
            if (singleEnemySlot != null) singleEnemySlot.Init(At(lineupB, 0), null, isPvp ? OtherSide : OwnSide, 0);
            return;
        }
        for (int i = 0; i < backSlots.Length; i++)
        {
            BattleFormationCard entry = At(lineupB, i);
            FormationCardButton slot = backSlots[i];
            if (entry == null || slot == null) continue;
            slot.Clear();
            Place(slot, enemyGrid, mode == 1 ? i + 1 : entry.position);
            Show(slot, true);
            slot.Init(entry, null, isPvp ? OtherSide : OwnSide, i);
        }
    }

    // The slot stands on the grid's child named by the position; its own
    // depth stays. A grid without that child leaves the slot where it is.
    private static void Place(FormationCardButton slot, GameObject grid, int position)
    {
        if (grid == null || slot.GetInstanceID() == 0) return;
        Transform anchor = grid.transform.FindChild(position.ToString());
        if (anchor == null) return;
        Vector3 own = slot.transform.position;
        slot.transform.position = new Vector3(anchor.position.x, anchor.position.y, own.z);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The lineup stands on the common background: a road's own view goes
    // while it is up, and comes back when the lineup is left for the road.
    [NonSerialized] public bool hidRoadView;

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
        MissionSceneController road = MissionSceneController.instance;
        if (road != null && road.viewRoot != null && road.viewRoot.activeSelf)
        {
            road.HideView();
            hidRoadView = true;
        }
    }

    // A refresh asked of this window (the team changed under it) leaves it.
    public override void Refresh()
    {
        MessageWindow.ShowWithCallback(WindowManager.Text(LeaveKey), delegate
        {
            if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
            else CloseWindow();
        });
    }

    // The exchange window's pair for a position, in the working team and
    // on the position's slot.
    public void UpdatePosition(BattleFormationCard main, BattleFormationCard alternate, int index)
    {
        if (workTeam != null && workTeam.mainUids != null && workTeam.substituteUids != null
            && index >= 0 && index < workTeam.mainUids.Length && index < workTeam.substituteUids.Length)
        {
            string m = main == null || main.card == null ? Army.EmptyPosition : main.card.uid;
            string a = alternate == null || alternate.card == null ? Army.EmptyPosition : alternate.card.uid;
            if (workTeam.mainUids[index] != m) workTeam.mainUids[index] = m;
            if (workTeam.substituteUids[index] != a) workTeam.substituteUids[index] = a;
        }
        FormationCardButton slot = At(frontSlots, index);
        if (slot != null) slot.Init(main, alternate, OwnSide, index);
        if (mode == 1)
        {
            FormationCardButton twin = At(frontSlots, index + Army.Slots);
            if (twin != null) twin.Init(alternate, main, OwnSide, index);
        }
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        switch (n)
        {
            case FightName:
                Fight();
                return;
            case CloseName:
                Leave();
                return;
        }
        // A position's own tap opens the exchange window, which frees the
        // screen; nothing else here takes taps.
        if (button != null && button.GetComponent<FormationCardButton>() != null) return;
        MaskWindow.Unlock();
    }

    public void Fight()
    {
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        // A ladder challenge's opponent is chosen by the ladder window that
        // opens this one.
        if (isLadder) StartFight();
        else if (isPvp && pvp.SetPvpInfo(null) <= 0)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoChallengeKey));
        }
        else StartFight();
    }

    public void Leave()
    {
        if (hidRoadView)
        {
            hidRoadView = false;
            MissionSceneController.ShowCurrentView();
        }
        if (BattleSceneController.get_Instance() != null) BattleSceneController.ReturnToMainScene();
        else CloseWindow();
        MaskWindow.Unlock();
        Mission m = MissionManager.GetInstance().currentMission;
        if (m != null) m.stepFlag = false;
        if (onLeft != null) onLeft();
    }

    // The team goes to the server only when it was changed here; the
    // player's in-team marks follow the saved team.
    public void StartFight()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        if (workTeam == null || originalTeam == null || ArmyManager.ArmiesEqual(workTeam, originalTeam))
        {
            EnterBattle();
            return;
        }
        oldCardUids = armies.CollectArmyCardUids();
        oldBeastUids = armies.CollectBeastUids();
        PortRegistry.get_Instance().GetPort<ArmyInfoPort>().Access(new[] { workTeam }, EnterBattle);
    }

    // The marks of the cards in the team before a saved change; the marks
    // follow the team once it is applied.
    private List<string> oldCardUids;
    private List<string> oldBeastUids;

    private void ApplyTeam()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        if (workTeam == null || originalTeam == null) return;
        int index = Array.IndexOf(armies.armies, originalTeam);
        if (index < 0) return;
        armies.CopyToArmy(index + 1, workTeam);
        armies.CollectTeamCards();
        if (oldCardUids != null) armies.UpdateInTeamFlags(oldCardUids, oldBeastUids);
        oldCardUids = null;
        oldBeastUids = null;
    }

    public void EnterBattle()
    {
        if (BattleSceneController.get_Instance() == null)
        {
            WindowManager windows = WindowManager.get_Instance();
            if (windows != null && windows.missionMainWindow != null) windows.missionMainWindow.HideBossView();
            Action fight = onFight;
            onDestroyCallbacks.Add(delegate
            {
                ApplyTeam();
                if (fight != null) fight();
            });
            CloseWindow();
            return;
        }
        ApplyTeam();
        if (onFight != null) onFight();
    }
}
