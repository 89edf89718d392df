// A fighter as a team sees it: its side, the card sample it shows and its
// place, the key a replacement is looked up by.
public class BattleTeamMember : BattleMemberRecord
{
    public int teamId { get { return side; } set { side = value; } }
    public int cardSid { get { return number1; } set { number1 = value; } }
    public int position { get { return slot; } set { slot = value; } }
}
