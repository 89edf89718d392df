// The arena's roads: the ladder, the cups, the auditions, the finals and the cross-server hub.
#include "Tests/Game/EndToEnd/RoadTests.h"

namespace
{
// How often the game server's log holds the request of a command (with no
// arguments) after the first request of another and before the next request
// of a third (to the log's end for none).
size_t RequestsBetween(const std::string& server, const std::string& after, const std::string& before, const std::string& command)
{
    size_t count = 0;
    bool from = false;
    for (const std::string& line : LinesStartingWith(server, "REQUEST "))
    {
        const std::string name = line.substr(0, line.find(' '));
        if (!from) { from = name == after; continue; }
        if (!before.empty() && name == before) break;
        if (name == command) count++;
    }
    return count;
}
} // namespace


// The ranking's tab strip brings each chosen tab to its middle, so the
// cup's ranked players on the last tab are reached a tab at a time: the
// strip springs on each, and the last one brings the tab before it to the
// middle. The cup's players come by power, strongest first, with the
// server's places; the player is in none of them, and as the list holds
// fewer than its top 50 his line says he is not ranked. A
// row's view button opens that player's profile without asking the server
// for it, whose close shows the ranking again on its last tab, whose close
// leads back to the menu.
static std::string ToTheRankingsLastTab()
{
    return TapAt("MainMenuWindow.settled.1", 20, 85, 450) +       // the group with the arena
           TapAt("MainMenuWindow.settled.1", 60, 35, 390) +       // the arena: the cup's door
           TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +   // its ranking, on the second tab
           TapAt("rank.tab.2", 20, 276, 35) +                     // the fourth tab, right of the second
           TapAt("rank.tab.4", 20, 276, 35) +                     // the sixth
           TapAt("rank.tab.6", 20, 276, 35);                      // the eighth: the cup's players
}






// Fin, one of the member's friends, kept in his own record with a team of
// one untrained knight.
static void WriteFin(const std::filesystem::path& root, const std::string& head)
{
    std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
    std::filesystem::create_directories(root / "run/roles");
    std::ofstream(root / "run/roles/p1002.terms")
        << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
           "  cards => [#{uid => <<\"f1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
           " missions => [], team => [<<\"f1\">>], friends => [<<\"p1001\">>], ladder => #{rank => 37}" << head << "}}.\n";
}

void WriteLadderFriend(const std::filesystem::path& root) { WriteFin(root, ""); }

// Fin with the sixth head picture his record keeps.
static void WriteLadderFriendWithHead(const std::filesystem::path& root) { WriteFin(root, ", head => 6"); }

// The arena's finalists besides Ann, each a role of the server's with
// one card of level 1 of the kind given (none: no card, no team).
void WriteTheFinalists(const fs::path& root, const std::vector<std::pair<const char*, const char*>>& finalists)
{
    std::filesystem::create_directories(root / "run/roles");
    for (size_t i = 0; i < finalists.size(); i++)
    {
        const auto& [name, card] = finalists[i];
        const std::string uid = "p100" + std::to_string(i + 2);
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"" << name << "\">>}, <<\"" << name << "\">>}.\n";
        std::ofstream(root / ("run/roles/" + uid + ".terms"))
            << "{role_record, 1, #{uid => <<\"" << uid << "\">>, name => <<\"" << name << "\">>, exp => 0, money => 0, gems => 0,"
               " stamina => 60, cards => ["
            << (card ? std::string("#{uid => <<\"1\">>, sid => ") + card + ", exp => 0, equips => []}" : "") << "], equips => [],"
               " props => [], mails => [], missions => [], team => [" << (card ? "<<\"1\">>" : "") << "], friends => []}}.\n";
    }
}

std::vector<WindowRoadRow> ArenaRoads()
{

    // The sweep the player leaves running, then the cup's door from the
    // battle group and the cup's bracket, the sweep stopped and its awards.
    const Walk fromTheCup = TapChain(
        {
            {"PvpCupEntryWindow.settled.1", 160, 290, "PvpCupBracketWindow"},
            // The bracket's close shows the sweep again; its stop, confirmed.
            {"PvpCupBracketWindow.settled.1", 295, 20, nullptr},
            {"SweepMainWindow.settled.2", 85, 380, "MessageWindow"},
            {"MessageWindow.settled.1", 205, 270, "SweepResultWindow"},
            {"SweepResultWindow.settled.1", 225, 430, "CupSweepAwardWindow"},
            // The collect, asked first while the cup runs, and confirmed.
            {"CupSweepAwardWindow.settled.1", 70, 385, nullptr},
            {"MessageWindow.settled.2", 205, 270, nullptr},
            {"CupSweepAwardWindow.left.1", 235, 50, "GameSettingWindow"},
        },
        "GameSettingWindow.settled.1");
    std::vector<std::string> sweepShown = fromTheCup.expected;
    // The award window is at rest once its countdown of the cup's phase
    // shows (the phase's half hour, some seconds gone).
    for (const char* line : {"probe: shown PointsText \"Cup points: 0\" in CupSweepAwardWindow.open.1",
                             "probe: shown Countdown \"2",
                             "probe: shown Text \"The cup is still on or awards are waiting. Collect now and end the sweep?\" in MessageWindow.open.2",
                             "cup sweep award: collected"})
        sweepShown.push_back(line);
    return {
        // A member with one sign-in whose ladder stage for it is not yet
        // claimed finds the ladder's notice over the menu at the login: it
        // names the count; its button opens the login awards over it, whose
        // close shows the notice again, and its cross leads back to the
        // menu. The notice comes once: the menu shown again after it does
        // not bring it back.
        {"TheLoginLaddersNoticeComesAtTheLoginAndLeadsToTheLoginAwards",
         TapAt("TimeActivityTipWindow.settled.1", 20, 160, 325) + TapAt("TotalLoginWindow.settled.1", 20, 285, 68) +
             TapAt("TimeActivityTipWindow.settled.2", 20, 275, 140),
         "{rule, 'TimeActivityListCommand', [], {reply, [{'CommonReplyKey', {\"0\", {1, []}}}]}}.\n", "MainMenuWindow.settled.2",
         {Settled("TimeActivityTipWindow.open.1"), Settled("TotalLoginWindow.open.1"), Settled("TimeActivityTipWindow.open.2"),
          Settled("MainMenuWindow.open.2"),
          "probe: shown Text \"Sign-ins so far: 1. A reward of the login ladder awaits you.\" in TimeActivityTipWindow.open.1",
          "probe: shown Title \"Day 1: Gems x20\" in TotalLoginWindow.open.1",
          "probe: shown Title \"Day 6 (weekend): Gems x50\" in TotalLoginWindow.open.1",
          "probe: shown StagesTitle \"Sign-in totals: 1 so far\" in TotalLoginWindow.open.1"},
         {"TimeActivityTipWindow.open.3"}},
        // From the beast's road its PvP button opens the cup's door, which says
        // the player's place after its caption; the door's ranking comes to rest
        // with its PvP list drawn, the players' levels captioned as such, and, closed, leads back to the door, as the
        // road's PvP button would.
        {"TheCupsRankingOpenedFromTheRoadClosesBackToTheCupsDoor",
         TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 160, 390) +
             TapOn("MissionChapterWindow.settled.1", 20, 114, 295, ChapterMapNode) + TapAt("MissionJoinWindow.settled.1", 20, 170, 220) +
             TapAt("road.free.1", 20, 25, 200) + TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +
             TapAt("RankWindow.settled.1", 20, 160, 440),
         "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n", "PvpCupEntryWindow.settled.2",
         {Settled("MissionWindow.open.1"), Settled("MissionChapterWindow.open.1"), Settled("MissionJoinWindow.open.1"),
          Settled("MissionMainWindow.open.1"), Settled("PvpCupEntryWindow.open.1"), Settled("RankWindow.open.1"),
          Settled("PvpCupEntryWindow.open.2"), "probe: shown OwnRank \"My rank: Not ranked\" in PvpCupEntryWindow.open.1",
          "probe: shown Label \"PvP\" in RankWindow.open.1", "probe: shown Place \"1\" in RankWindow.open.1",
          "probe: shown ValueHead \"Merit\" in RankWindow.open.1", "probe: shown Place \"Your place: not ranked yet\" in RankWindow.open.1",
          "probe: shown Note \"Ranked players: 7\" in RankWindow.open.1"},
         {"probe: shown ValueHead \"Value\" in RankWindow.open.1"}},
        // The ladder's title held on the hub tells what it is while the finger
        // stays: the title's name, the honour it starts at and its lines; the
        // panel goes as the finger lifts, and the hub's close leads to the menu.
        {"TheLaddersTitleHeldOnTheHubTellsWhatItIs",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             "at mark LaddersWindow.settled.1 +20 begin touch 1 at 95,70\n"
             "at mark SkillTipsWindow.settled.1 +2 end touch 1\n" + TapAt("SkillTipsWindow.gone.1", 20, 280, 455),
         "", "MainMenuWindow.settled.2",
         {"probe: shown Title \"Title: Novice\" in LaddersWindow.open.1", Settled("SkillTipsWindow.open.1"),
          "probe: shown Name \"Novice\" in SkillTipsWindow.open.1", "probe: shown Level \"From 0 honour\" in SkillTipsWindow.open.1",
          "probe: mark SkillTipsWindow.gone.1"}},
        // A refused ranking of the cup's players is the server's message: the box
        // says it, the ranking no longer says it is loading, its OK frees the screen,
        // and the ranking's close still leads to the menu.
        {"ARefusedCupRankingIsToldAndTheRankingStillCloses",
         ToTheRankingsLastTab() + TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 440),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
         "{rule, 'PvpRankCommand', [], {reply, [{'CommonReplyKey', \"The cup's ranking is closed.\"}]}}.\n",
         "MainMenuWindow.settled.3",
         {"probe: shown Text \"The cup's ranking is closed.\" in MessageWindow.open.1",
          "probe: ranking waiting shown False under MessageWindow.open.1", "probe: settled MessageWindow.gone.1 locked False",
          "probe: settled MainMenuWindow.open.3 locked False open True"},
         {}, {}, {}, {}, {}, {}, false, {{"probe: rank tab 8", {}}}},
        // A cup without ranked players: the last tab shows its empty marker and the
        // player not ranked; the ranking's close leads to the menu.
        {"TheRankingsLastTabSaysSoWhenNoOneIsRankedInTheCup", ToTheRankingsLastTab() + TapAt("rank.tab.8", 20, 160, 440),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
         "{rule, 'PvpRankCommand', [], {reply, [{'CommonReplyKey', []}]}}.\n",
         "MainMenuWindow.settled.3",
         {"probe: rank no opponents shown True", "probe: rank tab 8 strip at -464 own \"Your place: not ranked yet\"",
          "probe: settled MainMenuWindow.open.3 locked False open True"},
         {}, {}, {}, {}, {}, {}, false, {{"probe: cup ranking ", {}}}},
        // The ladder's announcements from its reply run along the hub's top: the
        // member's own standing crosses the strip beside the rules button.
        {.name = "TheLaddersAnnouncementRunsAlongTheHubsTop",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390),
         .end = "ladder.news.shown",
         .shown = {"probe: settled LaddersWindow.open.1 locked False open True", "probe: quit at end ladder.news.shown"},
         .listed = {{"probe: ladder news ", {"\"Ann holds rank 500 of the ladder.\" in strip"}}}},
        // The ladder's grades over the hub list every grade as a title row: its badge
        // by its place among the grades, its name and its lines; their close shows
        // the hub again, whose close leads to the menu.
        {.name = "TheLaddersGradesListEachGradeAsATitleRow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 220, 455) + TapAt("title.rows.LadderGradesWindow.3", 20, 160, 417) +
          TapAt("LadderGradesWindow.gone.1", 20, 280, 455),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("LadderGradesWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: quit at end MainMenuWindow.settled.2"},
         .goldens = {"title-rows.LadderGradesWindow"},
         .listed = {{"probe: title row LadderGradesWindow ", {"01 ladder_grade_1 Bronze | The first grade", "02 ladder_grade_2 Silver | The second grade / Meets stronger opponents", "03 ladder_grade_3 Gold | The third grade / Meets the strongest opponents"}}}},
        // The ladder's rank rewards over the hub: a row each, its name and an icon
        // a prize of the table's ("Top ten": 10000 coins and 100 gems; "Top
        // hundred": 5000 coins); their close shows the hub again.
        {.name = "TheLaddersRankRewardsListARowEachWithItsPrizes",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 100, 455) + TapAt("LaddersAwardWindow.settled.1", 20, 160, 405),
         .end = "LaddersAwardWindow.left.1",
         .shown = {Settled("LaddersAwardWindow.open.1"), "probe: shown Name \"Top ten\" in LaddersAwardWindow.open.1",
          "probe: shown Name \"Top hundred\" in LaddersAwardWindow.open.1"},
         .inOrder = {{"probe: shown Name \"Top ten\" in LaddersAwardWindow.open.1", "probe: shown Count \"Coins x10000\" in LaddersAwardWindow.open.1",
           "probe: shown Count \"Gems x100\" in LaddersAwardWindow.open.1", "probe: shown Name \"Top hundred\" in LaddersAwardWindow.open.1",
           "probe: shown Count \"Coins x5000\" in LaddersAwardWindow.open.1"}}},
        // The ladder's standing over the hub: the role's title (Novice) and,
        // under "Next title", the next title of the table named (Fighter), as
        // the titles' list names it, over its lines.
        {.name = "TheLadderStandingNamesTheNextTitle",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 35, 100) + TapAt("LadderStatusWindow.settled.1", 20, 245, 405),
         .end = "LadderStatusWindow.left.1",
         .shown = {Settled("LadderStatusWindow.open.1"), "probe: shown Title \"Novice\" in LadderStatusWindow.open.1",
          "probe: shown NextTitle \"Fighter\" in LadderStatusWindow.open.1"}},
        // The bracket's Opponents opens the arena on the players of the
        // player's half of the draw: a row of their entries and the first
        // one's page (Brannoc, his one card in its place and nine empty ones);
        // page 2 shows Ysolde with her own two cards, and the arena's close
        // leads back to the bracket.
        {.name = "TheCupsBracketOpensTheArenaOnTheOpponentsOfThePlayersHalf",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_vip, [{\"cup_p1\", 3}]}.\n",
         .end = "", .shown = {"pvp window: 3 opponents offered", "probe: shown Round \"1\" in PvpCupEntryWindow.open.1", "probe: shown Name \"Brannoc\" in PvpWindow.open.1",
          "probe: shown Value \"820\" in PvpWindow.open.1", "pvp opponent view: page 1 shows Brannoc with 1 cards, badge vip_3",
          "pvp opponent view: page 2 shows Ysolde with 2 cards, no badge", "probe: shown Label \"Opponent 1\" in PvpWindow.open.1",
          "probe: shown Label \"Opponent 3\" in PvpWindow.open.1"},
         // Brannoc's VIP level is said once, by his badge; the page buttons
         // say whose page they open, not a bare number.
         .notShown = {"probe: shown VipValue ", "probe: shown Label \"1\" in PvpWindow", "probe: shown Label \"3\" in PvpWindow"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupOpponents", "Panel2", 70, 450, "PvpWindow", -2, -2, false, {{160, 160}}},
          {"ArenaClose", "Panel2", 160, 440, "PvpCupBracketWindow", 295, 20, false}}},
        // A server that does not tell the cup's rounds (its answer no pair of
        // numbers): the front door still opens, its round said in words, not
        // a round 0.
        {.name = "TheCupsFrontDoorSaysItsRoundInWordsWhenTheServerTellsNone",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{rule, 'PvpResultCommand', [], {reply, [{'CommonReplyKey', 42}]}}.\n",
         .end = "", .shown = {"probe: shown Round \"Not begun yet\" in PvpCupEntryWindow.open.1"},
         .notShown = {"probe: shown Round \"0\""},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false}}},
        // The cup's bracket in its semi-finals, reached by taps: the first round's
        // winners (the player and the first of each pair) joined to their
        // semi-finals, the player's fight against the third entry, who won his match;
        // the bracket says what it is in its title, and its cross leads back to the menu.
        {.name = "TheCupsBracketInItsSemiFinalsJoinsTheFirstRoundsWinners",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_phase, {2, 1800}}.\n",
         .end = "", .shown = {"probe: shown Title \"Cup bracket\" in PvpCupBracketWindow.open.1", "probe: shown Name \"Ysolde\" in PvpCupFightWindow.open.1", "probe: shown CountdownCaption \"Time left in this phase\" in PvpCupFightWindow.open.1", "probe: shown PointsCaption \"PvP points 5/10\" in PvpCupFightWindow.open.1", "probe: shown Round \"2\" in PvpCupEntryWindow.open.1"}, .goldens = {"cup-bracket"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"FightClose", "Panel2", 230, 33, "PvpCupBracketWindow", 295, 20, false}}},
        // The hub's latest fight record names its opponent as a link: a tap on Fin's
        // name opens Fin's profile over the ladder, whose close leaves the ladder as
        // it was. The profile's close leaves the ladder standing, never the menu. The
        // link stands where the timeline taps: 376,825 on the 640x960 screen is
        // 188,412 of the touch's points.
        {.name = "TheLaddersLatestRecordOpensItsOpponentByTheLinkOnHisName",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 188, 412) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 400),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], ladder => #{logs => [{1704100000, \"p1002\", \"lose\", 5, \"Fin\", 0}]}}}.\n",
         .end = "PvpPlayerWindow.left.1",
         .shown = {Settled("LaddersWindow.open.1"), Settled("PvpPlayerWindow.open.1"), "probe: shown Name \"Fin\" in PvpPlayerWindow.open.1",
          "probe: quit at end PvpPlayerWindow.left.1"},
         .notShown = {"probe: settled MainMenuWindow.open.2 locked False open True", "probe: mark LaddersWindow.gone.1"},
         .listed = {{"probe: ladder record link ", {"player:p1002 at 376,825"}}}, .setup = &WriteLadderFriend},
        // A friendly ladder fight by taps: the hub's friends list Fin, whose fight
        // plays a real battle against his team under the blank cover. Fin's knight
        // beats the member's team; a friendly fight moves no seat and gives no
        // honour, so the battle says its value in a line instead of the ladder's
        // result and comes back to the ladder with no result window, no ladder
        // fight spent. The friendly fight is counted for the day, and the server
        // keeps it in the member's record.
        {.name = "AFriendIsFoughtFromTheLaddersFriendsAndTheBattleComesBackToTheLadder",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 135, 100) + TapAt("ladder.friends.listed", 20, 200, 110) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n", .end = "LaddersWindow.settled.2",
         .shown = {Settled("LaddersWindow.open.1"), Settled("LadderFriendsWindow.open.1"), Settled("LaddersWindow.open.2"),
          "probe: ladder friend row \"Fin\"", "probe: ladder friends 1/20",
          "probe: shown Text \"Result: lost; no honour is lost\" in MessageLineWindow.open.1",
          "probe: shown Fights \"Fights left today 10/10\" in LaddersWindow.open.2"},
         .notShown = {"probe: settled LaddersFightWindow.open.1", "battle end: back to the feature"},
         .kept = {"friend_fights => 1"}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"ladder: friendly fight 1 today, started", 1}, {"battle: the end / return 7 to scene 1", 1}},
         .servedCounts = {{"BATTLE friend lost", 1}}},
        // Ladder fights the server refuses bring no battle: a friendly fight's
        // refusal opens the ladder again in the blank cover's place with the
        // server's message over it, whose OK leaves the ladder free; a seat's then
        // does the same with the ladder's own message, never the menu. The refused
        // friendly fight still counts for the day.
        {.name = "LadderFightsTheServerRefusesLeaveTheLadderFree",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 135, 100) + TapAt("ladder.friends.listed", 20, 200, 110) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 70, 190) +
          TapAt("MessageWindow.settled.2", 20, 160, 267),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n"
                  "{rule, 'LadderFightCommand', [], {reply, [{'CommonReplyKey', \"Fin is in another fight.\"}]}}.\n",
         .end = "MessageWindow.left.2",
         .shown = {Settled("LaddersWindow.open.2"), Settled("MessageWindow.open.1"), Settled("LaddersWindow.open.3"),
          Settled("MessageWindow.open.2"), "probe: shown Text \"Fin is in another fight.\" in MessageWindow.open.1",
          "probe: shown Text \"The fight could not start.\" in MessageWindow.open.2"},
         .notShown = {Settled("MainMenuWindow.open.2")}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"ladder: friendly fight 1 today, refused", 1}, {"battle: the end / return", 0}}},
        // The merit shop from the cup's door, with the merit the role holds. The
        // first visit buys one star dust (30 merit) by the row's buy, the box's
        // buy and the told purchase's OK; the second finds the merit left, and the
        // radiant stone's buy (500) shut: its tap says in words that the merit is
        // too low, and no box opens. The role keeps the merit left and the dust.
        {.name = "TheCupsDoorLeadsToTheMeritShopWithTheRolesMerit",
         .timeline = TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{merit => 120}}.\n",
         .end = "",
         .shown = {"probe: shown Merit \"120\" in MeritShopWindow.open.1", "Star Dust\" in MeritShopWindow.open.1",
          "probe: shown Name \"Star Dust\" in BuyWindow.open.1", "probe: shown Price \"30\" in BuyWindow.open.1",
          "probe: shown Text \"Bought Star Dust x1.\" in MessageWindow.open.1", "probe: shown Merit \"90\" in MeritShopWindow.open.2",
          "probe: shown Text \"Your merit is too low for these goods.\" in MessageLineWindow.open.1"},
         .notShown = {"BuyWindow.open.2"},
         .commands = {{"shop_buy", 1}}, .kept = {"merit => 90", "sid => 71154"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupMeritShop", "Panel2", 160, 410, "MeritShopWindow", 160, 405, false, {{245, 165}}, 0, 0, "MessageWindow.left.1", true},
          {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupMeritShop", "Panel2", 160, 410, "MeritShopWindow", 160, 405, false, {{245, 202}}, 0, 0, "MessageLineWindow.settled.1", true}},
         .commandsInOrder = {"shop_list"}},
        // A cup fight by taps from the cup's door: the bracket, the fight, both
        // sides' lineups, whose fight attacks. The fight cannot be skipped; the
        // HUD's return takes it to its end. The result shows the opponent fought
        // with his scout at its place; the bracket that comes back under it is
        // hidden by it as it slides in (whether it was fully in first, one
        // arrival more, is the machine's speed), and the cross on the bracket the
        // result's close shows leads to the menu. The won fight gives the new
        // role's card c1, of no experience before, its 35 and the role its merit;
        // the result asks for the cup once more after the fight.
        {.name = "ACupFightIsFoughtByTapsAndComesBackToItsResultOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("PvpResultWindow.settled.1", 20, 255, 380) +
          TapAt("PvpCupBracketWindow.settled.after.PvpResultWindow.gone.1", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{cup_card_exp, 35}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {Settled("MainMenuWindow.open.3"), "battle: the end", "battle hud: the battle goes to its end",
          "probe: shown Name \"Brannoc\" in PvpResultWindow.open.1", "probe: shown Level \"Lv.1\" in PvpResultWindow.open.1",
          "probe: shown Name \"Scout\" in PvpResultWindow.open.1", "battle: experience shown for 1 +35",
          // The opponent's power says what it counts.
          "probe: shown Value \"Power 820\" in PvpResultWindow.open.1",
          // The first round won: the next is the cup's second, its rounds
          // numbered from the server's first (the label stamped in after).
          "probe: label Round \"2\" active"},
         .served = {"\nBATTLE pvp won"}, .kept = {"merit => 10"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}},
         .servedListed = {{"CARD EXP ", {"1=35"}}}, .commandsInOrder = {"pvp_fight", "pvp_info", "pvp_result"}},
        // A lost cup fight (its opponent far too strong), a PvP fight with
        // nothing to show, leaves no defeat hints: it goes back to the
        // bracket at once, under the result that says the player is out.
        {.name = "ALostCupFightComesBackToItsResultOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{opponent, pvp, [{105, 60}, {105, 60}, {105, 60}]}.\n",
         .end = "PvpResultWindow.settled.1",
         .shown = {"battle battle_3 / mode_1", "battle: the end", "probe: shown Headline \"Defeat\" in PvpResultWindow.open.1",
          "probe: shown Info \"You are out of the cup.\" in PvpResultWindow.open.1"},
         .notShown = {"battle end: lost"},
         .served = {"\nBATTLE pvp lost"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}}},
        // A cup fight whose experience raises the card's level: the level it
        // reaches pops up over the card on the board as the battle ends, and goes;
        // its words keep clear of the channel's button where it starts all along.
        // The two lineups come before the attack: their Fight starts it.
        {.name = "ACupFightThatRaisesTheCardsLevelPopsTheLevelOverIt",
         .timeline = TapAt("BattleLineupWindow.settled.1", 20, 220, 405) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{cup_card_exp, 3000}.\n",
         .end = "PvpResultWindow.settled.1",
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false}},
         .computed = [](const std::string& output, const std::string& lines) {
             const std::vector<std::string> gains = LinesStartingWith(output, "battle: experience shown for 1 +3000 level ");
             ASSERT_EQ(gains.size(), 1u) << output;
             EXPECT_EQ(LinesStartingWith(lines, "probe: pop "), std::vector<std::string>{"\"Level " + gains.front() + "!\" over a card clear of the button True"})
                 << lines;
         }},
        // The cup's points window shows a point coming back on the role's clock:
        // the role has two of ten and has waited all but half a minute of the
        // next, so the full attack (it takes exactly three) opens the window at
        // two with the half minute counting down; once the point has come the bar
        // stands at three, and the window's close leads back to the fight, the
        // bracket and the menu. No fight is fought: the two points could not pay
        // the full attack.
        {.name = "TheCupsPointsWindowShowsAPointComeBackOnTheRolesClock",
         .timeline = TapAt("pvpuse.points.3", 20, 160, 345) + TapAt("PvpCupFightWindow.settled.2", 20, 230, 33) +
          TapAt("PvpCupBracketWindow.settled.2", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{pvp_points => 2, pvp_points_elapsed => 1770000}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Points \"2/10\" next \"Next point in 00:00:", Settled("PvpCupFightWindow.open.2"), Settled("MainMenuWindow.open.3")},
         .commands = {{"pvp_fight", 0}},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"FullAttack", "Panel2", 260, 375, "PvpUseWindow", -2, -2, false}},
         .inOrder = {{"probe: mark pvpuse.points.2 ", "probe: mark pvpuse.points.3 "}},
         .anyOf = {{"probe: shown Points \"3/10\" next \"Next point in 00:29:", "probe: shown Points \"3/10\" next \"Next point in 00:30:00"}}},
        // The cup's full attack at two points, with a banner in the bags: the
        // points window's Use on the banner gives back the eight points to the
        // ten, and the picture message says so, under the banner's name.
        {.name = "TheCupsBannerUsedForTheFullAttackSaysThePointsItGave",
         .timeline = TapAt("pvpuse.points.2", 20, 235, 224),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{pvp_points => 2, props => [#{sid => 71004, count => 1}]}}.\n",
         .end = "MessageTextureWindow.settled.1",
         .shown = {"probe: shown Caption \"Duel Banner: PvP points +8\" in MessageTextureWindow.open.1"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"FullAttack", "Panel2", 260, 375, "PvpUseWindow", -2, -2, false}}},
        // The cup's final won by taps against the winner of the other semi-final,
        // the fifth player: the result names the player the cup's winner, and its
        // close brings the champion's awards over the bracket once they have come
        // with the fight: the cup's first round, as the server numbers it, stamped, the prizes the server gave (two
        // potions) popping in, shown and kept, and its close back to the bracket,
        // whose cross leads to the menu.
        {.name = "TheCupsFinalWonByTapsShowsTheChampionsAwardsOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_phase, {3, 1800}}.\n"
                  "{pvp_cup_first_round, 7}.\n"
                  "{pvp_cup_champion, [{3, 71003, 2}]}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Oderic\" in PvpCupFightWindow.open.1", "probe: shown Name \"Oderic\" in PvpResultWindow.open.1",
          "probe: shown Info \"You have won the cup!\" in PvpResultWindow.open.1", "probe: shown Count \"x2\" in PvpAwardWindow.open.1",
          "probe: shown Value \"Round 7\" in PvpAwardWindow.open.1"},
         .served = {"\nBATTLE pvp won"}, .kept = {"#{count => 2,sid => 71003}"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false},
          {"ResultClose", "Panel2", 255, 380, "PvpAwardWindow", 160, 340, true},
          {"BracketClose", "Panel2", 295, 20, "MainMenuWindow", -2, -2, false}},
         .servedCounts = {{"CUP champion", 1}}},
        // While the cup takes its entries, its front door's enter leads to the
        // cup's opponents, one a page: the arrow turns to the second, whose full
        // attack (the new role's bar is full) fights him at once; the battle's
        // result names him.
        {.name = "TheCupsOpponentsArePagedAndTheSecondPagesOpponentIsFought",
         .timeline = TapAt("PvpCupOpponentsWindow.settled.1", 5, 285, 165) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_state, sign_up}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Brannoc\" in PvpCupOpponentsWindow.open.1", "probe: shown Name \"Ysolde\" in PvpResultWindow.open.1",
          "battle: the end", "battle hud: the battle goes to its end"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupOpponentsWindow", -2, -2, false},
          {"FullAttack", "Panel2", 260, 340, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}},
         .commandsInOrder = {"pvp_fight"}},
        // A seat of the ladder held by another player of this server: the hub
        // opens with robots only, and its refresh brings Fin, who plays here, into
        // the first row's first seat under his own name. Its tap shows his profile
        // in the ladder's mode with his ladder place, whose Fight shows both sides'
        // lineups first; their close shows his profile again, and the second
        // lineups' fight starts the seat's fight under the blank cover: a real
        // battle against Fin's own team, whose
        // return comes back to the ladder with the result over it. The server
        // counts the fight and logs it against Fin.
        // The lineups before the fight: Fin's knight across from the member's own
        // team; their close came back to his profile, their fight went on. The
        // blank cover stands while the battle loads, the screen locked for as
        // long as that takes on a loaded machine: only that it came is read.
        // Fin's knight beats the member's level-5 team; the fight is one of the
        // day's ten and the ladder's latest record names him, by a link to him.
        // The fights left stand beside it as pips: ten before the fight, nine
        // after it.
        {.name = "APlayersLadderSeatShowsHimAndIsFoughtAgainstHisTeamByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 220, 432) + TapAt("ladder.seat.player", 20, 70, 190) +
          TapAt("PvpPlayerWindow.settled.1", 20, 85, 355) + TapAt("BattleLineupWindow.settled.1", 20, 100, 405) +
          TapAt("PvpPlayerWindow.settled.2", 20, 85, 355) + TapAt("BattleLineupWindow.settled.2", 20, 220, 405) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .end = "LaddersFightWindow.settled.1",
         .shown = {"probe: settled PvpPlayerWindow.open.1 locked False", "probe: settled BattleLineupWindow.open.1 locked False", "probe: settled PvpPlayerWindow.open.2 locked False", "probe: settled BattleLineupWindow.open.2 locked False", "probe: settled LaddersWindow.open.2 locked False", "probe: settled LaddersFightWindow.open.1 locked False",
          "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.1", "probe: settled EmptyWindow.open.1 locked ",
          "probe: ladder player seat 0 \"Fin\" rank 37", "probe: shown Name \"Fin\" in PvpPlayerWindow.open.1",
          "probe: shown LadderText \"Ladder place 37\" in PvpPlayerWindow.open.1", "probe: shown Caption \"Fight\" in PvpPlayerWindow.open.1",
          "probe: shown Fights \"Fights left today 9/10\" in LaddersWindow.open.2",
          "You lost to [url=player:p1002]Fin[/url] (fight 1)\" in LaddersWindow.open.2"},
         .notShown = {"probe: shown Name \"Fin\" in LaddersWindow.open.1"}, .kept = {"used => 1"},
         .listed = {{"probe: ladder fight pips ", {"10 of 10", "9 of 10"}}}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"probe: ladder player seat ", 1}, {"battle: the end / return", 1}},
         .servedCounts = {{"LADDER seats drawn with 1 players", 1}, {"LADDER fight seat of p1002 lost", 1}}},
        // The second action of a player's seat: Fin sits in the first seat and the
        // member has two friends, Fin and Gus. Fin's profile counts the day's three
        // friend actions, and its Help picks a friend among those who are not the
        // seat's rival: only Gus is listed, whose fight plays a real friendly battle
        // under the blank cover, won by the member, which says its value in a line
        // and comes back to the ladder with no result window.
        {.name = "APlayersSeatsHelpPicksAFriendOtherThanHimForAFriendlyFight",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 355) +
          TapAt("ladder.friends.listed", 20, 200, 110) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>, <<\"p1003\">>], ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 1 && place == 1 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "LaddersWindow.settled.2",
         .shown = {"probe: settled PvpPlayerWindow.open.1 locked False", "probe: settled LadderFriendsWindow.open.1 locked False", "probe: settled LaddersWindow.open.2 locked False", "probe: shown Counter \"3/3\" in PvpPlayerWindow.open.1", "probe: ladder friend row \"Gus\"",
          "probe: ladder friends 2/20",
          "probe: shown Text \"Result: won; only the ladder's seats bring honour\" in MessageLineWindow.open.1"},
         .notShown = {"probe: ladder friend row \"Fin\"", "probe: settled LadderAwardWindow.open.1"}, .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteLadderFriend(root);
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::ofstream(root / "run/roles/p1003.terms")
                 << "{role_record, 1, #{uid => <<\"p1003\">>, name => <<\"Gus\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"g1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
                    " missions => [], team => [<<\"g1\">>], friends => [<<\"p1001\">>]}}.\n";
         },
         .outputCounts = {{"ladder: friendly fight 1 today, started", 1}, {"battle: the end / return", 1}},
         .servedCounts = {{"BATTLE friend won", 1}, {"LADDER fight seat", 0}}},
        // The same Help for a member without friends: a one-button message says so
        // over Fin's profile, with the screen free, and no friend list opens.
        {.name = "APlayersSeatsHelpWithoutFriendsSaysSo",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 355),
         .rules = "{new_role_with, #{ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 1 && place == 1 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {Settled("MessageWindow.open.1"), "probe: shown Text \"You have no friends to call on yet.\" in MessageWindow.open.1"},
         .notShown = {"probe: settled LadderFriendsWindow.open.1"}, .frames = 20000, .setup = &WriteLadderFriend},
        // The ladder from the menu's second group: the hub shows the served seats,
        // three chests and the player's standing; the first column's three seats
        // are fought one after another, each a battle the HUD's return takes to its
        // end (a ladder fight cannot be skipped, its return can), that comes back
        // to the hub with the won fight's result over it. The first win lifts
        // the honour from 90 to 100, the Fighter's threshold, so the title window
        // follows its result. The three beaten seats mark the first chest, whose
        // claim is taken on the server; the hub's close leads back to the menu.
        // The standing before the first fight: ten fights, 90 honour, rank 500.
        // The rewards' button is drawn in the ladder's pictures, its banner over
        // its frame. The records, newest first: the third win took the rank from
        // 480 to 470. Fin, who plays here, sits in the last column's last seat
        // with the head his record keeps: his seat shows that head's face.
        {.name = "TheLaddersFirstColumnIsBeatenByTapsAndItsChestClaimed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450) +
          TapAt("BattleHudWindow.settled.3", 20, 205, 450) + TapAt("LadderAwardWindow.settled.1", 20, 160, 340) +
          TapAt("LaddersTitleWindow.settled.1", 20, 160, 365) + TapAt("LaddersTitleWindow.left.1", 20, 70, 275) +
          TapAt("LadderAwardWindow.settled.2", 20, 160, 340) + TapAt("LadderAwardWindow.left.2", 20, 70, 360) +
          TapAt("LadderAwardWindow.settled.3", 20, 160, 340) + TapAt("LadderAwardWindow.left.3", 20, 65, 132) +
          TapAt("LaddersChestsWindow.settled.1", 20, 105, 350) + TapAt("LaddersChestsWindow.left.1", 20, 40, 455) +
          TapAt("LadderRecordsWindow.settled.1", 20, 160, 405) + TapAt("LadderRecordsWindow.left.1", 20, 280, 455),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 3 && place == 3 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "LaddersWindow.left.4",
         .shown = {Settled("LaddersWindow.open.1"), Settled("LadderAwardWindow.open.1"), Settled("LaddersTitleWindow.open.1"),
          Settled("LadderAwardWindow.open.3"), Settled("LaddersChestsWindow.open.1"), Settled("LadderRecordsWindow.open.1"),
          "probe: shown Fights \"Fights left today 10/10\" in LaddersWindow.open.1", "probe: shown Honour \"Honour: 90\" in LaddersWindow.open.1",
          "probe: shown Rank \"Rank: 500\" in LaddersWindow.open.1", "probe: shown Title \"Title: Novice\" in LaddersWindow.open.1",
          "probe: shown Name \"Guard\" in LaddersWindow.open.1", "probe: ladder player seat 8 \"Fin\" rank 37 head icon_head_6",
          "probe: two-picture button rankReward ladder_reward_banner over ladder_reward_back in LaddersWindow",
          "probe: shown Name \"Fighter\" in LaddersTitleWindow.open.1", "probe: shown Name \"Bronze chest\" in LaddersWindow.open.4",
          "probe: shown ChestName \"Bronze chest\" in LaddersChestsWindow.open.1", "probe: shown Fights \"Fights left today 7/10\" in LaddersWindow.open.4",
          "You beat a guard, rank up 10: 10 honour (fight 1)\" in LadderRecordsWindow.open.1"},
         // The marked chest says nothing of what a chest not yet marked waits for.
         .notShown = {"probe: shown Refusal \"Beat the chest's three seats first.\" in LaddersChestsWindow.open.1"},
         .goldens = {"ladders"}, .commands = {{"ladder_fight", 3}, {"ladder_chest", 1}}, .served = {"LADDER chest 1 claimed"},
         .kept = {"honour => 140", "used => 3"}, .frames = 20000, .setup = &WriteLadderFriendWithHead,
         .outputCounts = {{"battle: the end / return", 3}, {"battle hud: open, stage locked True", 3},
          {"battle hud: the battle goes to its end", 3}},
         .servedCounts = {{"LADDER fight seat won", 3}},
         // The hub's golden waits two drawn frames for the seats' pictures
         // to join its panel: drawn only when read, the panel was caught
         // still gliding in.
         .everyFrameDrawn = true},
        // A guard too strong for the player (the first column's, at level 40):
        // the fight, ended by the HUD's return, is lost, the hub comes back with
        // the fight's result window, its ladder title and hint, whose close leaves
        // the hub with the seat still standing and one fight spent. A fight used,
        // the buy asks the VIP level, whose ladder privilege at level 1 buys none:
        // the box says so. The lost fight's record fights back under the blank
        // cover, a battle ended by the return too that comes back to the hub again
        // with its (won) result.
        // Both fights, the lost one and its fight back, end by the HUD's return.
        // Both are ladder fights: the result stands, the day's fight count rises,
        // and the way back is the ladder's (its branch 7, to scene 1). The fight
        // back, won against the server's own opponent, comes back with the won
        // result over the third hub.
        {.name = "ALostLadderFightShowsItsResultWindowAndItsRecordFightsBack",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
          TapAt("LaddersFightWindow.settled.1", 20, 160, 325) +
          TapAt("LaddersFightWindow.left.1", 20, 280, 432) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 40, 455) + TapAt("LadderRecordsWindow.settled.1", 20, 160, 105) +
          TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, {ladder, 1}, [{103, 40}, {103, 40}, {103, 40}]}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "LaddersWindow.settled.3",
         .shown = {Settled("LaddersFightWindow.open.1"), Settled("LadderRecordsWindow.open.1"),
          "probe: shown Title \"You lost the fight\" in LaddersFightWindow.open.1",
          "probe: shown Hint \"Beat all three seats of a row to fill its chest. Each win raises your honour.\" in LaddersFightWindow.open.1",
          "probe: shown Fights \"Fights left today 9/10\" in LaddersWindow.open.2", "\"No more fights can be bought today.\" in MessageWindow.open.1"},
         .commands = {{"ladder_fight", 2}}, .frames = 20000,
         .outputCounts = {{"battle: the end / return", 2}, {"battle hud: the battle goes to its end", 2},
          {"battle end: back to the feature", 2}, {"battle: the end / return 7 to scene 1", 2}},
         .servedCounts = {{"LADDER fight seat lost", 1}, {"BATTLE pvp", 1}},
         .computed = [](const std::string&, const std::string& lines) {
             // The won result opens over the third hub, in a later frame.
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("LaddersWindow.open.3"), 0) << lines;
             EXPECT_GT(frameOf("LadderAwardWindow.open.1"), frameOf("LaddersWindow.open.3")) << lines;
         }},
        // the ranking's close
        // The second tab comes to the middle (its x is -139), the fourth and
        // sixth likewise (93 and 325); the last brings the seventh (441).
        // The profile came back to the last tab, not the first one opened.
        // The sixth tab's column is the players' power under its caption,
        // the second's their level.
        {.name = "TheRankingsStripSpringsToTheCupsRankedPlayersWhoseViewOpensTheProfile",
         .timeline = ToTheRankingsLastTab() +
             TapAt("rank.tab.8", 20, 262, 75) +                     // the first row's view button
             TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +     // the profile's close
             TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: rank tab 2 strip at 116", "probe: rank tab 4 strip at -116", "probe: rank tab 6 strip at -348", "probe: rank tab 6 column \"Power\" first \"Oderic\" 1600", "probe: rank tab 2 column \"Merit\" first \"Oderic\" 880", "probe: rank tab 8 strip at -464 own \"Your place: not ranked yet\"", "probe: cup ranking 01 \"Oderic\" 1600", "probe: cup ranking 02 \"Elowen\" 1410", "probe: cup ranking 07 \"Corvin\" 510", "probe: rank no opponents shown False", "probe: shown Name \"Oderic\" in PvpPlayerWindow.open.1", "probe: shown Power \"1600\" in PvpPlayerWindow.open.1", "probe: settled PvpPlayerWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_TRUE(LinesStartingWith(lines, "probe: rank tab 2 strip").size() == 1u) << lines;
             EXPECT_NE(std::find(commands.begin(), commands.end(), "pvp_rank"), commands.end()) << ::testing::PrintToString(commands);
             EXPECT_EQ(std::find(commands.begin(), commands.end(), "player"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // A returning member of level 5 (the cross-server fight is open to him
        // from the start) meets the season's sign-up in the competitions' hall: its fifth tile
        // shows the sign-up's countdown with its badge; a tap signs him up through
        // the hall (the zone's award is told), after which the tile shows the
        // signed-up phase without the badge; a tap then opens the cross-server hub
        // in the hall's place, whose close leads to the menu. The
        // server's clock stands at the season's first Monday noon.
        //
        // the hub's close
        // Sign-up opened at Monday 00:00 and closes with the last round's start
        // on Sunday 00:00: six days less the twelve hours gone.
        {.name = "TheHallsCrossServerTileSignsUpDuringTheSignUpAndThenOpensTheHub",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the hall
             TapAt("MainMenuWindow.settled.1", 60, 185, 365) +         // the hall
             TapAt("cross.tile.1", 20, 160, 355) +                     // the cross-server tile: sign up
             TapAt("MessageWindow.settled.1", 20, 160, 268) +          // the award's OK
             TapAt("MessageWindow.left.1", 20, 160, 355) +             // the tile again, signed up: the hub
             TapAt("InterServiceFightWindow.settled.1", 20, 285, 55),
         .rules = "{cross_clock, 1704110400}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ArenaHallWindow.open.1 locked False open True", "probe: settled InterServiceFightWindow.open.1 locked False open True",
          "probe: hall tile Arena shows picture competition_arena 64x64", "probe: hall tile Ladder shows picture competition_ladder 64x64",
          "probe: hall tile Mines shows picture competition_mine 64x64", "probe: hall tile Expedition shows picture competition_expedition 64x64",
          "probe: hall tile Cross fight shows picture competition_cross 64x64"},
         .commands = {{"isf_award", 1}, {"cross_tile", 2}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> open = LinesStartingWith(lines, "probe: cross tile 1 \"Sign-up closes in ");
             ASSERT_EQ(open.size(), 1u) << lines;
             EXPECT_NE(open[0].find("\" badge shown named \"Cross fight\" at crs"), std::string::npos) << open[0];
             const std::vector<std::string> signed_ = LinesStartingWith(lines, "probe: cross tile 2 \"Sign-up closes in ");
             ASSERT_EQ(signed_.size(), 1u) << lines;
             EXPECT_NE(signed_[0].find("\" badge hidden"), std::string::npos) << signed_[0];
             EXPECT_EQ(lines.find("probe: cross tile 0 "), std::string::npos) << lines;
         }},
        // A returning member opens the cross-server hub from the menu, not ranked
        // and not signed up; the sign-up announces the zone's award and the
        // round's match, the far server's guard (nobody else has signed up); a
        // search finds him again; the fight is a battle of the two teams (the
        // guard weak enough to fall at once), after which the hub comes back, the
        // won fight's promotion shows over it (the new division, its name and starting score) and the hub ends the round; the log
        // names both sides, and its row's replay plays the same battle again and
        // comes back to the hub; the division ladder lists the six divisions, and a
        // division's rank list, the season awards, the exchange shop and the rules
        // open from the hub; every one closes back to it, and the hub's close leads
        // to the menu.
        //
        // The fight and its replay are battles taken to their end by the
        // HUD's return; the promotion waits for the first to be over.
        // The won fight (30 points up) shows the first won grade before the
        // way back; its replay, no fight of the season, shows none.
        // The replay changes nothing: it says what its fight brought in a line
        // over the battle before the way back.
        // The fight's reply opens the guard's view, and its battle starts once
        // the view is open (the battle's screen free, not locked).
        // Back from the fight the opponent is gone: the round is over.
        // The ladder's six divisions, the top one in the first row.
        // The first row's division, Master, has nobody in it.
        // The exchange shop: the won fight's 10 exchange points buy the first
        // goods, a draught at 5.
        // The rules, one line of them a line.
        // A tap on the shut buy before the search stage says when levels are bought.
        {.name = "TheCrossServerHubSignsUpSearchesFightsAndReadsItsLogByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 350) +
             TapAt("InterServiceFightWindow.settled.1", 5, 160, 400) +
             TapAt("InterServiceFightWindow.settled.1", 20, 160, 340) + TapAt("MessageWindow.settled.1", 20, 160, 268) +
             TapAt("isf.search.ready", 20, 160, 300) + TapAt("MessageWindow.settled.2", 20, 160, 268) +
             TapAt("MessageWindow.left.2", 20, 235, 230) +
             TapAt("MessageWindow.settled.3", 20, 160, 268) +
             TapAt("MessageWindow.left.3", 20, 270, 425) + TapAt("InterServiceFightLogWindow.settled.1", 20, 265, 126) +
             TapAt("InterServiceFightWindow.settled.3", 20, 270, 425) +
             TapAt("InterServiceFightLogWindow.settled.2", 20, 285, 80) +
             TapAt("InterServiceFightLogWindow.left.2", 20, 105, 425) +
             TapAt("InterServiceFightDanWindow.settled.1", 20, 180, 115) +
             TapAt("InterServiceFightRankWindow.settled.1", 20, 285, 65) +
             TapAt("InterServiceFightRankWindow.left.1", 20, 50, 425) +
             TapAt("InterServiceFightAwardWindow.settled.1", 20, 275, 75) +
             TapAt("InterServiceFightAwardWindow.left.1", 20, 160, 425) +
             TapAt("InterServiceFightShopWindow.settled.1", 20, 56, 206) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
             TapAt("MessageWindow.settled.4", 20, 160, 268) + TapAt("MessageWindow.left.4", 20, 290, 70) +
             TapAt("InterServiceFightShopWindow.left.1", 20, 215, 425) +
             TapAt("MineDescWindow.settled.1", 20, 285, 95) + TapAt("MineDescWindow.left.1", 20, 285, 50) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled InterServiceFightWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled InterServiceFightWindow.open.2 locked False open True", "probe: settled DanUpLevelWindow.open.1 locked False open True", "probe: settled InterServiceFightLogWindow.open.1 locked False open True", "probe: settled BattleWindow.open.2 locked False open True", "probe: settled InterServiceFightWindow.open.3 locked False open True", "probe: settled InterServiceFightLogWindow.open.2 locked False open True", "probe: settled InterServiceFightDanWindow.open.1 locked False open True", "probe: settled InterServiceFightRankWindow.open.1 locked False open True", "probe: settled InterServiceFightAwardWindow.open.1 locked False open True", "probe: settled InterServiceFightShopWindow.open.1 locked False open True", "probe: settled BuyWindow.open.1 locked False open True", "probe: settled MessageWindow.open.4 locked False open True", "probe: settled MineDescWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Rank \"Not ranked\" in InterServiceFightWindow.open.1", "probe: shown Level \"Levels bought: 0\" in InterServiceFightWindow.open.1", "probe: shown Text \"Levels are bought while the round is open for searching.\" in MessageLineWindow.open.1", "probe: shown Zone \"East zone\" in InterServiceFightWindow.open.1", "probe: shown Label \"Sign up\" in InterServiceFightWindow.open.1", "probe: shown Text \"An opponent has been found.\" in MessageWindow.open.2", "battle end: grade emblem Textures/isf_grade_a_0", "probe: shown Text \"Result: +30 score\" in MessageLineWindow.open.", "probe: shown Title \"Promoted!\" in DanUpLevelWindow.open.1", "probe: shown Name \"Bronze\" in DanUpLevelWindow.open.1", "probe: shown Score \"From 30 points\" in DanUpLevelWindow.open.1", "probe: shown Text \"The round is over.\" in MessageWindow.open.3", "probe: shown NameA \"Ann\" in InterServiceFightLogWindow.open.1", "probe: shown NameB \"Far guard\" in InterServiceFightLogWindow.open.1", "probe: shown Round \"Fight 1\" in InterServiceFightLogWindow.open.1", "probe: shown Result \"Ann won\" in InterServiceFightLogWindow.open.1", "probe: shown Name \"Master\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Diamond\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Platinum\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Gold\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Silver\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Bronze\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Master\" in InterServiceFightRankWindow.open.1", "probe: shown MinScore \"1000\" in InterServiceFightRankWindow.open.1", "probe: shown MyRank \"Not ranked\" in InterServiceFightRankWindow.open.1", "probe: shown NoRows \"No one is ranked yet.\" in InterServiceFightRankWindow.open.1", "probe: shown Value \"1600 gold\" in InterServiceFightAwardWindow.open.1", "probe: shown Points \"10\" in InterServiceFightShopWindow.open.1", "probe: shown Name \"[ffffff]Healing Draught\" in InterServiceFightShopWindow.open.1", "probe: shown Text \"Bought Healing Draught x1.\" in MessageWindow.open.4", "- Sign up for the season, then search for an opponent each round and fight him.", "- Exchange points buy goods in the shop."},
         .commands = {{"isf_award", 1}, {"isf_entry", 1}, {"isf_opponent", 1}, {"isf_lineup", 1}, {"isf_rank", 1}, {"isf_log", 2}, {"shop_buy", 1}},
         .kept = {"fights => 1", "zone => <<\"z1\">>", "points => 5"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the battle goes to its end").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: grade emblem ").size(), 1u) << run.output;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("PvpPlayerWindow.open.1"), 0) << lines;
             EXPECT_GT(frameOf("BattleWindow.open.1"), frameOf("PvpPlayerWindow.open.1")) << lines;
             EXPECT_GT(frameOf("DanUpLevelWindow.open.1"), frameOf("BattleWindow.gone.1")) << lines;
         }},
        // A returning member opens the cross-server hub from the menu and taps its
        // sign-up: the award's box says what the zone gave, and the hub, still
        // open, drops its sign-up and shows the season's figures he starts with;
        // the hub's close shows the menu with the award in its money. Each
        // window is held to the role's record after the sign-up (the menu when it
        // comes back), planted both ways.
        {.name = "TheCrossServerHubsSignUpShowsItsAwardAndTheHubsStateAtOnce",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 350) +
             TapAt("InterServiceFightWindow.settled.1", 20, 160, 340) + TapAt("MessageWindow.settled.1", 20, 160, 268) +
             TapAt("MessageWindow.left.1", 20, 285, 55),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled InterServiceFightWindow.open.1 locked False open True", "probe: shown Label \"Sign up\" in InterServiceFightWindow.open.1",
          "probe: settled MessageWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .commands = {{"isf_award", 1}},
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .checked = [](const RoadRun& run) {
             ExpectWindowsFollowTheirActions(run.lines, "cross sign-up");
             const std::vector<std::string> moved = LinesStartingWith(run.lines, "probe: truth action ");
             const auto signUp = std::find_if(moved.begin(), moved.end(), [](const std::string& l) { return l.find("isf_award") != std::string::npos; });
             ASSERT_NE(signUp, moved.end()) << run.lines;
             EXPECT_NE(signUp->find("cross fight sign-up open 1->0"), std::string::npos) << *signUp;
             EXPECT_NE(signUp->find("money "), std::string::npos) << *signUp;
         }},
        // A road's PvP point while the cup runs: the go button runs the point,
        // the cup is asked for and its notice shows over the road; it goes by
        // itself after its three seconds, and the road walks on to its end step,
        // whose treasure cut-in and talk follow. Tapped early, the notice leads
        // into the cup's bracket instead, whose close leads to the town, the road
        // kept for the mission control.
        //
        // The point's event, the cup, then the step on and the end's event.
        {.name = "ARoadsPvpPointAnnouncesTheRunningCupAndTheRoadGoesOn",
         .rules = "{new_role_with, #{current => #{mission => 1902, step => 1, event => 0, cursor => 1, stars => 3, fought => false}}}.\n",
         .end = "TalkWindow.settled.1",
         .shown = {"probe: shown Caption \"The PvP cup has begun!\" in PvpCupNoticeWindow.open.1", "probe: settled PvpCupNoticeWindow.gone.1 locked False", "pvp cup: notice over the road, seconds left "},
         .taps = {
                 // The mission in progress: the mission control enters its road.
                 {"MainMenuWindow.settled.1", 35, 390, nullptr},
                 {"road.free.1", 260, 450, "PvpCupNoticeWindow"},
             },
         .checked = [](const RoadRun& run) {
             std::vector<std::string> asked;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "mission_event" || c == "pvp_info" || c == "mission_step")
                     asked.push_back(c);
             EXPECT_EQ(asked, (std::vector<std::string>{"mission_event", "pvp_info", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(asked);
         }},
        // The leave banner swept over the road before the bracket came.
        // The road did not step on: its mission waits in the role's record.
        {.name = "ACupNoticeTappedEarlyLeadsIntoTheCupsBracket",
         .rules = "{new_role_with, #{current => #{mission => 1902, step => 1, event => 0, cursor => 1, stars => 3, fought => false}}}.\n",
         .end = "MainMenuWindow.settled.after.PvpCupBracketWindow.gone.1",
         .shown = {"probe: shown Name \"Brannoc\" in PvpCupBracketWindow.open.1", "probe: pvp leave banner \"Off to the PvP cup!\" in over the road"},
         .commands = {{"mission_step", 0}},
         .kept = {"mission => 1902"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, nullptr},
                 {"road.free.1", 260, 450, "PvpCupNoticeWindow"},
                 {"PvpCupNoticeWindow.settled.1", 160, 240, "PvpCupBracketWindow"},
                 {"PvpCupBracketWindow.settled.1", 295, 20, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(run.output.find("probe: pvp leave banner "), run.output.find("probe: mark PvpCupBracketWindow.open.1")) << lines;
         }},
        // A new role that never entered the arena enters it by taps during the
        // auditions: the hall's arena tile calls her in, the auditions offer the
        // three groups in place of opponents, the silver one asks her to confirm,
        // and the server's yes shows her five fillers. She challenges the first
        // and wins (a filler is always beaten): the score and points it gained
        // are told, and the score awards let her take the first. The back button
        // and the hall's close lead to the menu. No arena record is seeded: the
        // server keeps the one her registration made.
        //
        // the hall's close
        // The beaten fill-in's stars fly into the score and the points it
        // gained: the first has reached the score before the awards' tap hides
        // the auditions (the second, which leaves later, goes with them).
        // No status of the server's reaches the screen.
        // Her first challenge, from a score of none, told its gains on a line
        // of their own (the registration's was the first) before the awards.
        {.name = "ANewRoleEntersTheArenaAndFightsAnAuditionForItsAward",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the hall
             TapAt("MainMenuWindow.settled.1", 60, 185, 365) +         // the hall
             TapAt("arena.hall.enter", 20, 160, 115) +                 // the arena's tile, "Enter now"
             TapAt("arena.register.shown", 20, 160, 300) +             // the silver group
             TapAt("MessageWindow.settled.1", 20, 205, 270) +          // its confirmation
             TapAt("arena.opponents.1", 20, 182, 230) +                // the first fill-in
             TapAt("MassPlayerWindow.settled.1", 20, 235, 337) +       // his look's Challenge
             TapAt("arena.opponents.2", 20, 260, 409) +                // the score awards
             TapAt("ArenaAwardWindow.settled.1", 20, 265, 150) +       // the first award's take
             TapAt("ArenaAwardWindow.settled.1", 80, 160, 430) +       // the awards' close
             TapAt("ArenaAwardWindow.left.1", 20, 100, 438) +          // the auditions' back
             TapAt("ArenaAuditionsWindow.left.1", 20, 100, 430),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Enter \"Enter now\" in arena.hall.enter", "probe: shown Caption \"Choose a group to enter this season's auditions.\" in arena.register.shown", "probe: shown Label \"Silver group\" in arena.register.shown", "probe: shown Text \"Enter this season's auditions in the Silver group?\" in MessageWindow.open.1", "probe: shown Group \"Silver group, place 1\" in arena.opponents.1", "probe: shown Value \"5/5\" in arena.opponents.1", "probe: shown Value \"4/5\" in arena.opponents.2", "probe: shown Beaten \"Beaten\" in arena.opponents.2", "probe: settled ArenaAwardWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "[DEBUG] arena auditions: star arrived at Score"},
         .served = {"ARENA registered in group 2", "ARENA challenge at 1 won", "ARENA score award 4 taken"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const std::string& star : LinesStartingWith(run.output, "[DEBUG] arena auditions: star arrived at "))
                 EXPECT_TRUE(star == "Score" || star == "Points") << star;
             EXPECT_EQ(lines.find("arena_not_registered"), std::string::npos) << lines;
             const size_t gains = lines.find("probe: mark MessageLineWindow.open.2 ");
             EXPECT_NE(gains, std::string::npos) << lines;
             EXPECT_LT(gains, lines.find("probe: mark ArenaAwardWindow.open.1 ")) << lines;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("group => 2"), std::string::npos) << ann;
             EXPECT_NE(ann.find("score => 20"), std::string::npos) << ann;
             EXPECT_NE(ann.find("taken => [4]"), std::string::npos) << ann;
             // The auditions shown again after the challenge ask for their
             // list once: the challenge's own reply asks for none.
             const std::string server = run.game.stop();
             EXPECT_EQ(RequestsBetween(server, "arena_audition_pick", "arena_score_award_take", "arena_audition"), 1u) << server;
         }},
        // A member of level 10 and VIP 11 with 100 of the ladder hegemony's points
        // signs in: the login's notices carry the hegemony's tab, whose page leads
        // to its window. Its goods are points shop rows; a buy of the pouch (60
        // points) asks the count, the server takes the points and the window shows
        // the 40 left; a second pouch is refused in words with nothing sent; the
        // window's close leads back to the notices, and theirs to the menu. The
        // record keeps the points and the purchase.
        //
        // One purchase reached the server; the refused one was never sent.
        {.name = "TheHegemonyPointsShopSellsForItsPointsAndRefusesInWordsWhatTheyCannotPay",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 19) + TapAt("hegemony.points.100", 20, 272, 235) +
             TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("hegemony.points.40", 20, 272, 235) +
             TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 425) +
             TapAt("NoticeWindow.settled.2", 20, 160, 445),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 2800, activity_points => 100}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.2",
         .shown = {"probe: shown Name \"[ff35fc]Coin Pouch\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Price \"60\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Caption \"Price\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Label \"Buy\" in NoticeLadderHegemoneyWindow.open.1", "probe: hegemony points \"100\" bought 0/5 0/2",
          "probe: shown Points \"Your points: 100\" in NoticeLadderHegemoneyWindow.open.1",
          // Both goods rows stand whole in the list's clip, the first too.
          "probe: hegemony row 01 whole in the list's clip", "probe: hegemony row 02 whole in the list's clip", "probe: shown Text \"Bought Coin Pouch x1.\" in MessageLineWindow.open.1", "probe: hegemony points \"40\" bought 0/5 1/2", "probe: shown Text \"You have too few points for that.\" in MessageWindow.open.1"},
         .commands = {{"shop_buy", 1}},
         .served = {"ACTIVITY POINTS 100 - 60"},
         .kept = {"activity_points => 40", "{1802,1}"},
         .nothingUnexpected = true},
        // The auditions' figures idle on their stage: 6 to 12 whole seconds after
        // the stage is built one of them plays its idle variation, whose clip's own
        // end event has it stand again; the auditions' back then leads to the menu.
        //
        // The first variation came 6 to 12 whole seconds after the stage was
        // built (within a frame); the variation's clip runs 1.2 s and its end
        // event comes 0.2 s before its end.
        {.name = "TheAuditionsFiguresVaryTheirIdlingAndStandAgain",
         .timeline = TapAt("ArenaRoleStage.stoodAgain", 20, 100, 438),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => [2]}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MainMenuWindow.open.2 locked False open True"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> varied = LinesStartingWith(lines, "probe: arena figure ");
             ASSERT_EQ(varied.size(), 2u) << lines;
             EXPECT_NE(varied[0].find(" plays stand_ex after "), std::string::npos) << varied[0];
             EXPECT_NE(varied[1].find(" stands again (stand) after "), std::string::npos) << varied[1];
             const double first = std::atof(varied[0].substr(varied[0].rfind(" after ") + 7).c_str());
             const double again = std::atof(varied[1].substr(varied[1].rfind(" after ") + 7).c_str());
             EXPECT_GE(first, 5.95) << varied[0];
             EXPECT_LE(first, 12.05) << varied[0];
             EXPECT_NEAR(again - first, 1.0, 0.05) << varied[1];
         }},
        // A won cup fight whose server gives it prizes: after the result the
        // fight's award banner sweeps through and takes the battle's controls with
        // it, then the fight's PvP part pops up piece by piece, the money and then
        // the item. The
        // first popup is tapped well before its time and the chain moves on once;
        // the second is left to close by itself; then the battle goes back to the
        // result over the bracket, and the menu follows with the screen free.
        //
        // The banner stood in view; its end closed the controls before the
        // first popup was asked for, and they went.
        // The money, then the item, each in its own popup; no third one.
        // The second popup went by its timer: no touch came after it opened
        // until the result's close.
        // The prizes are the role's: the server keeps the token.
        {.name = "ACupFightsPrizesPopUpOneByOneTheFirstTappedTheSecondLeftToClose",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("ItemGivenWindow.settled.1", 20, 160, 240) + TapAt("PvpResultWindow.settled.1", 20, 255, 380) +
             TapAt("PvpCupBracketWindow.settled.after.PvpResultWindow.gone.1", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
             "{pvp_win_prizes, [{1, 0, 50}, {3, 71003, 1}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MainMenuWindow.open.3 locked False open True", "probe: pvp award banner \"Cup fight won: your prizes!\" in", "probe: mark BattleHudWindow.left.1", "probe: shown Amount \"+50\" in ItemGivenWindow.open.1", "probe: shown Name \"Duel Token\" in ItemGivenWindow.open.2", "probe: shown Amount \" x1\" in ItemGivenWindow.open.2", "award chain: finished pvp"},
         .notShown = {"probe: mark ItemGivenWindow.open.3", "award chain: popup 3"},
         .kept = {"sid => 71003"},
         .steps = {
                 {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
                 {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
                 {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
                 {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
                 // Both sides' lineups first; their fight attacks.
                 {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             ASSERT_FALSE(LinesStartingWith(served, "BATTLE pvp won").empty()) << served;
             const size_t bannerIn = run.output.find("probe: pvp award banner ");
             const size_t bannerDone = run.output.find("pvp award banner: through, its window closes");
             const size_t firstPopup = run.output.find("award chain: popup 1");
             ASSERT_NE(bannerDone, std::string::npos) << run.output;
             EXPECT_LT(bannerIn, bannerDone) << lines;
             EXPECT_LT(bannerDone, firstPopup) << run.output;
             const size_t second = run.output.find("probe: mark ItemGivenWindow.open.2");
             const size_t secondLeft = run.output.find("probe: mark ItemGivenWindow.left.2");
             const size_t result = run.output.find("probe: mark PvpResultWindow.settled.1");
             ASSERT_NE(second, std::string::npos) << lines;
             ASSERT_NE(secondLeft, std::string::npos) << lines;
             EXPECT_LT(second, secondLeft) << lines;
             EXPECT_LT(secondLeft, result) << lines;
         }},
        // A sweep the player leaves running to look in on the cup: the progress
        // window's close and the mission windows' closes lead to the menu, the
        // arena's cup door and its bracket, whose close shows the sweep again; its
        // stop, confirmed, shows the result, whose awards open in the cup sweep's
        // award window while the cup the player came into runs: the prizes, the
        // cup's countdown, and its collect, asked first since the cup is on, ends
        // the sweep and leads to the menu. The award window shows the cup's
        // points caption; the server stopped and confirmed the sweep, and the
        // record keeps none.
        {.name = "ASweepThePlayerLeftForTheCupShowsItsAwardsWithTheCup",
         .timeline = TapAt("MainMenuWindow.settled.3", 20, 85, 450) + TapAt("MainMenuWindow.settled.3", 60, 35, 390) + fromTheCup.timeline,
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "GameSettingWindow.settled.1",
         .shown = sweepShown,
         .served = {"SWEEP started 1001 x1", "SWEEP stopped after 0", "SWEEP confirmed"},
         .gone = {"sweep =>"},
         .taps = {
             {"NoticeWindow.settled.1", 160, 445, nullptr},
             {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
             {"MissionChapterWindow.settled.1", 160, 400, "MissionJoinWindow", ChapterMapNode},
             {"MissionJoinWindow.settled.1", 250, 220, "SweepNumberWindow"},
             {"SweepNumberWindow.settled.1", 110, 360, "SweepMainWindow"},
             // The progress window's close: the sweep runs on, the menu shows.
             {"SweepMainWindow.settled.1", 235, 380, nullptr},
         }},
        // The arena's finals in their second round, with Ann, Fin, Gus and Hal in
        // the bracket's first four places: the hall's arena tile opens the bracket
        // on Ann's group; the match of the first round's two winners is open for
        // guessing, and its place opens the guess, where Ann guesses the second
        // player, looks at what a right guess pays (the tally award of a winner
        // guessed, 3,000 money) and closes both; the final places' awards tell
        // Ann's place so far, their tallies' tab shows the tallies' awards, and
        // they close back to the bracket; the place Ann's first match led to opens
        // that match's fights; back on the bracket the final's tab shows the
        // final's three rounds, which fit the view's width, so the head to the
        // right goes, and Ann's group's tab brings it back (her group runs past
        // the view's right side and its foot, and nothing lies above or to the
        // left of where it starts); the live match's button takes the bracket to
        // the open match, past which the bracket lies on every side, so the heads
        // up and to the left show too; the bracket's close leads back through the hall to
        // the menu. From there again to that match's fights, whose first is played
        // again in the battle, which comes back to the menu; it comes as a fight
        // Ann only watched, of the long wait's kind (the result stands 4.5 s). The
        // server keeps Ann's guess in her record. Ann went on to the second round:
        // her final place so far is the last 32; the open match is that of the
        // first round's two winners, Ann and Gus, in no guild; Ann's first match
        // she won two fights to none. The run's rules start the season two
        // minutes into the finals' second round: no one entered its auditions,
        // so its bracket took the four roles, Ann's team the strongest, and the
        // first round is decided. The bracket of Ann's group on its stage, its
        // clocks hidden, is kept against its golden; the open match Ann has
        // not guessed carries a red "!" on its corner, clear of its words.
        // The match's window shows both players' figures over their names; a
        // drag across Ann's turns her figure.
        {.name = "TheArenaFinalsBracketOpensAGuessAndAFoughtMatchByTaps",
         .timeline = DragBetween("ArenaReplayWindow.settled.1", 2, 85, 137, 135, 137),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{arena, #{season_seconds => 60, round_seconds => 3600, end_seconds => 86400, groups => 3, level => 1, daily => 5,"
                  " refresh_seconds => 3600, win => {20, 10}, loss => {5, 2}, start => {3, 120}}}.\n",
         .end = "",
         .shown = {"probe: shown FinalPlace \"Final place: Last 32\" in ArenaFinalsWindow.open.1", "probe: shown Open \"1\" in ArenaFinalsWindow.open.1",
                   "probe: shown Place \"Final place: Last 32\" in ArenaAwardWindow.open.1", "probe: shown Name \"Ann\" in ArenaGuessWindow.open.1",
                   "probe: shown Name \"Gus\" in ArenaGuessWindow.open.1", "probe: shown Title \"A right guess pays\" in GuessAwardWindow.open.1",
                   "probe: shown Count \"x3000\" in GuessAwardWindow.open.1", "probe: shown Score \"2 : 0\" in ArenaReplayWindow.open.1",
                   "probe: shown LeftName \"Ann\" in ArenaReplayWindow.open.1", "probe: shown RightName \"Fin\" in ArenaReplayWindow.open.1",
                   "probe: shown LeftWon \"Ann won\" in ArenaReplayWindow.open.1", "probe: shown Name \"Guess now\" in ArenaFinalsWindow.open.1", "probe: shown Mark \"!\" in ArenaFinalsWindow.open.1", "probe: shown Title \"Fight 2\" in ArenaReplayWindow.open.1",
                   // The tab's press came through its relay: the tallies'
                   // title, once their list was asked for.
                   "arena awards: the tab tabTally shows kind 2, \"Awards of the tallies\"", "battle: the end", "battle battle_8 / 1",
                   "battle hud: open", "arena replay: figure Arena/role_", " for Ann", " for Fin",
                   "probe: figure LeftModel turned by a drag in ArenaReplayWindow",
                   // Ann's group runs past the view's foot and its right side;
                   // the final's three rounds fit its width.
                   "scroll hints of MoreDown down: back hidden, forward shown"},
         .notShown = {"probe: shown Hint \"!\"", "probe: shown Guild \"none\" in ArenaGuessWindow.open.1"},
         .goldens = {"arena-finals", "arena-replay"},
         .commands = {{"arena_tally_award", 1}},
         // The guess of the second player, Gus, came back as his.
         .served = {"ARENA guess of match 32", "ARENA replay of match 0 fight 1", "ARENA finals of 4 players"},
         .kept = {"arena_bets => #{bets => #{32 => <<\"p1003\">>}"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsGuess", "Panel2", 258, 384, "ArenaGuessWindow", -2, -2, false, {{235, 270}}},
             {"GuessAward", "Panel2", 160, 118, "GuessAwardWindow", -2, -2, false},
             {"GuessAwardClose", "Panel2", 160, 309, "GuessAwardWindow", -3, -3, false},
             {"GuessClose", "Panel2", 160, 415, "ArenaFinalsWindow", -2, -2, false},
             // The tallies' tab, pressed, shows the tallies' awards.
             {"FinalsPlaces", "Panel2", 40, 95, "ArenaAwardWindow", -2, -2, false, {{210, 80}}},
             {"PlacesClose", "Panel2", 160, 430, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsReplay", "Panel2", 158, 267, "ArenaReplayWindow", -2, -2, false},
             // The final's tab, Ann's group's again, and the live match.
             {"ReplayClose", "Panel2", 160, 415, "ArenaFinalsWindow", -2, -2, false, {{280, 65}, {40, 65}, {280, 95}}},
             {"FinalsClose", "Panel2", 285, 20, "ArenaHallWindow", 100, 430, false},
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsReplay", "Panel2", 158, 267, "ArenaReplayWindow", -2, -2, false},
             {"ReplayFight", "Panel2", 160, 192, "MainMenuWindow", -2, -2, false},
         },
         // Each fields one card of level 1, so the three weigh the same and
         // the bracket takes them in their order: Fin's training spirit falls
         // to Ann's scout, Gus's scout beats Hal's spirit. Ivy fields no card:
         // with no team to fight with she does not enter.
         .setup = [](const fs::path& root) { WriteTheFinalists(root, {{"Fin", "107"}, {"Gus", "101"}, {"Hal", "107"}, {"Ivy", nullptr}}); },
         .outputCounts = {{"battle end: back after the result, waiting 4.5", 1}},
         .inOrder = {{"scroll hints of MoreAcross across: back hidden, forward shown", "scroll hints of MoreAcross across: back hidden, forward hidden",
                      "scroll hints of MoreAcross across: back hidden, forward shown", "scroll hints of MoreAcross across: back shown, forward shown"},
                     {"scroll hints of MoreDown down: back hidden, forward shown", "scroll hints of MoreDown down: back shown, forward shown"}}},
        // A second into the finals' second round the bracket's match of Ann
        // and Gus is still to come: its place names the hour it is fought (the
        // round's end, today or tomorrow), takes no guess yet, and a match with no
        // player on either side shows its place as undecided. The bracket stands
        // on its 3D stage: a marker under each of the first group's places that
        // the bracket shows, connectors to each match, and a figure over each
        // player's place (the four first places and the two their first round's
        // winners went on to). Fin's first-round place opens his details, whose
        // close shows the bracket again. The run's rules start the season a
        // second into the finals' second round: the match stays to come for the
        // round's first minute, however long the machine takes to log in.
        {.name = "AFinalsMatchInItsRoundsFirstMinuteNamesItsStartHour",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{arena, #{season_seconds => 60, round_seconds => 3600, end_seconds => 86400, groups => 3, level => 1, daily => 5,"
                  " refresh_seconds => 3600, win => {20, 10}, loss => {5, 2}, start => {3, 1}}}.\n",
         .end = "",
         .shown = {"probe: shown Placeholder \"?\" in ArenaFinalsWindow.open.1", "arena finals: stage of 31 places, 30 connectors, 6 figures"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsPlayer", "Panel2", 60, 325, "PvpPlayerWindow", -2, -2, false},
             {"ProfileClose", "Panel2", 160, 400, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsClose", "Panel2", 285, 20, "ArenaHallWindow", 100, 430, false},
         },
         .setup = [](const fs::path& root) { WriteTheFinalists(root, {{"Fin", "107"}, {"Gus", "101"}, {"Hal", "107"}}); },
         .anyOf = {{"probe: shown Name \"Fin\" in PvpPlayerWindow.open.1", "\"Fin\" in PvpPlayerWindow.open.1"}},
         .computed = [](const std::string& output, const std::string& lines) {
             const std::regex start("probe: shown Start \"(Today|Tomorrow) [0-2][0-9]:[0-5][0-9]\" in ArenaFinalsWindow\\.open\\.1");
             EXPECT_TRUE(std::regex_search(output, start)) << lines;
         }},
        // A member in the auditions who used three of the day's five challenges
        // buys one more: the hall's arena tile opens the auditions, whose buy
        // button opens the buy box on one challenge for 2 gems (the first bought
        // of the day; two of the five left, 20 gems held); its buy sends one
        // purchase, and the server keeps the bought challenge and takes the gems.
        // The auditions' back leads to the menu. The five fill-ins stand as figures
        // beside their rows, the three beaten posed, seen through the window's
        // frame: the auditions' frame at rest is kept against its golden.
        {.name = "AChallengeOfTheAuditionsIsBoughtThroughTheBuyBox",
         .end = "",
         .shown = {"probe: shown Value \"2/5\" in ArenaAuditionsWindow.open.1", "probe: shown Name \"Challenge\" in BuyWindow.open.1",
                   "probe: shown Price \"2\" in BuyWindow.open.1"},
         .goldens = {"arena-auditions"},
         .commands = {{"arena_buy_times", 1}},
         .kept = {"gems => 18", "bought => 1"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaBuy", "Panel2", 160, 409, "BuyWindow", 100, 360, true},
             {"AuditionsBack", "Panel2", 100, 438, "MainMenuWindow", -2, -2, false},
         },
         .servedCounts = {{"ARENA bought 1 challenges for 2 gems", 1}},
         .rulesNow = [] {
             return "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 3, bought => 0, taken => [], refreshed => 0,"
                    " opponents => [filler, filler, filler, filler, filler], beaten => [1, 2, 3]}}}.\n";
         }},
        // A member with one of the day's five challenges left taps a fill-in of his
        // auditions: the tap opens the fill-in's look, whose Challenge challenges
        // him, and the server counts the win. A second fill-in's Challenge, with no
        // challenge left, asks whether to buy more, and its Buy opens the buy box
        // on the challenges.
        {.name = "AFillInIsChallengedFromItsLookAndTheLastChallengeAsksToBuyMore",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 160, 230) + TapAt("MassPlayerWindow.settled.1", 20, 235, 337) +
             TapAt("MessageLineWindow.left.1", 20, 160, 267) + TapAt("MassPlayerWindow.settled.2", 20, 235, 337) +
             TapAt("MessageWindow.settled.1", 20, 205, 270),
         .end = "BuyWindow.settled.1",
         .shown = {Settled("ArenaAuditionsWindow.open.1"), Settled("MessageWindow.open.1"), Settled("BuyWindow.open.1"),
                   "probe: shown Text \"No challenges are left today. Buy more?\" in MessageWindow.open.1",
                   "probe: shown Name \"Challenge\" in BuyWindow.open.1"},
         .commands = {{"arena_player", 2}, {"arena_audition_pick", 1}},
         .kept = {"used => 5"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
         },
         .servedCounts = {{"ARENA challenge at 1 won", 1}},
         // The auditions shown again after the challenge ask for their list
         // once before the second look: the challenge's own reply asks for
         // none.
         .checked = [](const RoadRun& run) {
             const std::string server = run.game.stop();
             EXPECT_EQ(RequestsBetween(server, "arena_audition_pick", "arena_player", "arena_audition"), 1u) << server;
         },
         .rulesNow = [] {
             return "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 4, bought => 0, taken => [], refreshed => " + std::to_string(std::time(nullptr)) +
                    ", cooled => 0, opponents => [filler, filler, filler, filler, filler], beaten => []}}}.\n";
         }},
        // A member whose last challenge started the hour's cooldown, with 20 gems
        // and opponents drawn just now: the auditions' clear asks its price and
        // clears the cooldown for 8 gems; the redraw, inside the free wait, asks
        // its price and draws for the other 12; a second redraw is refused by the
        // server for too few gems, which the player is told, and changes nothing.
        // The auditions' back leads to the menu. The wait and the two prices are
        // the settings table's, which client and server both read.
        {.name = "TheAuditionsCooldownIsClearedAndTheOpponentsRedrawnForGemsByTaps",
         .timeline = TapAt("MessageWindow.settled.4", 20, 160, 267) + TapAt("MessageWindow.left.4", 20, 100, 438),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MessageWindow.open.4"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Text \"Clear the cooldown for 8 gems?\" in MessageWindow.open.1",
                   "probe: shown Text \"Draw new opponents now for 12 gems?\" in MessageWindow.open.2",
                   "probe: shown Text \"Too few gems.\" in MessageWindow.open.4"},
         .commands = {{"arena_clear_cooldown", 1}, {"arena_audition_paid_refresh", 2}},
         .kept = {"gems => 0", "cooled => 0", "beaten => []"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaClear", "Panel2", 85, 190, "MessageWindow", 205, 270, true},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", 205, 270, true},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", -1, -1, true, {{205, 270}}},
         },
         .servedCounts = {{"ARENA cooldown cleared for 8 gems", 1}, {"ARENA opponents drawn for 12 gems", 1}},
         .rulesNow = [] {
             const std::string now = std::to_string(std::time(nullptr));
             return "{arena, #{cooldown_seconds => 3600}}.\n"
                    "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 1, bought => 0, taken => [], refreshed => " + now + ", cooled => " + now +
                    ", opponents => [filler, filler, filler, filler, filler], beaten => [1]}}}.\n";
         }},
    };
}
