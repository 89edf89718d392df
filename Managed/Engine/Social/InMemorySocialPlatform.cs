// A social platform without a service, for trying the social API: signing
// in always succeeds and fills the platform with fixed sample friends,
// users, achievement descriptions and one leaderboard; every later request
// is answered from these lists at once. Nothing installs it; a script that
// wants it sets it as the active platform.
using System;
using System.Collections.Generic;
using NuvraEngine.SocialPlatforms.Impl;

namespace NuvraEngine.SocialPlatforms
{
    public class InMemorySocialPlatform : ISocialPlatform
    {
        private const string kVerifyError = "Must authenticate first";

        private List<UserProfile> m_Friends = new List<UserProfile>();
        private List<UserProfile> m_Users = new List<UserProfile>();
        private List<AchievementDescription> m_AchievementDescriptions = new List<AchievementDescription>();
        private List<Achievement> m_Achievements = new List<Achievement>();
        private List<Leaderboard> m_Leaderboards = new List<Leaderboard>();
        private Texture2D m_DefaultTexture;

        private static LocalUser s_LocalUser;
        private static Comparison<Score> s_ByValueLargestFirst;

        public ILocalUser localUser
        {
            get
            {
                if (s_LocalUser == null)
                    s_LocalUser = new LocalUser();
                return s_LocalUser;
            }
        }

        public void Authenticate(ILocalUser user, Action<bool> callback)
        {
            LocalUser local = (LocalUser)user;
            m_DefaultTexture = CreateDummyTexture(32, 32);
            PopulateStaticData();
            local.SetAuthenticated(true);
            local.SetUnderage(false);
            local.SetUserID("1000");
            local.SetUserName("Lerpz");
            local.SetImage(m_DefaultTexture);
            if (callback != null)
                callback(true);
        }

        public void LoadFriends(ILocalUser user, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            ((LocalUser)user).SetFriends(m_Friends.ToArray());
            if (callback != null)
                callback(true);
        }

        public void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback)
        {
            if (!VerifyUser())
                return;
            List<UserProfile> found = new List<UserProfile>();
            foreach (string userID in userIDs)
            {
                foreach (UserProfile user in m_Users)
                    if (user.id == userID)
                        found.Add(user);
                foreach (UserProfile user in m_Friends)
                    if (user.id == userID)
                        found.Add(user);
            }
            callback(found.ToArray());
        }

        public void ReportProgress(string id, double progress, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Achievement achievement in m_Achievements)
            {
                // A stored progress above the report does not match; NaN on
                // either side compares as above.
                if (achievement.id == id && achievement.percentCompleted <= progress)
                {
                    if (progress >= 100.0)
                        achievement.SetCompleted(true);
                    achievement.SetHidden(false);
                    achievement.SetLastReportedDate(DateTime.Now);
                    achievement.percentCompleted = progress;
                    if (callback != null)
                        callback(true);
                    return;
                }
            }
            foreach (AchievementDescription description in m_AchievementDescriptions)
            {
                if (description.id == id)
                {
                    m_Achievements.Add(new Achievement(id, progress, progress >= 100.0, false, DateTime.Now));
                    if (callback != null)
                        callback(true);
                    return;
                }
            }
            Debug.LogError("Achievement ID not found");
            if (callback != null)
                callback(false);
        }

        public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback)
        {
            if (VerifyUser() && callback != null)
                callback(m_AchievementDescriptions.ToArray());
        }

        public void LoadAchievements(Action<IAchievement[]> callback)
        {
            if (VerifyUser() && callback != null)
                callback(m_Achievements.ToArray());
        }

        public IAchievement CreateAchievement() { return new Achievement(); }

        public void ReportScore(long score, string board, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Leaderboard leaderboard in m_Leaderboards)
            {
                if (leaderboard.id != board)
                    continue;
                List<Score> scores = new List<Score>();
                foreach (IScore existing in leaderboard.scores)
                    scores.Add((Score)existing);
                scores.Add(new Score(board, score, localUser.id, DateTime.Now, score + " points", 0));
                leaderboard.SetScores(scores.ToArray());
                if (callback != null)
                    callback(true);
                return;
            }
            Debug.LogError("Leaderboard not found");
            if (callback != null)
                callback(false);
        }

        public void LoadScores(string leaderboardID, Action<IScore[]> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Leaderboard leaderboard in m_Leaderboards)
            {
                if (leaderboard.id != leaderboardID)
                    continue;
                SortScores(leaderboard);
                if (callback != null)
                    callback(leaderboard.scores);
                return;
            }
        }

        public ILeaderboard CreateLeaderboard() { return new Leaderboard(); }

        public void ShowAchievementsUI() { Debug.Log("ShowAchievementsUI not implemented"); }

        public void ShowLeaderboardUI() { Debug.Log("ShowLeaderboardUI not implemented"); }

        public void LoadScores(ILeaderboard board, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            Leaderboard target = (Leaderboard)board;
            foreach (Leaderboard leaderboard in m_Leaderboards)
            {
                if (leaderboard.id != target.id)
                    continue;
                target.SetTitle(leaderboard.title);
                target.SetScores(leaderboard.scores);
                target.SetMaxRange((uint)leaderboard.scores.Length);
            }
            SortScores(target);
            SetLocalPlayerScore(target);
            if (callback != null)
                callback(true);
        }

        public bool GetLoading(ILeaderboard board)
        {
            if (!VerifyUser())
                return false;
            return ((Leaderboard)board).StoredLoading;
        }

        // Ranks follow the values, largest first; the board's own array keeps
        // its order while the shared score objects take their new ranks.
        private void SortScores(Leaderboard board)
        {
            List<Score> scores = new List<Score>();
            foreach (IScore score in board.scores)
                scores.Add((Score)score);
            if (s_ByValueLargestFirst == null)
                s_ByValueLargestFirst = (a, b) => b.value.CompareTo(a.value);
            scores.Sort(s_ByValueLargestFirst);
            for (int i = 0; i < scores.Count; ++i)
                scores[i].SetRank(i + 1);
        }

        private void SetLocalPlayerScore(Leaderboard board)
        {
            foreach (IScore score in board.scores)
            {
                if (score.userID == localUser.id)
                {
                    board.SetLocalUserScore(score);
                    return;
                }
            }
        }

        private bool VerifyUser()
        {
            if (!localUser.authenticated)
            {
                Debug.LogError(kVerifyError);
                return false;
            }
            return true;
        }

        private Texture2D CreateDummyTexture(int width, int height)
        {
            Texture2D texture = new Texture2D(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    texture.SetPixel(x, y, (x & y) > 0 ? Color.white : Color.gray);
            texture.Apply();
            return texture;
        }

        private void PopulateStaticData()
        {
            m_Friends.Add(new UserProfile("Fred", "1001", true, UserState.Online, m_DefaultTexture));
            m_Friends.Add(new UserProfile("Julia", "1002", true, UserState.Online, m_DefaultTexture));
            m_Friends.Add(new UserProfile("Jeff", "1003", true, UserState.Online, m_DefaultTexture));
            m_Users.Add(new UserProfile("Sam", "1004", false, UserState.Offline, m_DefaultTexture));
            m_Users.Add(new UserProfile("Max", "1005", false, UserState.Offline, m_DefaultTexture));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement01", "First achievement", m_DefaultTexture,
                "Get first achievement", "Received first achievement", false, 10));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement02", "Second achievement",
                m_DefaultTexture, "Get second achievement", "Received second achievement", false, 20));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement03", "Third achievement", m_DefaultTexture,
                "Get third achievement", "Received third achievement", false, 15));

            Leaderboard board = new Leaderboard();
            board.SetTitle("High Scores");
            board.id = "Leaderboard01";
            DateTime yesterday = DateTime.Now.AddDays(-1.0);
            board.SetScores(new Score[] {
                new Score("Leaderboard01", 300L, "1001", yesterday, "300 points", 1),
                new Score("Leaderboard01", 255L, "1002", yesterday, "255 points", 2),
                new Score("Leaderboard01", 55L, "1003", yesterday, "55 points", 3),
                new Score("Leaderboard01", 10L, "1004", yesterday, "10 points", 4),
            });
            m_Leaderboards.Add(board);
        }
    }
}
