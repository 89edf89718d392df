// One entry of the server list: which game server to talk to, whether it
// can be entered, and the marks the saved list keeps.
public class Json_ServerInfo
{
    public string serverId;
    public string name;
    public string host;
    public int port;
    public bool open = true;
    public bool enteredMark = true;
    public bool marked;
    // The server list's group flags ("1" when set) and the login path the
    // native SDK appends to the login domain.
    public string newMark;
    public string hotMark;
    public string centerUrl;

    public const string FlagOn = "1";

    public Json_ServerInfo()
    {
    }

    // One entry of the SDK's server list: "sid", "name", "new", "hot",
    // "centerurl", and "open" ("1" when the server can be entered).
    public Json_ServerInfo(System.Collections.Generic.Dictionary<string, object> entry)
    {
        newMark = Text(entry, "new");
        hotMark = Text(entry, "hot");
        serverId = Text(entry, "sid");
        name = Text(entry, "name");
        centerUrl = Text(entry, "centerurl");
        if (entry.ContainsKey("open")) open = Text(entry, "open") == FlagOn;
    }

    private static string Text(System.Collections.Generic.Dictionary<string, object> entry, string key)
    {
        object value;
        return entry.TryGetValue(key, out value) && value != null ? value.ToString() : null;
    }

    public Json_ServerInfo(string serverId, string host, int port, string name)
    {
        this.serverId = serverId;
        this.host = host;
        this.port = port;
        this.name = name;
    }

    public override bool Equals(object other)
    {
        Json_ServerInfo o = other as Json_ServerInfo;
        return o != null && o.serverId == serverId && o.name == name;
    }

    public override int GetHashCode()
    {
        return (serverId ?? "").GetHashCode() ^ (name ?? "").GetHashCode();
    }
}
