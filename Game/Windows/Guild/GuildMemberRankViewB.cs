// The second member ranking inside the guild: as the first, by the second
// ranking value.
public class GuildMemberRankViewB : GuildMemberRankViewA
{
    protected override int Value(GuildMember m) { return m.value11; }
    protected override void Sort(GuildManager g) { g.SortMembersByValue11(); }
}
