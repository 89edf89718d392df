// One side of a fight as the report gives it: its leader, the fielded
// members and the reserves that replace fallen units by position. A member
// of another team is not taken.
using System.Collections.Generic;

public class BattleTeamData
{
    public BattleTeamMember leader;
    public List<BattleTeamMember> fieldedMembers;
    public List<BattleTeamMember> reserveMembers;
    public int teamId;

    public BattleTeamData(int teamId)
    {
        fieldedMembers = new List<BattleTeamMember>();
        reserveMembers = new List<BattleTeamMember>();
        this.teamId = teamId;
    }

    public bool IsOfTeam(int id) { return teamId != 0 && id == teamId; }

    public void SetLeader(BattleTeamMember m) { if (m != null && m.teamId == teamId) leader = m; }

    public void AddFieldedMember(BattleTeamMember m) { if (m != null && IsOfTeam(m.teamId)) fieldedMembers.Add(m); }

    public void AddReserveMember(BattleTeamMember m)
    {
        if (m == null || !IsOfTeam(m.teamId)) return;
        if (reserveMembers == null) reserveMembers = new List<BattleTeamMember>();
        reserveMembers.Add(m);
    }

    public BattleTeamMember FindReplacement(int position)
    {
        if (reserveMembers == null) return null;
        foreach (BattleTeamMember m in reserveMembers) if (m.position == position) return m;
        return null;
    }
}
