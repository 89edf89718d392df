// Walks the SDK road as the login screen does: asks for the server list,
// picks server 12 when it arrives, and once the game-server login has given
// an address connects the game to it and quits after the handshake. What it
// saw goes to the player preferences.
using System.Collections.Generic;
using NuvraEngine;

namespace SdkTest
{
    public class SdkDriver : MonoBehaviour
    {
        private bool done;

        void Start()
        {
            AndroidSDKManager.ServerListCallback = OnServers;
            AndroidSDKManager.Instance.GetServerList();
        }

        private void OnServers(List<Json_ServerInfo> servers)
        {
            PlayerPrefs.SetString("SdkTest.Servers", string.Join(",", servers.ConvertAll(s => s.serverId).ToArray()));
            PlayerPrefs.SetString("SdkTest.Root", GameUtil.ResourceRoot);
            AndroidSDKManager.Instance.LoginServer("12");
        }

        // Once the game-server login has given an address, the game's own
        // connection opens to it; the run ends when its handshake is done.
        void Update()
        {
            PlatFormUserInfo user = AndroidSDKManager.Instance.userInfo;
            if (done || user == null) return;
            done = true;
            PlayerPrefs.SetString("SdkTest.Game", user.host + ":" + user.port);
            PlayerPrefs.Save();
            ServerInfoManager.GetInstance().currentServer =
                new Json_ServerInfo { serverId = "12", host = user.host, port = user.port };
            ConnectManager.get_Instance().Init(gameObject);
            ConnectManager.get_Instance().Open(user.host, user.port, delegate
            {
                PlayerPrefs.SetString("SdkTest.Peer", "handshake");
                PlayerPrefs.Save();
                ConnectManager.get_Instance().CloseAll();
                Application.Quit();
            });
        }
    }
}
