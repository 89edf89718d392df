// Script-side callers of the social platforms and records for the native
// tests. Callbacks write to a shared log that each call returns; the
// platform's answers by name are invoked as the player layer invokes them.
using System;
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;
using NuvraEngine.SocialPlatforms;
using NuvraEngine.SocialPlatforms.GameCenter;
using NuvraEngine.SocialPlatforms.Impl;

namespace NuvraTests
{
    public static class SocialCalls
    {
        private const BindingFlags kStatics = BindingFlags.Static | BindingFlags.NonPublic;
        private static string s_Log = "";
        private static List<ILeaderboard> s_Boards = new List<ILeaderboard>();

        private static void Note(string text) { s_Log += text + ";"; }

        public static string TakeLog()
        {
            string log = s_Log;
            s_Log = "";
            return log;
        }

        // The platform's state as at start-up; pending leaderboard requests
        // are released while the services that made them are still in place.
        public static void Reset()
        {
            SocialPlatformHolder.Instance = null;
            s_Log = "";
            s_Boards.Clear();
            foreach (FieldInfo field in typeof(GameCenterPlatform).GetFields(kStatics))
            {
                if (field.FieldType.IsArray)
                    field.SetValue(null, Array.CreateInstance(field.FieldType.GetElementType(), 0));
                else if (field.FieldType == typeof(List<GcLeaderboard>))
                {
                    MethodInfo dispose = typeof(GcLeaderboard).GetMethod("Dispose", BindingFlags.Instance | BindingFlags.NonPublic);
                    foreach (GcLeaderboard request in (List<GcLeaderboard>)field.GetValue(null))
                        dispose.Invoke(request, null);
                    field.SetValue(null, new List<GcLeaderboard>());
                }
                else
                    field.SetValue(null, null);
            }
            typeof(InMemorySocialPlatform).GetField("s_LocalUser", kStatics).SetValue(null, null);
        }

        // An answer of the player layer, by name.
        public static void Answer(string method, params object[] arguments)
        {
            typeof(GameCenterPlatform).GetMethod(method, kStatics).Invoke(null, arguments);
        }

        // A record the player layer fills, from field name and value pairs.
        private static object Record(string type, params object[] fields)
        {
            Type recordType = typeof(GameCenterPlatform).Assembly.GetType("NuvraEngine.SocialPlatforms.GameCenter." + type);
            object record = Activator.CreateInstance(recordType);
            for (int i = 0; i < fields.Length; i += 2)
                recordType.GetField((string)fields[i]).SetValue(record, fields[i + 1]);
            return record;
        }

        private static Array Records(string type, params object[] records)
        {
            Type recordType = typeof(GameCenterPlatform).Assembly.GetType("NuvraEngine.SocialPlatforms.GameCenter." + type);
            Array array = Array.CreateInstance(recordType, records.Length);
            for (int i = 0; i < records.Length; ++i)
                array.SetValue(records[i], i);
            return array;
        }

        private static object ScoreRecord(int low, int high, string player)
        {
            return Record("GcScoreData", "m_Category", "arena", "m_ValueLow", low, "m_ValueHigh", high, "m_Date", 86400,
                "m_FormattedValue", "f", "m_PlayerID", player, "m_Rank", 3);
        }

        private static string Friends()
        {
            string text = "";
            foreach (IUserProfile friend in SocialPlatformHolder.Instance.localUser.friends)
                text += friend == null ? "null," : friend.userName + ":" + friend.isFriend + ",";
            return text;
        }

        // Every request of the service's platform before (and without) a
        // signed-in player.
        public static string RequestsWithoutService()
        {
            ISocialPlatform platform = SocialPlatformHolder.Instance;
            ILocalUser user = platform.localUser;
            user.Authenticate(ok => Note("auth " + ok + " " + user.authenticated));
            user.LoadFriends(ok => Note("friends " + ok + " " + user.friends.Length));
            platform.LoadAchievements(a => Note("achievements " + a.Length));
            platform.LoadAchievementDescriptions(d => Note("descriptions " + d.Length));
            platform.ReportProgress("first", 50.0, ok => Note("progress " + ok));
            platform.ReportScore(10, "arena", ok => Note("score " + ok));
            platform.LoadScores("arena", s => Note("scores " + s.Length));
            platform.LoadUsers(new string[] { "p1" }, u => Note("users " + u.Length));
            ILeaderboard board = platform.CreateLeaderboard();
            board.LoadScores(ok => Note("board " + ok));
            Note("loading " + board.loading);
            GameCenterPlatform.ResetAllAchievements(ok => Note("reset " + ok));
            GameCenterPlatform.ShowDefaultAchievementBanner(true);
            GameCenterPlatform.ShowSpecificLeaderboardUI("arena", TimeScope.Week);
            platform.ShowAchievementsUI();
            platform.ShowLeaderboardUI();
            return TakeLog();
        }

        // With a signed-in player: the local user is filled from the service.
        public static string SignIn()
        {
            ILocalUser user = SocialPlatformHolder.Instance.localUser;
            user.Authenticate(ok => Note("auth " + ok));
            return user.userName + "|" + user.id + "|" + user.underage + "|" + user.authenticated + "|" +
                (user.image != null) + "|" + TakeLog();
        }

        public static void LoadAchievementsTwice()
        {
            SocialPlatformHolder.Instance.LoadAchievements(a => Note("first " + a.Length));
            SocialPlatformHolder.Instance.LoadAchievements(a => Note("second " + a.Length));
        }

        public static string FriendSequences()
        {
            ILocalUser user = SocialPlatformHolder.Instance.localUser;
            user.LoadFriends(ok => Note("friends " + ok));
            Answer("TriggerFriendsCallbackWrapper", 0);
            Note("after failure " + Friends());
            user.LoadFriends(ok => Note("friends " + ok));
            Answer("ClearFriends", 2);
            Answer("SetFriends", Record("GcUserProfileData", "userName", "Ann", "userID", "a1", "isFriend", 1), 0);
            Answer("SetFriends", Record("GcUserProfileData", "userName", "Bob", "userID", "b2", "isFriend", 0), 1);
            Answer("SetFriends", Record("GcUserProfileData", "userName", "Out", "userID", "o9", "isFriend", 1), 2);
            Answer("SetFriendImage", null, -1);
            Answer("TriggerFriendsCallbackWrapper", 1);
            Note("loaded " + Friends());
            // The same size keeps the entries until they are set again.
            user.LoadFriends(ok => Note("friends " + ok));
            Answer("ClearFriends", 2);
            Answer("SetFriends", Record("GcUserProfileData", "userName", "Cid", "userID", "c3", "isFriend", 1), 1);
            Answer("TriggerFriendsCallbackWrapper", 1);
            Note("same size " + Friends());
            // Another error: the last list stays.
            user.LoadFriends(ok => Note("friends " + ok));
            Answer("TriggerFriendsCallbackWrapper", 0);
            Note("kept " + Friends());
            return TakeLog();
        }

        public static string ScoreValues()
        {
            SocialPlatformHolder.Instance.LoadScores("arena", scores => {
                foreach (IScore score in scores)
                    Note(score.value + " " + score.userID + " " + score.rank + " " + score.date.ToString("yyyy-MM-dd"));
            });
            Answer("ScoreLoaderCallbackWrapper", Records("GcScoreData", ScoreRecord(int.MinValue, 0, "p1"),
                ScoreRecord(-1, 1, "p2"), ScoreRecord(7, -1, "p3")));
            return TakeLog();
        }

        // A board load: by range, or for the filtered players.
        public static string LoadBoard(bool filtered)
        {
            ILeaderboard board = SocialPlatformHolder.Instance.CreateLeaderboard();
            board.id = "arena";
            board.timeScope = TimeScope.Week;
            board.userScope = UserScope.FriendsOnly;
            board.range = new NuvraEngine.SocialPlatforms.Range(5, 20);
            if (filtered)
                board.SetUserFilter(new string[] { "p1", "p2" });
            s_Boards.Add(board);
            board.LoadScores(ok => Note("board " + ok));
            return board.loading + "|" + SocialPlatformHolder.Instance.CreateLeaderboard().loading;
        }

        public static string BoardLoading(int index) { return s_Boards[index].loading.ToString(); }

        // The service's results, written into the first loaded board through
        // its request object's entry points.
        public static string BoardResults()
        {
            List<GcLeaderboard> requests =
                (List<GcLeaderboard>)typeof(GameCenterPlatform).GetField("leaderboardRequests", kStatics).GetValue(null);
            GcLeaderboard request = requests[0];
            BindingFlags members = BindingFlags.Instance | BindingFlags.NonPublic;
            typeof(GcLeaderboard).GetMethod("SetScores", members).Invoke(request,
                new object[] { Records("GcScoreData", ScoreRecord(5, 0, "p1"), ScoreRecord(9, 0, "p2")) });
            typeof(GcLeaderboard).GetMethod("SetLocalScore", members).Invoke(request, new object[] { ScoreRecord(int.MinValue, 0, "me") });
            typeof(GcLeaderboard).GetMethod("SetMaxRange", members).Invoke(request, new object[] { 40u });
            typeof(GcLeaderboard).GetMethod("SetTitle", members).Invoke(request, new object[] { "Arena" });
            ILeaderboard board = s_Boards[0];
            return board.scores.Length + " " + board.scores[1].value + " " + board.localUserScore.value + " " +
                board.localUserScore.userID + " " + board.maxRange + " " + board.title + " " + s_Boards[1].title;
        }

        public static string AchievementAnswers()
        {
            SocialPlatformHolder.Instance.LoadAchievements(list => {
                foreach (IAchievement a in list)
                    Note(a.id + " " + a.percentCompleted + " " + a.completed + " " + a.hidden + " " +
                        a.lastReportedDate.ToString("yyyy-MM-dd HH:mm:ss"));
            });
            Answer("AchievementCallbackWrapper", Records("GcAchievementData",
                Record("GcAchievementData", "m_Identifier", "win", "m_PercentCompleted", 62.5, "m_Completed", 0,
                    "m_Hidden", 1, "m_LastReportedDate", 90061)));
            SocialPlatformHolder.Instance.LoadAchievementDescriptions(list => {
                foreach (IAchievementDescription d in list)
                    Note(d.id + " " + d.title + " " + d.hidden + " " + d.points + " " + (d.image != null));
            });
            Answer("ClearAchievementDescriptions", 1);
            Answer("SetAchievementDescription", Record("GcAchievementDescriptionData", "m_Identifier", "win",
                "m_Title", "Winner", "m_Hidden", 0, "m_Points", 25), 0);
            Answer("SetAchievementDescriptionImage", null, 4);
            Answer("TriggerAchievementDescriptionCallback");
            return TakeLog();
        }

        // The records and where their forwarded calls go.
        public static string Records()
        {
            Leaderboard board = new Leaderboard();
            Note(board.range.from + "," + board.range.count + "," + board.userScope + "," + board.timeScope + "," +
                board.scores.Length + "," + board.maxRange + "," + board.localUserScore.value + "," + board.title);
            Score score = new Score("arena", 5);
            Note(score.rank + "," + score.userID.Length + "," + score.formattedValue.Length + "," +
                (DateTime.Now - score.date).TotalMinutes.ToString("0"));
            UserProfile profile = new UserProfile();
            Note(profile.id.Length + "," + profile.state + "," + profile.isFriend + "," + (profile.image != null));
            Achievement achievement = new Achievement("win", 42.0);
            Note(achievement.completed + "," + achievement.hidden + "," + (achievement.lastReportedDate == DateTime.MinValue));

            RecordingPlatform first = new RecordingPlatform("first");
            RecordingPlatform second = new RecordingPlatform("second");
            SocialPlatformHolder.Instance = first;
            Note("loading " + board.loading);
            achievement.ReportProgress(null);
            score.ReportScore(null);
            SocialPlatformHolder.Instance = second;
            LocalUser user = new LocalUser();
            user.Authenticate(null);
            user.LoadFriends(null);
            board.LoadScores(null);
            SocialPlatformHolder.Instance = null;
            Note(SocialPlatformHolder.Instance.GetType().Name + " " + (SocialPlatformHolder.SelectDefault() != SocialPlatformHolder.Instance));
            return TakeLog();
        }

        private class RecordingPlatform : ISocialPlatform
        {
            private readonly string m_Name;
            public RecordingPlatform(string name) { m_Name = name; }
            private void Call(string what) { Note(m_Name + " " + what); }

            public ILocalUser localUser { get { return null; } }
            public void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback) { Call("LoadUsers"); }
            public void ReportProgress(string id, double progress, Action<bool> callback) { Call("ReportProgress " + id + " " + progress); }
            public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback) { Call("LoadAchievementDescriptions"); }
            public void LoadAchievements(Action<IAchievement[]> callback) { Call("LoadAchievements"); }
            public IAchievement CreateAchievement() { return null; }
            public void ReportScore(long score, string board, Action<bool> callback) { Call("ReportScore " + score + " " + board); }
            public void LoadScores(string leaderboardID, Action<IScore[]> callback) { Call("LoadScores"); }
            public ILeaderboard CreateLeaderboard() { return null; }
            public void ShowAchievementsUI() { }
            public void ShowLeaderboardUI() { }
            public void Authenticate(ILocalUser user, Action<bool> callback) { Call("Authenticate"); }
            public void LoadFriends(ILocalUser user, Action<bool> callback) { Call("LoadFriends"); }
            public void LoadScores(ILeaderboard board, Action<bool> callback) { Call("LoadScores " + board.id); }
            public bool GetLoading(ILeaderboard board) { Call("GetLoading"); return true; }
        }

        private static string Scores(IScore[] scores)
        {
            string text = "";
            foreach (IScore score in scores)
                text += score.value + ":" + score.rank + ",";
            return text;
        }

        // The in-memory platform before and after signing in.
        public static string InMemory()
        {
            InMemorySocialPlatform platform = new InMemorySocialPlatform();
            SocialPlatformHolder.Instance = platform;
            platform.LoadScores("Leaderboard01", s => Note("early scores"));
            platform.LoadAchievements(a => Note("early achievements"));
            platform.ReportScore(1, "Leaderboard01", ok => Note("early report"));
            Note("early loading " + platform.GetLoading(new Leaderboard()));

            ILocalUser user = platform.localUser;
            user.Authenticate(ok => Note("auth " + ok + " " + user.authenticated + " " + user.id));
            platform.LoadScores("Leaderboard01", s => Note("scores " + Scores(s)));
            user.LoadFriends(ok => Note("friends " + ok + " " + user.friends.Length + " " + user.friends[0].state));
            platform.LoadUsers(new string[] { "1004", "1001", "none" }, u => {
                string names = "";
                foreach (IUserProfile p in u)
                    names += p.userName + ",";
                Note("users " + names);
            });

            platform.ReportProgress("Achievement02", 50.0, ok => Note("progress " + ok));
            platform.ReportProgress("Achievement02", 100.0, ok => Note("progress " + ok));
            platform.ReportProgress("Achievement02", 20.0, ok => Note("lower " + ok));
            platform.ReportProgress("Achievement02", double.NaN, ok => Note("nan " + ok));
            platform.ReportProgress("none", 1.0, ok => Note("unknown " + ok));
            platform.LoadAchievements(list => {
                string text = "";
                foreach (IAchievement a in list)
                    text += a.id + ":" + a.percentCompleted + ":" + a.completed + ",";
                Note("achievements " + text);
            });

            platform.ReportScore(400, "Leaderboard01", ok => Note("report " + ok));
            platform.ReportScore(1, "none", ok => Note("report " + ok));
            ILeaderboard board = platform.CreateLeaderboard();
            board.id = "Leaderboard01";
            board.LoadScores(ok => Note("board " + ok + " " + board.title + " " + board.maxRange + " " + Scores(board.scores) +
                " local " + board.localUserScore.value + " " + board.localUserScore.formattedValue));
            Note("loading " + board.loading);

            user.Authenticate(null);
            user.LoadFriends(ok => Note("again " + user.friends.Length));
            return TakeLog();
        }

        public static Texture2D LocalUserImage() { return SocialPlatformHolder.Instance.localUser.image; }
    }
}
