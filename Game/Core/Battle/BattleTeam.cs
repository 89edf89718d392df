// One side of the battle on the board: finds the side's anchors in the
// scene by name, makes one unit per fielded member of its team data (at
// most ten), places them, parks them out of view, shows the leader's
// opening caption and runs the two common animations on every unit.
using System.Collections.Generic;
using NuvraEngine;

public class BattleTeam : IBattleSideView
{
    public const int MaxUnits = 10;
    public const string AnchorName = "UnitAnchor";
    public const string EffectPrefix = "Team";
    public const string EffectSuffix = "Effect";
    public const string SpotPrefix = "Spot";
    public static readonly string[] SpotNames = { "1", "2", "3" };
    public const string OwnSideName = "Own";
    public const string EnemySideName = "Enemy";
    public const string UnitPrefab = "Battle/unit";
    public const string BeastPrefab = "Battle/beast";
    public const string CaptionSeparator = " ";
    public const string CaptionTextKey = "battle_team_power";
    public const string SpecialFigureLine = "battle team: special figure ";
    public const string NoUnitLine = "battle team: no unit for ";
    public const string BadMemberLine = "battle team: the report's member has no unit: ";
    public static readonly Vector3 ParkPosition = new Vector3(100, 100, 100);
    public static readonly Vector3 SpecialShift = new Vector3(0, 0, -0.3f);
    public static readonly Vector3 SpecialModelScale = new Vector3(1.3f, 1.3f, 1.3f);
    public const float FrontOffset = 10f;

    public List<BattleUnit> members;
    public BattleSideRecord teamState;
    public BattleUnit leaderUnit;
    public Transform sceneAnchor;
    public Transform teamEffectAnchor;
    public Transform[] spots = new Transform[3];
    public BattleTeamData teamData;
    public bool isOwnTeam;
    // The caption the last opening showed.
    public string lastCaption;

    // The scene the side binds to, and how it makes units; the battle
    // scene's own by default.
    public static System.Func<string, Transform> findObject = delegate(string name)
    {
        GameObject o = GameObject.Find(name);
        return o == null ? null : o.transform;
    };

    public BattleTeam(bool isOwnTeam, BattleTeamData teamData, int battleMode)
    {
        this.isOwnTeam = isOwnTeam;
        this.teamData = teamData;
        BattleSceneController c = BattleSceneController.get_Instance();
        if (isOwnTeam)
        {
            sceneAnchor = AnchorOf(c == null ? null : c.stageTransformA);
            BindScene(true, OwnSideName, false);
        }
        else
        {
            bool special = false;
            if (teamData != null)
                foreach (BattleTeamMember m in teamData.fieldedMembers)
                {
                    Card card = m.cardSid == 0 ? null : CardManager.GetInstance().CreateCardBySid(m.cardSid);
                    if (card != null && card.IsCategory3()) { special = true; break; }
                }
            Log.Debug(SpecialFigureLine + special);
            sceneAnchor = AnchorOf(c == null ? null : c.stageTransformB);
            BindScene(false, EnemySideName, special);
        }
        if (teamData == null) return;
        foreach (BattleTeamMember m in teamData.fieldedMembers)
        {
            BattleUnit u = MakeUnit(m, this, isOwnTeam);
            if (u != null) AddUnit(u);
            else Log.Debug(NoUnitLine + m.cardSid + "/" + m.position);
        }
        if (members != null) foreach (BattleUnit u in members) u.view = AddMember(u);
        if (teamData.leader != null) leaderUnit = CreateLeaderUnit(battleMode);
    }

    // The report is outside data: a member whose card the tables lack, or
    // whose place the player's army does not hold, makes no unit.
    public static BattleUnit MakeUnit(BattleTeamMember m, BattleTeam side, bool first)
    {
        try
        {
            return BattleUnitFactory.CreateUnit(m, side, first);
        }
        catch (ConfigException e)
        {
            Log.Error(BadMemberLine + m.cardSid + ": " + e.Message, null);
        }
        catch (System.IndexOutOfRangeException)
        {
            Log.Error(BadMemberLine + m.cardSid + " at " + m.position, null);
        }
        catch (System.NullReferenceException)
        {
            Log.Error(BadMemberLine + m.cardSid + " without an army", null);
        }
        return null;
    }

    private static Transform AnchorOf(Transform root)
    {
        return root == null ? null : root.FindChild(AnchorName);
    }

    public void BindScene(bool flagA, string sideName, bool flagB)
    {
        teamState = new BattleSideRecord(flagA, flagB);
        teamEffectAnchor = findObject(EffectPrefix + sideName + EffectSuffix);
        for (int i = 0; i < SpotNames.Length; i++) spots[i] = findObject(SpotPrefix + sideName + SpotNames[i]);
    }

    // At most ten units, each once.
    public void AddUnit(BattleUnit u)
    {
        if (members == null) members = new List<BattleUnit>();
        if (u == null || members.Contains(u) || members.Count > MaxUnits - 1) return;
        members.Add(u);
    }

    // A member that comes onto the board during the battle (a reserve or a
    // summon): its unit, one of the side's, standing on the board; none when
    // the member makes no unit.
    public BattleUnit Field(BattleTeamMember m)
    {
        BattleUnit made = m == null ? null : MakeUnit(m, this, isOwnTeam);
        if (made == null) return null;
        AddUnit(made);
        made.view = AddMember(made);
        return made;
    }

    public BattleUnit CreateLeaderUnit(int battleMode)
    {
        BattleUnit u = MakeUnit(teamData.leader, this, false);
        if (u == null) return null;
        u.madeBySide = true;
        u.view = AddMember(u);
        return u;
    }

    // Makes the unit's object under the side's anchor and dresses its view;
    // none when the scene has no unit prefab.
    public BattleUnitView AddMember(BattleUnit u)
    {
        bool special = u.card != null && u.card.IsCategory3();
        string path = !special && u.card != null && u.card.IsBeast() ? BeastPrefab : UnitPrefab;
        if (special) u.homePosition += SpecialShift;
        GameObject prefab = BehaviourBase.LoadPrefab(path).prefab;
        if (prefab == null) return null;
        GameObject o = (GameObject)Object.Instantiate(prefab);
        Transform t = o.transform;
        t.parent = sceneAnchor;
        t.localScale = Vector3.one;
        BattleUnitView view = o.GetComponent<BattleUnitView>();
        t.localPosition = u.homePosition + new Vector3(0, 0, u.sideId == 1 ? -FrontOffset : FrontOffset);
        o.name = u.number2.ToString();
        if (view == null) return null;
        view.unit = u;
        BattleCardActor actor = o.GetComponent<BattleCardActor>() ?? o.AddComponent<BattleCardActor>();
        actor.unit = u;
        actor.view = view;
        actor.onDefeat = BattleVisual.FallOnBoard;
        actor.cardIconNumber = u.card == null ? 0 : u.card.GetPictureId();
        actor.FindIndicators();
        u.actor = actor;
        u.isActive = true;
        if (view.model == null && view.modelPart != null) view.model = view.modelPart.GetComponent<BattleQuadModel>();
        if (view.model == null) return view;
        if (special && view.modelPart != null) view.modelPart.localScale = SpecialModelScale;
        view.Init();
        actor.Enter();
        return view;
    }

    public void PlayOpening()
    {
        if (teamData == null || teamData.leader == null || leaderUnit == null || leaderUnit.card == null) return;
        Card card = leaderUnit.card;
        string[] texts = card.GetSample().textList20;
        string name = texts != null && texts.Length > 1 ? texts[1] : card.GetName();
        BattleReport r = BattleSceneController.report ?? new BattleReport();
        int value;
        if (isOwnTeam)
        {
            BeastEvolveManager b = BeastEvolveManager.GetInstance();
            value = r.weighted1 != 0 ? r.weighted1 : BeastEvolveManager.TrainingBonus(b.firstTraining, b.secondTraining);
        }
        else value = r.weighted2;
        lastCaption = name + CaptionSeparator + BehaviourBase.GetText(CaptionTextKey, new object[] { value.ToString() });
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        if (w != null) w.ShowCaption(lastCaption, card.GetIconId().ToString(), isOwnTeam);
    }

    public void ParkUnits()
    {
        if (members == null) return;
        foreach (BattleUnit u in members)
        {
            u.isActive = false;
            if (u.view == null) continue;
            if (u.view.effectAnchor != null)
                for (int i = u.view.effectAnchor.childCount - 1; i >= 0; i--) Object.Destroy(u.view.effectAnchor.GetChild(i).gameObject);
            u.view.transform.position = ParkPosition;
        }
    }

    public void RunUnitActionA() { ForEachView(delegate(BattleUnitView v) { v.Reset(); }); }

    public void RunUnitActionB() { ForEachView(delegate(BattleUnitView v) { v.RestoreTint(); }); }

    private void ForEachView(System.Action<BattleUnitView> run)
    {
        if (members == null) return;
        foreach (BattleUnit u in members) if (u.view != null) run(u.view);
    }

    public BattleTeamMember FindReplacement(int position)
    {
        return teamData == null ? null : teamData.FindReplacement(position);
    }

    // The side's slots: the formation layout's points, facing each other.
    public Vector3 GetSlotPosition(int slot)
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        Vector3 p = c == null || c.formation == null ? Vector3.zero : c.formation.GetPosition(slot);
        return isOwnTeam ? p : new Vector3(p.x, p.y, -p.z);
    }

    public bool IsMirrored { get { return !isOwnTeam; } }

    public Vector3 Position { get { return sceneAnchor == null ? Vector3.zero : sceneAnchor.position; } }
}

// What a side was bound with: whether it is the player's, and whether the
// other side shows a special figure.
public class BattleSideRecord
{
    public bool flagA;
    public bool flagB;

    public BattleSideRecord(bool flagA, bool flagB) { this.flagA = flagA; this.flagB = flagB; }
}
