// The tutorial's roads: the first start's guide, the prologue, the level guides and the first draws.
#include "Tests/Game/EndToEnd/RoadTests.h"

namespace
{
// The login window's server button, once the SDK has delivered the
// servers: the server list, whose close leads back to the login window
// once the first start's gallery has pictured it.
std::string TheServerListAndBack(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    const std::string list = "at mark gallery.pictured.ServerSelectWindow +";
    return at + "30 begin touch 5 at 160,150\n" + at + "31 end touch 5\n" + list + "20 begin touch 5 at 290,80\n" + list + "21 end touch 5\n";
}
} // namespace

// Taps each waiting on the finger's mark "finger.<n>" and aimed by the
// probe where the screen shows the player to tap (see RoadProbeFinger).
std::string FingerTaps(int count)
{
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += TapOn("finger." + std::to_string(i), 1, 160, 240, "FINGER");
    return out;
}









// The tutorial played by taps from the role's creation to the menu with
// the tutorial over (MainMenuWindow.settled.10), each step through the
// guide's pointer where it shows one.
std::vector<ChainTap> TheTutorialsTaps()
{
    return {
        // The welcome talk: two pages of the elder, one of the hero.
        {"talk.typed.1", 160, 430, nullptr},
        {"talk.typed.2", 160, 430, nullptr},
        {"talk.typed.3", 160, 430, nullptr},
        // The guided mission, then the team's start under the pointer.
        {"guide.pointer.6002000", 160, 180, "TeamPrepareWindow"},
        {"guide.pointer.6003000", 105, 370, "MissionMainWindow"},
        // One go: the first reward, then on to the end step and its talk.
        {"road.free.1", 260, 450, "TalkWindow"},
        {"talk.typed.4", 160, 430, nullptr},
        // The done road's back button, its box's Leave and the way to town.
        {"road.free.2", 50, 30, "MessageWindow"},
        {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
        {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
        // The first draw: the menu's lucky draw, then under the pointer the
        // new player's own draw in the list, its single draw, and the
        // reveal's close back to the menu.
        {"menu.group.0.1", 185, 390, "LuckyDrawListWindow"},
        {"guide.pointer.7001000", 160, 145, "LuckyDrawDetailWindow"},
        {"guide.pointer.7004000", 90, 370, nullptr},
        {"guide.pointer.7005000", 160, 405, nullptr},
        // The team: the menu's team row, the empty second place and the
        // bag's first card (the archer), the empty third place and the
        // bag's card left (the knight), the editor's close.
        {"menu.group.0.2", 85, 390, "TeamEditWindow"},
        {"TeamEditWindow.settled.1", 105, 165, "CardStoreWindow"},
        {"CardStoreWindow.settled.1", 77, 190, nullptr},
        {"TeamEditWindow.settled.2", 160, 165, nullptr},
        {"CardStoreWindow.settled.2", 77, 190, nullptr},
        {"TeamEditWindow.settled.3", 295, 105, nullptr},
        // A feature the tutorial has not reached yet (the exchange) says so
        // and stays shut; then the missions, the second mission and the
        // team's start under the guide's pointer.
        {"menu.group.0.3", 135, 390, "MessageLineWindow"},
        {"MessageLineWindow.settled.1", 35, 390, nullptr},
        {"MissionWindow.settled.3", 160, 180, nullptr},
        {"guide.pointer.9003000", 105, 370, "BattleWindow"},
        // The battle's prizes shown whole in the mission's award window,
        // whose OK takes it back.
        {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
        // The battle played and its awards shown lead back to the menu,
        // where the battle's talk is said, two pages; the menu's missions
        // then show the guide's narration and, once it has faded in and
        // gone, the third mission under the pointer; the mission window's
        // close leads back to the menu.
        // Its first page is turned by a tap over the menu's Missions beneath
        // the talk: the talk takes it.
        {"talk.typed.5", 35, 390, nullptr},
        {"talk.typed.6", 160, 430, nullptr},
        {"MainMenuWindow.settled.6", 35, 390, nullptr},
        // The third mission under the pointer, the team's start, its road
        // walked to its word and the way back to town.
        {"guide.pointer.13001000", 160, 180, nullptr},
        {"guide.pointer.13002000", 105, 370, nullptr},
        {"road.free.3", 260, 450, nullptr},
        {"talk.typed.7", 160, 430, nullptr},
        {"road.free.4", 50, 30, nullptr},
        {"MessageWindow.settled.2", 205, 270, nullptr},
        {"MissionLeaveWindow.settled.2", 160, 270, nullptr},
        // The beast on the menu: the fourth group, its beasts, the beasts'
        // summon and the summon's own (each window's pointer shows as it
        // comes in: the taps wait for it to stand); two seconds after the
        // summon the beasts' window is back with the pointer on its close.
        {"guide.pointer.16001000", 115, 450, nullptr},
        {"guide.pointer.16002000", 285, 390, "BeastAttrWindow"},
        {"BeastAttrWindow.settled.1", 160, 410, "BeastSummonWindow"},
        {"BeastSummonWindow.settled.1", 105, 340, nullptr},
        {"BeastAttrWindow.settled.2", 295, 20, nullptr},
        // On the menu the beast's narration, the guide-over talk and the
        // second narration go by
        // themselves; the pointer on the missions leads to the guide-over
        // window over the missions, whose Next shows its second page and
        // then ends the tutorial; the mission window's close leads back to
        // the menu.
        // The tutorial's task: the pointer on the menu's task list, which
        // shows the tutorial's task alone; its close leads back to the menu.
        {"guide.pointer.50002000", 285, 390, "TaskListWindow"},
        {"guide.pointer.50003000", 290, 40, nullptr},
        {"guide.pointer.101007000", 35, 390, "GuideOverWindow"},
        {"GuideOverWindow.settled.1", 160, 385, nullptr},
        {"touch.rest.47", 160, 385, nullptr},
        {"GuideOverWindow.gone.1", 285, 90, nullptr},
    };
}

// The gallery on the roads that play the guide's parts (defined below).
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part);
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty);
static void KeepTheFirstStartsGallery(const fs::path& root, const char* part);

// The roads that stood as tests of their own, as rows: each road's
// timeline, what it must show and what the servers and the records keep.
// The gallery on the roads that play the guide's later parts (defined
// with the first start's, below).
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part);
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty);
static void KeepTheFirstStartsGallery(const fs::path& root, const char* part);

// The gallery on the roads that play the guide: the windows of the part a
// road plays ("1": a new player's way in and tutorial, on the menu walk
// from registration; "level guide"; "realm story") are pictured as the
// player meets them, read as the gallery reads every window, and kept in
// the build folder's gallery-role/<part>.
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part)
{
    return {{"NUVRA_LEGIBILITY_CONTENT", NUVRA_SOURCE_DIR "/Content"},
            {"NUVRA_LEGIBILITY_KNOWN", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/known-legibility-faults.txt"},
            {"NUVRA_GALLERY_REASONS", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/window-reasons.txt"},
            {"NUVRA_GALLERY_FIRST_START", part}};
}
const std::vector<std::pair<const char*, const char*>> FirstStartGallerySwitches = GuideGallerySwitches("1");

static std::vector<std::string> GalleryRoleLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find("gallery role: "); at != std::string::npos)
            lines.push_back(line.substr(at));
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return lines;
}

// Each window of a later part of the guide a road plays stands full once
// met, or, for those its own buttons fill (`empty`), empty with its reason;
// none is left unmet, none logs an error and none shows a fault of
// legibility off the known list.
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty)
{
    const std::vector<std::string> lines = GalleryRoleLines(output);
    const auto told = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    const auto has = [&](const std::string& piece) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    };
    for (const char* window : full)
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew full")) << window << "\n" << ::testing::PrintToString(lines);
    for (const char* window : empty)
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew empty: ") && has("; why: "))
            << window << "\n" << ::testing::PrintToString(lines);
    const std::string n = std::to_string(full.size() + empty.size());
    EXPECT_TRUE(told("gallery role: " + n + " windows of " + part + ", " + n + " drawn, 0 not met (none), 0 drew nothing, 0 logged errors"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: opened " + n + ", drawn full " + std::to_string(full.size()) + ", empty " + std::to_string(empty.size()) +
                     "; reached by their ways " + n + ", from their prefabs 0; with no reason listed: none"))
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(told("gallery role: legibility new ")) << ::testing::PrintToString(lines);
}

// Each window the first start meets stands full with the words it is
// there for: the servers to choose from, the role's name to choose, the
// guide's narration and talk, the beast's summon at the beast step,
// the tutorial's task, the guided part's end. None is left unmet, none
// logs an error and none shows a fault of legibility off the known list.
static void ExpectTheFirstStartsGallery(const std::string& output)
{
    const std::vector<std::string> lines = GalleryRoleLines(output);
    const auto told = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    for (const char* window :
         {"ServerSelectWindow", "RoleNameWindow", "GuideTextWindow", "GuideOverTalkWindw", "BeastSummonWindow", "TaskListWindow"})
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew full")) << window << "\n" << ::testing::PrintToString(lines);
    // The guided part's end shows its own two pages, words its frame gives
    // it: counted as its captions, with the reason the reasons' file says.
    EXPECT_TRUE(told("gallery role: GuideOverWindow drew empty: only its frame and its captions (popup); why: ")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: 7 windows of the first start, 7 drawn, 0 not met (none), 0 drew nothing, 0 logged errors"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: opened 7, drawn full 6, empty 1; reached by their ways 7, from their prefabs 0; with no reason listed: none"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: legibility: ")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(told("gallery role: legibility new ")) << ::testing::PrintToString(lines);
}

static void KeepTheFirstStartsGallery(const fs::path& root, const char* part)
{
    const fs::path kept = InRoadBuild(NUVRA_GRAPHICS_ACTUAL_DIR).parent_path() / "gallery-role" / part;
    std::error_code ec;
    fs::remove_all(kept, ec);
    fs::create_directories(kept.parent_path(), ec);
    fs::copy(root / "home/Documents/gallery", kept, fs::copy_options::recursive, ec);
    std::printf("gallery role: the pictures of %s are in %s\n", part, kept.c_str());
}

std::vector<WindowRoadRow> TutorialRoads()
{
    const Walk tutorial = TapChain(TheTutorialsTaps(), "MainMenuWindow.settled.10");
    // The same tutorial after a look at the server list, whose two taps
    // (its button and its close) count among the touches before it; the
    // task list, whose task and its icons come after it opens, is closed
    // once the first start's gallery has pictured it whole, and the beast's
    // summon is tapped once the gallery has pictured it as it stands.
    Walk afterTheServerList = tutorial;
    for (const auto& [mark, instead] : {std::pair<std::string, std::string>{"at mark touch.rest.47 ", "at mark touch.rest.49 "},
                                        {"at mark guide.pointer.50003000 ", "at mark gallery.pictured.TaskListWindow "},
                                        {"at mark BeastSummonWindow.settled.1 ", "at mark gallery.pictured.BeastSummonWindow "}})
        for (size_t at = afterTheServerList.timeline.find(mark); at != std::string::npos; at = afterTheServerList.timeline.find(mark, at))
            afterTheServerList.timeline.replace(at, mark.size(), instead);
    // Each step of the tutorial that waits for a tap was reached by its
    // pointer on what it names, and the tutorial was over before the walk;
    // what the new player's menu cannot open yet says why, in words; every
    // window is read by the legibility check.
    std::vector<std::string> fromRegistration = tutorial.expected;
    // The shares' received tab of a player whom no friend has sent one
    // says so where its rows would stand.
    fromRegistration.push_back("probe: shown Empty \"No share is waiting to be received.\" in FriendsShareWindow.open.1");
    for (const char* pointer : {"at Mission1 in MissionWindow step 6002000", "at start in TeamPrepareWindow step 6003000",
                                "at go in MissionMainWindow step 6004000", "at 0 in LuckyDrawListWindow step 7001000",
                                "at single in LuckyDrawDetailWindow step 7004000", "at close in LuckyDrawShowWindow step 7005000",
                                "at TeamEdit in MainMenuWindow step 8001000", "at Slot_2 in TeamEditWindow step 8002000",
                                "at Mission in MainMenuWindow step 8009000",
                                "at Mission1 in MissionWindow step 9001000", "at start in TeamPrepareWindow step 9003000",
                                "at close in FubenAwardWindow step 10001000",
                                "at Mission1 in MissionWindow step 13001000", "at start in TeamPrepareWindow step 13002000",
                                "at go in MissionMainWindow step 13008000", "at town in MissionMainWindow step 15001000",
                                "at Panel4 in MainMenuWindow step 16001000", "at Beast in MainMenuWindow step 16002000",
                                "at summon in BeastAttrWindow step 16004000", "at summonBeast in BeastSummonWindow step 16005000",
                                "at Close in BeastAttrWindow step 16007000", "at Mission in MainMenuWindow step 101007000"})
    {
        fromRegistration.push_back(std::string("probe: guide pointer ") + pointer);
        // Once its window stands, the pointer's arrow is whole on the screen
        // and clear of the step's text, and the text leaves the target and
        // every word of the target's window readable (the team editor's place over a
        // window full of words, the mission window's first mission over
        // the next).
        const std::string step = std::strrchr(pointer, ' ') + 1;
        fromRegistration.push_back("probe: guide pointer step " + step +
                                   " arrow on screen True, clear of its text True, over no words of its window True, its target uncovered True");
    }
    // The tutorial's task steps: the menu's task list, then the list's
    // close at the top of the screen, whose text leaves the task's row
    // whole, its name, goal and reward.
    for (const char* step : {"50002000", "50003000"})
        fromRegistration.push_back(std::string("probe: guide pointer step ") + step +
                                   " arrow on screen True, clear of its text True, over no words of its window True, its target uncovered True");
    fromRegistration.push_back("probe: guide at 113001000 (not running)");
    // The player information after the tutorial counts the beast its summon
    // gave.
    fromRegistration.push_back("probe: shown BeastA \"1 summoned\" in PlayerInfoWindow.open.1");
    // One opening level for the cross-server fight: the new player of level
    // 1 finds its hall tile open on the season's sign-up, as the menu's entry
    // opens its hub (the walk's CrossServer step).
    fromRegistration.push_back("probe: cross tile 1 \"Sign-up closes in ");
    for (const char* refusal : {"\"This place of the team is empty: Team fills it.\" in MessageLineWindow.open.3",
                                "\"This function is not open yet.\" in MessageLineWindow.open.4",
                                "\"At level 10 your team takes a fifth card.\" in MessageWindow.open.3",
                                "\"The expedition opens at level 5.\" in MessageWindow.open.4",
                                "\"No guide is waiting for you now: a new one comes with the functions you open.\" in MessageLineWindow.open.5",
                                "\"Opens at level 15.\" in MessageLineWindow.open.6"})
        fromRegistration.push_back(std::string("probe: shown Text ") + refusal);
    fromRegistration.push_back("probe: legibility reads ");
    // The tutorial's card completes a bond: the team editor is read with its
    // marks standing.
    fromRegistration.push_back("probe: shown TeamBond(Clone) \"Bond formed!\" in TeamEditWindow.open.");
    std::vector<std::string> sessionFromRegistration = tutorial.expected;
    for (const char* settled : {"MailWindow.open.1", "MailInfoWindow.open.1", "MailWindow.open.2", "ChatWindow.open.1",
                                "GuildMainNoJoinWindow.open.1", "GuildSearchWindow.open.1", "GuildSeeMainWindow.open.1",
                                "GuildSearchWindow.open.2", "StoreWindow.open.1", "BuyWindow.open.1", "MessageWindow.open.3",
                                "MainMenuWindow.open.15", "IntensifyCardWindow.open.1", "IntensifyCardChooseWindow.open.1",
                                "AttributeUpSuccessWindow.open.1", "MainMenuWindow.open.16", "ArenaHallWindow.open.1",
                                "ArenaAuditionsWindow.open.1", "MainMenuWindow.open.17", "LaddersWindow.open.1", "BattleWindow.open.2",
                                "LadderAwardWindow.open.1", "MainMenuWindow.open.19"})
        sessionFromRegistration.push_back(Settled(settled));
    // The tutorial over; the first clear's mail taken, its 5 gems in the
    // header; the guild joined; the pouch bought for 20 of the 25 gems; the
    // first card strengthened with the one spare card Auto chose, for 1000
    // of the 1100 money.
    sessionFromRegistration.push_back("probe: guide at 113001000 (not running)");
    for (const char* shown : {"Text \"The attachments were taken.\" in MessageLineWindow.open.3", "Gems \"25\" in MainMenuWindow.open.11",
                              "Text \"You have joined Forest Wardens.\" in MessageLineWindow.open.4",
                              "Text \"Bought Coin Pouch x1.\" in MessageWindow.open.3", "Gems \"5\" in MainMenuWindow.open.15",
                              "Balance \"1100\" in IntensifyCardWindow.open.1", "Money \"100\" in MainMenuWindow.open.16",
                              // The one spare card gave each attribute its first training level.
                              "Level \"Lv.1/31\" in AttributeUpSuccessWindow.open.1", "Gain \"+300\" in AttributeUpSuccessWindow.open.1",
                              "Gain \"+100\" in AttributeUpSuccessWindow.open.1",
                              // The arena entered as a new player, in the group he chose; a ladder guard
                              // beaten, the rank up from 500 to 490.
                              "Text \"You entered the auditions in the Silver group.\" in MessageLineWindow.open.5",
                              "Group \"Silver group, place 1\" in arena.opponents.1", "Title \"Victory\" in LadderAwardWindow.open.1",
                              "Rank \"Rank: 490\" in LaddersWindow.open.2"})
        sessionFromRegistration.push_back(std::string("probe: shown ") + shown);
    sessionFromRegistration.push_back("probe: legibility reads ");
    return {
        // The level guide met mid-session: a returning member at level 9, 20
        // experience short of level 10, with the guide waiting for it. The login's
        // notices close onto the main menu, which presents nothing below the level;
        // from its mission control the beast of the forest is played on its road
        // through its battle (skipped to its end), whose win brings the level, and
        // the way back to town opens the main menu, which then announces the
        // strengthening the level opens. The menu may open before the notices or
        // after them. The mission is not cleared yet: the HUD's skip takes the battle
        // to its end. Below the level the guide waited without running. The menu at
        // level 9 presented nothing; the one the way back opened did.
        {.name = "ALevelReachedInABattleOpensTheLevelGuideOnTheWayBackToTheMenu",
         .rules = "{new_role_with, #{guide => <<\"113001000\">>, level => 9, exp => 4480, stamina => 60,"
                  " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "NewFunctionShowWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("NewFunctionShowWindow.settled.1"), "probe: guide at 113001000 (not running)",
          "battle: the end", "battle hud: the battle goes to its end", "probe: settled MainMenuWindow.open.2 locked False open True",
          "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
          "probe: mark NewFunctionShowWindow.open.1"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2"}, .kept = {"exp => 4530"}, .frames = 12000,
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"}, {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
          {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}, {"road.free.1", 260, 450, "BattleHudWindow"},
          {"BattleHudWindow.settled.1", 275, 450, nullptr}, {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
          // The end step's talk, its two lines each turned by Next once typed.
          {"road.free.2", 260, 450, "TalkWindow"}, {"talk.typed.1", 160, 430, nullptr}, {"talk.typed.2", 160, 430, nullptr},
          {"road.free.3", 50, 30, "MessageWindow"},
          {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"}, {"MissionLeaveWindow.settled.1", 160, 270, nullptr}}},
        // A returning player whose role stopped after the first road (the guide
        // at the road's word, the first mission cleared) signs in by the saved
        // token: the login leads to the mission window again with the guide still
        // at that step, reported to nobody again, and the window's close leads to
        // the main menu.
        //
        // The menu after the mission window, not the login's own behind it.
        {.name = "AReturningPlayerResumesTheTutorialAtItsStoredStep",
         .rules = "{new_roles, tutorial}.\n"
             "{new_role_with, #{guide => <<\"6004000\">>, missions => [#{id => 41001, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.after.MissionWindow.gone.1",
         .shown = {"probe: guide at 6004000 (running)", "probe: settled MissionWindow.open.1 locked False open True", "probe: guide step 6004000 (running)", "locked False, connected True"},
         .notShown = {"probe: mark TalkWindow.open"},
         .kept = {"guide => <<\"6004000\">>"},
         .nothingUnexpected = true,
         .taps = {
                 {"MissionWindow.settled.1", 285, 90, nullptr},
             },
         .member = "Rhea",
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(served, "GUIDE "), std::vector<std::string>()) << served;
         }},
        // --- The story steps ------------------------------------------------------------
        // A role the server keeps on the prologue's story step signs in: the
        // prologue shows its five lines over the screen the login leads to, its
        // skip hands over to the prologue's talk at once, tapped through page by
        // page; the talk's end slides up the road's first words over the story,
        // whose close takes the story away; the story's title then fades in and
        // goes by itself, and the main menu follows with the guide over, which the
        // server keeps.
        //
        // Every line ends with its line break, the last one too.
        // The story stands again under the panel, told once: its lines are not
        // shown a second time.
        // The panel's close took the story with it; the title faded in and
        // went by itself before the menu came.
        {.name = "TheProloguesSkipOpensItsTalkWhoseEndLeadsToTheMenuWithTheGuideOver",
         .rules = "{new_role_with, #{guide => <<\"210001000\">>}}.\n",
         .end = "MainMenuWindow.settled.after.FadeSplashWindow.gone.1",
         .shown = {"probe: shown Text \"Long ago the realm was one road under one sky.\nThen the beasts came out of the old forest.\n" "The towns closed their gates and the roads grew dark.\nOnly the wardens still walked them, one by one.\n" "Now a new warden sets out.\n\" in StoryPrologueWindow.open.1", "probe: talk 15001 page typed: So the old tale ends, and yours begins.", "probe: talk 15001 page typed: Then I will walk them.", "probe: shown Text \"Your road begins here.\" in tweenpopup.in.1", "bundle Textures/story_title loaded", "probe: guide step 200001000 (not running)", "locked False, connected True"},
         .notShown = {"probe: mark TalkWindow.open.2"},
         .kept = {"guide => <<\"200001000\">>"},
         .taps = {
                 {"gallery.pictured.StoryPrologueWindow", 275, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"talk.typed.2", 160, 430, nullptr},
                 {"talk.typed.3", 160, 430, nullptr},
                 {"gallery.pictured.TweenPopupWindow", 160, 280, "FadeSplashWindow"},
             },
         // The prologue's windows pictured as the player meets them, each
         // with what its opener gave it, read by the legibility check.
         .switches = GuideGallerySwitches("prologue"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the prologue", {"StoryPrologueWindow", "FadeSplashWindow"}, {"TweenPopupWindow"});
         },
         .member = "Rhea",
         .checked = [](const RoadRun& run) {
             KeepTheFirstStartsGallery(run.root, "prologue");
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Text \"Long ago").size(), 1u) << lines;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("StoryPrologueWindow.gone.2"), frameOf("tweenpopup.in.1")) << lines;
             EXPECT_GT(frameOf("FadeSplashWindow.gone.1"), frameOf("FadeSplashWindow.open.1")) << lines;
             EXPECT_GT(frameOf("MainMenuWindow.open.2"), frameOf("FadeSplashWindow.gone.1")) << lines;
             EXPECT_EQ(LinesStartingWith(served, "GUIDE "), (std::vector<std::string>{"kind 2 step 200001000"})) << served;
         }},
        // The realm's choice left by its close: the server is told and the game
        // goes back to its login screen; the role stays on the story step, so the
        // next login brings the choice again.
        {.name = "TheRealmsChoiceLeftByItsCloseTellsTheServerAndGoesBackToTheLogin",
         .timeline = TapAt("LevelInfoSelectWindow.settled.1", 20, 215, 385),
         .rules = "{new_role_with, #{level => 7, exp => 2100, guide => <<\"210002000\">>}}.\n",
         .end = "GameLoginWindow.settled.2",
         .shown = {"probe: settled LevelInfoSelectWindow.open.1 locked False open True", "level choice: left"},
         .notShown = {"LevelAnnounceWindow.open.1"},
         .commands = {{"level_select_cancel", 1}},
         .kept = {"guide => <<\"210002000\">>"},
         .member = "Rhea"},
        // The tutorial's first road. With the tutorial served, a new member
        // registers, creates the role and meets the guide: the login leads through
        // the loading window to the mission window with the first mission shown
        // first and the welcome talk over it, typed page by page and turned by
        // taps. The guide then points at the mission; its tap and the team's start
        // open the first road, walked by taps to its end, whose talk completes the
        // mission and moves the guide on; the road's way back leads to the main
        // menu. There the team row opens the team editor, where the bag's two
        // cards go into the empty places; its close leads back to the menu, where
        // the features the tutorial has not reached stay shut, and whose missions
        // show the second mission first. Its tap opens the team's preparation with
        // the guide pointing at the start, which fights the first battle at once,
        // played in the battle scene to its end with its award, and comes back to
        // the menu, now open, where the battle's talk is said. The menu's missions
        // then show the guide's narration, which fades in, goes by itself and
        // leads to the third mission under the pointer. Its tap and the team's
        // start under the pointer open the third road, walked to its word; its way
        // back leads to the menu and the beast: the pointer leads through the
        // menu's fourth group and its beasts to the summon, taken by the server,
        // and to the beasts' close; back on the menu a narration, the guide-over
        // talk and a second narration go by; the pointer on the menu's missions
        // then leads to the guide-over window, whose two pages' Next end the
        // tutorial, and the mission window's close leads back to the menu with
        // the tutorial over. The server keeps every guide step the game
        // reported, in order; the frames of the welcome, the pointers, the
        // first draw's pointer, the battle, the guide-over page and the menu at
        // the end are kept against their goldens.
        {.name = "ANewPlayersTutorialLeadsOverTheFirstRoadByTapsToTheMainMenu",
         .rules = "{new_roles, tutorial}.\n",
         .end = "MainMenuWindow.settled.10",
         .shown = {"locked False, connected True",
                   // The guide's steps as the player met them.
                   "probe: guide at 6001000 (running)", "probe: guide at 6002000 (running)", "probe: guide at 6003000 (running)",
                   "probe: guide at 6004000 (running)",
                   "probe: talk 10 page typed: Welcome, traveller. The forest road starts here.", "probe: talk 10 page typed: Then I will walk it.",
                   "probe: road free 2 mission 41001 point 4 done True",
                   // The new player before the battle: the money it started
                   // with (the first clear's award comes by mail); the team,
                   // the bag's archer and knight, kept by the server.
                   "probe: shown Money \"1000\" in MainMenuWindow.open.3", "probe: shown Name \"Archer\" in TeamEditWindow.open.3",
                   "probe: shown Name \"Knight\" in TeamEditWindow.open.3",
                   // The role window's rows of stars, the road's counters and
                   // the preparation's awards each read with their words, each
                   // row after its heading.
                   "probe: shown Caption \"Attack\" in RoleNameWindow.open.1", "probe: shown Caption \"Agility\" in RoleNameWindow.open.1",
                   "probe: shown Counter1Caption \"Chests\" in MissionMainWindow.open.1",
                   "probe: shown Counter2Caption \"Treasures\" in MissionMainWindow.open.1",
                   "probe: shown Count \"Coins x100\" in TeamPrepareWindow.open.1", "probe: shown Count \"Gems x5\" in TeamPrepareWindow.open.1",
                   "probe: shown GroupHeading1 \"Each win\" in TeamPrepareWindow.open.1",
                   "probe: shown GroupHeading2 \"First clear\" in TeamPrepareWindow.open.1",
                   // The guide's pointer over what each pointing step names,
                   // once its window is shown; every step that waits for a tap
                   // on the menu has it on its control there.
                   "probe: guide pointer at Mission1 in MissionWindow step 6002000 hole 390x70",
                   "probe: guide pointer at start in TeamPrepareWindow step 6003000 hole 180x64",
                   "probe: guide pointer at start in TeamPrepareWindow step 9003000 hole 180x64",
                   "probe: guide pointer at Mission1 in MissionWindow step 13001000 hole 390x70",
                   "probe: guide pointer at start in TeamPrepareWindow step 13002000 hole 180x64",
                   "probe: guide pointer at TaskList in MainMenuWindow step 50002000 hole 96x40",
                   "probe: guide pointer at close in TaskListWindow step 50003000 hole 48x48",
                   "probe: guide pointer at Mission in MainMenuWindow step 101007000 hole 96x40",
                   // On a road the pointer stands on its Go on, on its Town once
                   // the mission is done, and back in town on the control the
                   // step names; over the first battle's awards on their OK,
                   // then on the menu's missions.
                   "probe: guide pointer at go in MissionMainWindow step 6004000", "probe: guide pointer moves to town in MissionMainWindow step 6004000",
                   "probe: guide pointer moves to LuckyDraw in MainMenuWindow step 6004000", "probe: guide pointer at TeamEdit in MainMenuWindow step 8001000",
                   "probe: guide pointer at close in FubenAwardWindow step 10001000", "probe: guide pointer moves to Mission in MainMenuWindow step 10001000",
                   "probe: guide pointer at go in MissionMainWindow step 13008000", "probe: guide pointer at town in MissionMainWindow step 15001000",
                   // The team editor's pointer on each empty place in turn,
                   // then on its close.
                   "probe: guide pointer at Slot_2 in TeamEditWindow step 8002000", "probe: guide pointer moves to Card_1 in CardStoreWindow step 8002000",
                   "probe: guide pointer moves to Slot_3 in TeamEditWindow step 8002000",
                   "probe: guide pointer moves to Close in TeamEditWindow step 8002000", "probe: guide pointer at Mission in MainMenuWindow step 8009000",
                   "probe: guide pointer at Mission1 in MissionWindow step 9001000",
                   // The task list at the tutorial's task step holds the
                   // tutorial's task alone; a feature the tutorial has not
                   // reached stays shut and says so.
                   "probe: shown Name \"The Road Ahead\" in TaskListWindow.open.1",
                   "probe: shown Text \"Opens as the tutorial goes on.\" in MessageLineWindow.open.1",
                   // The first draw: the pointer over each control it goes
                   // through, the list holding the new player's draw alone;
                   // the reveal keeps the screen locked until its last stage.
                   "probe: guide pointer at 0 in LuckyDrawListWindow step 7001000",
                   "probe: guide pointer at single in LuckyDrawDetailWindow step 7004000",
                   "probe: guide pointer at close in LuckyDrawShowWindow step 7005000",
                   "probe: shown Title \"First draw\" in LuckyDrawDetailWindow.open.1", "probe: mark LuckyDrawShowWindow.open.1", "battle: the end",
                   // The list's badge counts the one draw the ticket pays for
                   // in its words.
                   "probe: shown Label \"Enough for 1 draw\" in LuckyDrawListWindow.open.1",
                   // The battle is the mission's: its prizes show whole.
                   "probe: shown ExpValue \"50\" in FubenAwardWindow.open.1", "probe: shown MoneyValue \"100\" in FubenAwardWindow.open.1",
                   "probe: shown GemValue \"0\" in FubenAwardWindow.open.1", "probe: shown Title \"Mission cleared\" in FubenAwardWindow.open.1",
                   "probe: talk 11 page typed: The wolves are beaten. Your team fought well.",
                   "probe: talk 11 page typed: More roads wait beyond the forest: open the missions.",
                   // The menu after the battle: the battle's 100 money, the
                   // features open; the guide's narrations.
                   "probe: main menu Rhea level 1 money 1100 gems 20", Settled("GuideTextWindow.open.1"), Settled("GuideTextWindow.open.2"),
                   "probe: guide pointer at Panel4 in MainMenuWindow step 16001000", "probe: guide pointer at Beast in MainMenuWindow step 16002000",
                   "probe: guide pointer at summon in BeastAttrWindow step 16004000",
                   "probe: guide pointer at summonBeast in BeastSummonWindow step 16005000",
                   "probe: guide pointer at Close in BeastAttrWindow step 16007000", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2",
                   Settled("GuideTextWindow.open.3"), Settled("GuideOverTalkWindw.open.1"), Settled("GuideTextWindow.open.4"),
                   // The guide-over window: its first page, then its second,
                   // once; the game steps it reports as it comes and goes.
                   "\"The guided part of your journey is over.\" in GuideOverWindow.open.1", "game step 40", "game step 41",
                   // The tutorial over, the guide waits for the level of its
                   // first level guide.
                   "probe: guide at 113001000 (not running)", "probe: guide step 113001000 (not running)",
                   // The first battle, played without a skip: the fight
                   // banner slides through the screen as the fight begins.
                   "probe: slide banner \"Fight!\" in",
                   // Its enemies are the mission's two wolves, each in a
                   // wolf's picture, over the player's own cards.
                   "probe: battle card side 2 Wolf shows card_portrait_108", "probe: battle card side 1 Scout shows card_portrait_101",
                   // Its first action's multi-hit counts "3 hits" as one phrase.
                   "probe: hit counter \"3\" beside \"hits\"",
                   // The narration over the missions leaves the locked third
                   // mission it speaks of readable: it covers one word at
                   // the screen's foot, the least the screen allows.
                   "guide narration: band at -292 over MissionWindow, covering 1 of its 11 words"},
         .notShown = {"probe: shown Name \"Grow Stronger\" in TaskListWindow.open.1", "probe: mark ExChangeWindow.open",
                      "probe: mark LuckyDrawListWindow.open.2", "probe: mark ItemGivenWindow.open", "probe: mark TalkWindow.open.5",
                      "probe: shown Label \"Summon\" in BeastAttrWindow.open.2", "probe: mark GuideTextWindow.open.5",
                      "probe: mark GuideOverTalkWindw.open.2", "probe: mark GuideOverWindow.open.2",
                      // No pointer off the screen or under its step's text.
                      "arrow on screen False", "clear of its text False",
                      // No enemy of the first fight drawn as one of the player's cards.
                      "probe: battle card side 2 Scout"},
         .goldens = {"tutorial-welcome", "tutorial-mission", "tutorial-pointer", "tutorial-draw-pointer", "tutorial-battle",
                     "tutorial-guide-over", "tutorial-over"},
         // The drawn scout kept with the role, the ticket gone; the beast
         // kept, its stones gone; the three missions and the team.
         .kept = {"guide => <<\"113001000\">>", "#{id => 41003,", "#{id => 41001,", "#{id => 41002,", "<<\"1\">>,<<\"2\">>,<<\"3\">>",
                  "sid => 201,"},
         .gone = {"sid => 71006", "sid => 71150"},
         .nothingUnexpected = true,
         // Its cut-in's band is edged in the colour of the caster's quality,
         // the first (the new player's card).
         .listed = {{"probe: cast trim ", {"colour 0.9 0.9 0.9"}}},
         .taps = TheTutorialsTaps(),
         .notServed = {"FAIL"},
         // The game server: each guide step once, in the order the player
         // reached them; the first battle is the second mission's start,
         // fought at once; one pull of the new player's draw for its ticket;
         // one summon.
         .servedListed = {{"GUIDE ", {"kind 2 step 6002000", "kind 2 step 6003000", "kind 2 step 6004000", "kind 2 step 7001000",
                                      "kind 2 step 7004000", "kind 2 step 7005000", "kind 2 step 8001000", "kind 2 step 8002000",
                                      "kind 2 step 8009000", "kind 2 step 9001000", "kind 2 step 9003000", "kind 2 step 10001000",
                                      "kind 2 step 12001000", "kind 2 step 13001000", "kind 2 step 13002000", "kind 2 step 13008000",
                                      "kind 2 step 15001000", "kind 2 step 16001000", "kind 2 step 16002000", "kind 2 step 16004000",
                                      "kind 2 step 16005000", "kind 2 step 16006000", "kind 2 step 16007000", "kind 2 step 17001000",
                                      "kind 2 step 23001000", "kind 2 step 50001000", "kind 2 step 50002000", "kind 2 step 50003000",
                                      "kind 2 step 101007000", "kind 2 step 101008000", "kind 2 step 113001000"}},
                          {"BATTLE ", {"mission 41002 seed 1 won stars 3"}},
                          {"LUCKY DRAW ", {"81003 1 1"}},
                          {"BEAST ", {"SUMMON 201"}}},
         .keptCounts = {{"sid => 101,", 2}},
         // The tutorial's battle goes back to the menu, not to the team's
         // window it was started from, and the battle's talk is said there,
         // once, before the team's window opens a third time for the third
         // mission; the third road's word after that. The town's narration
         // comes before the beast's pointer; the guide-over window goes
         // before the level guide.
         .inOrder = {{"probe: talk 11 page typed: The wolves are beaten.", "probe: mark TeamPrepareWindow.open.3", "probe: mark TalkWindow.open.4"},
                     {"probe: mark GuideTextWindow.open.2", "probe: guide pointer at Panel4 in MainMenuWindow step 16001000"},
                     {"probe: mark GuideOverWindow.gone.1", "probe: mark guide.113001000"}},
         .member = nullptr,
         .secretsUnsaid = true,
         // The mission's road: the login, the role, each road's requests.
         .checked = [](const RoadRun& run) {
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0 && c != "mission_info")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_list", "mission_start", "mission_players", "mission_event", "mission_step",
                                                       "mission_event", "mission_step", "mission_event", "mission_step", "mission_event",
                                                       "mission_start", "mission_start", "mission_players", "mission_event", "mission_step",
                                                       "mission_event", "mission_step", "mission_event", "mission_step", "mission_event",
                                                       "mission_step", "mission_event", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(road);
         },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea")},
        // A returning player whose role stopped in the first draw's list (the
        // ticket still held) starts again at the first road's word: the login's
        // mission window, whose close leads to the menu, whose lucky draw leads
        // to the list with the guide's pointer on the new player's draw, then on
        // its single draw and the reveal's close, which leads on to the team.
        // The guide's one draw stands below the list's gem balance.
        {.name = "AReturningPlayerInTheFirstDrawsListDrawsAgainUnderThePointer",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"7001000\">>, missions => [#{id => 41001, stars => 3}]}}.\n",
         .end = "guide.8001000",
         .shown = {"probe: guide at 6004000 (running)", "probe: guide pointer at 0 in LuckyDrawListWindow step 7001000",
                   "probe: guide pointer at single in LuckyDrawDetailWindow step 7004000",
                   "probe: guide pointer at close in LuckyDrawShowWindow step 7005000", "probe: draw column 1 rows inside"},
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"MainMenuWindow.settled.after.MissionWindow.gone.1", 185, 390, "LuckyDrawListWindow"},
             {"guide.pointer.7001000", 160, 145, "LuckyDrawDetailWindow"},
             {"guide.pointer.7004000", 90, 370, nullptr},
             {"guide.pointer.7005000", 160, 405, nullptr},
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 7001000", "kind 2 step 7004000", "kind 2 step 7005000", "kind 2 step 8001000"}},
                          {"LUCKY DRAW ", {"81003 1 1"}}},
         .member = "Rhea"},
        // The level guide at level 10, by taps from a new member: the rules serve
        // the new role at level 10 with its guide at the level guide's step, so
        // the login leads to the mission window, whose close leads to the main
        // menu, which announces the strengthening the level opens (its icon and
        // text); the announcement goes by itself and the guide's choice follows
        // (in the frame it goes): the lucky draws say they open at level 11 and
        // the choice stays; the strengthening moves the guide on to its end and
        // opens the card strengthening, whose close leads back to the menu with
        // the guide over, no second choice offered. The server keeps the two
        // steps with the role. The login's own menu stands behind the mission
        // window; whether it comes to open before the guide leads on depends on
        // the machine's speed, so the menus are told by the windows they follow.
        {.name = "ANewMemberAtLevelTenIsShownWhatTheLevelOpensAndChoosesTheStrengthening",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"113001000\">>, level => 10, exp => 4500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
                  " missions => [#{id => 41001, stars => 3}, #{id => 41002, stars => 3}, #{id => 41003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.after.IntensifyCardWindow.gone.1",
         .shown = {"probe: guide at 113001000 (running)",
                   "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
                   "probe: mark NewFunctionShowWindow.gone.1",
                   "probe: shown Text \"The lucky draws open at level 11.\" in MessageWindow.open.1",
                   "probe: guide step 200001000 (not running)", "locked False, connected True"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2", "probe: mark LuckyDrawListWindow.open", "probe: mark GuideOptionWindow.open.2"},
         .kept = {"guide => <<\"200001000\">>"},
         .nothingUnexpected = true,
         .frames = 12000,
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"gallery.pictured.GuideOptionWindow", 160, 285, "MessageWindow"},
             {"MessageWindow.settled.1", 160, 270, nullptr},
             {"MessageWindow.left.1", 160, 205, "IntensifyCardWindow"},
             {"IntensifyCardWindow.settled.1", 295, 35, nullptr},
         },
         .notServed = {"FAIL"},
         .servedListed = {{"GUIDE ", {"kind 2 step 113002000", "kind 2 step 200001000"}}},
         .inOrder = {{"probe: mark NewFunctionShowWindow.open.1", "probe: mark GuideOptionWindow.open.1"},
                     {"probe: mark MissionWindow.gone.1", "probe: settled in game MainMenuWindow.settledInGame."}},
         .switches = GuideGallerySwitches("level guide"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the level guide", {"NewFunctionShowWindow"}, {"GuideOptionWindow"});
         },
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "level-guide"); },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea")},
        // A returning member whose role stopped at the level guide's choice signs
        // in by the saved token: the login starts again at the announcement of
        // what level 10 opens, after which the choice is offered again; its close
        // leads to the main menu, which does not offer it a second time, and the
        // guide stays at the choice, kept by the server.
        {.name = "AReturningMemberAtTheLevelGuidesChoiceSeesItAgainAndItsCloseLeadsToTheMenu",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"113002000\">>, level => 10, exp => 4500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
                  " missions => [#{id => 41001, stars => 3}, #{id => 41002, stars => 3}, #{id => 41003, stars => 3}]}}.\n",
         .end = "GuideOptionWindow.left.1",
         .shown = {"probe: guide at 113001000 (running)",
                   "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
                   "probe: mark NewFunctionShowWindow.gone.1", "probe: guide step 113002000 (running)", "locked False, connected True"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2", "probe: mark GuideOptionWindow.open.2", "probe: mark IntensifyCardWindow.open"},
         .kept = {"guide => <<\"113002000\">>"},
         .nothingUnexpected = true,
         .frames = 12000,
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"GuideOptionWindow.settled.1", 250, 150, nullptr},
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 113002000"}}},
         .inOrder = {{"probe: mark NewFunctionShowWindow.open.1", "probe: mark GuideOptionWindow.open.1"},
                     {"probe: mark MissionWindow.gone.1", "probe: settled in game MainMenuWindow.settledInGame."}},
         .member = "Rhea"},
        // A role of level 7 on the new realm's story step (where the server puts a
        // role whose experience took it to the desert's level after its tutorial)
        // signs in: the choice of the realm opens on its row (on the run's seeded
        // page, the third); the desert tapped shows its name and texts, and its
        // confirm stages the desert with its line in the choice's place; the
        // announcement's talk follows and, once it is tapped through, the desert's
        // own window opens; the tower on its wheel of levels shows the tower; its
        // close leaves the guide over.
        {.name = "TheLevelAnnouncementStagesTheLevelReachedAndOpensItsWindowAfterTheTalk",
         .timeline = TapAt("gallery.pictured.LevelWindow", 60, 160, 345),
         .rules = "{new_role_with, #{level => 7, exp => 2100, guide => <<\"210002000\">>}}.\n",
         .end = "LevelWindow.left.1",
         .shown = {"level choice: opened on page 1", "level choice: entry 2 shown", Settled("LevelInfoSelectWindow.open.1"),
                   "probe: settled LevelInfoSelectWindow.gone.1 locked False open False", Settled("LevelAnnounceWindow.open.1"),
                   "probe: level announced 2 at player level 7 step 3 line \"The realm opens to you from level 7.\"",
                   "probe: talk 15002 page typed: A new realm opens before you.", "probe: shown Name \"Desert\" in LevelWindow.open.1",
                   "probe: shown Value \"Opens at level 7\" in LevelWindow.open.1", "level window: shows level 2 Desert",
                   "level window: shows level 3 Tower", "probe: guide step 200001000 (not running)"},
         .kept = {"guide => <<\"200001000\">>"},
         .taps = {
             {"talk.typed.1", 160, 430, "LevelWindow"},
             {"LevelWindow.settled.1", 210, 319, nullptr},  // the tower, right of the desert on the wheel
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 200001000"}}},
         .switches = GuideGallerySwitches("realm story"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the realm's story", {"LevelInfoSelectWindow", "LevelAnnounceWindow", "LevelWindow"}, {});
         },
         .member = "Rhea",
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "realm-story"); },
         .before = TapOn("gallery.pictured.LevelInfoSelectWindow", 20, 110, 120, "LevelInfoSelectWindow/Content/Row/2") +  // the desert
             TapAt("gallery.pictured.LevelInfoSelectWindow", 60, 105, 385)},         // confirm
        // The menu walk as a player starts it: a new member registers,
        // looks at the server list and closes it, enters the server,
        // creates the role and plays the tutorial through by the guide's
        // pointers (the windows of this first start are pictured by the
        // gallery as he meets them); then every control of every group of the menu is tapped
        // in turn, each opening what its caption names, whose own close
        // leads back to the menu, or saying in words why it cannot open yet.
        // The walk counts on from the windows the tutorial opened and
        // closed. A new player can read every window he meets: a fault of
        // legibility off the known list fails (the team editor's bond marks
        // among them, which the tutorial's team editing puts up). The
        // windows the walk reached are printed, in order, for the record.
        {.name = "TheMenuWalkFromRegistrationPlaysTheTutorialAndReachesEveryControl",
         .rules = "{new_roles, tutorial}.\n",
         .end = "",
         .shown = fromRegistration,
         .nothingUnexpected = true,
         .steps = {
             // The header: the player's information, the power's level ranges,
             // the options and the VIP window.
             {"PlayerInfo", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
             {"PowerIcon", nullptr, 154, 50, "LevelRangeListWindow", 160, 425, false},
             {"Settings", nullptr, 235, 50, "GameSettingWindow", 265, 150, true},
             {"Vip", nullptr, 295, 50, "VipWindow", 160, 440, false},
             // The bar's mail and chat (a new player has no holiday and no
             // level-up rewards on the bar).
             {"Mail", nullptr, 145, 450, "MailWindow", 290, 30, false},
             {"Chat", nullptr, 175, 450, "ChatWindow", 285, 80, false},
             // The menu's own group: the missions, the team, the exchange, the
             // lucky draws, the stamina, the tasks and the army's first card.
             {"Mission", nullptr, 35, 390, "MissionWindow", 285, 90, false},
             {"TeamEdit", nullptr, 85, 390, "TeamEditWindow", 295, 105, false},
             {"Exchange", nullptr, 135, 390, "ExChangeWindow", 295, 20, false},
             {"LuckyDraw", nullptr, 185, 390, "LuckyDrawListWindow", 285, 80, false},
             {"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true},
             {"Tasks", nullptr, 285, 390, "TaskAwardWindow", 295, 20, false},
             {"ArmySlot", nullptr, 40, 140, "CardBookWindow", 160, 440, false},
             // The team's fourth place, empty, says where it is filled; the
             // power toggle shows the main cards' power and again the team's.
             {"EmptySlot", nullptr, 220, 140, "MessageLineWindow", -1, -1, true},
             {"PowerMode", nullptr, 200, 51, ""},
             {"PowerModeAgain", nullptr, 200, 51, ""},
             // The more group: friends, sharing, the card storage, the equipment.
             {"Friends", "More", 110, 350, "FriendsWindow", 260, 440, false},
             {"Share", "More", 160, 350, "FriendsShareWindow", 215, 340, false},
             {"CardStore", "More", 210, 350, "CardStoreWindow", 270, 145, false},
             {"Equips", "More", 260, 350, "EquipShowWindow", 105, 400, false},
             // The shop group (its switch-four entry shows only while its timed
             // feature is on, which a new player's server has not).
             {"Store", "Panel1", 35, 390, "StoreWindow", 160, 350, false},
             {"StarSoul", "Panel1", 85, 390, "StarSoulWindow", 295, 20, false},
             {"Notices", "Panel1", 135, 390, "NoticeWindow", 160, 445, false},
             {"Locked", "Panel1", 185, 390, "MessageLineWindow", -1, -1, true},
             {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", 160, 267, true},
             {"Intensify", "Panel1", 85, 350, "IntensifyCardWindow", 295, 35, false},
             {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false},
             {"MainFromShop", "Panel1", 285, 350, ""},
             // The battle group.
             {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", 295, 20, false},
             {"Ladder", "Panel2", 85, 390, "LaddersWindow", 280, 455, false},
             {"Honour", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
             {"Back1", "Panel2", 185, 390, "TeamPrepareWindow", 215, 370, false},
             {"Back2", "Panel2", 235, 390, "ChapterWindow", 295, 20, false},
             {"Back3", "Panel2", 285, 390, "ChapterWindow", 295, 20, false},
             // The expedition opens at level 5: a box says so.
             {"Expedition", "Panel2", 235, 365, "MessageWindow", 160, 267, true},
             {"Mine", "Panel2", 85, 365, "MineWindow", 285, 50, false},
             {"Divine", "Panel2", 135, 365, "DivineDrawWindow", 270, 100, true},
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", 100, 430, false},
             {"MainFromBattle", "Panel2", 285, 365, ""},
             // The extras.
             {"OnlineAward", "Panel4", 35, 390, "OnlineAwardWindow", 285, 80, false},
             {"Guide", "Panel4", 85, 390, "MessageLineWindow", -1, -1, true},
             {"Increase", "Panel4", 185, 390, "IncreaseWayWindow", 285, 35, false},
             {"Bulletin", "Panel4", 235, 390, "BulletinWindow", 285, 80, false},
             {"Beast", "Panel4", 285, 390, "BeastAttrWindow", 295, 20, false},
             {"Hallows", "Panel4", 235, 350, "MessageLineWindow", -1, -1, true},
             {"CrossServer", "Panel4", 85, 350, "InterServiceFightWindow", 285, 50, false},
             {"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false},
             {"LoginAwards", "Panel4", 185, 350, "TotalLoginWindow", 285, 68, false},
             {"MainFromExtras", "Panel4", 285, 350, ""},
             {"Home2", "Panel4", 135, 390, "MenuRefresh", -2, -2, true},
             // The bar's guild, last: the window of a player without a guild.
             {"Guild", nullptr, 205, 450, "GuildMainNoJoinWindow", 295, 20, false},
             {"Home", nullptr, 25, 450, "MenuRefresh", -2, -2, true},
         },
         .switches = [] {
             // Each window the new player settles on is held to his record too.
             std::vector<std::pair<const char*, const char*>> switches = FirstStartGallerySwitches;
             switches.push_back({"NUVRA_ROAD_TRUTH", "1"});
             return switches;
         }(),
         .computed = [](const std::string& output, const std::string& lines) {
             for (const std::string& fault : LinesStartingWith(lines, "probe: legibility new "))
                 ADD_FAILURE() << "legibility " << fault;
             const std::vector<std::string> truth = LinesStartingWith(lines, "probe: truth ");
             EXPECT_FALSE(truth.empty()) << "the walk's windows were held to the role's record";
             for (const std::string& line : truth)
             {
                 std::printf("walk from registration: truth %s\n", line.c_str());
                 EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
             }
             // The tutorial's draw and summon, its missions' awards: each
             // window follows them.
             ExpectWindowsFollowTheirActions(lines, "walk from registration");
             // Each box the walk opened over another stood in front of it.
             for (const std::string& popup : LinesStartingWith(lines, "probe: popup "))
                 EXPECT_EQ(popup.find(" False"), std::string::npos) << "behind what opened it: " << popup;
             for (const std::string& line : LinesStartingWith(lines, "probe: settled "))
                 if (line.find(".open.") != std::string::npos)
                     std::printf("walk from registration: %s\n", line.c_str());
             ExpectTheFirstStartsGallery(output);
             // One player number: the one the player information shows is
             // the one the friends' page gives him to be found by.
             const auto digits = [&](const std::string& head, const std::string& window) {
                 std::string number;
                 for (const std::string& line : LinesStartingWith(lines, head))
                 {
                     if (line.find("\" in " + window) == std::string::npos) continue;
                     for (char c : line.substr(head.size(), line.find('"', head.size()) - head.size()))
                         if (c >= '0' && c <= '9') number += c;
                     break;
                 }
                 return number;
             };
             const std::string sheet = digits("probe: shown Id \"", "PlayerInfoWindow"), friends = digits("probe: shown MyNumber \"", "FriendsWindow");
             EXPECT_FALSE(sheet.empty()) << lines;
             EXPECT_EQ(sheet, friends) << "the player information's number and the friends' page's";
         },
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "first-start"); },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TheServerListAndBack("servers") +
             TapTheServerEntry("GameLoginWindow.settled.after.ServerSelectWindow.gone.1") + CreateTheRole("RoleNameWindow.open", "Rhea") +
             afterTheServerList.timeline,
         .walkFrom = "MainMenuWindow.settled.10",
         .walkBefore = {{"MainMenuWindow", 10}, {"TaskListWindow", 1}, {"MissionWindow", 5}, {"TeamPrepareWindow", 3}, {"TeamEditWindow", 3}, {"LuckyDrawListWindow", 1},
                        {"MessageLineWindow", 2}, {"MessageWindow", 2}, {"BeastAttrWindow", 2}, {"CardStoreWindow", 2}}},
        // The finger: a new member registers, creates the role and plays the
        // whole tutorial tapping only where the guide's pointer stands, read
        // from the screen (its place and the control a tap there reaches),
        // and each talk's and window's Next once its words are read on the
        // player's clock. It fails where a step shows no pointer, the pointer
        // stands on nothing or beside what a tap reaches, words leave before
        // their reading time, or a tap changes nothing on the screen.
        {.name = "TheFingerPlaysTheWholeTutorialByThePointersAlone",
         .rules = "{new_roles, tutorial}.\n",
         .end = "finger.done",
         .shown = {"probe: finger: the guide is over at step 113001000"},
         .notShown = {"probe: finger fails"},
         .member = nullptr,
         .before = RegisterByName("GameLoginWindow.open", "finger1", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea") + FingerTaps(120)},
        // The play session as a player starts it, with the tutorial on: a
        // new member registers, creates the role and plays the tutorial
        // through (its three missions, the first draw and the beast) by the
        // guide's pointers; then takes a first clear's mail, says a line in
        // the world chat (the world's chat keeps it), joins the server's
        // guild, buys the coin pouch in the store, strengthens a card,
        // enters the arena's auditions, wins a ladder fight, and quits.
        // Started again on the same device he signs in with his password,
        // the saved server is entered at once, the menu shows the role as the
        // first start left it, and the bar's guild opens the member's guild
        // screen; the tutorial stays over: no talk or pointer of it on the
        // way back. Both starts' windows are read by the legibility check,
        // and the game server saw the session in order.
        {.name = "ThePlaySessionFromRegistrationPlaysTheTutorialAndComesBackAsItWas",
         .timeline =
             // The mail, its first mail and its take, the mail window's close.
             TapAt("MainMenuWindow.settled.10", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 160, 90) +
                 TapAt("MailInfoWindow.settled.1", 20, 85, 355) + TapAt("MailWindow.settled.2", 20, 290, 30)
             // The chat: a line typed into the world's input and sent, the close.
             + TapAt("MainMenuWindow.settled.11", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 112, 390) +
                 "at mark ChatWindow.settled.1 +30 text \"Hello, forest\"\n" + TapAt("ChatWindow.settled.1", 40, 267, 390) +
                 TapAt("ChatWindow.settled.1", 100, 285, 80)
             // The guild: the window of a player without one, its join, the
             // server's guild's row, its apply (a member at once), its close and the
             // list's.
             + TapAt("MainMenuWindow.settled.12", 20, 205, 450) + TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
                 TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
                 TapAt("GuildSeeMainWindow.settled.1", 80, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20)
             // The store from the shop group (the join went through a menu, the
             // twelfth, that gave way to the list at once): the coin pouch's buy,
             // the buy box's buy, the OK of the box that tells it, the store's close.
             + TapAt("MainMenuWindow.settled.14", 20, 55, 450) + TapAt("MainMenuWindow.settled.14", 60, 35, 390) +
                 TapAt("StoreWindow.settled.1", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
                 TapAt("MessageWindow.settled.3", 20, 160, 267) + TapAt("MessageWindow.left.3", 20, 160, 350)
             // The strengthening from the shop group the store was opened from: the
             // card choice, the first card and its confirm, Auto, Strengthen, the
             // success box's close and the strengthening's.
             + TapAt("MainMenuWindow.settled.15", 20, 85, 350) + TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) +
                 TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
                 TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 400) + TapAt("IntensifyCardChooseWindow.left.1", 40, 166, 440) +
                 TapAt("AttributeUpSuccessWindow.settled.1", 20, 160, 305) + TapAt("AttributeUpSuccessWindow.left.1", 20, 295, 35)
             // The battle group: the hall's arena tile, "Enter now", the silver
             // group and its confirmation, and the auditions' back to the menu.
             + TapAt("MainMenuWindow.settled.16", 20, 85, 450) + TapAt("MainMenuWindow.settled.16", 60, 185, 365) +
                 TapAt("arena.hall.enter", 20, 160, 115) + TapAt("arena.register.shown", 20, 160, 300) +
                 TapAt("MessageWindow.settled.4", 20, 205, 270) + TapAt("arena.opponents.1", 20, 100, 438)
             // The ladder from the battle group the hall was opened from: its first
             // seat fought, the battle skipped by its HUD, the result's close over
             // the ladder (the battle came back through a menu, the seventeenth,
             // that gave way to the ladder at once), the ladder's close.
             + TapAt("MainMenuWindow.settled.17", 20, 85, 390) + TapAt("LaddersWindow.settled.1", 20, 70, 190) +
                 TapAt("BattleHudWindow.settled.2", 20, 205, 450) + TapAt("LadderAwardWindow.settled.1", 20, 160, 340) +
                 TapAt("LadderAwardWindow.left.1", 20, 280, 455),
         .rules = "{new_roles, tutorial}.\n",
         .end = "MainMenuWindow.settled.19",
         .shown = sessionFromRegistration,
         .nothingUnexpected = true,
         .switches = LegibilitySwitches,
         .computed = [](const std::string&, const std::string& lines) {
             for (const std::string& fault : LinesStartingWith(lines, "probe: legibility new "))
                 ADD_FAILURE() << "legibility " << fault;
             // Each window settled, and each after the session's actions
             // (the mail taken, the guild joined, the pouch bought, the card
             // strengthened, the arena entered, the ladder fight won: held
             // in the first start's check below), shows the role as the
             // server keeps it.
             for (const std::string& line : LinesStartingWith(lines, "probe: truth disagrees "))
                 ADD_FAILURE() << "truth disagrees " << line;
         },
         .records = {{"run/shared/chat-world.terms", {"Hello, forest"}, {}}},
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             ExpectWindowsFollowTheirActions(run.lines, "play session");
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "login" || c == "role_create" || c == "mail_take" || c == "chat_send" || c == "guild.apply" || c == "shop_buy" ||
                     c == "intensify_card" || c == "ladder_fight")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"login", "role_create", "mail_take", "chat_send", "guild.apply", "shop_buy",
                                                       "intensify_card", "ladder_fight", "login"}))
                 << ::testing::PrintToString(road);
         },
         .before = RegisterByName("GameLoginWindow.open", "player1", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea") + tutorial.timeline,
         .again = TypeThePassword("GameLoginWindow.open", "secret12") + TapAt("MainMenuWindow.settled.1", 20, 205, 450),
         .againEnd = "GuildMainWindow.settled.1",
         .againShown = {"probe: legibility reads ", "login: back to the saved server", "probe: shown Name \"Rhea\" in MainMenuWindow.open.1",
                        "probe: shown Gems \"5\" in MainMenuWindow.open.1",
                        "probe: shown Notice \"Welcome to the wardens.\" in GuildMainWindow.open.1"},
         .againNotShown = {"probe: mark RoleNameWindow.open", "probe: mark TalkWindow.open", "probe: guide pointer"}},
    };
}
