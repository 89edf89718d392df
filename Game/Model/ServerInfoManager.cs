// The server list and the saved server choice; the connection resolves its
// endpoints here, keyed by host and port so one server's address is never
// reused for another.
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;

public class ServerInfoManager
{
    private static ServerInfoManager instance;

    public Json_ServerInfo currentServer;
    public string account;
    private readonly Dictionary<string, IPEndPoint> endpoints = new Dictionary<string, IPEndPoint>();

    public static ServerInfoManager GetInstance()
    {
        if (instance == null) instance = new ServerInfoManager();
        return instance;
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
