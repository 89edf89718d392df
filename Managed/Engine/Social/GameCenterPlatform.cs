// The social platform over the system's game services. Requests become
// internal calls; answers come back by method name from the player layer,
// some at once and the rest through its once-per-frame queue, always in the
// order clear, fill, fill images, trigger. Each request kind keeps one
// callback: a newer request of a kind takes the answers of an older one.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using NuvraEngine.SocialPlatforms.Impl;

namespace NuvraEngine.SocialPlatforms.GameCenter
{
    [StructLayout(LayoutKind.Sequential)]
    internal struct GcUserProfileData
    {
        public string userName;
        public string userID;
        public int isFriend;
        public Texture2D image;

        public UserProfile ToUserProfile()
        {
            return new UserProfile(userName, userID, isFriend == 1, UserState.Offline, image);
        }

        public void AddToArray(ref UserProfile[] array, int number)
        {
            if (array.Length > number && number >= 0)
                array[number] = ToUserProfile();
            else
                Debug.Log("Index number out of bounds when setting user data");
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    internal struct GcAchievementDescriptionData
    {
        public string m_Identifier;
        public string m_Title;
        public Texture2D m_Image;
        public string m_AchievedDescription;
        public string m_UnachievedDescription;
        public int m_Hidden;
        public int m_Points;

        public AchievementDescription ToAchievementDescription()
        {
            return new AchievementDescription(m_Identifier, m_Title, m_Image, m_AchievedDescription,
                m_UnachievedDescription, m_Hidden != 0, m_Points);
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    internal struct GcAchievementData
    {
        public string m_Identifier;
        public double m_PercentCompleted;
        public int m_Completed;
        public int m_Hidden;
        public int m_LastReportedDate;

        public Achievement ToAchievement()
        {
            return new Achievement(m_Identifier, m_PercentCompleted, m_Completed != 0, m_Hidden != 0,
                new DateTime(1970, 1, 1, 0, 0, 0, 0).AddSeconds(m_LastReportedDate));
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    internal struct GcScoreData
    {
        public string m_Category;
        public int m_ValueLow;
        public int m_ValueHigh;
        public int m_Date;
        public string m_FormattedValue;
        public string m_PlayerID;
        public int m_Rank;

        // The low word is unsigned: 0x80000000 and above keep their value.
        public Score ToScore()
        {
            long value = ((long)m_ValueHigh << 32) + (long)(uint)m_ValueLow;
            return new Score(m_Category, value, m_PlayerID, new DateTime(1970, 1, 1, 0, 0, 0, 0).AddSeconds(m_Date),
                m_FormattedValue, m_Rank);
        }
    }

    public class GameCenterPlatform : ISocialPlatform
    {
        private static Action<bool> authenticateCallback;
        private static Action<bool> friendsCallback;
        private static Action<IAchievementDescription[]> achievementDescriptionsCallback;
        private static Action<IAchievement[]> achievementsCallback;
        private static Action<bool> progressCallback;
        private static Action<bool> scoreCallback;
        private static Action<IScore[]> scoreLoaderCallback;
        private static Action<bool> leaderboardCallback;
        private static Action<IUserProfile[]> usersCallback;
        private static AchievementDescription[] achievementDescriptionCache = new AchievementDescription[0];
        private static UserProfile[] friendCache = new UserProfile[0];
        private static UserProfile[] userCache = new UserProfile[0];
        private static Action<bool> resetAchievementsCallback;
        private static LocalUser localUserInstance;
        // Every leaderboard request made; kept so the native requests can
        // reach their objects.
        private static List<GcLeaderboard> leaderboardRequests = new List<GcLeaderboard>();

        public GameCenterPlatform()
        {
        }

        public ILocalUser localUser
        {
            get
            {
                if (localUserInstance == null)
                    localUserInstance = new LocalUser();
                if (Internal_Authenticated() && localUserInstance.id.Length == 1)
                    PopulateLocalUser();
                return localUserInstance;
            }
        }

        public void LoadUsers(string[] userIds, Action<IUserProfile[]> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(new UserProfile[0]);
                return;
            }
            usersCallback = callback;
            Internal_LoadUsers(userIds);
        }

        public void ReportProgress(string id, double progress, Action<bool> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(false);
                return;
            }
            progressCallback = callback;
            Internal_ReportProgress(id, progress);
        }

        public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(new AchievementDescription[0]);
                return;
            }
            achievementDescriptionsCallback = callback;
            Internal_LoadAchievementDescriptions();
        }

        public void LoadAchievements(Action<IAchievement[]> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(new Achievement[0]);
                return;
            }
            achievementsCallback = callback;
            Internal_LoadAchievements();
        }

        public IAchievement CreateAchievement() { return new Achievement(); }

        public void ReportScore(long score, string board, Action<bool> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(false);
                return;
            }
            scoreCallback = callback;
            Internal_ReportScore(score, board);
        }

        public void LoadScores(string category, Action<IScore[]> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(new Score[0]);
                return;
            }
            scoreLoaderCallback = callback;
            Internal_LoadScores(category);
        }

        public ILeaderboard CreateLeaderboard() { return new Leaderboard(); }

        public void ShowAchievementsUI() { Internal_ShowAchievementsUI(); }

        public void ShowLeaderboardUI() { Internal_ShowLeaderboardUI(); }

        public void Authenticate(ILocalUser user, Action<bool> callback)
        {
            authenticateCallback = callback;
            Internal_Authenticate();
        }

        public void LoadFriends(ILocalUser user, Action<bool> callback)
        {
            friendsCallback = callback;
            Internal_LoadFriends();
        }

        public void LoadScores(ILeaderboard board, Action<bool> callback)
        {
            if (!VerifyAuthentication())
            {
                callback(false);
                return;
            }
            leaderboardCallback = callback;
            Leaderboard genericBoard = (Leaderboard)board;
            GcLeaderboard request = new GcLeaderboard(genericBoard);
            leaderboardRequests.Add(request);
            string[] filter = genericBoard.GetUserFilter();
            if (filter.Length > 0)
                request.Internal_LoadScoresWithUsers(board.id, (int)board.timeScope, filter);
            else
                request.Internal_LoadScores(board.id, board.range.from, board.range.count, (int)board.userScope,
                    (int)board.timeScope);
        }

        public bool GetLoading(ILeaderboard board)
        {
            if (!VerifyAuthentication())
                return false;
            Leaderboard genericBoard = (Leaderboard)board;
            foreach (GcLeaderboard request in leaderboardRequests)
            {
                if (request.Contains(genericBoard))
                    return request.Loading();
            }
            return false;
        }

        public static void ResetAllAchievements(Action<bool> callback)
        {
            resetAchievementsCallback = callback;
            Internal_ResetAllAchievements();
        }

        public static void ShowDefaultAchievementBanner(bool value)
        {
            Internal_ShowDefaultAchievementBanner(value);
        }

        public static void ShowSpecificLeaderboardUI(string leaderboardID, TimeScope timeScope)
        {
            Internal_ShowSpecificLeaderboardUI(leaderboardID, (int)timeScope);
        }

        private bool VerifyAuthentication()
        {
            if (!localUser.authenticated)
            {
                Debug.Log("Must authenticate first");
                return false;
            }
            return true;
        }

        private static void PopulateLocalUser()
        {
            localUserInstance.SetAuthenticated(Internal_Authenticated());
            localUserInstance.SetUserName(Internal_UserName());
            localUserInstance.SetUserID(Internal_UserID());
            localUserInstance.SetUnderage(Internal_Underage());
            localUserInstance.SetImage(Internal_UserImage());
        }

        private static void SafeClearArray(ref UserProfile[] array, int size)
        {
            if (array == null || array.Length != size)
                array = new UserProfile[size];
        }

        private static void SafeSetUserImage(ref UserProfile[] array, Texture2D texture, int number)
        {
            if (array.Length <= number || number < 0)
            {
                Debug.Log("Invalid texture when setting user image");
                Debug.Log("Index number out of bounds when setting user image");
                return;
            }
            array[number].SetImage(texture);
        }

        // Answers from the player layer, called by name.

        private static void AuthenticateCallbackWrapper(int result)
        {
            if (authenticateCallback == null)
                return;
            // The local user exists before it is filled.
            if (localUserInstance == null)
                localUserInstance = new LocalUser();
            PopulateLocalUser();
            authenticateCallback(result == 1);
        }

        private static void ClearFriends(int size) { SafeClearArray(ref friendCache, size); }

        private static void SetFriends(GcUserProfileData data, int number) { data.AddToArray(ref friendCache, number); }

        private static void SetFriendImage(Texture2D texture, int number) { SafeSetUserImage(ref friendCache, texture, number); }

        private static void TriggerFriendsCallbackWrapper(int result)
        {
            if (friendCache != null)
            {
                if (localUserInstance == null)
                    localUserInstance = new LocalUser();
                localUserInstance.SetFriends(friendCache);
            }
            if (friendsCallback != null)
                friendsCallback(result == 1);
        }

        private static void ClearUsers(int size) { SafeClearArray(ref userCache, size); }

        private static void SetUser(GcUserProfileData data, int number) { data.AddToArray(ref userCache, number); }

        private static void SetUserImage(Texture2D texture, int number) { SafeSetUserImage(ref userCache, texture, number); }

        private static void TriggerUsersCallbackWrapper()
        {
            if (usersCallback != null)
                usersCallback(userCache);
        }

        private static void ClearAchievementDescriptions(int size)
        {
            if (achievementDescriptionCache == null || achievementDescriptionCache.Length != size)
                achievementDescriptionCache = new AchievementDescription[size];
        }

        private static void SetAchievementDescription(GcAchievementDescriptionData data, int number)
        {
            achievementDescriptionCache[number] = data.ToAchievementDescription();
        }

        private static void SetAchievementDescriptionImage(Texture2D texture, int number)
        {
            if (achievementDescriptionCache.Length <= number || number < 0)
            {
                Debug.Log("Achievement description number out of bounds when setting image");
                return;
            }
            achievementDescriptionCache[number].SetImage(texture);
        }

        private static void TriggerAchievementDescriptionCallback()
        {
            if (achievementDescriptionsCallback == null || achievementDescriptionCache == null)
                return;
            if (achievementDescriptionCache.Length == 0)
                Debug.Log("No achievement descriptions returned");
            achievementDescriptionsCallback(achievementDescriptionCache);
        }

        private static void AchievementCallbackWrapper(GcAchievementData[] result)
        {
            if (achievementsCallback == null)
                return;
            if (result.Length == 0)
                Debug.Log("No achievements returned");
            Achievement[] achievements = new Achievement[result.Length];
            for (int i = 0; i < result.Length; ++i)
                achievements[i] = result[i].ToAchievement();
            achievementsCallback(achievements);
        }

        private static void ProgressCallbackWrapper(bool success)
        {
            if (progressCallback != null)
                progressCallback(success);
        }

        private static void ScoreCallbackWrapper(bool success)
        {
            if (scoreCallback != null)
                scoreCallback(success);
        }

        private static void ScoreLoaderCallbackWrapper(GcScoreData[] result)
        {
            if (scoreLoaderCallback == null)
                return;
            Score[] scores = new Score[result.Length];
            for (int i = 0; i < result.Length; ++i)
                scores[i] = result[i].ToScore();
            scoreLoaderCallback(scores);
        }

        private static void LeaderboardCallbackWrapper(bool success)
        {
            if (leaderboardCallback != null)
                leaderboardCallback(success);
        }

        private static void TriggerResetAchievementCallback(bool result)
        {
            if (resetAchievementsCallback != null)
                resetAchievementsCallback(result);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_Authenticate();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool Internal_Authenticated();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern string Internal_UserName();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern string Internal_UserID();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool Internal_Underage();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Texture2D Internal_UserImage();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_LoadFriends();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_LoadAchievementDescriptions();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_LoadAchievements();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ReportProgress(string id, double progress);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ReportScore(long score, string category);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_LoadScores(string category);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ShowAchievementsUI();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ShowLeaderboardUI();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_LoadUsers(string[] userIds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ResetAllAchievements();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ShowDefaultAchievementBanner(bool value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_ShowSpecificLeaderboardUI(string leaderboardID, int timeScope);
    }

    // One leaderboard load: the native request and the board its results
    // are written into.
    public class GcLeaderboard
    {
        // Written and read by the native side only.
#pragma warning disable 169
        private IntPtr m_InternalLeaderboard;
#pragma warning restore 169
        private Leaderboard m_GenericLeaderboard;

        internal GcLeaderboard(Leaderboard board)
        {
            m_GenericLeaderboard = board;
        }

        ~GcLeaderboard()
        {
            Dispose();
        }

        internal bool Contains(Leaderboard board) { return m_GenericLeaderboard == board; }

        internal void SetScores(GcScoreData[] scoreDatas)
        {
            if (m_GenericLeaderboard == null)
                return;
            Score[] scores = new Score[scoreDatas.Length];
            for (int i = 0; i < scoreDatas.Length; ++i)
                scores[i] = scoreDatas[i].ToScore();
            m_GenericLeaderboard.SetScores(scores);
        }

        internal void SetLocalScore(GcScoreData scoreData)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetLocalUserScore(scoreData.ToScore());
        }

        internal void SetMaxRange(uint maxRange)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetMaxRange(maxRange);
        }

        internal void SetTitle(string title)
        {
            if (m_GenericLeaderboard != null)
                m_GenericLeaderboard.SetTitle(title);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void Internal_LoadScores(string category, int from, int count, int playerScope, int timeScope);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void Internal_LoadScoresWithUsers(string category, int timeScope, string[] userIDs);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern bool Loading();

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal extern void Dispose();
    }
}
