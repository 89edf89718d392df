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
        // With SDKTEST_CAPTURE set the run captures the share picture of a
        // known frame instead of walking the road.
        private bool capturing;
        private Texture2D pattern;
        private int frame;

        void Start()
        {
            if (System.Environment.GetEnvironmentVariable("SDKTEST_SOCIAL") == "1")
            {
                UseTheSocialPlatform();
                return;
            }
            capturing = System.Environment.GetEnvironmentVariable("SDKTEST_CAPTURE") == "1";
            if (capturing)
            {
                // Bands of colour that differ in every row and column.
                pattern = new Texture2D(64, 64);
                for (int y = 0; y < 64; y++)
                    for (int x = 0; x < 64; x++)
                        pattern.SetPixel(x, y, new Color(x / 63f, y / 63f, (x + y) % 2, 1));
                pattern.Apply();
                return;
            }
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
        // With SDKTEST_SOCIAL set the run signs in to the social platform and
        // reports a rise, a fall and a score; every answer is written down
        // in the order it came, then the run ends.
        private string social = "";

        private void Note(string text)
        {
            social += text + ";";
            PlayerPrefs.SetString("SdkTest.Social", social);
            PlayerPrefs.Save();
        }

        private void UseTheSocialPlatform()
        {
            NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform platform =
                new NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform();
            platform.Authenticate(platform.localUser, signedIn =>
            {
                NuvraEngine.SocialPlatforms.ILocalUser user = platform.localUser;
                Note("auth " + signedIn + " " + user.userName + " " + user.id + " " + user.underage + " " +
                    (user.image != null ? user.image.width + "x" + user.image.height : "none"));
                platform.ReportProgress("first.win", 50, up =>
                {
                    Note("rise " + up);
                    platform.ReportProgress("first.win", 40, down =>
                    {
                        Note("fall " + down);
                        platform.ReportScore(5000000000L, "arena", scored =>
                        {
                            Note("score " + scored);
                            Application.Quit();
                        });
                    });
                });
            });
        }

        void OnGUI()
        {
            if (capturing && Event.current.type == EventType.Repaint)
                GUI.DrawTexture(new Rect(0, 0, Screen.width, Screen.height), pattern);
        }

        // Kind 1 at frame 5 (text only), kind 3 at frame 8 (the picture);
        // what came back is written down at frame 12.
        void Capture()
        {
            frame++;
            AndroidSDKManager sdk = AndroidSDKManager.Instance;
            if (frame == 5)
            {
                PlayerPrefs.SetString("SdkTest.Capture1", sdk.CaptureScreen(1, "玩家", "10", false) + " " + AndroidSDKManager.captureDone);
            }
            else if (frame == 6)
            {
                PlayerPrefs.SetString("SdkTest.Capture1Done", AndroidSDKManager.captureDone + "|" + AndroidSDKManager.shareData + "|" +
                    (AndroidSDKManager.sharePicture == null));
            }
            else if (frame == 8)
            {
                sdk.CaptureScreen(3, "玩家", "10", false);
            }
            else if (frame == 12)
            {
                Texture2D picture = AndroidSDKManager.sharePicture;
                PlayerPrefs.SetString("SdkTest.Capture3", AndroidSDKManager.captureDone + "|" + AndroidSDKManager.shareData + "|" +
                    (picture != null ? picture.width + "x" + picture.height : "none"));
                PlayerPrefs.SetString("SdkTest.MustExist", AndroidSDKManager.ResolveDataPath("share_level.txt", true));
                if (picture != null)
                {
                    byte[] bytes = new byte[picture.width * picture.height * 4];
                    for (int y = 0; y < picture.height; y++)
                        for (int x = 0; x < picture.width; x++)
                        {
                            Color32 c = picture.GetPixel(x, y);
                            int at = (y * picture.width + x) * 4;
                            bytes[at] = c.r; bytes[at + 1] = c.g; bytes[at + 2] = c.b; bytes[at + 3] = c.a;
                        }
                    System.IO.File.WriteAllBytes(Application.persistentDataPath + "/capture3.rgba", bytes);
                }
                PlayerPrefs.Save();
                Application.Quit();
            }
        }

        void Update()
        {
            if (capturing)
            {
                Capture();
                return;
            }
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
