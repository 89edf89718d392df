// The guild's roads: its screens, its members, its shop, its realm and its applications.
#include "Tests/Game/EndToEnd/RoadTests.h"

namespace
{
// The road's guild windows held to the server's records of the guild (its
// members' records, its shared record's leader): printed for the record,
// none disagrees, and the check planted on the first caught both the true
// window and one showing a member more.
void ExpectGuildWindowsTrue(const std::string& lines, const char* road)
{
    for (const std::string& line : LinesStartingWith(lines, "probe: truth "))
    {
        std::printf("%s: truth %s\n", road, line.c_str());
        EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
    }
    EXPECT_NE(lines.find("probe: truth planted the true GuildMainJoinWindow infoPanel.membersLabel caught: passes"), std::string::npos) << road;
    EXPECT_NE(lines.find("probe: truth planted on the guild: 2 of 2 caught"), std::string::npos) << road;
}
} // namespace

// Each text found in the output, each after the one before.
static void ExpectInTheOrder(const std::string& text, std::initializer_list<const char*> said)
{
    size_t from = 0;
    for (const char* s : said)
    {
        const size_t at = text.find(s, from);
        EXPECT_NE(at, std::string::npos) << "\"" << s << "\" not said after the lines before it";
        if (at == std::string::npos) return;
        from = at + 1;
    }
}











// The wardens' secret realm building stands at level 1, so their first
// realm can be opened and entered.
static void WriteRealmBuildingAtLevelOne(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{buildings => #{<<\"4\">> => 1}}}.\n";
}

// Ann leads the wardens, with Fin a plain member.
void WriteGuildWithLeaderAndMember(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
    std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
    std::filesystem::create_directories(root / "run/roles");
    std::ofstream(root / "run/roles/p1002.terms")
        << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
           "  cards => [#{uid => <<\"f1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
           " missions => [], team => [<<\"f1\">>], guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0,"
           " funds_given => 0, joined => 0}}}.\n";
}

// Ann leads the wardens alone; Fin and Gil have applied to join them.
void WriteGuildWithTwoApplications(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
    std::filesystem::create_directories(root / "run/roles");
    const char* applicants[][3] = {{"fin", "Fin", "p1002"}, {"gil", "Gil", "p1003"}};
    for (const auto& a : applicants)
    {
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"" << a[0] << "\">>}, <<\"" << a[1] << "\">>}.\n";
        std::ofstream(root / "run/roles" / (std::string(a[2]) + ".terms"))
            << "{role_record, 1, #{uid => <<\"" << a[2] << "\">>, name => <<\"" << a[1] << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
            << "  cards => [#{uid => <<\"" << a[0] << "1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
            << " missions => [], team => [<<\"" << a[0] << "1\">>], guild_application => <<\"g1\">>}}.\n";
    }
}

const char* const kGuildLeaderRole = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                                     "funds_given => 0, joined => 0}}}.\n";

std::vector<WindowRoadRow> GuildRoads()
{
    return {
        // The leader answers the two applications to his guild from the home's
        // applications (read with the member tab), by the rows' own buttons: Fin's
        // accept takes him in, Gil's refuse drops his application; each answer
        // takes its row off the list.
        // Each applicant's id as codes are shown: the server's digits, then the
        // role's serial. The accept, then the refuse of the row that moved up.
        {.name = "AGuildLeaderAcceptsOneApplicationAndRefusesTheOtherByTheRowsButtons",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 85, 45) + TapAt("touch.rest.3", 5, 35, 45) +
          TapAt("touch.rest.4", 5, 92, 330) + TapAt("GuildAppWindow.settled.1", 20, 225, 115) +
          TapAt("touch.rest.6", 5, 275, 115),
         .rules = kGuildLeaderRole, .end = "touch.rest.7",
         .shown = {"probe: shown Name \"Fin\" in GuildAppWindow.open.1", "probe: shown Name \"Gil\" in GuildAppWindow.open.1",
          "probe: shown Id \"11002\" in GuildAppWindow.open.1", "probe: shown Id \"11003\" in GuildAppWindow.open.1",
          "probe: shown IdCaption \"Player ID:\" in GuildAppWindow.open.1", "probe: shown Title \"Applications\" in GuildAppWindow.open.1",
          "probe: shown Label \"Accept\" in GuildAppWindow.open.1", "probe: shown Label \"Refuse\" in GuildAppWindow.open.1"},
         .frames = 20000, .setup = &WriteGuildWithTwoApplications,
         // The home's members follow the one taken in.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .commandsListed = {{"guild.pending_", {"guild.pending_list", "guild.pending_accept", "guild.pending_answer"}}},
         .records = {{"run/roles/p1002.terms", {"guild =>", "id => <<\"g1\">>"}, {}}, {"run/roles/p1003.terms", {}, {"guild"}}},
         .checked = [](const RoadRun& run) { ExpectGuildWindowsTrue(run.lines, "guild accept"); }},
        // The leader of a guild of two, by taps: the main screen's members, Fin's
        // row opens his management, whose appointment makes him vice leader at once
        // (the window goes, the list is read again); his row again offers the
        // dismissal, and the cross leaves it. The leader's leave is refused while Fin
        // stays. The notice's dialog is made editable, typed into and saved; the
        // declaration's, pressed twice unchanged, sends nothing. The home's rankings
        // open on the second ranking with the strip's first tab; their donation
        // gives Ann contribution, which the first ranking shows; their close shows
        // the home again, whose close leads back to the menu.
        // The leader looking at a plain member while the guild has no vice
        // leader: the lead, the appointment and the expel. Once Fin is made vice
        // leader, the same button dismisses him; the close leaves both alone. The
        // two texts' dialogs open on the guild's texts, the notice edited, the
        // declaration left as it was. The donation from the rankings gives Ann 10
        // contribution, which the first ranking shows once the members are read
        // again; the rankings' close shows the home again. A tap on the
        // donation's cross while the thanks are shown changes nothing: the
        // donation leaves only by the cross tapped after the box's button has
        // closed the box.
        {.name = "AGuildLeaderManagesHisMemberAndHisGuildsTextsAndRankingsByTaps",
         .timeline = [] {
             std::string timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
                 TapAt("GuildMemberWindow.settled.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.1", 20, 160, 205) +
                 TapAt("GuildManagerWindow.left.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.2", 20, 255, 135) +
                 TapAt("GuildManagerWindow.left.2", 20, 57, 443) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
                 TapAt("MessageWindow.left.1", 20, 160, 405) + TapAt("GuildMainWindow.settled.2", 20, 285, 45) +
                 TapAt("GuildMasterInterfaceWindow.settled.1", 20, 160, 295);
             for (int i = 0; i < 30; ++i)
                 timeline += "at mark GuildMasterInterfaceWindow.settled.1 +" + std::to_string(24 + i) + " key 8\n";
             timeline += "at mark GuildMasterInterfaceWindow.settled.1 +56 text \"Hold the bridge\"\n" +
                 TapAt("GuildMasterInterfaceWindow.settled.1", 60, 160, 295) + TapAt("GuildMasterInterfaceWindow.left.1", 20, 285, 75) +
                 TapAt("GuildMasterInterfaceWindow.settled.2", 20, 160, 295) + TapAt("GuildMasterInterfaceWindow.settled.2", 50, 160, 295) +
                 TapAt("GuildMasterInterfaceWindow.left.2", 20, 105, 430) + TapAt("GuildMainJoinWindow.settled.1", 20, 255, 300) +
                 TapAt("GuildInsideRankWindow.settled.1", 20, 160, 420) + TapAt("GuildDonateWindow.settled.1", 20, 160, 218) +
                 TapAt("MessageWindow.settled.2", 20, 275, 115) + TapAt("MessageWindow.settled.2", 40, 160, 267) +
                 TapAt("MessageWindow.left.2", 20, 275, 183) +
                 TapAt("GuildDonateWindow.left.1", 20, 70, 55) + TapAt("guild.inside.ranking.1", 20, 265, 420) +
                 TapAt("GuildMainJoinWindow.settled.2", 20, 160, 435);
             return timeline;
         }(),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), Settled("GuildManagerWindow.open.1"), Settled("GuildManagerWindow.open.2"),
          Settled("MessageWindow.open.1"), Settled("GuildMainWindow.open.2"), Settled("GuildMasterInterfaceWindow.open.1"),
          Settled("GuildMasterInterfaceWindow.open.2"), Settled("GuildInsideRankWindow.open.1"), Settled("GuildDonateWindow.open.1"),
          Settled("GuildMainJoinWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Label \"Hand over the lead\" in GuildManagerWindow.open.1", "probe: shown Label \"Make vice leader\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Expel\" in GuildManagerWindow.open.1", "probe: shown Label \"Make elder\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Dismiss the vice leader\" in GuildManagerWindow.open.2",
          "probe: settled GuildManagerWindow.gone.2 locked False open False",
          "probe: shown Text \"A leader cannot leave while other members remain.\" in MessageWindow.open.1",
          "probe: shown Title \"The guild's notice\" in GuildMasterInterfaceWindow.open.1",
          "probe: shown Label \"Welcome to the wardens.\" in GuildMasterInterfaceWindow.open.1",
          "probe: shown Title \"The guild's declaration\" in GuildMasterInterfaceWindow.open.2",
          "probe: shown Label \"Donate 10000 coins: +10 contribution (1 a day)\" in GuildDonateWindow.open.1",
          "probe: shown Label \"Donate 20 gems: +30 contribution\" in GuildDonateWindow.open.1",
          "probe: shown Text \"Thank you! You gained 10 contribution.\" in MessageWindow.open.2",
          "probe: guild inside ranking 1 row \"Ann\" 10"},
         .commands = {{"guild.appoint_vice", 1}, {"guild.notice", 1}, {"guild.declaration", 0}, {"guild.quit", 0}},
         .frames = 20000, .setup = &WriteGuildWithLeaderAndMember,
         .outputCounts = {{"probe: guild inside ranking 1 row ", 1}},
         .inOrder = {{"probe: mark MessageWindow.left.2 ", "probe: mark GuildDonateWindow.left.1 "}},
         .records = {{"run/roles/p1002.terms", {"job => 2"}, {}}, {"run/shared/guild-g1.terms", {"Hold the bridge"}, {}}}},
        // The leader expels Fin from his row's management, confirmed in the
        // question: the members' count follows the one who left, held to the
        // members' records after the expel, planted both ways.
        {.name = "AGuildLeaderExpelsHisMemberAndTheMembersCountFollows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.1", 20, 160, 245) +
          TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = kGuildLeaderRole, .end = "truth.action.1",
         .shown = {"probe: shown Label \"Expel\" in GuildManagerWindow.open.1"},
         .commands = {{"guild.kick", 1}},
         .frames = 20000, .setup = &WriteGuildWithLeaderAndMember,
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "guild expel"); },
         .records = {{"run/roles/p1002.terms", {}, {"guild =>"}}}},
        // The leader opens the wardens' first realm for the guild's funds and looks
        // at its prizes: an entry's tap opens its queue, whose apply takes him in at
        // once; the other prize's apply asks to move him and does; the first queue
        // is empty again, and the second's withdraw asks and takes him out. The
        // realm's close shows the home again.
        // The ways to pay for the opening, a row each with its price, under a
        // title that names the realm and over what the price buys (the realm
        // open for its day); a tap on an entry opens its queue once. The realm's two prizes, nobody in their
        // queues. In no queue, the first application asks nothing; the second
        // asks to move, naming both prizes in their quality colours and the place
        // left. Moved: the first queue is empty again, and he is first in the
        // second, whose control withdraws after its question. The server's queues
        // of the realm's two prizes hold nobody after the withdrawal.
        {.name = "ARealmsPrizeIsAppliedForAndWithdrawnFromByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
          TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
          TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 100, 240) +
          TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 160, 385) +
          TapAt("GuildMijingAwardListWindow.settled.1", 20, 160, 100) +
          TapAt("GuildMijingAwardApplyListWindow.settled.1", 20, 160, 405) +
          TapAt("GuildMijingAwardApplyListWindow.left.1", 20, 160, 145) +
          TapAt("GuildMijingAwardApplyListWindow.settled.2", 20, 160, 405) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
          TapAt("GuildMijingAwardApplyListWindow.left.2", 20, 160, 100) +
          TapAt("GuildMijingAwardApplyListWindow.settled.3", 20, 285, 65) +
          TapAt("GuildMijingAwardApplyListWindow.left.3", 20, 160, 145) +
          TapAt("GuildMijingAwardApplyListWindow.settled.4", 20, 160, 405) + TapAt("MessageWindow.settled.2", 20, 205, 270) +
          TapAt("GuildMijingAwardApplyListWindow.left.4", 20, 285, 65) + TapAt("GuildMijingAwardListWindow.left.1", 20, 220, 420),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, guild => #{id => <<\"g1\">>, job => 4, contribution => 0, "
                  "contribution_total => 0, funds_given => 0, joined => 0}}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.1",
         .shown = {Settled("GuildMijingWindow.open.1"), Settled("GuildMijingAwardListWindow.open.1"),
          Settled("GuildMijingAwardApplyListWindow.open.1"), Settled("GuildMijingAwardApplyListWindow.open.2"), Settled("MessageWindow.open.1"),
          Settled("GuildMijingAwardApplyListWindow.open.3"), Settled("GuildMijingAwardApplyListWindow.open.4"), Settled("MessageWindow.open.2"),
          Settled("GuildMainJoinWindow.open.2"),
          "probe: shown Label \"Open with guild funds\" in GuildMijingOpenSelectWindow.open.1", "probe: shown Price \"Costs 500 Guild funds\" in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Label \"Open with gems\" in GuildMijingOpenSelectWindow.open.1", "probe: shown Price \"Costs 100 Gems\" in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Title \"Open Forest barrow\" in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Buys \"Paid once, the realm stands open 1d: the guild's members may enter it and fight at each of its points for its prizes.\" "
          "in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Title \"Radiant Stone Count:2\" in GuildMijingAwardListWindow.open.1",
          "probe: shown Title \"Dawn Blade Count:1\" in GuildMijingAwardListWindow.open.1",
          "probe: shown Text \"You are in the queue of [ff35fc]Radiant Stone[-] as number 1. Leave it and apply for "
          "[3bceff]Dawn Blade[-]?\" in MessageWindow.open.1",
          "probe: shown Status \"Nobody has applied yet.\" in GuildMijingAwardApplyListWindow.open.3",
          "probe: shown Status \"You are number 1 in this queue.\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Name \"Ann\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Label \"Withdraw\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Text \"Leave this queue? You are number 1 in it.\" in MessageWindow.open.2"},
         .notShown = {"GuildMijingAwardApplyListWindow.open.5"}, .commands = {{"guild.allot", 3}},
         .frames = 20000, .setup = [](const std::filesystem::path& root) {
             // The secret realm's building stands at level 1, so its first realm can be opened.
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"4\">> => 1}}}.\n";
         },
         .outputCounts = {{"probe: shown Status \"Nobody has applied yet.\" in GuildMijingAwardListWindow.open.1", 2}},
         .records = {{"run/shared/guild-g1.terms", {"queues => #{1 => #{1 => [],2 => []}}"}, {}}}},
        // The leader's invitation by name, by taps: the home's invite, "Gus" typed
        // and searched by name in the search box; the player found shows with the
        // invite on, whose tap invites him (the server keeps the invitation in his
        // record). The leader's own name finds nobody and says so; the cross and
        // the home's close lead back to the menu.
        // The player's own name finds nobody (the server leaves him out): told,
        // with no player shown.
        {.name = "AGuildLeaderFindsAPlayerByNameAndInvitesHimByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 190, 300) + TapAt("GuildInviteMinWindow.settled.1", 20, 130, 210) +
          "at mark GuildInviteMinWindow.settled.1 +24 text \"Gus\"\nat mark GuildInviteMinWindow.settled.1 +26 key 13\n" +
          TapAt("GuildInviteMinWindow.settled.1", 32, 245, 210) + TapAt("FriendFindWindow.settled.1", 20, 215, 260) +
          TapAt("guild.invite.found.Gus", 20, 235, 164) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 275, 150) + TapAt("GuildInviteMinWindow.left.1", 20, 190, 300) +
          TapAt("GuildInviteMinWindow.settled.2", 20, 130, 210) +
          "at mark GuildInviteMinWindow.settled.2 +24 text \"Ann\"\nat mark GuildInviteMinWindow.settled.2 +26 key 13\n" +
          TapAt("GuildInviteMinWindow.settled.2", 32, 245, 210) + TapAt("FriendFindWindow.settled.2", 20, 215, 260) +
          TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 275, 150) +
          TapAt("GuildInviteMinWindow.left.2", 20, 160, 435),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildInviteMinWindow.open.1"), Settled("FriendFindWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("GuildInviteMinWindow.open.2"), Settled("FriendFindWindow.open.2"), Settled("MessageWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Player name\" in FriendFindWindow.open.1",
          "probe: guild invite found \"Gus\" invite on", "probe: shown Text \"The invitation was sent.\" in MessageWindow.open.1",
          "probe: shown Text \"No player of that name was found.\" in MessageWindow.open.2"},
         .notShown = {"probe: guild invite found \"Ann\""}, .commands = {{"friend_search", 2}, {"guild.invite", 1}},
         .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::ofstream(root / "run/roles/p1003.terms")
                 << "{role_record, 1, #{uid => <<\"p1003\">>, name => <<\"Gus\">>, exp => 19000, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"g1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
                    " missions => [], team => [<<\"g1\">>]}}.\n";
         },
         .records = {{"run/roles/p1003.terms", {"guild_invitations => [<<\"g1\">>]"}, {}}}},
        // A vice leader of the wardens (their own leader leads) looks at Fin, a
        // plain member: the management offers neither the lead nor the vice
        // leader, only the expel and job 3. The expel asks with Fin's name, and
        // Fin leaves the guild at once; the members shown again count one less.
        {.name = "AViceLeaderExpelsAPlainMemberByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 270, 175) + TapAt("GuildManagerWindow.settled.1", 20, 160, 165) +
          TapAt("MessageWindow.settled.1", 20, 205, 270) + TapAt("GuildManagerWindow.left.1", 20, 160, 405) +
          TapAt("GuildMainWindow.settled.2", 20, 35, 75),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 2, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "GuildMemberWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), Settled("GuildManagerWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("GuildMemberWindow.open.2"), "probe: shown Count \"3/20\" in GuildMemberWindow.open.1",
          "probe: shown Label \"Expel\" in GuildManagerWindow.open.1", "probe: shown Label \"Make elder\" in GuildManagerWindow.open.1",
          "probe: shown Text \"Expel Fin from the guild?\" in MessageWindow.open.1", "probe: shown Count \"2/20\" in GuildMemberWindow.open.2"},
         .notShown = {"probe: shown Label \"Hand over the lead\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Make vice leader\" in GuildManagerWindow.open.1", "probe: shown Name \"Fin\" in GuildMemberWindow.open.2"},
         .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::filesystem::remove(root / "run/shared/guild-g1.terms");
         },
         .servedCounts = {{"GUILD member expelled", 1}},
         .records = {{"run/roles/p1002.terms", {}, {"guild =>"}}}},
        // The guild home's shop tab lists the guild's goods as shop goods rows, its
        // prices in contribution: a row's tap shows the tonic's detail, its buy
        // opens the buy box at what the leader's 250 contribution pays for, and the
        // purchase the server makes takes 100 of it; the row then shows one of its
        // five bought and the home the contribution left. The list holds the
        // guild's ten goods, two rows in view: dragged up, it brings the
        // ninth and tenth into its rows.
        {.name = "TheGuildShopTabListsItsGoodsAsShopRowsAndBuysOneForContribution",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 135, 45) + TapAt("shop.rows.GuildMainJoinWindow.7", 20, 100, 105) +
          TapAt("PropAttrWindow.settled.1", 20, 160, 240) + TapAt("PropAttrWindow.gone.1", 20, 270, 105) +
          TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          DragBetween("MessageWindow.gone.1", 30, 100, 140, 100, 40) + DragBetween("MessageWindow.gone.1", 60, 100, 140, 100, 40) +
          DragBetween("MessageWindow.gone.1", 90, 100, 140, 100, 40) + TapAt("MessageWindow.gone.1", 180, 160, 435),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 250, contribution_total => 250, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("PropAttrWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: shown Name \"Breakthrough Stone\" in BuyWindow.open.1", "probe: shown Text \"Bought Breakthrough Stone x1.\" in MessageWindow.open.1"},
         .goldens = {"shop-rows.GuildMainJoinWindow"}, .commands = {{"shop_buy", 1}}, .kept = {"contribution => 150"},
         // The 250 contribution pays for each of the first seven; the 150 left
         // after the purchase no longer pays for the 180 and the 250, whose
         // buys shut, nor for the 300.
         .listed = {{"probe: shop row GuildMainJoinWindow kind 3 ", {"01 [3bceff]Breakthrough Stone | x1 | Costs 100 contribution | 0/5 | Buy on",
           "02 [ff35fc]Radiant Stone | x1 | Costs 50 contribution |  | Buy on", "03 [ffffff]Healing Draught | x1 | Costs 20 contribution |  | Buy on",
           "04 [3bceff]Breakthrough Stone | x2 | Costs 180 contribution |  | Buy on", "05 [ff35fc]Radiant Stone | x2 | Costs 90 contribution |  | Buy on",
           "06 [ffffff]Healing Draught | x5 | Costs 80 contribution |  | Buy on", "07 [3bceff]Breakthrough Stone | x3 | Costs 250 contribution |  | Buy on",
           "01 [3bceff]Breakthrough Stone | x1 | Costs 100 contribution | 1/5 | Buy on", "04 [3bceff]Breakthrough Stone | x2 | Costs 180 contribution |  | Buy off",
           "07 [3bceff]Breakthrough Stone | x3 | Costs 250 contribution |  | Buy off", "08 [ff35fc]Radiant Stone | x3 | Costs 130 contribution |  | Buy on",
           "09 [3bceff]Breakthrough Stone | x5 | Costs 300 contribution |  | Buy off", "10 [ff35fc]Radiant Stone | x5 | Costs 150 contribution |  | Buy on"}}},
         .setup = &WriteGuildWithLeaderAndMember,
         // Its golden stands where the finger last lifted over the managers'
         // goods: frames undrawn run the game's second of rest before the
         // picture on a slow machine, which shows the goods' tip there.
         .everyFrameDrawn = true},
        // The guild's shop building, built to level 1, opens the guild shop, whose
        // list shows the same goods rows for contribution as the home's shop tab;
        // its back leads to the main screen and that screen's close to the menu.
        // The member's contribution stands by its caption.
        // The leader holds no contribution: every buy stands shut, and a tap on
        // the first says why and opens no buy box.
        {.name = "TheGuildShopBuildingListsItsGoodsAsShopRows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 225, 262) +
          TapAt("shop.rows.GuildShopWindow.10", 20, 270, 74) +
          TapAt("shop.rows.GuildShopWindow.10", 60, 160, 410) + TapAt("GuildMainWindow.settled.2", 20, 260, 430),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildShopWindow.open.1"), "probe: shown ContributionCaption \"Guild contribution\" in GuildShopWindow.open.1",
          "probe: shown Text \"Your guild contribution is too low for these goods.\" in MessageLineWindow.open.1"},
         .notShown = {Settled("BuyWindow.open.1")},
         .goldens = {"shop-rows.GuildShopWindow"},
         .listed = {{"probe: shop row GuildShopWindow kind 3 ", {"01 [3bceff]Breakthrough Stone | x1 | Costs 100 contribution | 0/5 | Buy off",
           "02 [ff35fc]Radiant Stone | x1 | Costs 50 contribution |  | Buy off", "03 [ffffff]Healing Draught | x1 | Costs 20 contribution |  | Buy off",
           "04 [3bceff]Breakthrough Stone | x2 | Costs 180 contribution |  | Buy off", "05 [ff35fc]Radiant Stone | x2 | Costs 90 contribution |  | Buy off",
           "06 [ffffff]Healing Draught | x5 | Costs 80 contribution |  | Buy off", "07 [3bceff]Breakthrough Stone | x3 | Costs 250 contribution |  | Buy off",
           "08 [ff35fc]Radiant Stone | x3 | Costs 130 contribution |  | Buy off", "09 [3bceff]Breakthrough Stone | x5 | Costs 300 contribution |  | Buy off",
           "10 [ff35fc]Radiant Stone | x5 | Costs 150 contribution |  | Buy off"}}},
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"2\">> => 1}}}.\n";
         }},
        // The guild's buildings for a leader whose guild holds 1000 funds, its
        // shop built: the main hall's upgrade asks 2000 and the shop's a main
        // hall at level 2, so both stand shut; a tap on each says why and sends
        // nothing.
        {.name = "AGuildsBuildingUpgradesItCannotPayForStandShutAndSayWhy",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 227, 330) + TapAt("GuildBuildWindow.settled.1", 20, 260, 99) +
          TapAt("MessageLineWindow.gone.1", 20, 260, 161),
         .rules = kGuildLeaderRole, .end = "MessageLineWindow.open.2",
         .shown = {Settled("GuildBuildWindow.open.1"), "probe: shown Text \"The guild needs more funds.\" in MessageLineWindow.open.1",
          "probe: shown Text \"The main hall must reach level 2 first.\" in MessageLineWindow.open.2"},
         .commands = {{"guild.build_upgrade", 0}, {"guild.build_up", 0}},
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"2\">> => 1}}}.\n";
         }},
        // The guild's main screen of a leader whose guild raised its buildings to
        // mixed levels: the hall at 3, the shop at 1, the skill hall at 2 and the
        // fourth not built, each tinted and captioned by its level, and its log,
        // where nothing has happened yet, says so; its close leads back to the menu.
        {.name = "TheGuildsMainScreenShowsItsFourBuildingsAtTheirLevels",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 260, 430),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMainWindow.open.1"), "probe: shown Lines \"Nothing has happened yet.\" in GuildMainWindow.open.1"},
         .goldens = {"guild-main"},
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms")
                 << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"1\">> => 3, <<\"2\">> => 1, <<\"3\">> => 2}}}.\n";
         }},
        // The guild home's members tab of a leader in a guild of two: the tab reads
        // the members and shows their lines; the home's close leads to the menu.
        {.name = "TheGuildHomesMembersTabShowsItsMembersByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 85, 45) + TapAt("guild.members.shown", 20, 160, 435),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMainJoinWindow.open.1"), "probe: mark guild.members.shown"}, .goldens = {"guild-members"},
         .setup = &WriteGuildWithLeaderAndMember, .commandsInOrder = {"guild.member_list"}},
        // A plain member of the wardens, whom their own leader leads: the members
        // list the leader and him, and count both; the home, shown next, counts
        // the same two. Both are held to the server's records (the guild's own
        // leader a member while no player leads), the members' count planted
        // both ways.
        {.name = "TheGuildsOwnLeaderIsCountedAmongItsMembersWhereverTheyAreCounted",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 160, 405) + TapAt("GuildMainWindow.settled.2", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 160, 435),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), Settled("GuildMainJoinWindow.open.1"),
          "probe: shown Count \"2/20\" in GuildMemberWindow.open.1", "probe: shown Name \"Old Warden\" in GuildMemberWindow.open.1"},
         .frames = 20000,
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .checked = [](const RoadRun& run) {
             for (const std::string& line : LinesStartingWith(run.lines, "probe: truth "))
             {
                 std::printf("guild's own leader: truth %s\n", line.c_str());
                 EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
             }
             EXPECT_NE(run.lines.find("probe: truth planted the true GuildMemberWindow memberCountLabel caught: passes"), std::string::npos);
             EXPECT_NE(run.lines.find("probe: truth planted a lying GuildMemberWindow memberCountLabel caught: GuildMemberWindow: "), std::string::npos);
             EXPECT_NE(run.lines.find("shows \"3\" (3), the role's record holds 2 (guild members)"), std::string::npos);
             EXPECT_NE(run.lines.find("probe: truth planted on the guild: 2 of 2 caught"), std::string::npos);
         }},
        // The guild's members: each row says his post, level and when he was
        // seen, and his contribution given and left to spend, each by its
        // caption; the level beside the name stands on the name's line. It is
        // read by the legibility check.
        {.name = "TheGuildsMembersSayTheirContributionsByTheirCaptions",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 160, 405),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 120, contribution_total => 300, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "GuildMainWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), "probe: shown GivenCaption \"Given\" in GuildMemberWindow.open.1",
          "probe: shown ToSpendCaption \"To spend\" in GuildMemberWindow.open.1",
          "probe: level Lv.5 beside Ann off its line by 0 px"},
         .goldens = {"guild-member-rows"}, .listed = {{"probe: legibility new GuildMemberWindow", {}}},
         .setup = [](const std::filesystem::path& root) {
             std::filesystem::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .switches = LegibilitySwitches},
        // The ranking's guild page lists the server's guild; the player leads it,
        // so its name opens his own profile through the guild lookup over the
        // ranking, whose close then leads back to the menu.
        //
        // the ranking's close
        {.name = "TheGuildRankingsNameOpensTheProfileOfTheGuildsLeader",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +       // the group with the arena
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +       // the arena: the cup's door
             TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +   // its ranking
             TapAt("rank.tab.2", 20, 276, 35) +                     // the fourth tab, right of the second
             TapAt("rank.tab.4", 20, 218, 35) +                     // the fifth tab: the guilds
             TapAt("rank.guilds.shown", 20, 150, 75) +              // the first guild's name
             TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +     // the profile's close
             TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
             "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled RankWindow.open.1 locked False open True", "probe: guild ranking g1 \"Forest Wardens\" 1", "probe: settled PvpPlayerWindow.open.1 locked False open True", "probe: shown Name \"Ann\" in PvpPlayerWindow.open.1", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .setup = [](const fs::path& root) {
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_NE(std::find(commands.begin(), commands.end(), "guild.member_query"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // A returning member who applied to the wardens withdraws the application
        // from their screen by taps: the apply button says "Withdraw", its tap takes
        // the application back (the server keeps none) with a line saying so, and
        // the screen's close leads back to the guilds to join.
        {.name = "AnApplicationToAGuildIsWithdrawnFromItsScreenByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("MessageLineWindow.settled.1", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 10500, guild_applications => [<<\"g1\">>]}}.\n",
         .end = "GuildSearchWindow.settled.2",
         .shown = {"probe: settled GuildSearchWindow.open.1 locked False open True", "probe: settled GuildSeeMainWindow.open.1 locked False open True", "probe: settled MessageLineWindow.open.1 locked False open True", "\"Withdraw\" in GuildSeeMainWindow.open.1"},
         .commands = {{"guild.apply_cancel", 1}, {"guild.apply", 0}},
         .served = {"GUILD application withdrawn g1"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("guild_applications=>[]"), std::string::npos) << record;
         }},
        // A player looks at the wardens' members from their search row, joins them
        // and, a member of the wardens (level 15, with 500 gems), opens their first
        // secret realm with gems from the home's realm tab and enters it under the
        // blank cover as the main scene loads again; the realm's gate is fought
        // through to a battle, lost, whose awards show in the battle scene once its
        // result has stood; their close enters the realm again, the battle leaving
        // its scene under the cover, and the realm's map counts the fight spent;
        // its close leads back.
        //
        // At level 15 the notices show at the login, before or after the first
        // menu; their close shows the menu.
        // Both entries came under the blank cover with the main scene loaded
        // again.
        // The award chain opens the fight's award window in the battle scene,
        // with no prize for a lost fight; the battle is left only as the realm
        // is entered again, and by no other way back.
        {.name = "ARealmsGateIsFoughtThroughToABattleAndItsAwardsLeadBackIntoTheRealm",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 160, 365) +
             TapAt("GuildInfoWindow.settled.1", 20, 160, 405) + TapAt("GuildSeeMainWindow.settled.2", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.2", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.2", 20, 220, 420) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{exp => 10500, gems => 500}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.2",
         .shown = {"probe: settled GuildInfoWindow.open.1 locked False open True", "probe: settled GuildMijingOpenSelectWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.1 locked False open True", "probe: settled GuildMijingFightPointWindow.open.1 locked False open True", "probe: settled GuildFightAwardWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.2 locked False open True", "probe: shown Attempts \"Attempts left: 3/3\" in GuildMijingWindow.open.1", "probe: shown Attempts \"Attempts left: 2/3\" in GuildMijingWindow.open.2"},
         .notShown = {"probe: settled GuildMijingFightPrizeWindow"},
         .goldens = {"realm-map"},
         .served = {"REALM 1 opened by the player"},
         .frames = 20000,
          .setup = &WriteRealmBuildingAtLevelOne,
         .servedCounts = {{"REALM 1 point Outer gate", 1}},
         // The guild's home once joined holds its members and the player's
         // post to the server's records, planted both ways.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .checked = [](const RoadRun& run) {
             ExpectGuildWindowsTrue(run.lines, "guild joined");
             EXPECT_EQ(LinesStartingWith(run.output, "guild realm: entered, the main scene loads under the cover for realm 1").size(), 2u) << run.output;
             ExpectInTheOrder(run.output, {"battle hud: the battle goes to its end", "battle end: back to the feature",
                                       "battle: the guild fight's awards, prizes 0", "award chain: the guild fight's award window, parts 0",
                                       "probe: settled GuildFightAwardWindow.open.1 locked False open True",
                                       "guild realm: entered, the main scene loads under the cover for realm 1", "battle: the end / into the realm",
                                       "probe: settled GuildMijingWindow.open.2 locked False open True"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / into the realm").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
         }},
        // The same gate won by a stronger team (the scout and both archers, raised
        // well past the guards): in the battle scene the fight's awards, then the
        // realm fight's prizes (the funds and the strengthening stone the gate
        // gives), whose close enters the realm again with the gate cleared.
        //
        // The fight's awards count the funds and the stone by their amounts;
        // the realm's prizes count each sample's entries: one each.
        {.name = "ARealmsGateWonShowsTheFightsPrizesBeforeTheRealm",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.1", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingFightPrizeWindow.settled.1", 20, 275, 115) + TapAt("GuildMijingWindow.settled.2", 20, 220, 420) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 90000, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 90000, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 90000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.2",
         .shown = {"probe: settled GuildFightAwardWindow.open.1 locked False open True", "probe: settled GuildMijingFightPrizeWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.2 locked False open True", "probe: shown Count \"Coins x500\" in GuildFightAwardWindow.open.1", "probe: shown Count \"Radiant Stone x1\" in GuildFightAwardWindow.open.1", "probe: shown Title \"Realm prizes\" in GuildMijingFightPrizeWindow.open.1", "probe: shown Attempts \"Attempts left: 2/3\" in GuildMijingWindow.open.2", "probe: shown Value \"100% cleared\" in GuildMijingWindow.open.2"},
         .frames = 20000,
          .setup = &WriteRealmBuildingAtLevelOne,
         .servedCounts = {{"REALM 1 point Outer gate won", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             // The coins and the stone each named whole on its plate.
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Count \"Coins x1\" in GuildMijingFightPrizeWindow.open.1").size(), 1u) << lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Count \"Radiant Stone x1\" in GuildMijingFightPrizeWindow.open.1").size(), 1u) << lines;
             ExpectInTheOrder(run.output, {"battle hud: the battle goes to its end", "battle: the guild fight's awards, prizes 2",
                                       "probe: settled GuildFightAwardWindow.open.1", "probe: settled GuildMijingFightPrizeWindow.open.1",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.2"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
         }},
        // The won gate's realm fought to its end: the hall keeper's point, its
        // boss looked at in his own window, then fought once the gate is cleared
        // and won; its awards and prizes lead back into the realm, now cleared,
        // whose prizes the server has handed out. The realm list's Allocation shows
        // the prize and the member it went to.
        //
        // The boss window names the point's last card at the point's enemy
        // level (the hall's 3, which the server fights him at), with the
        // point's text.
        // The hall keeper gives his 1,000 funds; the cleared realm's two
        // spent fights.
        // Both fights' awards and prizes showed in their battle scenes, each
        // left as the realm was entered again.
        // Both prizes went to the one member who fought in the realm.
        // The barrow's two prizes (the server's line counts them).
        {.name = "ARealmsBossIsBeatenAfterItsGateAndTheRealmsPrizesAreAllocated",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.1", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingFightPrizeWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.2", 20, 220, 255) + TapAt("GuildMijingFightPointWindow.settled.2", 20, 160, 340) +
             TapAt("GuildMijingBossWindow.settled.1", 20, 265, 155) + TapAt("GuildMijingBossWindow.left.1", 20, 75, 340) +
             TapAt("GuildFightAwardWindow.settled.2", 20, 275, 115) + TapAt("GuildMijingFightPrizeWindow.settled.2", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.3", 20, 220, 420) +
             TapAt("MainMenuWindow.settled.after.GuildMijingWindow.gone.3", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.2", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.2", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.2", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.2", 20, 160, 410) + TapAt("GuildMijingAllocationWindow.settled.1", 20, 285, 90),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 90000, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 90000, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 90000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingAllocationWindow.left.1",
         .shown = {"probe: shown Title \"Realm prizes given to members\" in GuildMijingAllocationWindow.open.1", "probe: shown Member \"Given to\" in GuildMijingAllocationWindow.open.1", "probe: settled GuildMijingBossWindow.open.1 locked False open True", "probe: settled GuildFightAwardWindow.open.2 locked False open True", "probe: settled GuildMijingFightPrizeWindow.open.2 locked False open True", "probe: settled GuildMijingWindow.open.3 locked False open True", "probe: settled GuildMijingAllocationWindow.open.1 locked False open True", "probe: shown Name \"Knight\" in GuildMijingBossWindow.open.1", "probe: shown Level \"Lv.3\" in GuildMijingBossWindow.open.1", "probe: shown Description \"The point: The hall keeper\" in GuildMijingBossWindow.open.1", "probe: shown Class \"Class: Guardian\" in GuildMijingBossWindow.open.1", "probe: shown Count \"Coins x1000\" in GuildFightAwardWindow.open.2", "probe: shown Attempts \"Attempts left: 1/3\" in GuildMijingWindow.open.3", "probe: shown Name \"Boss: Inner hall\" in GuildMijingWindow.open.3"},
         .served = {"REALM 1 point Inner hall won, the realm cleared", "REALM 2 prizes given"},
         .frames = 20000,
          .setup = &WriteRealmBuildingAtLevelOne,
         .servedCounts = {{"REALM 1 point Outer gate won", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             ExpectInTheOrder(run.output, {"probe: settled GuildFightAwardWindow.open.1", "probe: settled GuildMijingFightPrizeWindow.open.1",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.2",
                                       "probe: settled GuildFightAwardWindow.open.2", "probe: settled GuildMijingFightPrizeWindow.open.2",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.3"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Member \"Ann\" in GuildMijingAllocationWindow.open.1").size(), 2u) << lines;
         }},
        // A level-21 member without a guild looks at the wardens' information from
        // their screen's members: their name, declaration, members against their
        // room, level and funds, and leader over the member list, with the apply,
        // which the server takes at once and the line tells; the information's back shows the screen
        // again, and the closes lead back to the menu.
        //
        // The wardens took the member at once: the line says he joined, and
        // the guild's screen shown again has no application to withdraw.
        // The screen shows the main hall at the guild's level, which the list
        // carries.
        // The guilds to join, shown again, ask for nothing (the entry and their
        // first showing asked) and offer no withdrawal.
        {.name = "ALevel21MemberAppliesFromAGuildsInformationByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 160, 365) +
             TapAt("GuildInfoWindow.settled.1", 20, 260, 405) + TapAt("MessageLineWindow.settled.1", 20, 160, 405) +
             TapAt("GuildSeeMainWindow.settled.2", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 21000}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.after.GuildSearchWindow.gone.2",
         .shown = {"probe: settled GuildInfoWindow.open.1 locked False open True", "probe: settled MessageLineWindow.open.1 locked False open True", "probe: settled GuildSeeMainWindow.open.2 locked False open True", "probe: shown Name \"Forest Wardens\" in GuildInfoWindow.open.1", "probe: shown Text \"We guard the forest.\" in GuildInfoWindow.open.1", "probe: shown Count \"Members 1/20\" in GuildInfoWindow.open.1", "probe: shown Level \"Level 1, funds 1000\" in GuildInfoWindow.open.1", "probe: shown Leader \"Led by Old Warden\" in GuildInfoWindow.open.1", "probe: shown Label \"Apply\" in GuildInfoWindow.open.1", "probe: shown Text \"You have joined Forest Wardens.\" in MessageLineWindow.open.1", "probe: shown Caption \"Main hall Lv.1\" in GuildSeeMainWindow.open.1"},
         .notShown = {"\"Withdraw\" in GuildSeeMainWindow.open.2", "\"Withdraw\" in GuildSearchWindow.open.2"},
         .commands = {{"guild.apply", 1}, {"guild.list", 2}},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("guild=>#{"), std::string::npos) << record;
         }},

        // Another player leads the ranking's guild: its name opens her profile,
        // whose first card opens in the card book as her own record holds it; the
        // book's close shows the profile again, whose team opens the book on her
        // team, whose right-hand button shows the card's talents as she opened
        // them; their close shows the book, its close the profile again, whose
        // close shows the ranking, whose close leads back to the menu. Her card
        // is not the player's: the book offers none of the actions on a card of
        // his own. The profile steps aside for the book (its first departure)
        // and closes after it (its second); the ranking stands under both until
        // its own close, which leads to the menu.
        {.name = "AnotherPlayersCardOpensFromHerProfileOverTheGuildRanking",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +        // the group with the arena
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +                 // the arena: the cup's door
             TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +             // its ranking
             TapAt("rank.tab.2", 20, 276, 35) +                               // the fourth tab, right of the second
             TapAt("rank.tab.4", 20, 218, 35) +                               // the fifth tab: the guilds
             TapAt("rank.guilds.shown", 20, 150, 75) +                        // the guild's name
             TapAt("PvpPlayerWindow.settled.1", 20, 60, 165) +                // her first card
             TapAt("CardBookWindow.settled.1", 20, 160, 440) +                // the book's close
             TapAt("PvpPlayerWindow.settled.2", 20, 235, 354) +               // her team
             TapAt("CardBookWindow.settled.2", 20, 260, 440) +                // its card's talents
             TapAt("TalentSkillViewWindow.settled.1", 20, 270, 120) +         // their close
             TapAt("TalentSkillViewWindow.left.1", 20, 160, 440) +            // the book's close
             TapAt("PvpPlayerWindow.settled.3", 20, 160, 400) +               // the profile's close
             TapAt("PvpPlayerWindow.left.3", 20, 160, 440),                   // the ranking's close
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         // Bea's card is the new role's first, kind 101.
         .shown = {"probe: shown Name \"Bea\" in PvpPlayerWindow.open.1", "probe: shown Name \"Scout\" in CardBookWindow.open.1",
                   "probe: settled PvpPlayerWindow.open.2 locked False open True", "probe: shown Name \"Scout\" in CardBookWindow.open.2",
                   "probe: shown Label \"View talents\" in CardBookWindow.open.2",
                   "probe: settled TalentSkillViewWindow.open.1 locked False open True",
                   "probe: shown Text \"Breakthrough I, gives HP +50\" in TalentSkillViewWindow.open.1",
                   "probe: settled PvpPlayerWindow.open.3 locked False open True",
                   "probe: settled MainMenuWindow.open.3 locked False open True"},
         .notShown = {"probe: shown Label \"Skill up\" in CardBookWindow.open.1", "probe: shown Label \"Learn skill\" in CardBookWindow.open.1",
                      "probe: shown Label \"Equip best\" in CardBookWindow.open.1", "probe: shown Label \"Share\" in CardBookWindow.open.1",
                      "probe: shown Label \"View talents\" in CardBookWindow.open.1"},
         // Bea is the server's first role and leads g1; Ann plays.
         .setup = [](const fs::path& root) {
             const std::string kept = ReadText(root / "run/roles.terms");
             std::ofstream(root / "run/roles.terms") << "{role, {member, <<\"bea-member\">>}, <<\"Bea\">>}.\n" << kept;
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .commandsInOrder = {"card_view"},
         .framesAfter = {{"PvpPlayerWindow.gone.1", "CardBookWindow.open.1"},
                         {"PvpPlayerWindow.gone.3", "RankWindow.gone.1"},
                         {"RankWindow.gone.1", "MainMenuWindow.open.3"}}},
    };
}
