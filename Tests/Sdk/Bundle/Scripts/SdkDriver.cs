// Walks the SDK road as the login screen does: asks for the server list,
// picks server 12 when it arrives, and quits once the game-server login has
// given an address. What it saw goes to the player preferences.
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

        void Update()
        {
            PlatFormUserInfo user = AndroidSDKManager.Instance.userInfo;
            if (done || user == null) return;
            done = true;
            PlayerPrefs.SetString("SdkTest.Game", user.host + ":" + user.port);
            PlayerPrefs.Save();
            Application.Quit();
        }
    }
}
