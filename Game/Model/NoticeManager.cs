// The game's notices by kind, as far as the command ports look them up.
public class Notice
{
    public int kind;
    public int number;
}

public class NoticeManager
{
    public readonly IntHashMap notices = new IntHashMap();

    public static NoticeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeManager") as NoticeManager;
    }

    public Notice RefreshNotices(int kind) { return notices.Get(kind) as Notice; }

    // The notice table reloaded: its notices are built again on demand.
    public void ClearNotices() { notices.Clear(); }
}
