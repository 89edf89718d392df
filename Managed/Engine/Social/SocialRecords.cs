// The records the social platforms fill: users, the local user,
// achievements and their descriptions, scores and leaderboards. They hold
// data only; every operation that needs the service is forwarded to the
// active platform at the time of the call.
using System;

namespace NuvraEngine.SocialPlatforms.Impl
{
    internal static class SocialDefaults
    {
        internal const string UserName = "Uninitialized";
        // One character: the id of a profile no platform has filled yet.
        internal const string UserID = "0";
        internal const string AchievementID = "unknown";
        internal const string LeaderboardID = "unknown_leaderboard";
        internal const string Separator = " - ";

        internal static ISocialPlatform Active { get { return SocialPlatformHolder.Instance; } }
    }

    public class UserProfile : IUserProfile
    {
        protected string m_UserName;
        protected string m_ID;
        protected Texture2D m_Image;
        protected bool m_IsFriend;
        protected UserState m_State;

        public UserProfile()
        {
            m_UserName = SocialDefaults.UserName;
            m_ID = SocialDefaults.UserID;
            m_IsFriend = false;
            m_State = UserState.Offline;
            m_Image = new Texture2D(32, 32);
        }

        public UserProfile(string name, string id, bool friend)
            : this(name, id, friend, UserState.Offline, new Texture2D(0, 0))
        {
        }

        public UserProfile(string name, string id, bool friend, UserState state, Texture2D image)
        {
            m_UserName = name;
            m_ID = id;
            m_IsFriend = friend;
            m_State = state;
            m_Image = image;
        }

        public override string ToString()
        {
            string s = SocialDefaults.Separator;
            return id + s + userName + s + isFriend + s + state;
        }

        internal void SetUserName(string name) { m_UserName = name; }
        internal void SetUserID(string id) { m_ID = id; }
        internal void SetImage(Texture2D image) { m_Image = image; }
        internal void SetIsFriend(bool value) { m_IsFriend = value; }
        internal void SetState(UserState state) { m_State = state; }

        public string userName { get { return m_UserName; } }
        public string id { get { return m_ID; } }
        public bool isFriend { get { return m_IsFriend; } }
        public UserState state { get { return m_State; } }
        public Texture2D image { get { return m_Image; } }
    }

    public class LocalUser : UserProfile, ILocalUser
    {
        private IUserProfile[] m_Friends;
        private bool m_Authenticated;
        private bool m_Underage;

        public LocalUser()
        {
            m_Friends = new UserProfile[0];
            m_Authenticated = false;
            m_Underage = false;
        }

        public void Authenticate(Action<bool> callback) { SocialDefaults.Active.Authenticate(this, callback); }
        public void LoadFriends(Action<bool> callback) { SocialDefaults.Active.LoadFriends(this, callback); }

        internal void SetFriends(IUserProfile[] friends) { m_Friends = friends; }
        internal void SetAuthenticated(bool value) { m_Authenticated = value; }
        internal void SetUnderage(bool value) { m_Underage = value; }

        public IUserProfile[] friends { get { return m_Friends; } }
        public bool authenticated { get { return m_Authenticated; } }
        public bool underage { get { return m_Underage; } }
    }

    public class Achievement : IAchievement
    {
        private bool m_Completed;
        private bool m_Hidden;
        private DateTime m_LastReportedDate;

        public Achievement(string id, double percentCompleted, bool completed, bool hidden, DateTime lastReportedDate)
        {
            this.id = id;
            this.percentCompleted = percentCompleted;
            m_Completed = completed;
            m_Hidden = hidden;
            m_LastReportedDate = lastReportedDate;
        }

        public Achievement(string id, double percent)
        {
            this.id = id;
            percentCompleted = percent;
            m_Hidden = false;
            m_Completed = false;
            m_LastReportedDate = DateTime.MinValue;
        }

        public Achievement()
            : this(SocialDefaults.AchievementID, 0.0)
        {
        }

        public override string ToString()
        {
            string s = SocialDefaults.Separator;
            return id + s + percentCompleted + s + completed + s + hidden + s + lastReportedDate;
        }

        public void ReportProgress(Action<bool> callback)
        {
            SocialDefaults.Active.ReportProgress(id, percentCompleted, callback);
        }

        internal void SetCompleted(bool value) { m_Completed = value; }
        internal void SetHidden(bool value) { m_Hidden = value; }
        internal void SetLastReportedDate(DateTime date) { m_LastReportedDate = date; }

        public string id { get; set; }
        public double percentCompleted { get; set; }
        public bool completed { get { return m_Completed; } }
        public bool hidden { get { return m_Hidden; } }
        public DateTime lastReportedDate { get { return m_LastReportedDate; } }
    }

    public class AchievementDescription : IAchievementDescription
    {
        private string m_Title;
        private Texture2D m_Image;
        private string m_AchievedDescription;
        private string m_UnachievedDescription;
        private bool m_Hidden;
        private int m_Points;

        public AchievementDescription(string id, string title, Texture2D image, string achievedDescription,
            string unachievedDescription, bool hidden, int points)
        {
            this.id = id;
            m_Title = title;
            m_Image = image;
            m_AchievedDescription = achievedDescription;
            m_UnachievedDescription = unachievedDescription;
            m_Hidden = hidden;
            m_Points = points;
        }

        public override string ToString()
        {
            string s = SocialDefaults.Separator;
            return id + s + title + s + achievedDescription + s + unachievedDescription + s + points + s + hidden;
        }

        internal void SetImage(Texture2D image) { m_Image = image; }

        public string id { get; set; }
        public string title { get { return m_Title; } }
        public Texture2D image { get { return m_Image; } }
        public string achievedDescription { get { return m_AchievedDescription; } }
        public string unachievedDescription { get { return m_UnachievedDescription; } }
        public bool hidden { get { return m_Hidden; } }
        public int points { get { return m_Points; } }
    }

    public class Score : IScore
    {
        private DateTime m_Date;
        private string m_FormattedValue;
        private string m_UserID;
        private int m_Rank;

        public Score()
            : this(SocialDefaults.LeaderboardID, -1L)
        {
        }

        public Score(string leaderboardID, long value)
            : this(leaderboardID, value, SocialDefaults.UserID, DateTime.Now, "", -1)
        {
        }

        public Score(string leaderboardID, long value, string userID, DateTime date, string formattedValue, int rank)
        {
            this.leaderboardID = leaderboardID;
            this.value = value;
            m_UserID = userID;
            m_Date = date;
            m_FormattedValue = formattedValue;
            m_Rank = rank;
        }

        public override string ToString()
        {
            return "Rank: '" + m_Rank + "' Value: '" + value + "' Category: '" + leaderboardID + "' PlayerID: '" +
                m_UserID + "' Date: '" + m_Date + "'";
        }

        public void ReportScore(Action<bool> callback)
        {
            SocialDefaults.Active.ReportScore(value, leaderboardID, callback);
        }

        internal void SetDate(DateTime date) { m_Date = date; }
        internal void SetFormattedValue(string value) { m_FormattedValue = value; }
        internal void SetUserID(string userID) { m_UserID = userID; }
        internal void SetRank(int rank) { m_Rank = rank; }

        public string leaderboardID { get; set; }
        public long value { get; set; }
        public DateTime date { get { return m_Date; } }
        public string formattedValue { get { return m_FormattedValue; } }
        public string userID { get { return m_UserID; } }
        public int rank { get { return m_Rank; } }
    }

    public class Leaderboard : ILeaderboard
    {
        private bool m_Loading;
        private IScore m_LocalUserScore;
        private uint m_MaxRange;
        private IScore[] m_Scores;
        private string m_Title;
        private string[] m_UserIDs;

        public Leaderboard()
        {
            id = SocialDefaults.LeaderboardID;
            range = new Range(1, 10);
            userScope = UserScope.Global;
            timeScope = TimeScope.AllTime;
            m_Loading = false;
            m_LocalUserScore = new Score(SocialDefaults.LeaderboardID, 0L);
            m_MaxRange = 0;
            m_Scores = new Score[0];
            m_Title = SocialDefaults.LeaderboardID;
            m_UserIDs = new string[0];
        }

        public void SetUserFilter(string[] userIDs) { m_UserIDs = userIDs; }

        public override string ToString()
        {
            return "ID: '" + id + "' Title: '" + m_Title + "' Loading: '" + m_Loading + "' Range: [" + range.from + "," +
                range.count + "] MaxRange: '" + m_MaxRange + "' Scores: '" + m_Scores.Length + "' UserScope: '" +
                userScope + "' TimeScope: '" + timeScope + "' UserFilter: '" + m_UserIDs.Length + "'";
        }

        public void LoadScores(Action<bool> callback) { SocialDefaults.Active.LoadScores(this, callback); }

        internal void SetLocalUserScore(IScore score) { m_LocalUserScore = score; }
        internal void SetMaxRange(uint maxRange) { m_MaxRange = maxRange; }
        internal void SetScores(IScore[] scores) { m_Scores = scores; }
        internal void SetTitle(string title) { m_Title = title; }
        internal string[] GetUserFilter() { return m_UserIDs; }
        // The stored flag, which only the string form shows.
        internal bool StoredLoading { get { return m_Loading; } }

        // Always the active platform's answer, never the stored flag.
        public bool loading { get { return SocialDefaults.Active.GetLoading(this); } }
        public string id { get; set; }
        public UserScope userScope { get; set; }
        public Range range { get; set; }
        public TimeScope timeScope { get; set; }
        public IScore localUserScore { get { return m_LocalUserScore; } }
        public uint maxRange { get { return m_MaxRange; } }
        public IScore[] scores { get { return m_Scores; } }
        public string title { get { return m_Title; } }
    }
}
