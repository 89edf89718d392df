// The friend state the server sends: the friend and request lists and the
// numbers of the friend-info and summary replies.
public class FriendsData
{
    public FriendInfo[] friends;
    public FriendInfo[] requests;
    public int loaded;
    public int info3;
    public int info5;
    public int info6;
    public int friendLimit;
    public int info2;
    public int friendCount;
    public int summaryValue;

    public FriendsData()
    {
    }

    public FriendsData(int friendCount, int summaryValue)
    {
        this.friendCount = friendCount;
        this.summaryValue = summaryValue;
    }

    public void AddFriendLimit(int n) { friendLimit += n; }
}
