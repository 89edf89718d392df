// One opposing team of the expedition list: its id and the team tuple as
// the server sent it. The tuple's layout belongs to the team push that does
// not exist yet, so nothing more is read from it here.
public class TeamRecord
{
    public string id;
    public ErlArray team;
}
