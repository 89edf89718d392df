// The mines' roads: the mines' hub, its raids, its occupations and its log.
#include "Tests/Game/EndToEnd/RoadTests.h"

std::vector<WindowRoadRow> MinesRoads()
{
    // Fin works a mine and Gus's team joined it, the mine's starts some
    // minutes before the road's.
    const auto writeTheMine = [](const fs::path& root) {
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                               << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
        std::filesystem::create_directories(root / "run/roles");
        const std::time_t now = std::time(nullptr);
        const auto role = [&](const char* uid, const char* name, const char* card, const std::string& mine) {
            std::ofstream(root / "run/roles" / (std::string(uid) + ".terms"))
                << "{role_record, 1, #{uid => <<\"" << uid << "\">>, name => <<\"" << name << "\">>, exp => 0, money => 0, gems => 0,\n"
                << "  stamina => 60, cards => [#{uid => <<\"" << card << "\">>, sid => 107, exp => 0, equips => []}], equips => [],\n"
                << "  props => [], mails => [], missions => [], team => [<<\"" << card << "\">>], mine => #{mines => [" << mine
                << "], next => 2}}}.\n";
        };
        role("p1002", "Fin", "f1", "#{id => <<\"p1002-m1\">>, start => " + std::to_string(now - 1200) +
                                       ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"f1\">>], power => 100, lost => 0,"
                                       " helpers => [<<\"p1003\">>]}");
        role("p1003", "Gus", "g1", "#{id => <<\"p1002-m1\">>, owner => <<\"p1002\">>, start => " + std::to_string(now - 600) +
                                       ", duration => " + std::to_string(14400 - 600) + ", slots => 5, rate => 1000, cards => [<<\"g1\">>],"
                                       " power => 100, lost => 0}");
    };
    return {
        // The mine team's card choice lists ten cards, two rows and a half: the
        // third row stands below the grid's clip, over the filter. A drag up the
        // grid, begun between two portraits, brings it into view, and its first
        // card, tapped where the drag left it, takes the team's last place; the
        // server keeps the mine with it. The golden: the grid at rest after the
        // drag, the first row cut at the clip's top, the third whole above the
        // filter. The listed cards are the archer, its duplicate and the eight
        // spirits in storage order (uids 2 to 11): the third row's first is uid
        // 10 (a tap there without the drag takes the second row's first, uid 6).
        {"TheMineTeamsCardChoiceIsDraggedToItsThirdRowWhoseCardTakesThePlace",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 220) + TapAt("MineSelectTimeWindow.settled.1", 20, 160, 170) +
             TapAt("MineSelectTimeWindow.settled.1", 50, 160, 340) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 270, 220) + SwipeUpAt("CardChooseWindow.settled.1", 20, 160, 290, 170) +
             TapAt("touch.rest.8", 5, 77, 285) + TapAt("CardChooseWindow.left.1", 20, 95, 430) +
             TapAt("FormationSelectWindow.settled.1", 20, 160, 358) + TapAt("FormationSelectWindow.left.1", 20, 225, 430) +
             TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("MessageWindow.left.1", 20, 225, 320),
         "{new_role_with, #{head => 3}}.\n", "mine.pages.2.1",
         {"probe: shown Count \"10/40\" in CardChooseWindow.open.1", "probe: settled CardChooseWindow.gone.1 locked False"},
         {}, {"card-choice-dragged"}, {}, {}, {"#{cards => [<<\"1\">>,<<\"10\">>]"}},
        // A mine the member's archer finished long ago (an hour at 2000 a thousand
        // seconds, 300 of it taken by raids) has its page after the overview; the
        // right arrow turns to it, and its collect opens the award window: the hour
        // worked, 7200 made, 300 taken, 6900 kept. The award's confirm takes the page
        // out of the hub, the server pays and forgets the mine, and the hub's close
        // leads to the menu.
        {"AFinishedMineIsCollectedThroughItsAwardWindowAndLeavesTheHubByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
          TapAt("mine.pages.2.0", 20, 235, 405) + TapAt("mine.pages.2.1", 20, 160, 320) + TapAt("MineAwardWindow.settled.1", 20, 160, 390) +
          TapAt("mine.pages.1.0", 20, 285, 50),
         "{new_role_with, #{mine => #{mines => [#{id => <<\"p1001-m9\">>, start => 1, duration => 3600, slots => 5,\n"
         "  rate => 2000, cards => [<<\"2\">>], power => 100, lost => 300}], next => 10}}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("MineWindow.open.1"), Settled("MineAwardWindow.open.1"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark ") + "mine.pages.2.0" + " at", std::string("probe: mark ") + "mine.pages.2.1" + " at",
          std::string("probe: mark ") + "mine.pages.1.0" + " at", "probe: quit at end MainMenuWindow.settled.2",
          "probe: shown Status \"Finished\" in mine.pages.2.1",
          std::string("probe: shown Value ") + "\"7200\"" + " in MineAwardWindow.open.1",
          std::string("probe: shown Value ") + "\"300\"" + " in MineAwardWindow.open.1",
          std::string("probe: shown Value ") + "\"6900\"" + " in MineAwardWindow.open.1"},
         {}, {}, {{"mine_log_award", 1}}, {}, {"money => 17000"}, {"p1001-m9"}},
        // The hub's overview page opens the help, one line of the help a line, and
        // the mine log (a new player's is empty); both close back to the hub. A
        // search adds the guard's page and shows it; the left arrow turns back to the
        // overview, a drag leftwards over it springs the guard's page into view, the
        // first dot turns back to the overview and the second to the guard's page
        // again, whose defender shows his team in the team view (no fight from a
        // page's place); its close leads back to the hub. The page's raid opens the
        // team view with the fight and the give-up, and giving up takes the guard's
        // page out of the hub; the hub's close leads to the menu. The help's first
        // and last lines, each on a line of its own. The overview page's own labels
        // when the arrow turned back to it. The guard's team: his name and level, and
        // the power of his team.
        {"TheMinesHubTurnsItsPagesByTheArrowsAndDotsAndOpensItsWindowsByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
          TapAt("mine.pages.1.0", 20, 225, 220) + TapAt("MineDescWindow.settled.1", 20, 285, 95) +
          TapAt("MineDescWindow.left.1", 20, 95, 270) + TapAt("MineLogWindow.settled.1", 20, 275, 95) +
          TapAt("MineLogWindow.left.1", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 85, 405) + SwipeAt("mine.pages.2.0", 20, 250, 70, 300) +
          TapAt("mine.pages.2.1.2", 20, 150, 405) + TapAt("mine.pages.2.0.2", 20, 170, 405) + TapAt("mine.pages.2.1.3", 20, 60, 240) +
          TapAt("MineTeamViewWindow.settled.1", 20, 295, 95) + TapAt("MineTeamViewWindow.left.1", 20, 95, 320) +
          TapAt("MineTeamViewWindow.settled.2", 20, 215, 365) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         "", "MainMenuWindow.settled.2",
         {Settled("MineWindow.open.1"), Settled("MineDescWindow.open.1"), Settled("MineLogWindow.open.1"),
          Settled("MineTeamViewWindow.open.1"), Settled("MineTeamViewWindow.open.2"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark ") + "mine.pages.2.1" + " at", std::string("probe: mark ") + "mine.pages.2.0" + " at",
          std::string("probe: mark ") + "mine.pages.2.1.2" + " at", std::string("probe: mark ") + "mine.pages.2.0.2" + " at",
          std::string("probe: mark ") + "mine.pages.2.1.3" + " at", std::string("probe: mark ") + "mine.pages.1.0.2" + " at",
          "probe: quit at end MainMenuWindow.settled.2", "- Send a team to work a mine for 4, 8 or 12 hours",
          "- A search comes back every 2.5 hours, up to four.", "probe: shown Value \"3 of 4\" in mine.pages.2.0",
          "probe: shown Name \"Mine guard\" in MineTeamViewWindow.open.1", "probe: shown Value \"300\" in MineTeamViewWindow.open.1",
          "probe: shown Caption \"Fight this team\" in MineTeamViewWindow.open.2", "probe: shown Caption \"Give up the raid\" in MineTeamViewWindow.open.2"},
         {"probe: shown Caption \"Give up the raid\" in MineTeamViewWindow.open.1"}, {}, {{"mine_log_list", 1}, {"mine_view", 1}}},
        // A returning member opens the mines' hub from the menu: the overview page
        // alone with four searches (the count, and four steps lit); a search finds the guard's mine (nobody else
        // works one) after its wait and shows its page with the guard's team, one
        // search spent, kept by the server; the hub's close leads to the menu.
        //
        // The guard's mine: its one defender, his level and power, and the
        // searches now left.
        // Each page showed its own background picture.
        {.name = "TheMinesHubSearchesAMineByTapsAndComesBack",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 285, 50),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Value \"4 of 4\" in MineWindow.open.1", "mine overview: 4 of 4 searches left in steps", "probe: shown Name \"Mine guard\" in mine.pages.2.1", "probe: shown Level \"Lv.5\" in mine.pages.2.1", "probe: shown Power \"300\" in mine.pages.2.1", "probe: shown Value \"3\" in mine.pages.2.1"},
         .commands = {{"mine_view", 1}},
         .kept = {"searches => 3"},
         .checked = [](const RoadRun& run) {
             for (const char* picture : {"bundle mine/bg_overview loaded", "bundle mine/bg_searched loaded"})
                 EXPECT_NE(run.output.find(picture), std::string::npos) << picture;
         }},
        // A search finds the guard's mine and its raid's fight is a battle (the
        // guard weak enough to fall at once), back from which the hub tells the
        // raid won and lets the mine's page go; the mine log then holds the won
        // raid, whose report lists the one fight, the member against the guard;
        // its replay plays the battle again and comes back to the hub with the log
        // over it, whose close and the hub's lead to the menu.
        // A raid on the filler mine whose guard is too strong: the fight, ended by
        // the HUD's return, is lost and goes back to the mines' hub after its
        // result, with no defeat hints and no defender's team asked for again; the
        // found mine is still the player's to raid (the server keeps it).
        //
        // The hub once the fight has left (the hub's arrivals are not counted:
        // it may show for a few frames between the team view's close and the
        // fight's loading, as the raid's reply comes).
        {.name = "ALostMineRaidGoesBackToTheMinesHubAsItWas",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "MineWindow.settled.after.BattleWindow.gone.1",
         .shown = {"locked False, connected True"},
         .notShown = {"battle end: lost", "probe: mark MineTeamViewWindow.open.2", "probe: mark MessageWindow.open.1"},
         .served = {" lost, 0 taken"},
         .frames = 20000,
         .servedCounts = {{"MINE raid on ", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back to the mines").size(), 1u) << run.output;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_EQ(ann.find("searched => none"), std::string::npos) << ann;
         }},
        // A member with one search left spends it on finding the guard's mine; its
        // raid's fight then has no attempt left and offers one for 10 gems, whose
        // confirm buys it (the server takes the gems) and starts the raid's
        // battle, which comes back to the hub: the raid is won and the mine's page
        // leaves; the hub's close leads to the menu.
        //
        // The hub again after the fight (its arrivals are not counted, as in the
        // raid road above).
        // Back from the won fight the hub weighs the raid: the guard's one
        // defender beaten, the mine is won and its page leaves the hub.
        {.name = "ARaidWithoutAnAttemptLeftBuysOneByTapsAndFights",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
             TapAt("MessageWindow.settled.2", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n{new_role_with, #{gems => 30, mine => #{searches => 1}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamViewWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: mark MineWindow.settled.after.BattleWindow.gone.1", "probe: shown Text \"Buy one raid attempt for 10 gems?\" in MessageWindow.open.1", "probe: shown Text \"The raid is won: 300 taken.\" in MessageWindow.open.2"},
         .commands = {{"mine_view", 1}, {"mine_query_state", 1}, {"mine_search", 1}},
         .kept = {"gems => 20"}},
        // Fin works a mine, and a line of his in the world chat names it. Its join
        // button looks the mine up and opens the mines' hub at its page, Fin's team
        // in its first place and the others free to join; a free place opens the
        // team window, whose fill and confirm send the member's team into Fin's
        // mine, and the page then shows it as his own. The hub's close leads back
        // to the chat, and the chat's to the menu. The server keeps the member's
        // team there and Fin's mine lists him.
        //
        // The line the chat's fetch at the login brings: Fin's, naming his mine.
        // The looked-up mine's page: Fin in the first place, the rest to join.
        // Fin's line waits unread: the menu's chat entry shows its mark, which
        // pulses.
        // Joined, the page is the member's own mine: his team beside Fin's, his
        // own rate (a card at 1000 a thousand seconds), and no place to join.
        {.name = "AMineNamedInTheChatIsJoinedFromItsLineByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.lines.1", 20, 274, 113) +
             TapAt("mine.pages.2.1", 20, 110, 240) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 225, 320) + TapAt("MineWindow.settled.2", 20, 285, 50) +
             TapAt("ChatWindow.settled.2", 20, 285, 80),
         .rules = "{rule, 'ChatFetchCommand', [], {reply, [{'CommonReplyKey', {{\"p1002\", \"Fin\", 0, 1, 0, 1, 0, \"Join my mine\","
             " {\"extra\", \"p1002-m1\"}}, {\"\", \"\", 0}}}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamCreateWindow.open.1 locked False open True", "probe: settled MineWindow.open.2 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: menu chat badge shown, animation on", "probe: shown Name \"Fin\" in mine.pages.2.1", "probe: shown JoinMark \"Join\" in mine.pages.2.1", "probe: shown Name \"Ann\" in MineWindow.open.2", "probe: shown Rate \"3600 an hour\" in MineWindow.open.2"},
         .notShown = {"probe: shown EmptyMark \"Free\" in mine.pages.2.1", "probe: shown JoinMark \"Join\" in MineWindow.open.2"},
         .commands = {{"mine_join", 1}, {"mine_team_send", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"f1\">>, sid => 107, exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
                    "  missions => [], team => [<<\"f1\">>], mine => #{mines => [#{id => <<\"p1002-m1\">>, start => "
                 << (std::time(nullptr) - 600)
                 << ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"f1\">>], power => 100, lost => 0}], next => 2}}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("owner => <<\"p1002\">>"), std::string::npos) << ann;
             EXPECT_NE(ann.find("cards => [<<\"1\">>]"), std::string::npos) << ann;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_NE(fin.find("helpers => [<<\"p1001\">>]"), std::string::npos) << fin;
         }},
        // From the hub's overview page the member occupies a mine for four hours
        // (the first time) with the free cards of his team (the fill) and a card
        // chosen for the last place, which lists no card of a team; the hub
        // comes back with the new mine's page in view: his team, its output an
        // hour and the four hours' countdown. The server keeps the mine.
        //
        // The team with its two cards chosen: each portrait seen inside its
        // gold ring.
        // The formation choice opens over the team and closes back to it; a
        // member without a beast is told so instead of the beasts' window.
        // The choice lists the archer and its duplicate and the eight training
        // spirits, not the team's scout; the archer chosen doubles the mine's
        // output.
        // His place shows the head picture of his head index 3: the head
        // prefix and the third of the head numbers.
        // The four hours' countdown, give or take the seconds the login's
        // clock and the reply took.
        // A team of no card is not sent: its confirm stands shut, and a tap
        // on it says the cards come first and asks nothing of the server.
        {.name = "AMineTeamOfNoCardIsNotSentAndSaysWhy",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 220) + TapAt("MineSelectTimeWindow.settled.1", 20, 160, 170) +
             TapAt("MineSelectTimeWindow.settled.1", 50, 160, 340) + TapAt("MineTeamCreateWindow.settled.1", 20, 225, 320),
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: mine team confirm off", "probe: shown Text \"Choose the cards of the team first.\" in MessageLineWindow.open.1"},
         .notShown = {"probe: mine team confirm on"},
         .commands = {{"mine_team_create", 0}}},
        {.name = "TheMinesHubOccupiesAMineWithTheTeamsFreeCardsByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 220) + TapAt("MineSelectTimeWindow.settled.1", 20, 160, 170) +
             TapAt("MineSelectTimeWindow.settled.1", 50, 160, 340) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 270, 220) + TapAt("CardChooseWindow.settled.1", 20, 77, 190) +
             TapAt("CardChooseWindow.left.1", 60, 95, 430) + TapAt("FormationSelectWindow.settled.1", 20, 160, 358) +
             TapAt("FormationSelectWindow.left.1", 20, 225, 430) + TapAt("MessageWindow.settled.1", 20, 160, 268) +
             TapAt("MessageWindow.left.1", 20, 225, 320),
         .rules = "{new_role_with, #{head => 3}}.\n",
         .end = "mine.pages.2.1",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineSelectTimeWindow.open.1 locked False open True", "probe: settled MineTeamCreateWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled FormationSelectWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "You have no beast yet.", "probe: shown Count \"10/40\" in CardChooseWindow.open.1",
          "probe: shown PowerCaption \"Team power\" in FormationSelectWindow.open.1",
          // The team's heads on the board read in their places.
          "probe: formation head Scout reads in its place True", "probe: shown Rate \"7200 an hour\" in mine.pages.2.1", "probe: shown Name \"Ann\" in mine.pages.2.1", "probe: mine head Slot_1 icon_head_3 in mine.pages.2.1"},
         .notShown = {"probe: settled BeastAttrWindow.open.1", "reads in its place False"},
         .goldens = {"mine-team"},
         .commands = {{"mine_team_create", 1}},
         .kept = {"duration => 14400"},
         // The confirm opens once the fill has put the cards in their places.
         .inOrder = {{"probe: mine team confirm off", "probe: mine team confirm on"}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_NE(run.output.find("bundle mine/bg_page loaded"), std::string::npos);
             EXPECT_TRUE(run.said("probe: shown Status \"4h") || run.said("probe: shown Status \"3h59min")) << lines;
         }},
        // The hub again once the raid's fight has left. Whether the hub also
        // shows between the team view's close and the fight's loading follows
        // when the raid's reply comes, so its arrivals are not counted.
        // Both the raid's fight and its replay end by the HUD's return; the
        // raid's goes back to the hub once its result stood, the won defender
        // marked, with no gains shown.
        // The replay, watched and not fought, comes as the kind of battle that
        // goes back once its result stood: the won fight's result stands 4 s,
        // then the log is over the hub again, with no result window of its own.
        {.name = "AMineRaidsFightIsReportedAndReplayedFromTheLogByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 95, 270) +
             TapAt("MineLogWindow.settled.1", 20, 257, 130) +
             TapAt("MineFightLogWindow.settled.1", 20, 255, 188) + TapAt("MineLogWindow.settled.2", 20, 275, 95) +
             TapAt("MineLogWindow.left.2", 20, 285, 50) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamViewWindow.open.1 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled MineLogWindow.open.1 locked False open True", "probe: settled MineFightLogWindow.open.1 locked False open True", "probe: settled BattleWindow.open.2 locked False open True", "probe: settled MineLogWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: mark MineWindow.settled.after.BattleWindow.gone.1", "probe: shown Opponent \"Mine guard\" in MineLogWindow.open.1", "probe: shown NameA \"Ann\" in MineFightLogWindow.open.1", "probe: shown NameB \"Mine guard\" in MineFightLogWindow.open.1", "probe: shown LevelB \"Lv.5\" in MineFightLogWindow.open.1", "probe: shown Winner \"Ann won\" in MineFightLogWindow.open.1", "battle battle_4 / mode_1", "battle battle_2 / mode_1"},
         .notShown = {"probe: mark BattleResultWindow.open.1"},
         .commands = {{"mine_search", 1}, {"mine_search_list", 1}, {"mine_search_text", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the battle goes to its end").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back to the mines").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back after the result, waiting 4").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back after the result, waiting 4.5").size(), 0u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the result, then back").size(), 0u) << run.output;
         }},
        // Twelve raids in the mine log, more than its view holds: its column
        // scrolls, and a drag up raises the last line, Fin's raid, into view,
        // whose report opens that raid's fights. Left unscrolled, the last line
        // would stand under the frame.
        {.name = "AMineLogLongerThanItsViewScrollsToItsLastLineByADrag",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 270) + SwipeUpAt("MineLogWindow.settled.1", 20, 160, 300, 60) +
             TapAt("touch.rest.4", 5, 257, 378),
         .rules = "{new_role_with, #{mine => #{logs => [\n"
             "  {<<\"Foe01\">>, 1700001100, <<\"r1700001100\">>, robbed},\n"
             "  {<<\"Foe02\">>, 1700001000, <<\"r1700001000\">>, robbed},\n"
             "  {<<\"Foe03\">>, 1700000900, <<\"r1700000900\">>, robbed},\n"
             "  {<<\"Foe04\">>, 1700000800, <<\"r1700000800\">>, robbed},\n"
             "  {<<\"Foe05\">>, 1700000700, <<\"r1700000700\">>, robbed},\n"
             "  {<<\"Foe06\">>, 1700000600, <<\"r1700000600\">>, robbed},\n"
             "  {<<\"Foe07\">>, 1700000500, <<\"r1700000500\">>, robbed},\n"
             "  {<<\"Foe08\">>, 1700000400, <<\"r1700000400\">>, robbed},\n"
             "  {<<\"Foe09\">>, 1700000300, <<\"r1700000300\">>, robbed},\n"
             "  {<<\"Foe10\">>, 1700000200, <<\"r1700000200\">>, robbed},\n"
             "  {<<\"Foe11\">>, 1700000100, <<\"r1700000100\">>, robbed},\n"
             "  {<<\"Fin\">>, 1700000000, <<\"r1700000000\">>, robbed, #{row => {<<\"Fin\">>, 12, 0, <<\"Ann\">>, 15, 0, lost, <<\"r1700000000\">>},\n"
             "    own => [#{side => 1, slot => 1, leader => false, sid => 103, level => 12, unit => 11, name => <<\"Knight\">>,\n"
             "              hp => 2400, attack => 200, defence => 90, agility => 0, skill => 1001}],\n"
             "    enemy => [#{side => 2, slot => 1, leader => false, sid => 101, level => 15, unit => 21, name => <<\"Scout\">>,\n"
             "                hp => 400, attack => 50, defence => 30, agility => 0, skill => 1001}],\n"
             "    seed => 7}}]}}}.\n",
         .end = "MineFightLogWindow.settled.1",
         .shown = {Settled("MineWindow.open.1"), Settled("MineLogWindow.open.1"), Settled("MineFightLogWindow.open.1"),
                   "probe: shown Opponent \"Fin\" in MineLogWindow.open.1"}},
        // Fin works a mine and Gus's team joined it. The member's search finds it
        // with both teams, and its raid fights Fin's team first; back from the won
        // fight the hub shows the team still standing, Gus's, ready to be fought,
        // and the second won fight wins the raid: what it takes is what the search
        // told, a fifth of what each team made, and both lose their share. The
        // message's confirm and the hub's close lead to the menu.
        {.name = "ARaidOnAMineTwoTeamsWorkBeatsEachByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MineTeamViewWindow.settled.2", 20, 105, 365) +
             TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         .end = "MainMenuWindow.settled.2",
         // The found mine's two places, Fin's first; each fight against one.
         .shown = {Settled("MineWindow.open.1"), Settled("MineTeamViewWindow.open.1"), Settled("BattleWindow.open.1"),
                   Settled("MineTeamViewWindow.open.2"), Settled("BattleWindow.open.2"), Settled("MessageWindow.open.1"),
                   Settled("MainMenuWindow.open.2"), "probe: shown Name \"Fin\" in mine.pages.2.1", "probe: shown Name \"Gus\" in mine.pages.2.1",
                   "probe: shown Name \"Fin\" in MineTeamViewWindow.open.1", "probe: shown Name \"Gus\" in MineTeamViewWindow.open.2",
                   "probe: shown Text \"The raid is won: "},
         .setup = writeTheMine,
         .records = {{"run/roles/p1002.terms", {"robbed"}, {"lost => 0"}}, {"run/roles/p1003.terms", {"robbed"}, {"lost => 0"}}},
         // A fifth of Fin's twenty minutes and Gus's ten at 1000 a thousand
         // seconds, give or take the seconds the road took.
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             const std::vector<std::string> raids = LinesStartingWith(server, "MINE raid on p1002-m1 ");
             ASSERT_EQ(raids.size(), 2u) << server;
             EXPECT_NE(raids[0].find("won, 0 taken"), std::string::npos) << raids[0];
             int taken = 0;
             ASSERT_EQ(std::sscanf(raids[1].c_str(), "won, %d taken", &taken), 1) << raids[1];
             EXPECT_GE(taken, 360) << raids[1];
             EXPECT_LE(taken, 380) << raids[1];
         }},
    };
}
