// A call into the scripts' social platform class, as the player layer
// queues it and the scripting API delivers it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A picture for the scripts, made into a texture where it is delivered: the
// 76 x 76 placeholder, or a picture file's PNG bytes.
struct GameCenterImage
{
    bool placeholder = true;
    std::vector<uint8_t> png;
    bool operator==(const GameCenterImage&) const = default;
};

// The records the scripts receive, field for field. Dates are whole seconds
// since 1970; a 64-bit score value travels as its two 32-bit halves.
struct GameCenterUserRecord
{
    std::string userName, userID;
    int isFriend = 0;
    // The image field: null, or the placeholder where pictures are not loaded.
    bool placeholderImage = false;
    bool operator==(const GameCenterUserRecord&) const = default;
};

struct GameCenterDescriptionRecord
{
    std::string identifier, title, achievedDescription, unachievedDescription;
    int hidden = 0, points = 0;
    bool operator==(const GameCenterDescriptionRecord&) const = default;
};

struct GameCenterAchievementRecord
{
    std::string identifier;
    double percentCompleted = 0;
    int completed = 0, hidden = 0, lastReportedDate = 0;
    bool operator==(const GameCenterAchievementRecord&) const = default;
};

struct GameCenterScoreRecord
{
    std::string category;
    int32_t valueLow = 0, valueHigh = 0, date = 0;
    std::string formattedValue, playerID;
    int rank = 0;
    bool operator==(const GameCenterScoreRecord&) const = default;
};

// One call into the scripts: a static method of the social platform's class
// (or, with an owner, a method of the leaderboard object that made the
// request) with an integer argument, none, an empty record array, or a
// record with the index it fills.
struct GameCenterCall
{
    std::string name;
    std::optional<int> argument;
    bool emptyArray = false;
    using Record = std::variant<std::monostate, GameCenterUserRecord, GameCenterDescriptionRecord, GameCenterImage,
        std::vector<GameCenterAchievementRecord>, std::vector<GameCenterScoreRecord>, GameCenterScoreRecord, uint32_t,
        std::string>;
    // With a record, `argument` is the index it fills, where the method takes one.
    Record record;
    // The leaderboard request whose script object takes the call; null for
    // the platform class.
    const void* owner = nullptr;
    bool operator==(const GameCenterCall&) const = default;
};
