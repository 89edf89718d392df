// The game service of the machine's description file, answered on a thread
// of its own.
#include "PlatformKit/Social/LocalGameService.h"

#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/AtomicFile.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Foundation/OutsideJson.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sstream>

namespace plat
{
namespace
{
// Loads a description of players, achievements, leaderboards and scores from the library folder
// and answers requests about them on one worker thread. shared creates the single instance under a
// lock; each request is posted as a job, and run takes the jobs in order and calls the completions
// on that thread. Most requests fail until authenticate has run. Reported progress and scores live
// in memory and are written to a state file after every change, with the change undone if the
// write fails; the constructor reads that file back before the worker starts.
std::mutex g_SharedLock;
std::unique_ptr<LocalGameService> g_Shared;
// Set once the folder has been looked at, even when nothing usable was found, so a missing or bad
// description is not read again on every call.
bool g_SharedRead = false;

// False means the file could not be opened; an empty file succeeds with empty text.
bool ReadWhole(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A missing key and a value of another kind both give an empty string, so callers need only one
// test for emptiness.
std::string TextOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only whole JSON numbers count: 12.5 or "12" gives 0, just like a missing key.
int64_t IntOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Wall-clock seconds, because these dates are saved and compared again in later runs, where a
// steady clock's origin would mean nothing.
int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Only a JSON true counts; the number 1 or the text "true" gives false.
bool FlagOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

GamePlayer PlayerOf(const nlohmann::json& entry)
{
    return {TextOf(entry, "id"), TextOf(entry, "alias"), FlagOf(entry, "underage"), TextOf(entry, "picture")};
}

// The result points into the given object, so it is valid only as long as that document exists and
// is not changed.
const nlohmann::json* ArrayOf(const nlohmann::json& object, const char* key)
{
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

// Entries without an id, or of the wrong kind, are left out; the rest of the
// file still counts. Points are clamped into a 32-bit integer.
GameServiceDescription ReadDescription(const nlohmann::json& file)
{
    // The caller must already have checked that local_player is there and is an object: indexing a
    // const document with a missing key is undefined.
    GameServiceDescription d;
    d.local = PlayerOf(file["local_player"]);
    // The local player comes first, and a later entry with the same id is skipped, so a search by
    // id finds this one.
    d.players.push_back(d.local);
    if (const nlohmann::json* friends = ArrayOf(file["local_player"], "friends"))
        for (const nlohmann::json& id : *friends)
            if (id.is_string() && !id.get<std::string>().empty())
                d.friends.push_back(id.get<std::string>());
    if (const nlohmann::json* players = ArrayOf(file, "players"))
        for (const nlohmann::json& entry : *players)
            if (entry.is_object() && !TextOf(entry, "id").empty() && TextOf(entry, "id") != d.local.id)
                d.players.push_back(PlayerOf(entry));
    if (const nlohmann::json* achievements = ArrayOf(file, "achievements"))
        for (const nlohmann::json& entry : *achievements)
            if (entry.is_object() && !TextOf(entry, "id").empty())
                d.achievements.push_back({TextOf(entry, "id"), TextOf(entry, "title"), TextOf(entry, "achieved"),
                                          TextOf(entry, "unachieved"), FlagOf(entry, "hidden"),
                                          static_cast<int>(std::clamp<int64_t>(IntOf(entry, "points"), INT32_MIN, INT32_MAX)),
                                          TextOf(entry, "image")});
    if (const nlohmann::json* boards = ArrayOf(file, "leaderboards"))
        for (const nlohmann::json& entry : *boards)
            if (entry.is_object() && !TextOf(entry, "id").empty())
            {
                // The first id is kept separately, because the table is looked up by id and does
                // not record the order of the file. A repeated id replaces the earlier title.
                if (d.leaderboards.empty())
                    d.firstLeaderboard = TextOf(entry, "id");
                d.leaderboards[TextOf(entry, "id")] = TextOf(entry, "title");
            }
    // Leaderboard, player and a whole-number value are required. A missing date becomes 0, which
    // puts the score outside the day and week scopes but keeps it in the all-time one.
    if (const nlohmann::json* scores = ArrayOf(file, "scores"))
        for (const nlohmann::json& entry : *scores)
            if (entry.is_object() && !TextOf(entry, "leaderboard").empty() && !TextOf(entry, "player").empty() &&
                entry.contains("value") && entry["value"].is_number_integer())
                d.scores.push_back({TextOf(entry, "leaderboard"), TextOf(entry, "player"), IntOf(entry, "value"),
                                    IntOf(entry, "date")});
    return d;
}

// A picture name is a plain file name beside the description.
bool IsPlainFileName(const std::string& name)
{
    // The name is appended to the folder path, so it must not lead elsewhere: "cup.png" passes,
    // "../cup.png" and ".." do not.
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
} // namespace

LocalGameService* LocalGameService::shared()
{
    // Held through the whole first read, so two threads asking at once cannot each create a
    // service.
    std::lock_guard<std::mutex> lock(g_SharedLock);
    if (g_SharedRead)
        return g_Shared.get();
    // Before the sandbox is open there is no folder to look in yet.
    if (Sandbox::shared().homeDirectory().empty())
        return nullptr;
    // Set before the reading starts, so every failure below is remembered too. The return above
    // leaves it unset, and a call made once the sandbox is open tries again.
    g_SharedRead = true;
    const std::string folder = Sandbox::shared().libraryDirectory() + "/GameServices";
    std::string text;
    if (!ReadWhole(folder + "/description.json", text))
        return nullptr;
    std::string error;
    std::optional<nlohmann::json> description = ParseOutsideJson(text, error);
    // Points into the parsed document, and stays null if parsing failed, the top level is not an
    // object or the key is missing.
    const nlohmann::json* local = description && description->is_object() && description->contains("local_player")
                                      ? &(*description)["local_player"]
                                      : nullptr;
    if (local == nullptr || !local->is_object() || TextOf(*local, "id").empty())
    {
        Log(LogLevel::Error, "game services: %s/description.json is not a description (%s)", folder.c_str(),
            error.empty() ? "no local player with an id" : error.c_str());
        return nullptr;
    }
    g_Shared = std::make_unique<LocalGameService>(folder, ReadDescription(*description));
    return g_Shared.get();
}

void LocalGameService::resetShared()
{
    std::unique_ptr<LocalGameService> old;
    {
        std::lock_guard<std::mutex> lock(g_SharedLock);
        // Moved out so that the service is destroyed after the lock is released. Its destructor
        // waits for the worker, and a completion calling shared at that moment would otherwise
        // block both for good. Pointers obtained from shared earlier are dangling afterwards.
        old = std::move(g_Shared);
        g_SharedRead = false;
    }
}

LocalGameService::LocalGameService(std::string folder, GameServiceDescription description)
    : m_Folder(std::move(folder)), m_Description(std::move(description))
{
    // The state is read before the thread exists; afterwards the jobs use the reported
    // achievements and scores without a lock, relying on there being only one worker.
    readState();
    m_Thread = std::thread([this] { run(); });
}

LocalGameService::~LocalGameService()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // Changed under the lock, so the worker cannot test the flag and then fall asleep after
        // missing the notification.
        m_Stop = true;
    }
    m_Wake.notify_all();
    // A job already running is finished first. The service must therefore not be destroyed from
    // one of its own completions, which would make the thread join itself.
    if (m_Thread.joinable())
        m_Thread.join();
}

bool LocalGameService::authenticated() const
{
    // Callers may ask from any thread while the worker sets the flag. Jobs can call this as well,
    // because run releases the lock around them.
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Authenticated;
}

void LocalGameService::post(std::function<void()> work)
{
    {
        // Jobs run one at a time in the order posted, so a load requested after a report sees what
        // was reported.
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
        // Tells drain that a job is still running although it has already left the queue.
        m_Busy = true;
        lock.unlock();
        // Run without the lock, because jobs take it themselves and completions may post further
        // requests.
        work();
        lock.lock();
        m_Busy = false;
        // A job that posted another one leaves the queue filled, so waiters are woken only when
        // the last has finished.
        if (m_Work.empty())
            m_Idle.notify_all();
    }
}

void LocalGameService::drain()
{
    std::unique_lock<std::mutex> lock(m_Lock);
    // Must not be called from a completion: the job it belongs to still counts as busy, so the
    // wait would not end.
    m_Idle.wait(lock, [this] { return m_Stop || (m_Work.empty() && !m_Busy); });
}

void LocalGameService::authenticate(std::function<void(bool)> completion)
{
    // Always succeeds and only opens the other requests. The flag is not part of the state file,
    // so each new service has to be authenticated again.
    post([this, completion = std::move(completion)] {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Authenticated = true;
        }
        // Called after the lock is released, so the completion may itself ask whether the player
        // is authenticated.
        if (completion)
            completion(true);
    });
}

bool LocalGameService::isFriend(const std::string& id) const
{
    return std::find(m_Description.friends.begin(), m_Description.friends.end(), id) != m_Description.friends.end();
}

void LocalGameService::loadPhoto(const GamePlayer& player, std::function<void(std::vector<uint8_t>, std::string)> completion)
{
    loadPicture(player.picture, std::move(completion));
}

void LocalGameService::loadPicture(const std::string& file, std::function<void(std::vector<uint8_t>, std::string)> completion)
{
    // Pictures need no authentication. The load requests call their completion without testing it,
    // so one must be given; authenticate, the reports and the reset accept an empty one.
    post([this, file, completion = std::move(completion)] {
        std::string bytes;
        if (file.empty())
            return completion({}, "no picture");
        if (!IsPlainFileName(file) || !ReadWhole(m_Folder + "/" + file, bytes))
            return completion({}, "cannot read the picture " + file);
        completion(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string());
    });
}

void LocalGameService::loadFriends(std::function<void(std::vector<std::string>, std::string)> completion)
{
    post([this, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        completion(m_Description.friends, std::string());
    });
}

void LocalGameService::loadPlayers(const std::vector<std::string>& ids,
                                   std::function<void(std::vector<GamePlayer>, std::string)> completion)
{
    post([this, ids, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        // Players come back in the order of the ids asked for. An unknown id is left out and a
        // repeated one is answered twice, so the result need not line up with the request.
        std::vector<GamePlayer> found;
        for (const std::string& id : ids)
            for (const GamePlayer& player : m_Description.players)
                if (player.id == id)
                {
                    found.push_back(player);
                    break;
                }
        completion(std::move(found), std::string());
    });
}

void LocalGameService::loadDescriptions(std::function<void(std::vector<GameAchievementDescription>, std::string)> completion)
{
    post([this, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        // Hidden achievements are included with their flag set; leaving them out is up to the
        // receiver.
        completion(m_Description.achievements, std::string());
    });
}

void LocalGameService::loadScores(const LeaderboardQuery& query, std::function<void(LeaderboardPage, std::string)> completion)
{
    post([this, query, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        // An unknown category is an error, while a known one without scores gives a page with its
        // title and no entries.
        auto board = m_Description.leaderboards.find(query.category);
        if (board == m_Description.leaderboards.end())
            return completion({}, "no leaderboard " + query.category);
        const int64_t now = Now();
        // The scopes are spans counted back from now, not calendar days. With now at 1000000,
        // scope 0 starts at 913600 and scope 1 at 395200; other values accept every date.
        const int64_t since = query.timeScope == 0 ? now - 86400 : query.timeScope == 1 ? now - 7 * 86400 : INT64_MIN;
        auto inScope = [&](const GameScore& s) {
            if (s.category != query.category || s.date < since)
                return false;
            // A list of players takes precedence, and playerScope is then not looked at.
            if (!query.players.empty())
                return std::find(query.players.begin(), query.players.end(), s.player) != query.players.end();
            // Scope 1 means the friends and the local player, who need not be in the friends list.
            if (query.playerScope == 1)
                return s.player == m_Description.local.id ||
                       std::find(m_Description.friends.begin(), m_Description.friends.end(), s.player) != m_Description.friends.end();
            return true;
        };
        // Each player's best; ties go to the earlier score.
        std::map<std::string, GameScore> best;
        // Scores from the description and those reported here compete together. If a player has 50
        // from date 100, 70 from date 300 and 70 from date 200, the last one is kept.
        for (const std::vector<GameScore>* list : {&m_Description.scores, &m_Scores})
            for (const GameScore& s : *list)
                if (inScope(s))
                {
                    auto [it, added] = best.emplace(s.player, s);
                    if (!added && (s.value > it->second.value || (s.value == it->second.value && s.date < it->second.date)))
                        it->second = s;
                }
        std::vector<GameScore> ranked;
        for (auto& [player, s] : best)
            ranked.push_back(s);
        // Highest value first, then the earlier date. Scores equal in both keep the map's order by
        // player id, so the ranking is the same on every request.
        std::stable_sort(ranked.begin(), ranked.end(), [](const GameScore& a, const GameScore& b) {
            return a.value != b.value ? a.value > b.value : a.date < b.date;
        });
        LeaderboardPage page;
        page.title = board->second;
        // Counts every ranked player, not only those on the requested page.
        page.maxRange = static_cast<uint32_t>(ranked.size());
        for (size_t i = 0; i < ranked.size(); ++i)
        {
            // Ranks are plain positions, so equal values do not share one: 90, 70, 70 get ranks 1,
            // 2 and 3.
            ranked[i].rank = static_cast<int>(i + 1);
            ranked[i].formattedValue = std::to_string(ranked[i].value);
            // The local player's entry is filled in even when its rank lies outside the page;
            // without a score in scope it keeps its default values.
            if (ranked[i].player == m_Description.local.id)
                page.local = ranked[i];
        }
        // A location below 1 starts at rank 1 and a negative length gives no entries. The 64-bit
        // sum cannot overflow for large requests. Location 3 and length 10 with five scores give
        // ranks 3, 4 and 5.
        const int64_t first = std::max(1, query.location), count = std::max(0, query.length);
        for (int64_t rank = first; rank < first + count && rank <= static_cast<int64_t>(ranked.size()); ++rank)
            page.scores.push_back(ranked[static_cast<size_t>(rank - 1)]);
        completion(std::move(page), std::string());
    });
}

void LocalGameService::loadAchievements(std::function<void(std::vector<GameAchievement>, std::string)> completion)
{
    post([this, completion = std::move(completion)] {
        if (!authenticated())
            return completion({}, "the local player is not authenticated");
        std::vector<GameAchievement> list;
        // Only achievements with a report are listed. The hidden flag is not saved in the state
        // file, so it is taken from the description each time.
        for (const auto& [id, achievement] : m_Reported)
        {
            list.push_back(achievement);
            for (const GameAchievementDescription& d : m_Description.achievements)
                if (d.id == id)
                    list.back().hidden = d.hidden;
        }
        completion(std::move(list), std::string());
    });
}

void LocalGameService::reportAchievement(const GameAchievement& achievement, std::function<void(std::string)> completion)
{
    post([this, achievement, completion = std::move(completion)] {
        std::string error;
        // Refusals leave the stored progress and the file untouched: the player must be
        // authenticated and the achievement described.
        if (!authenticated())
            error = "the local player is not authenticated";
        else if (std::none_of(m_Description.achievements.begin(), m_Description.achievements.end(),
                              [&](const GameAchievementDescription& d) { return d.id == achievement.id; }))
            error = "no achievement " + achievement.id;
        else
        {
            GameAchievement stored = achievement;
            // A report of 130 is stored as 100 and one of -5 as 0; the date is the time of
            // processing, whatever the caller passed.
            stored.percentComplete = std::clamp(stored.percentComplete, 0.0, 100.0);
            stored.lastReported = Now();
            const auto previous = m_Reported.find(stored.id);
            // A copy, because the entry is overwritten next. An empty value records that there was
            // no entry, so the undo can tell restoring from erasing.
            const std::optional<GameAchievement> before =
                previous != m_Reported.end() ? std::optional<GameAchievement>(previous->second) : std::nullopt;
            m_Reported[stored.id] = stored;
            // writeState saves what the members hold, so the change must be made first and taken
            // back on failure; otherwise memory would show progress that a restart loses.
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
            // Swapping empties the progress and keeps the old entries at hand for the undo.
            // Reported scores are not affected, and the write saves them again.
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
            // Each report is added, even one lower than before; loadScores picks the best within
            // the scope. The category is not checked against the description here, but loadScores
            // answers only for described boards.
            m_Scores.push_back({category, m_Description.local.id, value, Now()});
            if (!writeState())
            {
                // The last element is still this score, since no other job can run in between.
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
    // Created explicitly as an object, and the scores as an array, so that empty lists are written
    // as {} and [] and not as null, which readState would pass over.
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, a] : m_Reported)
        achievements[id] = {{"percent", a.percentComplete}, {"date", a.lastReported}};
    nlohmann::json scores = nlohmann::json::array();
    for (const GameScore& s : m_Scores)
        scores.push_back({{"category", s.category}, {"player", s.player}, {"value", s.value}, {"date", s.date}});
    const std::string text = nlohmann::json{{"achievements", achievements}, {"scores", scores}}.dump(1);
    // The whole state is written on every change, and the result tells the caller whether to undo
    // it.
    return WriteFileAtomically(statePath(), text);
}

// A damaged state file is set aside, not overwritten by the next report:
// what it held is kept for a look.
void LocalGameService::readState()
{
    std::string text;
    // No file is the normal case before the first report and leaves the state empty.
    if (!ReadWhole(statePath(), text))
        return;
    std::string error;
    std::optional<nlohmann::json> state = ParseOutsideJson(text, error);
    if (!state || !state->is_object())
    {
        Log(LogLevel::Error, "game services: %s cannot be read (%s); kept as %s.damaged", statePath().c_str(),
            error.empty() ? "not an object" : error.c_str(), statePath().c_str());
        // With the file moved away, the service starts empty and the next report creates a new
        // one.
        std::rename(statePath().c_str(), (statePath() + ".damaged").c_str());
        return;
    }
    // Entries are judged one by one, so a bad one is skipped without losing the others. The
    // percentage is required; a missing date becomes 0.
    if (auto it = state->find("achievements"); it != state->end() && it->is_object())
        for (const auto& [id, entry] : it->items())
            if (entry.is_object() && entry.contains("percent") && entry["percent"].is_number())
                m_Reported[id] = {id, entry["percent"].get<double>(), IntOf(entry, "date")};
    // Only a whole-number value is required here; missing texts load as empty strings and a
    // missing date as 0.
    if (auto it = state->find("scores"); it != state->end() && it->is_array())
        for (const nlohmann::json& s : *it)
            if (s.is_object() && s.contains("value") && s["value"].is_number_integer())
                m_Scores.push_back({TextOf(s, "category"), TextOf(s, "player"), IntOf(s, "value"), IntOf(s, "date")});
}
} // namespace plat
