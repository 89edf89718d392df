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

    // The server of the scene; loopback unless a development run sets it.
    public static string host = "127.0.0.1";
    public static int port;
    public static int reported;
    public static long periodStart;

    public GameObject parent;
    public GameObject clientPrefab;
    public int firstIndex = 1;
    public int count = 4;

    private float timer;

    void Start()
    {
        if (!Debug.isDebugBuild)
        {
            Debug.Log(ReleaseText);
            return;
        }
        // The connections need a chosen server: without one, the scene's.
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (servers.currentServer == null) servers.currentServer = new Json_ServerInfo("0", host, port, ServerName);
        periodStart = GameUtil.GetServerTimeMs();
        StartCoroutine(SpawnClients());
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
