// A clickable cell of a ranking row: it looks up the ranked player, or the
// ranked card of a ladder row, through the ports.
using NuvraEngine;

public class RankItemButton : ButtonBase
{
    public RankRowView row;
    public int action;

    public const int GuildMemberAction = 5;
    public const string MemberNotFoundKey = "rank_member_not_found";

    public void SetRow(RankRowView owner, int cellAction)
    {
        row = owner;
        action = cellAction;
    }

    public static string PlayerIdOf(object record)
    {
        RankItemKind1 a = record as RankItemKind1;
        if (a != null) return a.id;
        RankItemKind4 l = record as RankItemKind4;
        if (l != null) return l.id;
        RankItemGuild g = record as RankItemGuild;
        if (g != null) return g.guildId;
        AwardRankItem1 w = record as AwardRankItem1;
        return w != null ? w.id : null;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (row == null || row.record == null) return;
        string id = PlayerIdOf(row.record);
        if (id == null) return;
        PortRegistry ports = PortRegistry.get_Instance();
        switch (action)
        {
            case 1: case 2: case 3: case 4: case 6: case 7:
                QueryPlayer(id);
                break;
            case GuildMemberAction:
                ports.GetPort<GuildMemberQueryPort>().Access(id, OnPlayerQueried);
                break;
            case RankRowView.LadderCardAction:
                RankItemKind4 ladder = row.record as RankItemKind4;
                if (ladder != null) ports.GetPort<CardViewPort>().Access(id, ladder.text4, null);
                break;
        }
    }

    // A found member opens the player information view on the record; a
    // member the server does not know is told in a message box.
    public void OnPlayerQueried(bool found, PvpOppInfo data)
    {
        if (!found)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(MemberNotFoundKey));
            return;
        }
        WindowManager.get_Instance().OpenWindowOptionalHide<PvpPlayerWindow>(delegate(PvpPlayerWindow view) { view.Show(data); }, false);
    }

    public const int RankingOpenMode = 1;

    // The ranking waits hidden under the profile and shows again when the
    // profile closes (opened plainly, it stayed hidden and the screen was
    // left empty).
    public void QueryPlayer(string id)
    {
        PortRegistry.get_Instance().GetPort<PlayerQueryPort>().AccessClosing(id, 0, RankingOpenMode, ownerWindow);
    }
}
