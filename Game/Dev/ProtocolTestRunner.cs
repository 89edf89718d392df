// The protocol test scene's runner: it spawns its clients from the prefab,
// two columns of rows, one a frame, each connecting to the scene's server
// on its own, and reports their replies once a period. It acts only in
// development builds.
using System.Collections;
using NuvraEngine;

public class ProtocolTestRunner : MonoBehaviour
{
    public const string ReportText = "protocol test: ";
    public const string ReportUnit = " replies in the period";
    public const string ReleaseText = "protocol test: not a development build, no clients";
    public const float ReportPeriod = 5f;
    public const string ServerName = "protocol test";
    // A run may set the number of clients and, for a timing run, how many
    // times each goes through its chain with no pause between.
    public const string ClientsVariable = "NUVRA_PROTOCOL_TEST_CLIENTS";
    public const string RoundsVariable = "NUVRA_PROTOCOL_TEST_ROUNDS";
    public const int MostClients = 200;
    public const int MostRounds = 10000;
    public const string SettingErrorPrefix = "protocol test: ignored ";

    // The server of the scene: a development run may name one; else the
    // chosen server's.
    public static string host = "127.0.0.1";
    public static int port;
    public static int reported;
    public static long periodStart;

    public GameObject parent;
    public GameObject clientPrefab;
    public int firstIndex = 1;
    public int count = 4;
    public int rounds = 1;
    public bool pause = true;

    private float timer;

    void Start()
    {
        if (!Debug.isDebugBuild)
        {
            Debug.Log(ReleaseText);
            return;
        }
        // The clients load the server the player chose, unless a run named
        // one; with neither chosen, the scene's stands in for the choice.
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (port == 0 && servers.currentServer != null)
        {
            host = servers.currentServer.host;
            port = servers.currentServer.port;
        }
        if (servers.currentServer == null) servers.currentServer = new Json_ServerInfo("0", host, port, ServerName);
        ReadRunSettings();
        periodStart = GameUtil.GetServerTimeMs();
        StartCoroutine(SpawnClients());
    }

    // The run's own settings, when given, take the place of the scene's.
    private void ReadRunSettings()
    {
        int clients = ReadSetting(ClientsVariable, MostClients);
        if (clients > 0) count = clients;
        int timedRounds = ReadSetting(RoundsVariable, MostRounds);
        if (timedRounds > 0)
        {
            rounds = timedRounds;
            pause = false;
        }
    }

    private static int ReadSetting(string name, int most)
    {
        string text = System.Environment.GetEnvironmentVariable(name);
        if (string.IsNullOrEmpty(text)) return 0;
        int value = ParseSetting(text, most);
        if (value == 0) Debug.LogError(SettingErrorPrefix + name + "=" + text);
        return value;
    }

    // A whole number from 1 to most, else 0.
    public static int ParseSetting(string text, int most)
    {
        int value;
        if (text == null || !int.TryParse(text.Trim(), System.Globalization.NumberStyles.None,
                System.Globalization.CultureInfo.InvariantCulture, out value)) return 0;
        return value >= 1 && value <= most ? value : 0;
    }

    public IEnumerator SpawnClients()
    {
        float x = -158f, y = 414f;
        for (int i = firstIndex; i < firstIndex + count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(parent == null ? gameObject : parent, clientPrefab);
            made.name = i.ToString();
            made.SetActive(true);
            ProtocolTestClient client = made.GetComponent<ProtocolTestClient>();
            client.Setup(host, port, i);
            client.rounds = rounds;
            client.pause = pause;
            made.transform.localPosition = new Vector3(x, y, 0f);
            x = -x;
            if (x < 0) y -= 80f;
            client.Connect();
            yield return null;
        }
    }

    void Update()
    {
        if (!Debug.isDebugBuild) return;
        timer += Time.deltaTime;
        if (timer < ReportPeriod) return;
        timer = 0f;
        reported = ProtocolTestClient.activity;
        Debug.LogError(ReportText + reported + ReportUnit);
        ProtocolTestClient.activity = 0;
        periodStart = GameUtil.GetServerTimeMs();
    }
}
