// One row of a money ranking. A row with a badge number shows the number
// before the player's name.
public class RankItemMoney
{
    public string firstText;
    public string displayName;
    public int badgeNumber;
    public int amount;

    public static RankItemMoney Read(ErlTerm t)
    {
        ErlTerm[] e = ReplyTerms.Tuple(t, 4, "ranking row");
        RankItemMoney row = new RankItemMoney
        {
            firstText = ReplyTerms.Text(e[0], "ranking row text"),
            displayName = ReplyTerms.Text(e[1], "ranking row name"),
            badgeNumber = ReplyTerms.Int(e[2], "ranking row badge"),
            amount = ReplyTerms.Int(e[3], "ranking row amount"),
        };
        if (row.badgeNumber > 0)
            row.displayName = ProtocolLiterals.RankBadgePrefix + row.badgeNumber + ProtocolLiterals.RankBadgeSuffix + row.displayName;
        return row;
    }
}
