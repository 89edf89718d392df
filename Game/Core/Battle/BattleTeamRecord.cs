// One entry of the report's team list: its first value and the fighter.
public class BattleTeamRecord
{
    public int value;
    public BattleMemberRecord member = new BattleTeamMember();
}
