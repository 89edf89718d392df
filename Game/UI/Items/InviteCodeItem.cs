// One reward row of the invitation list, with its place: the award row set
// up with the entry the list hands it.
public class InviteCodeItem : InviteAwardItem
{
    public void Set(object value, int place) { Init(value as InviteRewardTable.Row, place); }
}
