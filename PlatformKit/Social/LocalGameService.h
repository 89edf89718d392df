// A game service kept on this machine: one description file in the user's
// Library/GameServices/ folder names the local player, the other players,
// the achievements and the leaderboards, and a state file beside it keeps
// what was reported (achievement progress, scores), replaced whole on each
// write. Requests are answered on the service's own thread, in the order
// they were made, as a platform service answers on threads of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
    bool completed() const { return percentComplete >= 100; }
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

    LocalGameService(std::string folder, GamePlayer local, std::vector<std::string> achievementIds);
    ~LocalGameService();
    LocalGameService(const LocalGameService&) = delete;
    LocalGameService& operator=(const LocalGameService&) = delete;

    const GamePlayer& localPlayer() const { return m_Local; }
    bool authenticated() const;

    // Each completion runs on the service's thread.
    void authenticate(std::function<void(bool authenticated)> completion);
    // The player's picture file read whole; an error when it has none or it
    // cannot be read.
    void loadPhoto(const GamePlayer& player, std::function<void(std::vector<uint8_t> png, std::string error)> completion);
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
    GamePlayer m_Local;
    std::vector<std::string> m_AchievementIds;
    // Touched on the service's thread only, apart from the flag.
    std::map<std::string, GameAchievement> m_Reported;
    struct Score
    {
        std::string category, player;
        int64_t value, date;
    };
    std::vector<Score> m_Scores;

    mutable std::mutex m_Lock;
    std::condition_variable m_Wake, m_Idle;
    std::deque<std::function<void()>> m_Work;
    bool m_Busy = false, m_Stop = false, m_Authenticated = false;
    std::thread m_Thread;
};
} // namespace plat
