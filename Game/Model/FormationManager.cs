// Which battle formations the player may use, the translation between army
// slots and the grid positions a formation puts them at, and the formation
// views: a prefab chosen by the number of members, hung under a parent.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class FormationManager
{
    public static FormationManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FormationManager") as FormationManager;
    }

    // Null for a formation the table lacks (armies name theirs from the
    // server): such a formation is closed and has no slots.
    private static FormationSample Sample(int sid)
    {
        try
        {
            return FormationSampleManager.GetInstance().GetSample(sid);
        }
        catch (ConfigException e)
        {
            Log.Warn("formation " + sid + ": " + e.Message);
            return null;
        }
    }

    private static readonly int[] NoSlots = new int[0];

    private static int[] Positions(int sid)
    {
        FormationSample s = Sample(sid);
        return s == null ? NoSlots : s.positions;
    }

    public bool IsFormationOpenAtLevel(int sid, int level)
    {
        FormationSample s = Sample(sid);
        return s != null && s.IsAvailableAt(level);
    }

    public bool IsFormationOpen(int sid)
    {
        return IsFormationOpenAtLevel(sid, PlayerManager.GetInstance().player.level);
    }

    public List<int> GetAvailableFormations()
    {
        return GetFormationsAt(PlayerManager.GetInstance().player.level);
    }

    public int CountAvailableFormations()
    {
        return GetAvailableFormations().Count;
    }

    // The formations that levelAfter opens beyond those open at levelBefore;
    // null when it opens none.
    public List<int> GetNewlyOpenedFormations(int levelBefore, int levelAfter)
    {
        List<int> before = GetFormationsAt(levelBefore);
        List<int> after = GetFormationsAt(levelAfter);
        if (before.Count >= after.Count) return null;
        after.RemoveRange(0, before.Count);
        return after;
    }

    public List<int> GetFormationsAt(int level)
    {
        List<int> ids = new List<int>();
        foreach (int sid in FormationSampleManager.GetInstance().GetAllSids())
            if (IsFormationOpenAtLevel(sid, level)) ids.Add(sid);
        return ids;
    }

    // The position of the card in the slot; -1 past the formation's slots.
    public int GetFormationPosition(int formationId, int slot)
    {
        int[] p = Positions(formationId);
        return slot < 0 || slot >= p.Length ? -1 : p[slot];
    }

    // The first slot at the position; 0 when no slot holds it.
    public int IndexOfPosition(int formationId, int position)
    {
        int i = System.Array.IndexOf(Positions(formationId), position);
        return i < 0 ? 0 : i;
    }

    // The formation the player now fights with: the first team's, and the
    // model that stands for it, its leader's portrait (the player's main
    // card, or the team's first card when the main card is not in it).
    public class CurrentFormation
    {
        public int formationSid;
        // 0 when the team has no leader with a picture.
        public int displayModelId;
        public bool HasDisplayModel { get { return displayModelId > 0; } }
    }

    // Null before the first team reply.
    public CurrentFormation GetCurrentFormation()
    {
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null) return null;
        CurrentFormation current = new CurrentFormation();
        current.formationSid = army.formationSid;
        Card leader = LeaderOf(army);
        CardSample sample = leader == null ? null : SampleOf(leader.sid);
        current.displayModelId = sample == null ? 0 : Math.Max(0, sample.pictureId);
        return current;
    }

    private static Card LeaderOf(Army army)
    {
        Card main = PlayerManager.GetInstance().player.GetMainCard();
        if (main != null && army.IndexOfUid(main.uid) >= 0) return main;
        List<Card> cards = army.GetMainCards();
        return cards.Count > 0 ? cards[0] : null;
    }

    private static CardSample SampleOf(int sid)
    {
        try
        {
            return CardSampleManager.GetInstance().GetSample(sid);
        }
        catch (ConfigException e)
        {
            Log.Warn("card " + sid + ": " + e.Message);
            return null;
        }
    }

    public int GetMemberCount(int formationId)
    {
        FormationSample s = Sample(formationId);
        return s == null ? 0 : s.GetCapacity();
    }

    // A battle of mode 1 lines up every member; the views show that count
    // with their any-count layout.
    public const int AllMembers = 10;

    // The member count a battle side's formation view lays out.
    public int GetBattleMemberCount(bool ownSide)
    {
        BattleSceneController b = BattleSceneController.get_Instance();
        if (b == null)
        {
            Army own = ArmyManager.GetInstance().FirstArmy();
            return ownSide && own != null ? GetMemberCount(own.formationSid) : 0;
        }
        if (ownSide)
        {
            if (b.battleMode == 1) return AllMembers;
            if (b.firstFlag || b.secondFlag) return GetMemberCount(b.ownFormationSid);
            Army first = ArmyManager.GetInstance().FirstArmy();
            return first == null ? 0 : GetMemberCount(first.formationSid);
        }
        if (!b.firstFlag) return b.otherMemberCount;
        return b.battleMode == 1 ? AllMembers : GetMemberCount(b.otherFormationSid);
    }

    // The prefabs of the five view families for 3, 4 and 5 members and for
    // any other count; the fifth family has two any-count prefabs.
    private static readonly string[][] FamilyPrefabs =
    {
        new[] { "Formation/ArmyView3", "Formation/ArmyView4", "Formation/ArmyView5", "Formation/ArmyView" },
        new[] { "Formation/TeamView3", "Formation/TeamView4", "Formation/TeamView5", "Formation/TeamView" },
        new[] { "Formation/OwnSide3", "Formation/OwnSide4", "Formation/OwnSide5", "Formation/OwnSide" },
        new[] { "Formation/Preview3", "Formation/Preview4", "Formation/Preview5", "Formation/Preview" },
        new[] { "Formation/OtherSide3", "Formation/OtherSide4", "Formation/OtherSide5", "Formation/OtherSide" },
    };
    public const string AlternativeOtherSidePrefab = "Formation/OtherSideWide";
    public const string AlternativeText = "formation view: the other side's wide layout";
    // The battle scene's object that holds both sides' formation views.
    public const string BattleParentName = "FormationRoot";

    // Loads a prefab by path; the component base's loader.
    public static Func<string, passObj> prefabLoader = BehaviourBase.LoadPrefab;
    // Instantiates a loaded prefab; the engine's own copy.
    public static Func<GameObject, GameObject> instantiate = delegate(GameObject p) { return (GameObject)NuvraEngine.Object.Instantiate(p); };

    private static bool IsLaidOut(int memberCount) { return memberCount >= 3 && memberCount <= 5; }

    private static passObj LoadFamily(int family, int memberCount)
    {
        string[] names = FamilyPrefabs[family];
        return Instantiated(names[IsLaidOut(memberCount) ? memberCount - 3 : 3]);
    }

    // A new holder of an instance of the prefab; a prefab not found is
    // logged and gives a holder without one.
    private static passObj Instantiated(string name)
    {
        passObj loaded = prefabLoader(name);
        passObj made = new passObj();
        if (loaded.prefab == null) Log.Warn("formation prefab missing: " + name);
        else made.prefab = instantiate(loaded.prefab);
        return made;
    }

    public passObj LoadFormationPrefab1(int memberCount) { return LoadFamily(0, memberCount); }
    public passObj LoadFormationPrefab2(int memberCount) { return LoadFamily(1, memberCount); }
    public passObj LoadFormationPrefab3(int memberCount) { return LoadFamily(2, memberCount); }
    public passObj LoadFormationPrefab4(int memberCount) { return LoadFamily(3, memberCount); }

    public passObj LoadFormationPrefab5(int memberCount, bool alternative)
    {
        if (IsLaidOut(memberCount) || !alternative) return LoadFamily(4, memberCount);
        BehaviourBase.DebugLog(AlternativeText);
        return Instantiated(AlternativeOtherSidePrefab);
    }

    public GameObject CreateFormationView(int memberCount, GameObject parent, bool first)
    {
        return Attach((first ? LoadFormationPrefab1(memberCount) : LoadFormationPrefab2(memberCount)).prefab, parent);
    }

    public GameObject CreateFormationViewEx(int memberCount, GameObject parent, bool third, bool alternative)
    {
        return Attach(LoadViewEx(memberCount, third, alternative), parent);
    }

    private GameObject LoadViewEx(int memberCount, bool third, bool alternative)
    {
        return (third ? LoadFormationPrefab3(memberCount) : LoadFormationPrefab5(memberCount, alternative)).prefab;
    }

    // A battle side's view under the scene's formation root; the root is
    // looked for only once there is a view to hang under it.
    public GameObject CreateBattleFormationView(bool ownSide, bool alternative)
    {
        GameObject view = LoadViewEx(GetBattleMemberCount(ownSide), ownSide, alternative);
        return view == null ? null : Attach(view, GameObject.Find(BattleParentName));
    }

    // The battle scene's layout of the numbered formation points; the scene
    // has one layout for both sides and either view.
    public const string FormationLayoutName = "FormationLayout";

    public GameObject GetFormationLayout(bool flagA, bool flagB)
    {
        return GameObject.Find(FormationLayoutName);
    }

    // Under the parent at its origin with unit scale.
    private static GameObject Attach(GameObject view, GameObject parent)
    {
        if (view == null) return null;
        Transform t = view.transform;
        t.parent = parent == null ? null : parent.transform;
        t.localPosition = Vector3.zero;
        t.localScale = Vector3.one;
        return view;
    }
}
