// A friend the sign-in platform knows, completed with the friend's game
// record from the server: what the friend rows show and the state of the
// day's invitation and stamina gifts.
public class PlatformFriend
{
    // Kinds: 0 or 1 as imported (1 has no game record to fetch), 2 or 3
    // once the server sent the game record (3 for a record marked 2).
    public const int KindNoRecord = 1;
    public const int KindGame = 2;
    public const int KindGameMarked = 3;
    // Gift states of the server record.
    public const int GiftWaiting = 1;
    public const int GiftReceived = 3;
    public const string DefaultNameTextKey = "platform_friend_default_name";

    public string uid = "";
    public string name = "";
    public string picture = "";
    public string displayName = "";
    public string badgeSprite = "";
    public int number;
    public int platformLevel;
    public int kind;
    public int serverValueA;
    public int serverValueB;
    public int inviteState;
    public int giftState;
    public bool canGive;
    public bool flag;

    public PlatformFriend()
    {
    }

    public PlatformFriend(string uid, string name, string picture, string displayName, string badgeSprite, int number, int platformLevel)
    {
        this.uid = uid;
        this.name = name;
        this.picture = picture;
        this.displayName = displayName;
        this.badgeSprite = badgeSprite;
        this.number = number;
        this.platformLevel = platformLevel;
    }

    public PlatformFriend(string uid, string name, string picture, string displayName, string badgeSprite, int number, int platformLevel, int kind)
        : this(uid, name, picture, displayName, badgeSprite, number, platformLevel)
    {
        this.kind = kind;
    }

    public PlatformFriend(string uid, string name, string picture, string displayName, string badgeSprite, int number, int platformLevel, int kind, int inviteState, int giftState)
        : this(uid, name, picture, displayName, badgeSprite, number, platformLevel, kind)
    {
        this.inviteState = inviteState;
        this.giftState = giftState;
    }

    // Never empty: a friend without a name is shown by the default text.
    public string GetName()
    {
        if (!string.IsNullOrEmpty(name)) return name;
        return TextTableManager.GetInstance().GetText(DefaultNameTextKey);
    }

    public string GetUid() { return uid; }
    public void SetUid(string v) { uid = v; }
    public void SetName(string v) { name = v; }
    public string GetPicture() { return picture; }
    public void SetPicture(string v) { picture = v; }
    public string GetDisplayName() { return displayName; }
    public void SetDisplayName(string v) { displayName = v; }
    public string GetBadgeSprite() { return badgeSprite; }
    public void SetBadgeSprite(string v) { badgeSprite = v; }
    public int GetPlatformLevel() { return platformLevel; }
    public void SetPlatformLevel(int v) { platformLevel = v; }
    public int GetKind() { return kind; }
    public void SetKind(int v) { kind = v; }
    public int GetServerValueA() { return serverValueA; }
    public void SetServerValueA(int v) { serverValueA = v; }
    public int GetServerValueB() { return serverValueB; }
    public void SetServerValueB(int v) { serverValueB = v; }
    public int GetInviteState() { return inviteState; }
    public void SetInviteState(int v) { inviteState = v; }
    public int GetGiftState() { return giftState; }
    public void SetGiftState(int v) { giftState = v; }
    public bool GetCanGive() { return canGive; }
    public void SetCanGive(bool v) { canGive = v; }
    public bool GetFlag() { return flag; }
    public void SetFlag(bool v) { flag = v; }
}
