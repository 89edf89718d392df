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
            if (System.Environment.GetEnvironmentVariable("SDKTEST_SOCIAL") == "2")
            {
                ReadTheSocialRecords();
                return;
            }
            if (System.Environment.GetEnvironmentVariable("SDKTEST_SOCIAL") == "3")
            {
                screens = new NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform();
                screens.Authenticate(screens.localUser, signedIn => Note("auth " + signedIn));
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

        private static string Size(Texture2D image)
        {
            return image != null ? image.width + "x" + image.height : "none";
        }

        // With SDKTEST_SOCIAL=2: friends and other players with their
        // pictures, the achievement descriptions with their images, the
        // achievements, the top score and a leaderboard's page, each
        // written down as it came.
        private void ReadTheSocialRecords()
        {
            NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform platform =
                new NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform();
            platform.Authenticate(platform.localUser, signedIn =>
            {
                platform.LoadFriends(platform.localUser, loaded =>
                {
                    string text = "friends " + loaded;
                    foreach (NuvraEngine.SocialPlatforms.IUserProfile friend in platform.localUser.friends)
                        text += " " + friend.userName + ":" + friend.isFriend + ":" + Size(friend.image);
                    Note(text);
                    platform.LoadUsers(new string[] { "G:4" }, users =>
                    {
                        string who = "users";
                        foreach (NuvraEngine.SocialPlatforms.IUserProfile user in users)
                            who += " " + user.userName + ":" + user.isFriend + ":" + Size(user.image);
                        Note(who);
                        ReadAchievements(platform);
                    });
                });
            });
        }

        private void ReadAchievements(NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform platform)
        {
            platform.LoadAchievementDescriptions(descriptions =>
            {
                string text = "descriptions";
                foreach (NuvraEngine.SocialPlatforms.IAchievementDescription d in descriptions)
                    text += " " + d.id + ":" + d.title + ":" + d.points + ":" + d.hidden + ":" + Size(d.image);
                Note(text);
                platform.ReportProgress("first.win", 25, reported =>
                {
                    platform.LoadAchievements(achievements =>
                    {
                        string got = "achievements";
                        foreach (NuvraEngine.SocialPlatforms.IAchievement a in achievements)
                            got += " " + a.id + ":" + a.percentCompleted + ":" + a.completed + ":" +
                                (a.lastReportedDate.Year >= 2020);
                        Note(got);
                        ReadScores(platform);
                    });
                });
            });
        }

        private void ReadScores(NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform platform)
        {
            platform.ReportScore(6442450949L, "arena", scored =>
            {
                platform.LoadScores("arena", top =>
                {
                    string text = "top";
                    foreach (NuvraEngine.SocialPlatforms.IScore score in top)
                        text += " " + score.userID + ":" + score.value + ":" + score.rank;
                    Note(text);
                    NuvraEngine.SocialPlatforms.ILeaderboard board = platform.CreateLeaderboard();
                    board.id = "arena";
                    board.range = new NuvraEngine.SocialPlatforms.Range(2, 5);
                    platform.LoadScores(board, loaded =>
                    {
                        string page = "board " + loaded + " " + board.title + " " + board.maxRange + " local " +
                            board.localUserScore.value + ":" + board.localUserScore.rank;
                        foreach (NuvraEngine.SocialPlatforms.IScore score in board.scores)
                            page += " " + score.userID + ":" + score.value + ":" + score.rank + ":" +
                                score.date.ToString("yyyy-MM-dd");
                        Note(page);
                        Application.Quit();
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

        // With SDKTEST_SOCIAL=3: the achievements screen at frame 10, the
        // leaderboard's at frame 80 (the timeline ends each), the end at 150.
        private NuvraEngine.SocialPlatforms.GameCenter.GameCenterPlatform screens;

        void Update()
        {
            if (screens != null)
            {
                frame++;
                if (frame == 10)
                    screens.ShowAchievementsUI();
                else if (frame == 80)
                    screens.ShowLeaderboardUI();
                else if (frame == 150)
                {
                    Note("end");
                    Application.Quit();
                }
                return;
            }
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
