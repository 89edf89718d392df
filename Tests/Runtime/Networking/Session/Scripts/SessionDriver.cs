// Runs one side of a two-player session, chosen by NUVRA_NET_ROLE: the
// server starts listening on a free port and logs it; the client connects to
// NUVRA_NET_PORT on 127.0.0.1. Every step is a log line the driver checks.
// Both sides quit by themselves when the session is over.
using System;
using NuvraEngine;

namespace NuvraTests.NetSession
{
    public class SessionDriver : MonoBehaviour
    {
        public static bool isServerRole;
        public static SessionDriver instance;

        NetworkView moverView;
        Ping ping;
        float pingMade;
        bool pingLogged;
        float sessionStart;
        bool sawMove;
        bool answered;
        bool disconnecting;
        float quitAt = -1f;
        float nextQuery;
        bool connecting;
        int serverPort;
        bool tested;
        bool proxied;
        float benchSeconds;
        float benchStart = -1f;
        bool benchDone = true;

        void Start()
        {
            instance = this;
            Network.logLevel = NetworkLogLevel.Informational;
            moverView = GameObject.Find("Mover").GetComponent<NetworkView>();
            moverView.observed = moverView.transform;
            string role = Environment.GetEnvironmentVariable("NUVRA_NET_ROLE");
            isServerRole = role == "server";
            string bench = Environment.GetEnvironmentVariable("NUVRA_NET_BENCH");
            if (!string.IsNullOrEmpty(bench))
            {
                benchSeconds = float.Parse(bench, System.Globalization.CultureInfo.InvariantCulture);
                benchDone = false;
            }
            string proxyPort = Environment.GetEnvironmentVariable("NUVRA_PROXY_PORT");
            proxied = !string.IsNullOrEmpty(proxyPort);
            if (proxied)
            {
                // Both sides through the relay proxy; the server's relay port
                // stands for it.
                Network.useProxy = true;
                Network.proxyIP = "127.0.0.1";
                Network.proxyPort = int.Parse(proxyPort);
            }
            else
            {
                // With a facilitator the server is reached by its GUID.
                string facilitatorPort = Environment.GetEnvironmentVariable("NUVRA_FACILITATOR_PORT");
                if (!string.IsNullOrEmpty(facilitatorPort))
                {
                    Network.natFacilitatorIP = "127.0.0.1";
                    Network.natFacilitatorPort = int.Parse(facilitatorPort);
                    Network.useNat = true;
                }
                MasterServer.ipAddress = "127.0.0.1";
                MasterServer.port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_MASTER_PORT"));
            }
            if (isServerRole)
            {
                sessionStart = Time.realtimeSinceStartup;
                NetworkConnectionError result = Network.InitializeServer(4, 0, Network.useNat);
                Debug.Log("net server start " + result);
                Debug.Log("net server port " + Network.player.port);
                // Buffered before anyone joins: a client gets it on joining.
                moverView.RPC("Greet", RPCMode.AllBuffered, "hello", 7, new Vector3(1f, 2f, 3f));
                if (!proxied)
                    MasterServer.RegisterHost("nuvra-test", "session", "two players");
                // A running server with a public address: the tester connects back.
                string testerPort = Environment.GetEnvironmentVariable("NUVRA_TESTER_PORT");
                tested = string.IsNullOrEmpty(testerPort);
                if (!tested)
                {
                    Network.connectionTesterIP = "127.0.0.1";
                    Network.connectionTesterPort = int.Parse(testerPort);
                }
            }
            else
            {
                // The server's port, to know its row in the master's list.
                serverPort = int.Parse(Environment.GetEnvironmentVariable("NUVRA_NET_PORT"));
                pingMade = Time.realtimeSinceStartup;
                ping = new Ping("127.0.0.1");
                string clientTesterPort = Environment.GetEnvironmentVariable("NUVRA_TESTER_PORT");
                tested = string.IsNullOrEmpty(clientTesterPort);
                if (!tested)
                {
                    Network.connectionTesterIP = "127.0.0.1";
                    Network.connectionTesterPort = int.Parse(clientTesterPort);
                }
                if (proxied || Environment.GetEnvironmentVariable("NUVRA_DIRECT") == "1")
                {
                    connecting = true;
                    sessionStart = Time.realtimeSinceStartup;
                    Debug.Log("net client connect " + Network.Connect("127.0.0.1", serverPort));
                }
            }
        }

        void Update()
        {
            if (!isServerRole && !connecting && Time.realtimeSinceStartup >= nextQuery)
                FindServer();
            if (ping != null && !pingLogged && ping.isDone)
            {
                pingLogged = true;
                // Answered in no more milliseconds than passed before the
                // answer was seen, however slow the machine.
                float waited = (Time.realtimeSinceStartup - pingMade) * 1000f + 1f;
                Debug.Log("net ping " + ping.ip + " " + (ping.time >= 0 && ping.time <= waited ? "answered" : "failed " + ping.time + " of " + waited));
            }
            if (isServerRole && Network.isServer)
                moverView.transform.position = new Vector3(Time.frameCount * 0.01f, 0f, 0f);
            if (!isServerRole && Network.isClient && !sawMove && moverView.transform.position.x > 0f)
            {
                sawMove = true;
                Debug.Log("net client saw the mover move");
            }
            if (!tested)
            {
                ConnectionTesterStatus status = Network.TestConnection();
                if (status != ConnectionTesterStatus.Undetermined)
                {
                    tested = true;
                    Debug.Log((isServerRole ? "net server connection test " : "net connection test ") + status);
                }
            }
            bool stay = Environment.GetEnvironmentVariable("NUVRA_NET_STAY") == "1";
            if (!isServerRole && sawMove && answered && pingLogged && tested && benchDone && !disconnecting && !stay)
            {
                disconnecting = true;
                Network.Disconnect();
            }
            if (quitAt >= 0f && Time.realtimeSinceStartup > quitAt)
            {
                quitAt = -1f;
                Debug.Log("net quit");
                Application.Quit();
            }
        }

        // Asks the master for the hosts of the test's game type and connects
        // to the server's row once it shows.
        void FindServer()
        {
            nextQuery = Time.realtimeSinceStartup + 0.25f;
            foreach (HostData host in MasterServer.PollHostList())
            {
                if (host.ip.Length == 1 && host.ip[0] == "127.0.0.2" && host.port == serverPort)
                {
                    connecting = true;
                    sessionStart = Time.realtimeSinceStartup;
                    Debug.Log("net client found " + host.gameName + " " + host.comment + " " + host.connectedPlayers + "/" +
                        host.playerLimit + " at " + host.ip[0] + (host.useNat ? " by GUID" : ""));
                    Debug.Log("net client connect " + Network.Connect(host));
                    return;
                }
            }
            MasterServer.RequestHostList("nuvra-test");
        }

        void OnMasterServerEvent(MasterServerEvent happened) { Debug.Log("net OnMasterServerEvent " + happened); }

        void OnFailedToConnectToMasterServer(NetworkConnectionError error)
        {
            Debug.Log("net OnFailedToConnectToMasterServer " + error);
        }

        public void Answered() { answered = true; }

        // Each answer sends the next call until the time is up.
        public void BenchPong(int count)
        {
            float elapsed = Time.realtimeSinceStartup - benchStart;
            if (elapsed < benchSeconds)
            {
                moverView.RPC("BenchPing", RPCMode.Server, count + 1);
                return;
            }
            benchDone = true;
            Debug.Log("net bench " + (count + 1) + " round trips in " + elapsed.ToString("F3", System.Globalization.CultureInfo.InvariantCulture) + " s");
        }
        // Real seconds since this side began its session (the server's start,
        // the client's connection), with a tenth of a second for the clock's
        // synchronisation: no call of the session is older than that.
        public float SessionSeconds() { return Time.realtimeSinceStartup - sessionStart + 0.1f; }

        public void QuitSoon() { quitAt = Time.realtimeSinceStartup + 0.5f; }

        void OnServerInitialized(NetworkPlayer player)
        {
            Debug.Log("net OnServerInitialized " + player);
            if (proxied)
                Debug.Log("net server relay port " + player.port);
        }

        void OnPlayerConnected(NetworkPlayer player)
        {
            Debug.Log("net OnPlayerConnected " + player + " connections " + Network.connections.Length);
        }

        void OnPlayerDisconnected(NetworkPlayer player)
        {
            Debug.Log("net OnPlayerDisconnected " + player);
            QuitSoon();
        }

        void OnConnectedToServer()
        {
            Debug.Log("net OnConnectedToServer player " + Network.player);
            moverView.RPC("Reply", RPCMode.Server, "pong", Network.player);
            if (!benchDone)
            {
                benchStart = Time.realtimeSinceStartup;
                moverView.RPC("BenchPing", RPCMode.Server, 0);
            }
            NuvraEngine.Object avatar = Network.Instantiate(Resources.Load("Net/Avatar"), new Vector3(5f, 0f, 0f), Quaternion.identity, 0);
            Debug.Log("net client instantiated " + (avatar != null));
        }

        void OnDisconnectedFromServer(NetworkDisconnection reason)
        {
            Debug.Log("net OnDisconnectedFromServer " + reason);
            QuitSoon();
        }

        void OnFailedToConnect(NetworkConnectionError error)
        {
            Debug.Log("net OnFailedToConnect " + error);
            QuitSoon();
        }
    }
}
