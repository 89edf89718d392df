// One side of a fight: its leader, its members and the fighters that joined
// during the fight. A fighter of another side is not added.
using System.Collections.Generic;

public class BattleTeam
{
    public BattleFighter leader;
    public readonly List<BattleFighter> members = new List<BattleFighter>();
    public List<BattleFighter> joined;
    public int sideId;

    public BattleTeam(int sideId) { this.sideId = sideId; }

    private bool Mine(BattleFighter f) { return sideId != 0 && f.side == sideId; }

    public void SetLeader(BattleFighter f) { if (Mine(f)) leader = f; }

    public void AddMember(BattleFighter f) { if (Mine(f)) members.Add(f); }

    public void AddJoined(BattleFighter f)
    {
        if (!Mine(f)) return;
        if (joined == null) joined = new List<BattleFighter>();
        joined.Add(f);
    }
}
