// The game service of the machine's description file, answered on a thread
// of its own.
#include "PlatformKit/Social/LocalGameService.h"

#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/AtomicFile.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Foundation/OutsideJson.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>

namespace plat
{
namespace
{
std::mutex g_SharedLock;
std::unique_ptr<LocalGameService> g_Shared;
bool g_SharedRead = false;

bool ReadWhole(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string TextOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t IntOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A picture name is a plain file name beside the description.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
} // namespace

LocalGameService* LocalGameService::shared()
{
    std::lock_guard<std::mutex> lock(g_SharedLock);
    if (g_SharedRead)
        return g_Shared.get();
    // Before the sandbox is open there is no folder to look in yet.
    if (Sandbox::shared().homeDirectory().empty())
        return nullptr;
    g_SharedRead = true;
    const std::string folder = Sandbox::shared().libraryDirectory() + "/GameServices";
    std::string text;
    if (!ReadWhole(folder + "/description.json", text))
        return nullptr;
    std::string error;
    std::optional<nlohmann::json> description = ParseOutsideJson(text, error);
    const nlohmann::json* local = description && description->is_object() && description->contains("local_player")
                                      ? &(*description)["local_player"]
                                      : nullptr;
    if (local == nullptr || !local->is_object() || TextOf(*local, "id").empty())
    {
        Log(LogLevel::Error, "game services: %s/description.json is not a description (%s)", folder.c_str(),
            error.empty() ? "no local player with an id" : error.c_str());
        return nullptr;
    }
    GamePlayer player{TextOf(*local, "id"), TextOf(*local, "alias"), local->contains("underage") && (*local)["underage"].is_boolean() && (*local)["underage"].get<bool>(),
                      TextOf(*local, "picture")};
    std::vector<std::string> ids;
    if (auto it = description->find("achievements"); it != description->end() && it->is_array())
        for (const nlohmann::json& entry : *it)
            if (entry.is_object() && !TextOf(entry, "id").empty())
                ids.push_back(TextOf(entry, "id"));
    g_Shared = std::make_unique<LocalGameService>(folder, std::move(player), std::move(ids));
    return g_Shared.get();
}

void LocalGameService::resetShared()
{
    std::unique_ptr<LocalGameService> old;
    {
        std::lock_guard<std::mutex> lock(g_SharedLock);
        old = std::move(g_Shared);
        g_SharedRead = false;
    }
}

LocalGameService::LocalGameService(std::string folder, GamePlayer local, std::vector<std::string> achievementIds)
    : m_Folder(std::move(folder)), m_Local(std::move(local)), m_AchievementIds(std::move(achievementIds))
{
    readState();
    m_Thread = std::thread([this] { run(); });
}

LocalGameService::~LocalGameService()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
}

bool LocalGameService::authenticated() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Authenticated;
}

void LocalGameService::post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Work.push_back(std::move(work));
    }
    m_Wake.notify_one();
}

// Work left when the service stops is dropped unanswered: only the test
// reset stops it, and the process keeps the shared one to its end.
void LocalGameService::run()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    for (;;)
    {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Work.empty(); });
        if (m_Stop)
            return;
        std::function<void()> work = std::move(m_Work.front());
        m_Work.pop_front();
        m_Busy = true;
        lock.unlock();
        work();
        lock.lock();
        m_Busy = false;
        if (m_Work.empty())
            m_Idle.notify_all();
    }
}

void LocalGameService::drain()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    m_Idle.wait(lock, [this] { return m_Stop || (m_Work.empty() && !m_Busy); });
}

void LocalGameService::authenticate(std::function<void(bool)> completion)
{
    post([this, completion = std::move(completion)] {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Authenticated = true;
        }
        if (completion)
            completion(true);
    });
}

void LocalGameService::loadPhoto(const GamePlayer& player, std::function<void(std::vector<uint8_t>, std::string)> completion)
{
    post([this, picture = player.picture, completion = std::move(completion)] {
        std::string bytes;
        if (!IsPlainFileName(picture))
            return completion({}, "the player has no picture");
        if (!ReadWhole(m_Folder + "/" + picture, bytes))
            return completion({}, "cannot read the picture " + picture);
        completion(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string());
    });
}

void LocalGameService::loadAchievements(std::function<void(std::vector<GameAchievement>, std::string)> completion)
{
    post([this, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        std::vector<GameAchievement> list;
        for (const auto& [id, achievement] : m_Reported)
            list.push_back(achievement);
        completion(std::move(list), std::string());
    });
}

void LocalGameService::reportAchievement(const GameAchievement& achievement, std::function<void(std::string)> completion)
{
    post([this, achievement, completion = std::move(completion)] {
        std::string error;
        if (!authenticated())
            error = "the local player is not authenticated";
        else if (std::find(m_AchievementIds.begin(), m_AchievementIds.end(), achievement.id) == m_AchievementIds.end())
            error = "no achievement " + achievement.id;
        else
        {
            GameAchievement stored = achievement;
            stored.percentComplete = std::clamp(stored.percentComplete, 0.0, 100.0);
            stored.lastReported = Now();
            const auto previous = m_Reported.find(stored.id);
            const std::optional<GameAchievement> before =
                previous != m_Reported.end() ? std::optional<GameAchievement>(previous->second) : std::nullopt;
            m_Reported[stored.id] = stored;
            if (!writeState())
            {
                if (before)
                    m_Reported[stored.id] = *before;
                else
                    m_Reported.erase(stored.id);
                error = "cannot write " + statePath();
            }
        }
        if (completion)
            completion(error);
    });
}

void LocalGameService::resetAchievements(std::function<void(std::string)> completion)
{
    post([this, completion = std::move(completion)] {
        std::string error;
        if (!authenticated())
            error = "the local player is not authenticated";
        else
        {
            std::map<std::string, GameAchievement> before;
            before.swap(m_Reported);
            if (!writeState())
            {
                m_Reported.swap(before);
                error = "cannot write " + statePath();
            }
        }
        if (completion)
            completion(error);
    });
}

void LocalGameService::reportScore(const std::string& category, int64_t value, std::function<void(std::string)> completion)
{
    post([this, category, value, completion = std::move(completion)] {
        std::string error;
        if (!authenticated())
            error = "the local player is not authenticated";
        else if (category.empty())
            error = "a score needs a leaderboard";
        else
        {
            m_Scores.push_back({category, m_Local.id, value, Now()});
            if (!writeState())
            {
                m_Scores.pop_back();
                error = "cannot write " + statePath();
            }
        }
        if (completion)
            completion(error);
    });
}

bool LocalGameService::writeState()
{
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, a] : m_Reported)
        achievements[id] = {{"percent", a.percentComplete}, {"date", a.lastReported}};
    nlohmann::json scores = nlohmann::json::array();
    for (const Score& s : m_Scores)
        scores.push_back({{"category", s.category}, {"player", s.player}, {"value", s.value}, {"date", s.date}});
    const std::string text = nlohmann::json{{"achievements", achievements}, {"scores", scores}}.dump(1);
    return WriteFileAtomically(statePath(), text);
}

// A damaged state file is set aside, not overwritten by the next report:
// what it held is kept for a look.
void LocalGameService::readState()
{
    std::string text;
    if (!ReadWhole(statePath(), text))
        return;
    std::string error;
    std::optional<nlohmann::json> state = ParseOutsideJson(text, error);
    if (!state || !state->is_object())
    {
        Log(LogLevel::Error, "game services: %s cannot be read (%s); kept as %s.damaged", statePath().c_str(),
            error.empty() ? "not an object" : error.c_str(), statePath().c_str());
        std::rename(statePath().c_str(), (statePath() + ".damaged").c_str());
        return;
    }
    if (auto it = state->find("achievements"); it != state->end() && it->is_object())
        for (const auto& [id, entry] : it->items())
            if (entry.is_object() && entry.contains("percent") && entry["percent"].is_number())
                m_Reported[id] = {id, entry["percent"].get<double>(), IntOf(entry, "date")};
    if (auto it = state->find("scores"); it != state->end() && it->is_array())
        for (const nlohmann::json& s : *it)
            if (s.is_object() && s.contains("value") && s["value"].is_number_integer())
                m_Scores.push_back({TextOf(s, "category"), TextOf(s, "player"), IntOf(s, "value"), IntOf(s, "date")});
}
} // namespace plat
