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

    public Json_ServerInfo()
    {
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
