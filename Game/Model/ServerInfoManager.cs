// The server list, the server chosen for this run and the last three chosen
// servers saved on the device. Every port sends to the chosen server; the
// connection resolves its endpoints here, keyed by host and port so one
// server's address is never reused for another.
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;

public class ServerInfoManager
{
    public const char FieldSeparator = '#';
    public const char EntrySeparator = '$';
    public const int SavedCount = 3;
    public const string UnsafeEntryText = "server entry not saved: a field holds a list separator";

    // The built-in test servers: ports in list order.
    private static readonly int[] TestPorts = { 8000, 8000, 8002, 8000, 8000, 8000, 8000, 8000, 8000, 7612, 7612, 5002, 7613, 7612 };
    public const string TestServerId = "t";
    public const string TestHost = "127.0.0.1";

    private static ServerInfoManager instance;

    public Json_ServerInfo currentServer;
    public List<Json_ServerInfo> servers = new List<Json_ServerInfo>();
    public string account;
    public string loginTag;
    public bool entered;
    private readonly Dictionary<string, IPEndPoint> endpoints = new Dictionary<string, IPEndPoint>();

    public static ServerInfoManager GetInstance()
    {
        if (instance == null) instance = new ServerInfoManager();
        return instance;
    }

    public void AddServer(Json_ServerInfo server)
    {
        if (!servers.Contains(server)) servers.Add(server);
    }

    public List<Json_ServerInfo> GetServers() { return servers; }
    public void SetServers(List<Json_ServerInfo> list) { servers = list ?? new List<Json_ServerInfo>(); }
    public void SetCurrentServer(Json_ServerInfo server) { currentServer = server; }
    public string GetHost() { return currentServer.host; }
    public int GetPort() { return currentServer.port; }
    public string GetName() { return currentServer.name; }
    public string GetServerId() { return currentServer.serverId; }

    public void MarkEntered()
    {
        entered = true;
        if (currentServer != null) currentServer.enteredMark = true;
    }

    public void ClearEntered() { entered = false; }

    public Json_ServerInfo FindServer(Json_ServerInfo server)
    {
        if (server == null) return null;
        return servers.Find(s => s.name == server.name);
    }

    public bool ContainsServer(Json_ServerInfo server) { return FindServer(server) != null; }

    public string ServerToText(Json_ServerInfo s)
    {
        return string.Join(FieldSeparator.ToString(), new[]
        {
            account, s.serverId, s.host, s.port.ToString(System.Globalization.CultureInfo.InvariantCulture), s.name,
            Bool(s.marked), Bool(s.open),
        });
    }

    private static string Bool(bool b) { return b ? ModelTexts.TrueText : ModelTexts.FalseText; }

    public static Json_ServerInfo ParseEntry(string text)
    {
        return text == null ? null : ParseEntryParts(text.Split(FieldSeparator));
    }

    public static Json_ServerInfo ParseEntryParts(string[] parts)
    {
        if (parts == null || parts.Length < 5) return null;
        Json_ServerInfo s = new Json_ServerInfo(parts[1], parts[2], GameUtil.ParseInt(parts[3]), parts[4]);
        if (parts.Length >= 6 && parts[5] == ModelTexts.TrueText) s.marked = true;
        if (parts.Length >= 7 && parts[6] == ModelTexts.FalseText) s.open = false;
        return s;
    }

    public void SetCurrentFromEntry(string text)
    {
        string[] parts = text.Split(FieldSeparator);
        currentServer = ParseEntryParts(parts);
        if (string.IsNullOrEmpty(account)) account = parts[0];
    }

    private static List<string> ReadSaved()
    {
        string saved = GamePrefs.GetString(ModelTexts.ServerListPref);
        if (string.IsNullOrEmpty(saved)) return new List<string>();
        return new List<string>(saved.Split(EntrySeparator));
    }

    private static void WriteSaved(List<string> entries)
    {
        GamePrefs.SetString(ModelTexts.ServerListPref, string.Join(EntrySeparator.ToString(), entries.ToArray()));
    }

    public string GetLastSavedEntry()
    {
        List<string> saved = ReadSaved();
        return saved.Count == 0 ? null : saved[saved.Count - 1];
    }

    public string[] GetSavedEntries()
    {
        List<string> saved = ReadSaved();
        return saved.Count == 0 ? null : saved.ToArray();
    }

    private static int LastIndexOfName(List<string> entries, string name)
    {
        for (int i = entries.Count - 1; i >= 0; i--)
        {
            Json_ServerInfo s = ParseEntry(entries[i]);
            if (s != null && s.name == name) return i;
        }
        return -1;
    }

    // The chosen server becomes the most recent entry; at most three stay.
    // An entry whose fields would not split back the same (a separator
    // inside a name, host, id or account) is refused, since it would
    // corrupt every entry saved with it.
    public void SaveServer(string entry)
    {
        Json_ServerInfo s = ParseEntry(entry);
        if (s == null || entry.IndexOf(EntrySeparator) >= 0 || entry.Split(FieldSeparator).Length > 7)
        {
            EngineLog.LogWarning(UnsafeEntryText);
            return;
        }
        List<string> entries = ReadSaved();
        int at = LastIndexOfName(entries, s.name);
        if (at >= 0) entries.RemoveAt(at);
        else if (entries.Count >= SavedCount) entries.RemoveRange(0, entries.Count - (SavedCount - 1));
        entries.Add(entry);
        WriteSaved(entries);
    }

    public void RemoveSavedServer(Json_ServerInfo server)
    {
        if (server == null) return;
        List<string> entries = ReadSaved();
        if (entries.Count == 0) return;
        int at = LastIndexOfName(entries, server.name);
        if (at < 0) return;
        entries.RemoveAt(at);
        WriteSaved(entries);
    }

    // Chooses the server at start-up once the list is known: the last saved
    // one while it is still listed (refreshed from the list), else the
    // first listed server.
    public Json_ServerInfo RestoreSelection()
    {
        string last = GetLastSavedEntry();
        if (last != null) SetCurrentFromEntry(last);
        Json_ServerInfo found = FindServer(currentServer);
        if (found == null)
        {
            if (currentServer != null) RemoveSavedServer(currentServer);
            currentServer = null;
        }
        else
        {
            string text = ServerToText(found);
            SetCurrentFromEntry(text);
            SaveServer(text);
        }
        if (currentServer != null && found != null) return found;
        if (servers.Count > 0)
        {
            currentServer = servers[0];
            return currentServer;
        }
        return null;
    }

    public void AddBuiltInServers()
    {
        GameController controller = GameController.instance;
        if (controller == null || !controller.useTestServers) return;
        for (int i = 0; i < TestPorts.Length; i++)
            servers.Add(new Json_ServerInfo(TestServerId, TestHost, TestPorts[i], "test " + (i + 1)) { marked = true });
    }

    public IPEndPoint ResolveEndpoint(string host, int port)
    {
        string key = host + ":" + port;
        IPEndPoint endpoint;
        if (endpoints.TryGetValue(key, out endpoint)) return endpoint;
        IPAddress address;
        if (!IPAddress.TryParse(host, out address))
        {
            address = null;
            foreach (IPAddress a in Dns.GetHostAddresses(host))
            {
                if (a.AddressFamily == AddressFamily.InterNetwork)
                {
                    address = a;
                    break;
                }
            }
            if (address == null) throw new SocketException((int)SocketError.HostNotFound);
        }
        endpoint = new IPEndPoint(address, port);
        endpoints[key] = endpoint;
        return endpoint;
    }
}
