// Which battle formations the player may use, and the translation between
// army slots and the grid positions a formation puts them at.
using System.Collections.Generic;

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
}
