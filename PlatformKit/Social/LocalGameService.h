// A game service kept on this machine: one description file in the user's
// Library/GameServices/ folder names the local player, the other players,
// the achievements and the leaderboards, and a state file beside it keeps
// what was reported (achievement progress, scores), replaced whole on each
// write. Requests are answered on the service's own thread, in the order
// they were made, as a platform service answers on threads of its own.
//
// The description (entries of the wrong kind are left out):
//   {"local_player": {"id", "alias", "underage", "picture", "friends": [ids]},
//    "players": [{"id", "alias", "picture"}],
//    "achievements": [{"id", "title", "achieved", "unachieved", "hidden", "points", "image"}],
//    "leaderboards": [{"id", "title"}],
//    "scores": [{"leaderboard", "player", "value", "date"}]}
// Pictures and images are PNG files beside it, named without a folder.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plat
{
struct GamePlayer
{
    std::string id, alias;
    bool underage = false;
    // A picture file beside the description; empty: the player has none.
    std::string picture;
};

struct GameAchievement
{
    std::string id;
    double percentComplete = 0;
    int64_t lastReported = 0; // seconds since 1970
    bool hidden = false;
    bool completed() const { return percentComplete >= 100; }
};

struct GameAchievementDescription
{
    std::string id, title, achievedDescription, unachievedDescription;
    bool hidden = false;
    int points = 0;
    // A picture file beside the description; empty: none.
    std::string image;
};

struct GameScore
{
    std::string category, player;
    int64_t value = 0, date = 0; // date: seconds since 1970
    int rank = 0;
    std::string formattedValue;
};

// Which scores of a leaderboard a load asks for: the player scope is 0 for
// everyone, 1 for the local player and its friends; the time scope 0 for the
// last day, 1 the last week, 2 all time; ranks from `location` (1 is the
// best), `length` of them. Given players, only theirs.
struct LeaderboardQuery
{
    std::string category;
    std::vector<std::string> players;
    int playerScope = 0, timeScope = 2, location = 1, length = 10;
};

struct LeaderboardPage
{
    std::vector<GameScore> scores;
    // The local player's own entry, when it has one in the scope.
    std::optional<GameScore> local;
    // How many ranked entries the scope holds.
    uint32_t maxRange = 0;
    std::string title;
};

// What the description file names.
struct GameServiceDescription
{
    GamePlayer local;
    std::vector<std::string> friends;
    // Every player the service knows, the local one and the friends among them.
    std::vector<GamePlayer> players;
    std::vector<GameAchievementDescription> achievements;
    // Leaderboard id to title, and the scores others have posted.
    std::map<std::string, std::string> leaderboards;
    std::string firstLeaderboard;
    std::vector<GameScore> scores;
};

class LocalGameService
{
public:
    // The service of the sandbox's description file, read at the first
    // call; null when there is none or it cannot be read (the reason is
    // logged once).
    static LocalGameService* shared();
    // Stops the shared service's thread and forgets it: the next call reads
    // the files again.
    static void resetShared();

    LocalGameService(std::string folder, GameServiceDescription description);
    ~LocalGameService();
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    const GamePlayer& localPlayer() const { return m_Description.local; }
    // Fixed once the service is made: readable on any thread.
    const GameServiceDescription& description() const { return m_Description; }
    bool authenticated() const;
    // Whether the description names the player among the local player's friends.
    bool isFriend(const std::string& id) const;

    // Each completion runs on the service's thread.
    void authenticate(std::function<void(bool authenticated)> completion);
    // The player's picture file read whole; an error when it has none or it
    // cannot be read.
    void loadPhoto(const GamePlayer& player, std::function<void(std::vector<uint8_t> png, std::string error)> completion);
    // A picture file beside the description, read whole; an error for no
    // name or one that cannot be read.
    void loadPicture(const std::string& file, std::function<void(std::vector<uint8_t> png, std::string error)> completion);
    // The local player's friends' ids (authenticated only).
    void loadFriends(std::function<void(std::vector<std::string> ids, std::string error)> completion);
    // The players of the ids the service knows, in the ids' order.
    void loadPlayers(const std::vector<std::string>& ids,
                     std::function<void(std::vector<GamePlayer> players, std::string error)> completion);
    void loadDescriptions(std::function<void(std::vector<GameAchievementDescription>, std::string error)> completion);
    // The best score of each player, ranked highest first; an error for a
    // leaderboard the description does not name.
    void loadScores(const LeaderboardQuery& query, std::function<void(LeaderboardPage, std::string error)> completion);
    void loadAchievements(std::function<void(std::vector<GameAchievement>, std::string error)> completion);
    // Stores the achievement's percentage (any identifier the description
    // names) with the time of the report.
    void reportAchievement(const GameAchievement& achievement, std::function<void(std::string error)> completion);
    void resetAchievements(std::function<void(std::string error)> completion);
    void reportScore(const std::string& category, int64_t value, std::function<void(std::string error)> completion);

    // The state file's path (tests read it back).
    std::string statePath() const { return m_Folder + "/state.json"; }
    // Waits until every request made so far has been answered.
    void drain();

private:
    void post(std::function<void()> work);
    void run();
    bool writeState();
    void readState();

    std::string m_Folder;
    GameServiceDescription m_Description;
    // Touched on the service's thread only, apart from the flag.
    std::map<std::string, GameAchievement> m_Reported;
    // The local player's reported scores.
    std::vector<GameScore> m_Scores;

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake, m_Idle;
    std::deque<std::function<void()>> m_Work;
    bool m_Busy = false, m_Stop = false, m_Authenticated = false;
    std::thread m_Thread;
};
} // namespace plat
