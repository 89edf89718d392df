// One entry of the server list: which game server to talk to.
public class Json_ServerInfo
{
    public string id;
    public string name;
    public string host;
    public int port;

    public override bool Equals(object other)
    {
        Json_ServerInfo o = other as Json_ServerInfo;
        return o != null && o.id == id && o.name == name;
    }

    public override int GetHashCode()
    {
        return (id ?? "").GetHashCode() ^ (name ?? "").GetHashCode();
    }
}
