// The missions' and the battles' roads: the chapters, the roads, the dungeons, the expedition, the realms and their fights.
#include "Tests/Game/EndToEnd/RoadTests.h"

namespace
{
// Whether a role record, its spaces taken out, holds the field with the
// value: the record's top map is large, and the server writes its keys in
// no fixed order, so a field may be followed by the next one or close it.
bool RecordHolds(const std::string& record, const std::string& field)
{
    for (std::size_t at = record.find(field); at != std::string::npos; at = record.find(field, at + 1))
    {
        const std::size_t end = at + field.size();
        if (end < record.size() && (record[end] == ',' || record[end] == '}'))
            return true;
    }
    return false;
}
} // namespace

constexpr WindowPoint FubenAwardToTown{215, 330};


// The server's date, as it names a role's day ("2026-12-31"): the day's
// starts of a record of another day count from none.
std::string ServersDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

std::vector<WindowRoadRow> MissionsAndBattlesRoads()
{

    // The notices' first tap and the mission window's from the menu under
    // them, ahead of a road above level 6.
    const std::string pastTheNotices = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 35, 390);
    return {
        // The route's shop: eleven goods of shop 9, of which eight show in four
        // columns on two rows; the first, the healing draught at 50 coins, opens its
        // buy window, whose buy with exactly 50 coins buys one: the server takes the
        // coins and gives the draught, and the shop's coins show 0. x 0, 140, 280 and
        // 420 from the grid's corner, the second row 180 lower, the first column
        // clear of the channel's button on the left edge. The third goods, an
        // exchange prop without an exchange row, shows too, its star said in words
        // under the goods.
        {"TheExpeditionShopShowsEightGoodsAndBuysOneWithCoinsExactlyItsPrice",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 160, 390) + TapAt("ExpeditionShopWindow.settled.1", 20, 59, 192) +
          TapAt("ExpeditionBuyWindow.settled.1", 20, 160, 315),
         "{new_role_with, #{expedition => #{coins => 50}}}.\n", "MessageWindow.settled.1",
         {Settled("ExpeditionShopWindow.open.1"), Settled("ExpeditionBuyWindow.open.1"), Settled("MessageWindow.open.1"),
          std::string("probe: place ") + "Goods1 at 117,345", std::string("probe: place ") + "Goods2 at 258,345",
          std::string("probe: place ") + "Goods3 at 398,345", std::string("probe: place ") + "Goods4 at 538,345",
          std::string("probe: place ") + "Goods5 at 117,560", std::string("probe: place ") + "Goods8 at 538,560",
          std::string("probe: shown ") + "Value \"50\" in ExpeditionShopWindow.open.1",
          std::string("probe: shown ") + "Name \"Training Scroll\" in ExpeditionShopWindow.open.1",
          std::string("probe: shown ") + "Words \"A star marks a special prop, one that exchanges take for cards or gear.\" in ExpeditionShopWindow.open.1",
          std::string("probe: shown ") + "Name \"Healing Draught\" in ExpeditionBuyWindow.open.1",
          std::string("probe: shown ") + "Description \"Restores 10 stamina.\" in ExpeditionBuyWindow.open.1",
          std::string("probe: shown ") + "Text \"Bought.\" in MessageWindow.open.1"},
         {"probe: place Goods9 "}, {}, {}, {}, {"coins => 0", "{1101,1}", "#{count => 4,sid => 71001}"}},
        // The boosted fight with exactly its 100 supply points: the server takes them
        // and fights; the fight is lost, and the Leave of the HUD's hints takes the
        // battle's way back, which opens the route.
        {"TheExpeditionsBoostedFightTakesItsPointsAndComesBackToTheRoute",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 260, 385) + TapAt("battle.hints", 5, 160, 352),
         "", "ExpeditionWindow.settled.2", {Settled("BattleWindow.open.1"), Settled("ExpeditionWindow.open.2")}, {}, {},
         {{"expedition_buy", 1}}, {}, {"supply => 0"}},
        // The supply window's Fight: the server fights the stage with the member's
        // team against the warden's standing card, the battle plays and is lost, the
        // HUD's hints stand as after any lost fight, and their Leave takes the
        // battle's way back, which asks the expedition's state again and opens the
        // route. The information asked on the way in, after Prepare and after the
        // battle.
        {"TheExpeditionsFightPlaysItsBattleAndComesBackToTheRoute",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("battle.hints", 5, 160, 352),
         "", "ExpeditionWindow.settled.2",
         {Settled("ExpeditionSupplyWindow.open.1"), Settled("BattleWindow.open.1"), Settled("ExpeditionWindow.open.2"),
          "probe: quit at end ExpeditionWindow.settled.2", "battle end: lost"},
         {"battle end: back to the feature"}, {}, {{"expedition_shop", 1}, {"expedition_info", 3}}},
        // A returning member who swept the gold cave's mission its day's three times
        // buys one more challenge by taps: the activity chapters' list shows the
        // cave's row at no times left, whose tap asks for the one gem of the next
        // challenge; the box's confirmation buys it on the server and says so. The
        // row then opens the cave's missions, whose close shows the list again with
        // the bought challenge, and the list's cross leads to the menu.
        {.name = "AUsedUpActivityChapterBuysOneMoreChallengeByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 390) +
          TapAt("ChapterWindow.settled.1", 20, 160, 115) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
          TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 160, 115) +
          TapAt("FuBenMissionListWindow.settled.1", 20, 220, 405) + TapAt("ChapterWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 3}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ChapterWindow.open.1"), Settled("MessageWindow.open.1"), Settled("MessageWindow.open.2"),
          Settled("FuBenMissionListWindow.open.1"), Settled("ChapterWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Times \"Times left today 0/3\" in ChapterWindow.open.1",
          "probe: shown Text \"Buy one more challenge for 1 gems?\" in MessageWindow.open.1",
          "probe: shown Text \"1 challenge times bought.\" in MessageWindow.open.2",
          "probe: shown Times \"Times left today 1/4\" in ChapterWindow.open.2"},
         .served = {"CHALLENGE bought 1 of kind 501 for 1"}, .kept = {"chapter_bought => #{501 => 1}", "gems => 19"},
         .notServed = {"REFUSED challenge_buy"}},
        // A returning member restores stamina by taps from the chapter map: the plus
        // beside its stamina bar opens the potions' window, which holds the new
        // player's three healing draughts; its small potion asks how many (all three)
        // and the buy box's confirmation uses them on the server; the window's close
        // leaves the map. The count box starts at one: its max, then its use; the
        // potions' window's close once the box has gone. The chapter map is left
        // standing under the potions' window.
        {.name = "HealingDraughtsAreUsedFromTheChapterMapByTaps",
         .timeline = TapAt("BuyWindow.settled.1", 20, 270, 195) + TapAt("BuyWindow.settled.1", 40, 100, 360) + TapAt("BuyWindow.left.1", 20, 160, 355),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StaminaSupplyWindow.left.1",
         .shown = {"probe: quit at end StaminaSupplyWindow.left.1", "probe: shown SmallCount \"x3\" in StaminaSupplyWindow.open.1",
          "probe: shown Count \"1\" in BuyWindow.open.1"},
         .notShown = {"probe: settled MissionChapterWindow.gone.1"}, .served = {"PROP used 71001 x3"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 247, 57, "StaminaSupplyWindow"}, {"StaminaSupplyWindow.settled.1", 220, 285, "BuyWindow"}}},
        // The chapter map's award box the stars reach bobs its ready mark: down a
        // step and back up to where it rests, while the award waits.
        {.name = "TheChapterMapsReadyAwardBobsItsMark",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "marker.bobbed",
         .shown = {"probe: mark Ready of box_0 bobbed in MissionChapterWindow from 22 to 12 and back"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"}}},
        // The scout's hero road is fought by taps: the book's hero road, the road
        // list's challenge, the stage's preparation and its fight, which goes under
        // the blank cover and enters the road of the stage's mission on the server:
        // one of the role's two challenges is spent. The list: the scout's road, one
        // of its three stages open, and the two challenges a new role holds with the
        // time to the next. The stage's own title and description.
        {.name = "TheScoutsHeroRoadIsChallengedFromTheCardBookAndItsStageRoadEntered",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
          TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405),
         .end = "MissionMainWindow.settled.1",
         .shown = {Settled("CardBookWindow.open.1"), Settled("HeroRoadWindow.open.1"), Settled("HeroRoadTeamPrepareWindow.open.1"),
          Settled("MissionMainWindow.open.1"), std::string("probe: shown ") + "Collected \"Road cards held: 1/3\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Progress \"Next fight: stage 1\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "NextCard \"Road card 2 opens stage 2\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "CardName \"Scout\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Value \"2/5\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Count \"1\"" + " in HeroRoadWindow.open.1",
          "probe: shown Title \"The first trail\" in HeroRoadTeamPrepareWindow.open.1", "probe: quit at end MissionMainWindow.settled.1"},
         .goldens = {"hero-roads"}, .commands = {{"hero_road_start", 1}}, .kept = {"hero_challenges => 1", "mission => 6101"},
         .frames = 3000, .notServed = {"REFUSED hero_road"}},
        // The scout's road in the team preparation: the stage's Stages opens the
        // preparation in its hero road mode, the road's item over a line a stage (the
        // card rule's rank beside each, the last repeating, the awards read as the
        // talent awakening reads them: "name: value", the rest on its own line); its close comes back to the stage, and from a second
        // opening its start fights the road once, into the stage's road. The item's
        // own challenge is not offered inside the preparation.
        {.name = "TheScoutsRoadStagesShowInTheTeamPreparationAndItsStartFightsTheRoad",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
          TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 368) +
          TapAt("TeamPrepareWindow.settled.1", 20, 215, 370) + TapAt("HeroRoadTeamPrepareWindow.settled.2", 20, 160, 368) +
          TapAt("TeamPrepareWindow.settled.2", 20, 105, 370),
         .end = "MissionMainWindow.settled.1",
         .shown = {Settled("TeamPrepareWindow.open.1"), Settled("HeroRoadTeamPrepareWindow.open.2"), Settled("TeamPrepareWindow.open.2"),
          Settled("MissionMainWindow.open.1"), std::string("probe: shown ") + "Title \"Special battle\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Collected \"Road cards held: 1/3\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Progress \"Next fight: stage 1\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "CardName \"Scout\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 1 (rank 1)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 2 (rank 2)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 3 (rank 2)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Awards \"Keen eye: Attack +20", "Also: The scout's talent awakes\" in TeamPrepareWindow.open.1",
          "probe: quit at end MissionMainWindow.settled.1"},
         .notShown = {"probe: shown Label \"Challenge\" in TeamPrepareWindow.open.1"}, .commands = {{"hero_road_start", 1}},
         .kept = {"hero_challenges => 1"}, .frames = 3000, .notServed = {"REFUSED hero_road"}},
        // The same mission lost: the beast is met by a team far above the player's
        // card. The HUD's end leaves the lost battle's hints to the player: the
        // member holds equipment his card does not wear, so the equipment entry
        // shows; pressed, it explains in a box that equipment opens at level 7 (the
        // member is below it), whose OK closes it; the panel's Leave takes the battle
        // back to the mission's road at the battle's point, not done. The panel's
        // third entry, the equipment's, then the box's OK. The panel's Leave. Back on
        // the road at the battle's point, the mission not done.
        {.name = "ALostMissionBattleShowsItsHintsAndLeavesByTapsToTheRoad",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "road.free.2",
         .shown = {"probe: quit at end " + std::string("road.free.2"), "battle end: lost", "probe: defeat hints [hintEquipMissing]",
          "battle hud: hint hintEquipMissing", "probe: shown Text \"Equipment opens at level 7.\" in MessageWindow.open.1",
          "probe: settled BattleHudWindow.gone.1", "probe: road free 2 mission 1003 point 2 done False"},
         .notShown = {"battle end: the awards"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"battle.hints", 160, 255, "MessageWindow"},
          {"MessageWindow.settled.1", 160, 267, nullptr}, {"MessageWindow.left.1", 160, 352, nullptr}}},
        // A mission's first fight offers Skip, its Return switched off: a tap
        // on the Return says in words why, and the fight goes on.
        {.name = "AFirstFightsSwitchedOffReturnSaysWhyWhenTapped",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"battle hud: open, stage locked False", "probe: tapped 205,450 on return \"Return\" in BattleHudWindow",
                   "probe: shown Text \"Return opens once this mission is cleared: tap Skip to end this fight now.\" in MessageLineWindow.open.1"},
         .notShown = {"battle hud: the battle goes to its end"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"BattleHudWindow.settled.1", 205, 450, nullptr}}},
        // The first clear pays once: a mission cleared before heads its first
        // clear's prize as received; one never cleared offers it.
        {.name = "AClearedMissionsEntryHeadsItsFirstClearPrizeAsReceived",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MissionJoinWindow.settled.1",
         .shown = {"probe: shown Heading2 \"First clear, received\" in MissionJoinWindow.open.1"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}}},
        {.name = "AnUnclearedMissionsEntryOffersItsFirstClearPrize",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n",
         .end = "MissionJoinWindow.settled.1",
         .shown = {"probe: shown Heading2 \"First clear\" in MissionJoinWindow.open.1"},
         .notShown = {"probe: shown Heading2 \"First clear, received\" in MissionJoinWindow.open.1"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}}},
        // The same mission played again once it is cleared: its fight offers
        // Return, not Skip, and the Return takes the fight to its end and on
        // to its awards.
        {.name = "AClearedMissionsReplayIsTakenToItsEndByItsReturn",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "FubenAwardWindow.settled.1",
         .shown = {"battle hud: open, stage locked True", "probe: tapped 205,450 on return \"Return\" in BattleHudWindow", "battle hud: the battle goes to its end"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"BattleHudWindow.settled.1", 205, 450, nullptr}}},
        // A mission's battle fought to its end by an archer against two scouts,
        // its skip left alone, and back to the road by the award's OK: each of the
        // battle's effects plays where the fight comes to it and goes when its
        // life is out. The two sides' cards as the fight begins; the round a
        // turn opens; a cast's glow on its card; the ring over a card a hit
        // reaches (the smaller one over the player's own); a status growing
        // over its card; an attribute's rise by its picture and amount; the
        // spark and the board's cross where a quick shot lands; the word over
        // a card that falls; the flash of the last blow; the wash as the
        // battle ends.
        {.name = "AMissionsBattleFoughtToItsEndPlaysEachOfTheBattlesEffects",
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"2\">>], missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}, {101, 1, 50}]}.\n",
         .end = "road.free.2",
         .shown = {"battle sides shown: 1 cards against 2", "effect released: UiObjectValuesEffect", "effect released: UiTextEffect", "effect released: TransformDataEffect",
          "effect released: UnitEffect", "effect released: SmallUnitEffect", "effect released: TinyUnitEffect",
          "effect released: IconNumberEffect", "effect released: PointEffect", "effect released: BattleSceneEffect",
          "effect released: TransformEffect", "effect released: UiObjectEffect", "effect released: OriginEffect", "afterimage: 3 of 11 at 0.20x0.28"},
         .notShown = {"effect prefab missing: effect_", "effect prefab missing: battle_scene_landing", "battle sides shown: %"},
         .goldens = {"battle-afterimages"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr}}},
        // A member of level 15 before a boss swaps a team card for its substitute:
        // the lineup's second place opens the exchange, whose swap plays the swap
        // panel's clip; the clip's own end closes the panel, and the two cards stand
        // swapped in the exchange. Its close shows the lineup again. The notices a
        // member of this level is shown, closed first. The lineup's second place, the
        // guardian with the archer behind it, then the exchange's swap. Once the
        // panel's clip has closed it, the exchange's close. The exchange opened on
        // the guardian's place, an archer with the training spirit behind it; the
        // swap's clip played and its own end closed the panel with the two swapped
        // and the screen free.
        {.name = "ATeamCardIsSwappedForItsSubstituteThroughTheSwapPanel", .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{exp => 10500, stamina => 60, team => [<<\"1\">>, <<\"2\">>], team_subs => [<<\"-\">>, <<\"4\">>],"
                  " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}, #{id => 1004, stars => 3}]}}.\n"
                  "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "BattleLineupWindow.settled.2",
         .shown = {"probe: shown Name \"Archer\" in ChangeAlternateWindow.open.1",
          "probe: shown Name \"Training Spirit\" in ChangeAlternateWindow.open.1", "probe: swap panel plays swapOpen of 0.8 s",
          "probe: shown HpCaption \"HP\" in ChangeAlternateWindow.open.1", "probe: shown ExpCaption \"Exp\" in ChangeAlternateWindow.open.1",
          "probe: swap panel closed, the exchange shows A \"Training Spirit\" and B \"Archer\", locked False",
          "probe: settled ChangeAlternateWindow.gone.1 locked False", "probe: settled BattleLineupWindow.open.2 locked False open True"},
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 270, 125, nullptr}, {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
          {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}, {"road.free.1", 260, 450, nullptr},
          {"road.free.2", 160, 265, "BattleLineupWindow"}, {"BattleLineupWindow.settled.1", 85, 170, "ChangeAlternateWindow"},
          {"ChangeAlternateWindow.settled.1", 220, 345, nullptr}, {"TwinTexturePanel.closed", 100, 345, nullptr}}},
        // The scout's trail is a timed chapter of the dungeon map too: its first
        // mission costs 10 stamina, which a member holding 3 cannot pay; its row asks
        // whether to go on all the same, and the preparation's start then opens the
        // stamina box instead of the fight, and nothing is sent.
        {.name = "ADungeonMissionWhoseStaminaIsShortOpensTheStaminaBoxAtItsStart", .rules = "{new_role_with, #{stamina => 3}}.\n",
         .end = "TiliMessageWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("TiliMessageWindow.settled.1"),
          std::string("probe: shown ") + "Name \"Scout's trail\" in FuBenChapterListWindow.open.1",
          std::string("probe: shown ") + "TimesCaption \"Times left today\" in FuBenChapterListWindow.open.1",
          std::string("probe: shown ") + "Name \"Scout's first trail\" in FuBenMissionListWindow.open.1",
          std::string("probe: shown ") + "Name \"Scout's trail\" in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stamina\" in TiliMessageWindow.open.1",
          std::string("probe: shown ") + "Text \"This mission costs 10 stamina. Start it anyway?\" in MessageWindow.open.1"},
         .commands = {{"mission_start", 0}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
          {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
          {"FuBenChapterListWindow.settled.1", 160, 225, "FuBenMissionListWindow"},
          {"FuBenMissionListWindow.settled.1", 160, 115, "MessageWindow"}, {"MessageWindow.settled.1", 205, 270, "TeamPrepareWindow"},
          {"TeamPrepareWindow.settled.1", 105, 370, "TiliMessageWindow"}},
         .notServed = {"BATTLE mission 6101"}},
        // A returning member who used the gold cave's three challenges of the day
        // buys one more from the cave's challenge list, reached by taps from the
        // dungeon map: the list names the cave's mission, none of it won, and its buy
        // button offers the times used; the buy box's confirmation buys one on the
        // server, which keeps it in the role's record, and says so. The list's close,
        // the missions' and the map's lead back to the menu. A new role stands at VIP
        // 1, whose row adds one challenge to the cave's three: one of four is left
        // after the day's three.
        {.name = "TheGoldCavesChallengeListBuysAChallengeOnTheServerByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 60, 90) +
          TapAt("ChapterSelectWindow.settled.1", 20, 52, 410) + TapAt("FuBenMissionListWindow.settled.1", 20, 160, 405) +
          TapAt("ChapterChallengeWindow.settled.1", 20, 100, 415) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 220, 415) +
          TapAt("FuBenMissionListWindow.settled.2", 20, 220, 405) + TapAt("ChapterSelectWindow.settled.2", 20, 285, 75),
         .rules = "{new_role_with, #{day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 3}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ChapterChallengeWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("FuBenMissionListWindow.open.2"), Settled("ChapterSelectWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Name \"Coin hall\" in ChapterChallengeWindow.open.1", "probe: shown Count \"1/2\" in ChapterChallengeWindow.open.1",
          "probe: shown Times \"1/4\" in ChapterChallengeWindow.open.1",
          "probe: shown Text \"1 challenge times bought.\" in MessageWindow.open.1"},
         .served = {"CHALLENGE bought 1 of kind 501 for 1"}, .kept = {"chapter_bought => #{501 => 1}", "gems => 19"},
         .notServed = {"REFUSED challenge_buy"}},
        // A member of level 10 who won the gold cave's hall opens its challenge
        // list by taps from the dungeon map: the hall is counted won and the
        // vault, the next, shows its place in the chapter as "Mission 2" and its first award
        // after the words "Drops", the stones' icon without their count, where the hall shows its cost
        // after the words "Stamina cost".
        {.name = "TheGoldCavesChallengeListShowsTheVaultsAwardAndCountsTheHallWon",
         .rules = "{new_role_with, #{exp => 10500, day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 1}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "ChapterChallengeWindow.settled.1",
         .shown = {"probe: shown Count \"1/2\" in ChapterChallengeWindow.open.1",
          "probe: shown Name \"Coin vault\" in ChapterChallengeWindow.open.1",
          "probe: shown NumberCaption \"Mission\" in ChapterChallengeWindow.open.1",
          "probe: shown Number \"2\" in ChapterChallengeWindow.open.1",
          "probe: mission award 5002 2 Breakthrough Stone count hidden taps off",
          "probe: shown Caption \"Stamina cost\" in ChapterChallengeWindow.open.1",
          "probe: shown AwardCaption \"Drops\" in ChapterChallengeWindow.open.1"},
         .notShown = {"probe: shown Lock "},
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"}, {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"},
          {"FuBenMissionListWindow.settled.1", 160, 405, "ChapterChallengeWindow"}}},
        // An activity chapter's mission shut to the member (the gold cave's first
        // opens at level 10, the member is at 5): its row on the chapter's list says
        // so in place of its cost, by taps from the menu, and its tap opens no
        // preparation and starts nothing.
        {.name = "AShutActivityMissionsStartSaysWhyItCannotBeFought",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", .end = "touch.rest.4",
         .shown = {"probe: shown Lock \"Lv.10 required\" in FuBenMissionListWindow.open.1"},
         .notShown = {"probe: mark TeamPrepareWindow.open.1"}, .commands = {{"activity_fight", 0}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
          {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"}, {"FuBenMissionListWindow.settled.1", 160, 115, nullptr}}},
        // Other players' heroes stand on the road with their names over their
        // figures. The road's window is read by the legibility check with the
        // names shown on it, each time more of them show: no name is drawn over
        // the road's head-up values, or cut or covered.
        {.name = "TheRoadsVisitorsNamesAreReadWithItsWindowAndStayClearOfItsValues",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{rule, 'MissionPlayerListCommand', [], {reply, [{'CommonReplyKey', [{\"p2\", \"Bea\", 3, 1, 2, \"1\", []}, "
                  "{\"p3\", \"Cid\", 4, 0, 1, \"2\", []}, {\"p4\", \"Dora\", 2, 0, 1, \"1\", []}]}]}}.\n",
         .end = "road.names.1", .listed = {{"probe: legibility new ", {}}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}},
         .switches = LegibilitySwitches,
         .computed = [](const std::string&, const std::string& lines) {
             // The names were read, the last time with more than none shown.
             const std::vector<std::string> read = LinesStartingWith(lines, "probe: legibility road names ");
             ASSERT_FALSE(read.empty()) << lines;
             EXPECT_NE(read.back().rfind("0 ", 0), 0u) << read.back();
         }},
        // A chapter mission's preparation steps through the chapter's missions
        // the player has reached: the mission screen's first mission opens it on
        // the forest's edge, its next arrow prepares the old bridge, its previous
        // arrow the forest's edge again (both arrows clear of the channel's
        // floating button, which stands at the middle of the left edge), and the
        // close leads back to the mission screen.
        {.name = "AChapterMissionsPreparationStepsThroughTheChaptersMissions",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .listed = {{"probe: prepare mission ", {"\"Forest edge\" fight open", "\"Old bridge\" fight open", "\"Forest edge\" fight open"}},
          {"probe: legibility new TeamPrepareWindow", {}}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 180, "TeamPrepareWindow"},
          {"prepare.mission.1", 240, 265, nullptr}, {"prepare.mission.2", 80, 265, nullptr},
          {"prepare.mission.3", 215, 370, "MissionWindow"}},
         .switches = LegibilitySwitches},
        // The expedition's current stage on its route opens its opponent: the
        // served warden with his two cards in the first and fourth of five places,
        // the second fallen (the fourth place's scout is the fallen one), the shown
        // card's name beside them. Prepare leads on to the supply window on the
        // member's army, where his wounded main card (20 HP kept) is healed by a
        // tap for the 5 of the 100 supply points its place says healing costs
        // ("Heal" by the cost); the server keeps 95 and forgets the
        // wound.
        {.name = "TheExpeditionsOpponentLeadsToItsSuppliesWhereAWoundedCardIsHealedByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 48, 145),
         .rules = "{new_role_with, #{expedition => #{states => [{<<\"1\">>, 20, 100}]}}}.\n", .end = "expedition.supplied.1",
         .shown = {Settled("ExpeditionWindow.open.1"), Settled("ExpeditionPlayerWindow.open.1"), Settled("ExpeditionSupplyWindow.open.1"),
          "probe: shown Value \"100\" in ExpeditionSupplyWindow.open.1", "probe: shown Supply \"95\" cards 1 ",
          "probe: shown CostCaption \"Heal\" in ExpeditionSupplyWindow.open.1"},
         // A wounded card: Heal all is lit, with no reason for being shut.
         .notShown = {"probe: shown HealAllShut "},
         .goldens = {"expedition-opponent", "expedition-supply"}, .commands = {{"expedition_buy", 1}}, .kept = {"supply => 95"},
         .gone = {"<<\"1\">>,20"},
         .anyOf = {{"probe: shown Name \"Border warden\" in ExpeditionPlayerWindow.open.1", "probe: shown Name \"Border warden\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Value \"12\" in ExpeditionPlayerWindow.open.1", "probe: shown Value \"12\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Value \"640\" in ExpeditionPlayerWindow.open.1", "probe: shown Value \"640\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown CardName \"Archer\" in ExpeditionPlayerWindow.open.1", "probe: shown CardName \"Archer\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Level \"Lv.12\" in ExpeditionPlayerWindow.open.1", "probe: shown Level \"Lv.12\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Level \"Lv.10\" in ExpeditionPlayerWindow.open.1", "probe: shown Level \"Lv.10\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Formation \"Formation: Vanguard Line\" in ExpeditionPlayerWindow.open.1", "probe: shown Formation \"Formation: Vanguard Line\" in ExpeditionSupplyWindow.open.1"}}},
        // A member four stages into the route, its first four boxes opened, fights
        // the fifth stage's scout, left with 1 HP by an earlier fight, and wins:
        // the battle's way back opens the route on the sixth stage, scrolled to it,
        // and plays the won stage's path, its dots to the fifth box, the box's mark
        // and the dots on to the sixth stage, which is then marked. The fifth box,
        // reached by the win, opens with its awards. The route before the fight
        // stands on the fifth stage of fifteen.
        {.name = "AWonExpeditionStageExtendsTheRoutesPathAndItsBoxOpens",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 270) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("expedition.advanced.1", 20, 160, 305),
         .rules = "{new_role_with, #{expedition => #{stage => 4}, expedition_claimed => [1, 2, 3, 4]}}.\n"
                  "{expedition_opponent, #{name => <<\"Sleepy scout\">>, id => <<\"p9002\">>, level => 1, power => 10, card => 101,\n"
                  "    head => 1, badge => 0, cards => [{101, <<\"s1\">>, 1, 300, 1}], states => [{<<\"s1\">>, 1, 300}]}}.\n",
         .end = "AllAwardViewWindow.settled.1",
         .shown = {"battle end: back to the expedition", "probe: shown StageText \"Stage 5 of 15\" in ExpeditionWindow.open.1",
          "probe: shown Map \"stage 6, 30 dots, scrolled to 560, marker on 6, box marked 5\" in expedition.advanced.1",
          "expedition map: stage 6 reached, 30 dots, scrolled to 560"},
         .goldens = {"expedition-map"}, .kept = {"expedition_claimed => [5,1,2,3,4]"},
         .servedCounts = {{"EXPEDITION fight won", 1}}},
        // The route's last stage won: the map opens past its last stage, scrolled
        // as far as it goes towards the last box (the only one still closed), and
        // the won stage's path runs to that box and marks it; no stage is left to
        // mark. The player then drags the map up by its ground, back towards the
        // stages passed, where it stays.
        {.name = "TheExpeditionsLastStageWonDrawsThePathToItsBoxAndMarksNoStage",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 130) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + DragBetween("expedition.advanced.1", 20, 200, 300, 200, 200),
         .rules = "{new_role_with, #{expedition => #{stage => 14}, expedition_claimed => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]}}.\n"
                  "{expedition_opponent, #{name => <<\"Sleepy scout\">>, id => <<\"p9002\">>, level => 1, power => 10, card => 101,\n"
                  "    head => 1, badge => 0, cards => [{101, <<\"s1\">>, 1, 300, 1}], states => [{<<\"s1\">>, 1, 300}]}}.\n",
         .end = "expedition.dragged",
         .shown = {"probe: shown StageText \"Stage 15 of 15\" in ExpeditionWindow.open.1",
          "probe: shown Map \"stage 16, 87 dots, scrolled to 1540, marker on , box marked 15\" in expedition.advanced.1"},
         .kept = {"stage => 15"}, .servedCounts = {{"EXPEDITION fight won", 1}},
         .computed = [](const std::string&, const std::string& lines) {
             // Dragged by 200 of the map's units, it stands between its first
             // stages and its limit.
             const size_t dragged = lines.find("probe: shown Map \"dragged to ");
             ASSERT_NE(dragged, std::string::npos) << lines;
             const int offset = std::atoi(lines.c_str() + dragged + std::strlen("probe: shown Map \"dragged to "));
             EXPECT_LE(offset, 1340) << lines;
             EXPECT_GE(offset, 0) << lines;
         }},
        // The supply window with 3 supply points: the main card dragged onto a
        // substitute's place is refused and stays; a tap on the wounded main card
        // and Heal all each name their cost and send nothing; the main card dragged
        // onto the next line-up place moves there, and the server keeps the order.
        {.name = "TheExpeditionsSupplyWindowRefusesShortSupplyAndKeepsTheMainCardInTheLineUp",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          DragBetween("ExpeditionSupplyWindow.settled.1", 20, 48, 145, 48, 225) + TapAt("MessageLineWindow.left.1", 10, 48, 145) +
          TapAt("MessageLineWindow.left.2", 10, 60, 385) + DragBetween("MessageLineWindow.left.3", 10, 48, 145, 104, 145),
         .rules = "{new_role_with, #{expedition => #{supply => 3, states => [{<<\"1\">>, 20, 100}]}}}.\n", .end = "expedition.ordered.1",
         .shown = {"\"The main card stays in the line-up.\" in MessageLineWindow.open.1",
          "\"Healing costs 5 supply points.\" in MessageLineWindow.open.2", "\"Healing costs 30 supply points.\" in MessageLineWindow.open.3",
          "Order \"1 at 01\" in expedition.ordered.1"},
         .commands = {{"expedition_buy", 0}}, .kept = {"supply => 3", "team => [<<\"-\">>,<<\"1\">>,<<\"-\">>"}},
        // With no card of the line-up wounded, the supply window's Heal all is
        // drawn shut; its tap says why and sends nothing.
        {.name = "TheExpeditionsHealAllIsShutWhileNoCardIsWoundedAndSaysWhy",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 60, 385),
         .rules = "{new_role_with, #{expedition => #{supply => 100}}}.\n", .end = "MessageLineWindow.open.1",
         // The reason stands on the screen too, under Heal all's cost.
         .shown = {Settled("ExpeditionSupplyWindow.open.1"), "probe: supply heal all off in ExpeditionSupplyWindow.open.1",
          "probe: shown HealAllShut \"No card is wounded.\" in ExpeditionSupplyWindow.open.1",
          "\"No card is wounded.\" in MessageLineWindow.open.1"},
         .commands = {{"expedition_buy", 0}}},
        // A member who has cleared the forest's three missions has reached the
        // story's second chapter: the mission screen's strip shows both chapters
        // and glides to the mountain pass, which stands in its middle.
        // The strip moved under its clip, which stayed over the strip.
        {.name = "TheMissionScreensStoryMapShowsTheChaptersReachedAndGlidesToTheNewest",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.storyMap", 5, 285, 90),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MissionWindow.open.1"),
          "probe: story map stops Forest road, Mountain pass, Mountain pass in the middle, its clip in place",
          "mission screen: story map centred on Mountain pass"}},
        // The menu's stamina box says what its next purchase costs by its gem,
        // twice, and the potions held and to be used under their captions. It
        // is read by the legibility check. The role's first stamina point
        // comes five minutes after its login, well past the picture, so
        // its golden (the header at 30/60) holds on a slow machine too.
        {.name = "TheStaminaBoxSaysItsPricesByTheirGemsAndItsPotionsByTheirCaptions",
         .rules = "{new_role_with, #{stamina_first_elapsed_ms => 150000}}.\n",
         .end = "",
         .shown = {"probe: shown CostCaption \"Next purchase\" in TiliMessageWindow.open.1",
          "probe: shown PotionsCaption \"Potions held\" in TiliMessageWindow.open.1",
          "probe: shown PotionNeedCaption \"Potions to use\" in TiliMessageWindow.open.1"},
         .listed = {{"probe: legibility new TiliMessageWindow", {}}},
         .steps = {{"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true}},
         .switches = LegibilitySwitches,
         // The role's record says when its next stamina point comes, on the
         // role's clock (which starts at 1700000000000 ms at the login), and
         // the header counts down to it: never more than the time served.
         .computed = [](const std::string& output, const std::string& lines) {
             const std::string served = "player record: the next stamina point at ";
             const size_t at = output.find(served);
             ASSERT_NE(at, std::string::npos) << "no next point served";
             const long long next = std::atoll(output.c_str() + at + served.size());
             const long long clock = 1700000000000LL;
             EXPECT_TRUE(next > clock && next <= clock + 450000) << next;
             const std::string shown = "probe: shown StaminaTimer \"Stamina +1 in ";
             const size_t header = lines.find(shown);
             ASSERT_NE(header, std::string::npos) << lines;
             const int minutes = std::atoi(lines.c_str() + header + shown.size());
             const int seconds = std::atoi(lines.c_str() + header + shown.size() + 3);
             EXPECT_LE(minutes * 60 + seconds, (next - clock) / 1000) << lines.substr(header, 60);
         },
         .goldensUnless = {{"stamina-box", "probe: shown StaminaTimer \"Stamina +1 in 00:00\""}}},
        // A role without gems buys stamina in the menu's stamina box: the box
        // says the gems are short, with one OK, and offers no top-up this
        // client has no way to.
        {.name = "TheStaminaBoxsBuyWithoutGemsSaysSoAndOffersNoTopUp",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 235, 390) + TapAt("TiliMessageWindow.settled.1", 20, 95, 370),
         .rules = "{new_role_with, #{gems => 0}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: tapped 95,370 on Buy", "probe: shown Text \"Not enough gems for this purchase.\" in MessageWindow.open.1",
                   "probe: shown Label \"OK\" in MessageWindow.open.1"},
         .notShown = {"Top up", "probe: shown Label \"Go\" in MessageWindow.open.1", "probe: shown Label \"Cancel\" in MessageWindow.open.1"}},
        // Purchases and potions take stamina past the 60 time refills to: the
        // header shows the figure alone and says where time stops refilling,
        // never "159/60".
        {.name = "StaminaPastTheLineTimeRefillsToShowsItsFigureAndThatLineInTheHeader",
         .rules = "{new_role_with, #{stamina => 159}}.\n",
         .end = "",
         .shown = {"probe: shown StaminaText \"159\" in MainMenuWindow.open.1",
          "probe: shown StaminaTimer \"Time refills to 60\" in MainMenuWindow.open.1"},
         .notShown = {"probe: shown StaminaText \"159/60\""},
         .steps = {{"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true}}},
        // The same box of a role at 26 of its 60 stamina points: the header
        // shows the 26 of 60 and counts down to the next point the server
        // serves, which comes within one point's time; the box captions its
        // cost and its potions. It is read by the legibility check.
        {.name = "TheStaminaBoxAt26Of60CaptionsItsFiguresUnderTheHeadersCountdown",
         .rules = "{new_role_with, #{stamina => 26}}.\n",
         .end = "",
         .shown = {"probe: shown StaminaText \"26/60\" in MainMenuWindow.open.1",
          "probe: shown CostCaption \"Next purchase\" in TiliMessageWindow.open.1",
          "probe: shown PotionsCaption \"Potions held\" in TiliMessageWindow.open.1",
          "probe: shown PotionNeedCaption \"Potions to use\" in TiliMessageWindow.open.1"},
         .listed = {{"probe: legibility new TiliMessageWindow", {}}},
         .steps = {{"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true}},
         .switches = LegibilitySwitches,
         .computed = [](const std::string& output, const std::string& lines) {
             const std::string served = "player record: the next stamina point at ";
             const size_t at = output.find(served);
             ASSERT_NE(at, std::string::npos) << "no next point served";
             const long long next = std::atoll(output.c_str() + at + served.size());
             const long long clock = 1700000000000LL;
             EXPECT_TRUE(next > clock && next <= clock + 450000) << next;
             const std::string shown = "probe: shown StaminaTimer \"Stamina +1 in ";
             const size_t header = lines.find(shown);
             ASSERT_NE(header, std::string::npos) << lines;
             const int minutes = std::atoi(lines.c_str() + header + shown.size());
             const int seconds = std::atoi(lines.c_str() + header + shown.size() + 3);
             EXPECT_LE(minutes * 60 + seconds, (next - clock) / 1000) << lines.substr(header, 60);
         }},
        // A returning member of level 15 who cleared the story's first mission
        // sweeps it by taps: the mission control, the chapter map, the mission's
        // node, its sweep row, the count window's start (one sweep), the progress
        // window's stop and its confirmation, the result window's awards button
        // and the award window's collect, which leads back to the menu. The
        // server keeps the sweep in the role's record from its start to its
        // confirmation.
        //
        // Each tap waits on the mark of the window before it. Above level 6
        // the login ends in the notices' window, which may come before or after
        // the first menu: its close is tapped first, and the walk goes on from
        // its departure. The menu the collect leads to is shown by its options
        // control, which opens the options.
        // Level 15 (10500 experience), the forest's first mission cleared, and
        // the title of level record 2.
        // The map's path: each node's connector, turned and stretched as drawn,
        // ends on the next node's centre (within a pixel), wherever the two
        // nodes stand.
        // The sweep's count names the mission and its difficulty in words.
        // The progress window named the mission's runs, the result window the
        // player's second name, level and title and the army's cards by their figures,
        // over the names their views write.
        // The confirmation ended the sweep: the role's record holds none.
        {.name = "AClearedMissionIsSweptByTapsFromTheMenuAndBack",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "GameSettingWindow.settled.1",
         .shown = {"probe: shown Title \"Forest edge · Easy (5 left today)\" in SweepNumberWindow.open.1", "probe: shown Progress \"Runs: 0/1\" in SweepMainWindow.open.1", "probe: shown Level \"Lv.15\" in SweepResultWindow.open.1", "probe: shown Title \"Desert\" in SweepResultWindow.open.1",
                   "probe: shown SecondName \"Arrow of the Dawn\" in SweepResultWindow.open.1",
                   "probe: sweep result card 1 picture card_figure_101 drawn", "probe: sweep result cards pictured: 1 of 1"},
         .goldens = {"chapter-map"},
         .served = {"SWEEP started 1001 x1", "SWEEP stopped after 0", "SWEEP finished 0 runs", "SWEEP confirmed"},
         .gone = {"sweep =>"},
         .taps = {
                 {"NoticeWindow.settled.1", 160, 445, nullptr},
                 {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the next mission; the cleared one stands below it.
                 {"MissionChapterWindow.settled.1", 160, 400, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 250, 220, "SweepNumberWindow"},
                 {"SweepNumberWindow.settled.1", 110, 360, "SweepMainWindow"},
                 {"SweepMainWindow.settled.1", 85, 380, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "SweepResultWindow"},
                 // Its awards button once its cards' pictures are in.
                 {"sweep.result.pictured.1", 225, 430, "SweepAwardWindow"},
                 {"SweepAwardWindow.settled.1", 95, 385, nullptr},
                 {"SweepAwardWindow.left.1", 235, 50, "GameSettingWindow"},
             },
         .notServed = {"REFUSED sweep"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const size_t at = lines.find("probe: chapter connectors ");
             ASSERT_NE(at, std::string::npos) << lines;
             std::istringstream connectors(lines.substr(at + 26, lines.find('\n', at) - at - 26));
             int reached = 0;
             for (std::string one; std::getline(connectors, one, ';');)
             {
                 int index = 0, dx = 99, dy = 99;
                 EXPECT_EQ(std::sscanf(one.c_str(), " %d ends %d,%d", &index, &dx, &dy), 3) << one;
                 EXPECT_LE(std::abs(dx), 1) << one;
                 EXPECT_LE(std::abs(dy), 1) << one;
                 ++reached;
             }
             EXPECT_GE(reached, 1) << lines;
         }},
        // A role that passed the forest's third mission but not its first: the
        // missions from the menu list the second, locked until the first is
        // passed; its row says so where it is tapped and opens no preparation
        // whose start could only refuse.
        {.name = "ALockedMissionsRowSaysWhyAndOpensNoPreparation",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) +
             TapOn("MissionWindow.settled.1", 20, 160, 230, "MissionWindow/Content/Missions/Mission2"),
         .rules = "{new_role_with, #{missions => [#{id => 41003, stars => 3}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: shown Hint \"Pass the mission before it\" in MissionWindow.open.1", "on Mission2",
                   "probe: shown Text \"Pass the mission before it first.\" in MessageWindow.open.1"},
         .notShown = {"probe: mark TeamPrepareWindow.open.1"}},
        // A returning member looks at the prizes of the mission his preparation
        // centres (the menu's way back to the special chapter prepares its
        // first mission, the summit: its two coin prizes): the preparation's
        // awards button opens the award overview, which shows them as prize slots,
        // each currency's picture at the item size in its frame with its name and
        // count (a currency's tap opens no detail to name it); a
        // currency has no detail, so a tap on its slot opens nothing and frees the
        // screen; the overview's close brings the preparation back.
        //
        // the overview's close
        // The coins' tap reached the slot and opened nothing.
        {.name = "TheMissionsPrizesShowInPrizeSlotsOfTheAwardOverview",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the way back
             TapAt("MainMenuWindow.settled.1", 60, 185, 390) +         // the preparation
             TapAt("TeamPrepareWindow.settled.1", 20, 280, 80) +       // its awards
             TapAt("award.slots.1", 20, 126, 234) +                    // the coins' slot
             TapAt("award.slots.1", 60, 160, 311),
         .rules = "",
         .end = "TeamPrepareWindow.settled.2",
         .shown = {"probe: settled AllAwardViewWindow.open.1 locked False open True", "probe: prize slot 01 icon_money 160x160 detail none count \"Coins x2000\"", "probe: prize slot 02 icon_money 160x160 detail none count \"Coins x500\"", "probe: touch 0 Began at 252,492"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(lines.find("PropAttrWindow.open"), std::string::npos) << lines;
             EXPECT_EQ(lines.find("AllAwardViewWindow.open.2"), std::string::npos) << lines;
         }},
        // --- The mission road by taps -------------------------------------------------
        // A returning member who cleared the forest's first two missions plays its
        // third, the beast of the forest, on its road, by taps: the mission
        // control, the chapter map, the mission's node and its first start; on the
        // road the go button runs the reward step, then walks on to the battle,
        // which plays in the battle scene from the server's report and comes back
        // to the road at its point; the go button walks on to the end step, whose
        // treasure cut-in goes by itself and whose talk is clicked through and
        // completes the mission; the road's back button asks first, and its box's
        // Leave offers the way to town, which leads to the main menu. There the
        // mission control and the map show the chapter's stars with the beast's.
        // Each tap waits on the probe's mark of the window or of the free road.
        //
        // The forest's first two missions cleared and the stamina full (its
        // countdown, which runs on the server's clock, stays off the road's
        // frame); the beast is met by a team the new player's card can beat.
        // The role is past the tutorial: its end step, which never runs.
        // The road as it went: free at its first point before the go that ran
        // the reward and walked on, at the battle's point once the battle came
        // back, and done at its end; the battle played to its end in between.
        // The road entered afresh is announced by its stage banner, which
        // names the mission and goes before the road is free; coming back from
        // the battle announces nothing.
        // The battle's point is announced over the road before the battle
        // scene takes it, and the intro's timer starts the battle.
        // The road's battles are relay battles: the background announces the
        // mode as the battle opens; the skip, taken before the fight begins,
        // leaves out the fight's banner.
        // The mode's banner opens out as it shows, and its opening clip hands
        // over to the clip that swells its words until it goes.
        // The road's and the battle's cameras each keep the field of view they
        // started with, for what later sets it.
        // Each step redraws the window's counters and plays their glows; the
        // reward step, which gives its value and no props, leaves the window's
        // row of step rewards empty; the road's close plays under the window.
        // After a step the team's leader stands on the window: the portrait of
        // the new player's card, which leads the first team.
        // The HUD opened over the battle with its skip, which was taken: the
        // battle went to its end, its result showed with the mission's stars,
        // and the HUD went with the battle.
        // The road is a map of two stretches of three points each, placed one
        // after the other; the reward's and the battle's points pop their
        // markers; the figure walks at five units a second, so its two walks
        // (0.636 and 0.573 units between the first three points) take 0.127 s
        // and 0.115 s.
        // The end step's treasure cut-in showed and went, its leaving freed
        // the screen for the talk; the leave box asked first.
        // The shine's glint steps through its 2 x 2 sheet and its sparks start
        // 0.2 s in, both from the effect components' own assembly.
        // The sparks are drawn, with the sparks' sheet as their material.
        // The battle's stamina is spent (it costs 2 and the road's start none);
        // the mission's 300 money is in the menu's header; the map counts the
        // beast's three stars with the first two missions' six.
        // The road's requests in order: the start, the visitors, the reward's
        // event, the step to the battle, its formations and event, the step to
        // the end and its event.
        // The battle's stars are the mission's: the role's record keeps the
        // beast cleared with them. The map counts a first clear at one star
        // beside the first two missions' six until the next sign-in reads the
        // server's.
        // The road as it is first free, and its end talk's first page.
        {.name = "AMissionIsPlayedOnItsRoadThroughItsBattleByTapsAndBackToTheMenu",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "MissionChapterWindow.settled.2",
         .shown = {"probe: guide step 200001000 (not running)", "probe: settled FubenAwardWindow.open.1 locked False open True", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: settled MissionLeaveWindow.open.1 locked False open True", "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled MissionChapterWindow.open.2 locked False open True", "probe: road free 1 mission 1003 point 1 done False", "probe: road free 2 mission 1003 point 2 done False", "probe: road free 3 mission 1003 point 3 done True", "probe: settled BattleWindow.open.1", "probe: shown OwnSide \"Your side\" in BattleWindow.open.1", "probe: shown EnemySide \"Enemy\" in BattleWindow.open.1", "probe: shown Round \"Round 1\" in BattleWindow.open.1", "probe: shown Hp \"HP ", "battle: the end", "mission road: stage banner Forest heart", "probe: stage banner shows \"Stage: Forest heart\" active True", "probe: battle intro \"Enemies ahead: the battle begins!\" over the road", "probe: battle mode banner three \"Relay battle: the fallen are replaced\"", "clip chain: ModeThree plays bannerPulse", "probe: camera MissionCamera keeps field of view 60", "probe: camera BattleCamera keeps field of view 60", "mission road: counter effects 0 0", "mission road: step rewards 0", "mission road: scene prefab Effect/missionRoadClose", "mission road: display model card_picture/", "probe: road leader shows picture card_portrait_", "battle hud: open, stage locked False", "battle hud: the battle goes to its end", "battle end: the awards", "probe: settled BattleHudWindow.gone.1", "mission map: segment 0 to node 3", "mission map: segment 1 to node 6", "mission map: marker of kind 2", "mission map: marker of kind 3", "mission map: walk of 0.127 s", "mission map: walk of 0.115 s", "afterimage: 3 of MissionFigure at 0.08x0.14", "probe: shown Caption \"The end of Forest heart is reached\" in OpenTreasureWindow.open.1", "probe: shown Found \"No chests or treasures were found on this road\" in OpenTreasureWindow.open.1", "probe: settled OpenTreasureWindow.gone.1 locked False open False", "prefab sound: 600014", "mission map: filmed by MissionCamera", "effect player: 0 particle systems and 1 animations once", "scale pulse: turning", "scale pop: in after 0.4 s", "flipbook: Glint plays 2 x 2 cells at 8 a second", "emitter fade: Sparks on", "probe: shown Text \"Leave this mission? The road's progress is kept.\" in MessageWindow.open.1", "probe: shown Money \"10400\" in MainMenuWindow.open.2", "probe: shown Stars \"6/9\" in MissionChapterWindow.open.1", "probe: shown Stars \"7/9\" in MissionChapterWindow.open.2"},
         .notShown = {"background: slide banner"},
         .goldens = {"mission-road", "talk-page"},
         .kept = {"current => #{mission => 0,step => 0}"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the mission to play, the beast of the forest.
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go: the reward step, then on to the battle.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 // The HUD over the battle: a mission not yet cleared may be
                 // skipped, and its skip takes the battle to its end.
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 // The battle's prizes shown whole in the mission's award window,
                 // whose OK takes the battle back to the road.
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // Back from the battle: on to the end step, whose treasure cut-in
                 // goes by itself and hands on to the talk, each of its two lines
                 // turned by Next once typed (a line stays until then).
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"talk.typed.2", 160, 430, nullptr},
                 // The done road's back button, its box's Leave and the way to town.
                 {"road.free.3", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 // The way to town comes to the chapter's screen, whose close
                 // leads to the menu.
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"MissionWindow.settled.3", 160, 390, nullptr},
             },
         // Its treasure's sparks are read as drawn.
         .everyFrameDrawn = true,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const std::string banner = "[DEBUG] mission road: stage banner ";
             const size_t firstBanner = run.output.find(banner);
             EXPECT_NE(firstBanner, std::string::npos) << run.output;
             EXPECT_EQ(run.output.find(banner, firstBanner + 1), std::string::npos) << run.output;
             EXPECT_LT(run.output.find("probe: battle intro coming in from the left"), run.output.find("probe: battle intro in place")) << lines;
             EXPECT_NE(run.output.find("probe: battle intro in place"), std::string::npos) << lines;
             const size_t intro = run.output.find("mission road: battle intro Enemies ahead");
             EXPECT_NE(intro, std::string::npos) << run.output;
             EXPECT_LT(intro, run.output.find("battle hud: open")) << run.output;
             EXPECT_LT(run.output.find("probe: battle mode banner three opening"), run.output.find("probe: battle mode banner three opened out")) << lines;
             EXPECT_NE(run.output.find("probe: battle mode banner three opened out"), std::string::npos) << lines;
             EXPECT_EQ(run.output.find("role model: no equipment model"), std::string::npos) << run.output;
             const std::vector<std::string> sparks = LinesStartingWith(lines, "probe: particles drawn Sparks in OpenTreasureWindow, ");
             ASSERT_EQ(sparks.size(), 1u) << lines;
             EXPECT_NE(sparks.front().find(" with sparks over sparks 32x32"), std::string::npos) << sparks.front();
             const int before = ShownStamina(lines, "MissionMainWindow.open.1");
             const int after = ShownStamina(lines, "MissionMainWindow.open.2");
             EXPECT_GT(before, 0) << lines;
             EXPECT_LT(after, before) << lines;
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0 && c != "mission_info")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_start", "mission_players", "mission_event", "mission_step", "mission_formation",
                                                       "mission_event", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(road);
             const std::vector<std::string> fought = LinesStartingWith(served, "BATTLE mission 1003 ");
             ASSERT_EQ(fought.size(), 1u) << served;
             const int stars = std::atoi(fought[0].substr(fought[0].rfind(' ') + 1).c_str());
             ASSERT_GE(stars, 1) << fought[0];
             EXPECT_NE(record.find("#{id => 1003,stars => " + std::to_string(stars) + "}"), std::string::npos) << record;
         }},
        // The boss view's boss card shows the card the mission presents, the
        // scout with its stars and skills; its details, the scout's page in the
        // card book, come back to it, its close brings the boss view back, and the
        // second look's fight goes on to both sides' lineups.
        //
        // The card stands over the road, which is there again once it closes.
        // The boss's card is none of the player's: its page offers neither
        // skill learning, equip best nor share. The page shows the scout at
        // the level the road's fight meets it at, the third.
        {.name = "TheBossCardShowsTheMissionsCardAndItsFightLeadsToTheLineups",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "BattleLineupWindow.settled.1",
         .shown = {"probe: settled BattleCardInfoWindow.open.2 locked False open True", "probe: settled BattleCardInfoWindow.gone.2 locked False", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: settled BattleCardInfoWindow.open.3 locked False open True", "probe: shown Label \"Boss 101 bars the road.\" in MissionMainWindow.open.2", "probe: shown Name \"Scout\" in BattleCardInfoWindow.open.1", "probe: shown Name \"Scout\" in CardBookWindow.open.1", "probe: shown Text \"Quick Shot Lv.1  Deals 60 damage.\" in BattleCardInfoWindow.open.1",
                   "probe: shown Level \"Lv.3/30\" in CardBookWindow.open.1"},
         .notShown = {"probe: shown Label \"Learn skill\" in CardBookWindow.open.1", "probe: shown Label \"Equip best\" in CardBookWindow.open.1",
                      "probe: shown Label \"Share\" in CardBookWindow.open.1", "probe: shown Level \"Lv.1/30\" in CardBookWindow.open.1"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One Go walks the road on to its boss.
                 {"road.free.1", 260, 450, nullptr},
                 // The boss view's boss card; its details and their close, which
                 // shows the card again; then the card's close.
                 {"road.free.2", 85, 265, "BattleCardInfoWindow"},
                 {"BattleCardInfoWindow.settled.1", 160, 425, "CardBookWindow"},
                 {"CardBookWindow.settled.1", 160, 440, nullptr},
                 {"BattleCardInfoWindow.settled.2", 250, 425, nullptr},
                 // Back on the boss view: the card again, and its fight.
                 {"MissionMainWindow.settled.2", 85, 265, nullptr},
                 {"BattleCardInfoWindow.settled.3", 70, 425, "BattleLineupWindow"},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const char* view : {"probe: road view at BattleCardInfoWindow.open.1 shown True", "probe: road view at MissionMainWindow.open.2 shown True"})
                 EXPECT_NE(lines.find(view), std::string::npos) << view << "\n" << lines;
         }},
        // The boss card's first skill icon held shows that skill's tips, its
        // name, level and effect, while the finger stays; the panel goes as it
        // lifts, and the card's close brings the boss view back.
        {.name = "TheBossCardsSkillIconHeldShowsTheSkillsTips",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 270, 125) +
                     TapAt("MissionWindow.settled.1", 40, 160, 390) + TapOn("MissionChapterWindow.settled.1", 20, 120, 295, ChapterMapNode) +
                     TapAt("MissionJoinWindow.settled.1", 20, 170, 220) + TapAt("road.free.1", 20, 260, 450) +
                     TapAt("road.free.2", 20, 85, 265) +
                     "at mark BattleCardInfoWindow.settled.1 +20 begin touch 1 at 60,260\n"
                     "at mark SkillTipsWindow.settled.1 +2 end touch 1\n" +
                     TapAt("SkillTipsWindow.gone.1", 20, 250, 425),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "MissionMainWindow.settled.2",
         .shown = {"probe: settled SkillTipsWindow.open.1 locked False open True", "probe: shown Name \"Quick Shot\" in SkillTipsWindow.open.1",
                   "probe: shown Level \"Lv.1/5\" in SkillTipsWindow.open.1", "probe: shown Effect \"Deals 60 damage.\" in SkillTipsWindow.open.1", "probe: mark SkillTipsWindow.gone.1"}},
        // The member fights the roost's raiders with his three cards: the second
        // archer falls and the scout and the first archer come back wounded. At the
        // eagle's point the team window shows what the fight left them; its revive
        // raises the archer with a revive potion and its heal mends the other two
        // with a healing potion, each through its prop's box, and its close brings
        // the road's boss view back.
        //
        // The window opens on what the fight left, each use takes its mended
        // cards off, and a button with nothing left to mend is off; each
        // prop's box names its prop and the cards waiting for it, and the
        // team window and the boxes read clear by the legibility check.
        // Both potions spent; the mission still on its road at the eagle, its
        // team whole again there.
        {.name = "AMissionTeamWoundedOnTheRoadIsRevivedAndHealedFromItsTeamWindow",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " props => [#{sid => 71008, count => 1}, #{sid => 71009, count => 1}],"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 2, 140}, {101, 2, 140}]}.\n",
         .end = "TeamAlternateWindow.left.1",
         .shown = {"probe: mission team fallen [3] wounded [1,2] heal on revive on", "probe: mission team fallen [] wounded [1,2] heal on revive off", "probe: mission team fallen [] wounded [] heal off revive off", "probe: settled PropUseInChangeAlternateWindow.gone.2 locked False", "probe: settled TeamAlternateWindow.gone.1 locked False",
                   "probe: shown Name \"Phoenix Feather\" in PropUseInChangeAlternateWindow.open.1", "probe: shown Hint \"Revive fallen cards: 1 waiting.\" in PropUseInChangeAlternateWindow.open.1",
                   "probe: shown Name \"Field Bandage\" in PropUseInChangeAlternateWindow.open.2", "probe: shown Hint \"Heal wounded cards: 2 waiting.\" in PropUseInChangeAlternateWindow.open.2"},
         .served = {"BATTLE mission 1006 ", "CARDS revived 3 with 71008", "CARDS healed 1,2 with 71009"},
         .listed = {{"probe: legibility new PropUseInChangeAlternateWindow", {}}, {"probe: legibility new TeamAlternateWindow", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // On to the raiders' fight, its skip and its award's OK.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // On to the eagle, whose view stands; then the road's team button.
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 60, 450, "TeamAlternateWindow"},
                 // The revive, its box's use; the heal, its box's use; the close.
                 {"TeamAlternateWindow.settled.1", 220, 300, "PropUseInChangeAlternateWindow"},
                 {"PropUseInChangeAlternateWindow.settled.1", 110, 290, nullptr},
                 {"PropUseInChangeAlternateWindow.left.1", 100, 300, nullptr},
                 {"PropUseInChangeAlternateWindow.settled.2", 110, 290, nullptr},
                 {"PropUseInChangeAlternateWindow.left.2", 160, 340, nullptr},
             },
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_EQ(record.find("sid=>71008"), std::string::npos) << record;
             EXPECT_EQ(record.find("sid=>71009"), std::string::npos) << record;
             EXPECT_NE(record.find("mission=>1006"), std::string::npos) << record;
             EXPECT_NE(record.find("wounds=>[{<<\"1\">>,400,400},{<<\"2\">>,500,500},{<<\"3\">>,500,500}]"), std::string::npos) << record;
         }},
        // The member plays the eagle's roost to its end with his first two cards:
        // the raiders' fight, the eagle's from its lineup, which the server answers
        // with its short report, and the end step's talk. The road's end is paid by
        // the server as the mission's award with a map-exit part: the mission's
        // part shows whole, then the map exit pops up a piece at a time, money,
        // gems and the props, each once the last has gone, and the last one leaves
        // the map for the leave window and the town, where the chapter's screen
        // the map was opened from comes.
        //
        // The way back from each fight to the road may make a menu that the
        // road's window closes as it opens, or none: the town's screen is the
        // one after the leave window.
        // The popups in their order, each alone on the screen and each after
        // the last had closed: the experience in the experience award, with
        // the money it came with.
        // The eagle's fight is the server's short report, 2 v 2, played to its
        // end in its order: the melee triple hit, the triple shot whose last
        // arrow lands, the first defeat, the heal's cast, the second defeat;
        // then back on the road's screen with the screen free.
        // The award is the role's: the member's 10100 coins raised by the two
        // fights' 200 each and the exit's 100, his 20 gems by 5, his three
        // draughts by 2.
        {.name = "ARoadsEndPaysItsMapExitAwardOnePopupAtATimeAndLeavesTheMap",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>],"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 1, 30}]}.\n"
             "{map_exit_award, 1006, [{1, 0, 100}, {2, 0, 5}, {17, 0, 40}, {3, 71001, 2}]}.\n",
         .end = "MissionWindow.settled.after.MissionLeaveWindow.gone.1",
         .shown = {"battle flash: BattleBlink(Clone) flashes", "probe: settled ItemGivenWindow.gone.1 locked False", "probe: settled ItemGivenWindow.gone.2 locked False", "probe: settled ItemGivenWindow.gone.3 locked False", "mission awards: the road is left", "probe: settled MissionMainWindow.open.3 locked False open True", "probe: shown AmountA \"Money +100\" in PlayerExpAwardWindow.open.1", "probe: shown Name \"Ann\" in PlayerExpAwardWindow.open.1", "probe: shown ToNext \"To the next level: "},
         .served = {"MAP EXIT award mission 1006", "BATTLE mission 1006 served report won stars 2"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // The raiders' fight, its skip and its award's OK.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // On to the eagle; its view's fight and the lineup's fight, played
                 // to its end, and the award's OK.
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 160, 265, "BattleLineupWindow"},
                 {"BattleLineupWindow.settled.1", 220, 405, nullptr},
                 {"FubenAwardWindow.settled.2", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // The end step's talk; then the mission's whole award, whose OK
                 // hands on to the popups, each closed by a tap on its frame.
                 {"road.free.4", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"FubenAwardWindow.settled.3", FubenAwardOk.x, FubenAwardOk.y, "ItemGivenWindow"},
                 {"ItemGivenWindow.settled.1", 160, 240, nullptr},
                 {"ItemGivenWindow.settled.2", 160, 240, nullptr},
                 // The experience shows in the experience award, whose continue
                 // goes on to the props.
                 {"PlayerExpAwardWindow.settled.1", 110, 300, "ItemGivenWindow"},
                 {"ItemGivenWindow.settled.3", 160, 240, nullptr},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionLeaveWindow"},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> popups = {"probe: shown Amount \"+100\" in ItemGivenWindow.open.1",
                                                      "probe: shown Amount \"+5\" in ItemGivenWindow.open.2",
                                                      "probe: shown AmountB \"EXP +40\" in PlayerExpAwardWindow.open.1",
                                                      "probe: shown Amount \" x2\" in ItemGivenWindow.open.3"};
             size_t at = 0;
             for (const std::string& popup : popups)
             {
                 const size_t found = lines.find(popup, at);
                 EXPECT_NE(found, std::string::npos) << popup << "\n" << lines;
                 if (found != std::string::npos) at = found;
             }
             EXPECT_FALSE(run.said("ItemGivenWindow.open.4")) << lines;
             size_t step = run.output.find("probe: settled BattleHudWindow.open.2");
             EXPECT_NE(step, std::string::npos) << run.output;
             for (const char* checkpoint : {"battle action: part done by 11 4", "battle actor: cast of Quick Shot", "final\n", "projectile arrived",
                                            "battle actor: defeat of 12", "battle actor: cast of Daybreak", "battle actor: defeat of 22", "battle: the end"})
             {
                 step = step == std::string::npos ? step : run.output.find(checkpoint, step);
                 EXPECT_NE(step, std::string::npos) << checkpoint << "\n" << run.output;
             }
             // Its daze, its removal and the attack rise read as buffs of its own
             // cards.
             for (const char* fault : {"battle buff: ", "battle action: the step names a unit not on the board"})
                 EXPECT_EQ(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             for (const char* held : {"money=>10600", "gems=>25"})
                 EXPECT_TRUE(RecordHolds(record, held)) << held << "\n" << record;
             EXPECT_NE(record.find("#{count=>5,sid=>71001}"), std::string::npos) << record;
             EXPECT_NE(record.find("#{id=>1006,stars=>"), std::string::npos) << record;
         }},
        // A bag with no place for the roost's map-exit prop: the server keeps the
        // road's end, pays none of the award and says why; the road rests at its
        // end with no award window and the screen free.
        //
        // The member's three props fill his three places; the award is a fourth.
        // Neither the coins nor the prop: the coins are the two fights' alone.
        {.name = "ARoadsEndWhoseMapExitAwardFindsTheBagFullPaysNothingAndRests",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>], prop_places => 3,"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 1, 30}]}.\n"
             "{map_exit_award, 1006, [{1, 0, 100}, {3, 71002, 1}]}.\n",
         .end = "road.free.5",
         .shown = {"probe: road free 5 mission 1006 point 3 done True", "probe: settled MissionMainWindow.open.4 locked False open True"},
         .notShown = {"FubenAwardWindow.open.3", "ItemGivenWindow.open.1"},
         .served = {"REFUSED map exit award of mission 1006: the prop bag is full"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 160, 265, "BattleLineupWindow"},
                 {"BattleLineupWindow.settled.1", 220, 405, nullptr},
                 {"FubenAwardWindow.settled.2", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.4", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             },
         .notServed = {"MAP EXIT award"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_TRUE(RecordHolds(record, "money=>10500")) << record;
             EXPECT_EQ(record.find("sid=>71002"), std::string::npos) << record;
             EXPECT_NE(record.find("#{id=>1006,stars=>"), std::string::npos) << record;
         }},
        // A member fights the trial halls' mission from the dungeon map (the
        // mission screen's Stages): the map's timed chapters, the halls' missions,
        // the echo hall's preparation and its start. The won fight's end hands its
        // awards to the mission's award window once the result stood, without the
        // cards' EXP display of a story fight; the window's OK offers the blade it
        // won as a row, whose detail opens over the battle and whose close comes
        // back to the offer; the offer's Put on takes the fight back to the
        // preparation of the same mission once the blade is put on; the
        // preparation's close and the menu's Mission lead back onto the map, free.
        //
        // The halls are a timed dungeon chapter: their mission is prepared in
        // the dungeon mode, a challenge, whose dungeon panel shows the
        // mission's rewards (in place of the plain panel's stamina and rewards)
        // and whose start goes through that panel's checks.
        // The fight's way back prepares the same mission again, in its mode.
        // Over the money gained a coin pops up and arcs away.
        // The offer lists the blade as a row; its detail opened over the
        // battle, which stayed, and its close brought the offer back.
        // Put on closed the box: the preparation it stood over came back.
        // The box's departure is marked when it goes; its "left" mark waits for
        // a free screen and may come in the same frame as the preparation's.
        // The halls name no picture of their own: the first battle picture
        // shows over the result, once it has come.
        // The halls' blade was offered to be put on (the walk's GearUpWindow),
        // and Put on put it on a team card, which the server keeps; the way on
        // then went back.
        {.name = "ADungeonFightFromTheDungeonMapEndsInItsMissionsAwards",
         .end = "ChapterSelectWindow.settled.2",
         .shown = {"probe: shown Title \"Challenge\" in TeamPrepareWindow.open.1", "probe: shown AwardTitle \"Rewards\" in TeamPrepareWindow.open.1", "probe: shown Title \"Challenge\" in TeamPrepareWindow.open.2", "probe: shown Name \"Trial halls\" in TeamPrepareWindow.open.2", "battle end: the dungeon mission's awards", "probe: drop sym_coin pops up in FubenAwardWindow", "probe: shown Name \"[3bceff]Dawn Blade\" in GearUpWindow.open.1", "windows: EquipAttrWindow on 8 below, the previous BattleWindow kept", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "fuben award: battle background Textures/fuben_award_bg_0 shown", "probe: settled ChapterSelectWindow.open.2 locked False open True"},
         .notShown = {"probe: shown FirstTitle \"Stamina held\" in TeamPrepareWindow.open.1", "battle end: the awards"},
         .served = {"BATTLE mission 3001 "},
         .kept = {"equips => [<<"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 // The result is left once its coin has popped out.
                 {"drop.up.FubenAwardWindow", FubenAwardOk.x, FubenAwardOk.y, "GearUpWindow"},
                 // The blade's row shows its detail; the detail's close comes back.
                 {"GearUpWindow.settled.1", 160, 195, "EquipAttrWindow"},
                 {"EquipAttrWindow.settled.1", 285, 40, nullptr},
                 {"GearUpWindow.settled.2", 110, 320, nullptr},
                 // The preparation's close leads to the menu, and from there the
                 // map opens again.
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"MissionWindow.settled.2", 60, 90, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(lines.find("probe: mark EquipAttrWindow.left.1"), lines.find("probe: mark GearUpWindow.open.2")) << lines;
             const size_t gone = lines.find("probe: mark GearUpWindow.gone.2");
             EXPECT_NE(gone, std::string::npos) << lines;
             EXPECT_LT(gone, lines.find("probe: mark TeamPrepareWindow.settled.2")) << lines;
         }},
        // The same fight, whose award window's blade is looked at before its
        // OK, while the battle's end still waits on the result: the blade's
        // detail opens over the battle and hides it, but the HUD, on which
        // that end runs to take the fight back, stays; the detail's close
        // comes back to the awards, the offer's close then takes the fight
        // back to the mission's preparation, and its close to the menu.
        {.name = "ADungeonFightsAwardLookedAtBeforeItsGearUpStillGoesBack",
         .end = "MainMenuWindow.settled.2",
         .shown = {"battle end: the dungeon mission's awards", "probe: tapped 100,200 on award_01 \"x1\" in FubenAwardWindow",
                   "windows: EquipAttrWindow on 8 below, the previous BattleWindow hidden",
                   "probe: shown Name \"[3bceff]Dawn Blade\" in GearUpWindow.open.1"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"drop.up.FubenAwardWindow", 100, 200, "EquipAttrWindow"},
                 {"EquipAttrWindow.settled.1", 285, 40, nullptr},
                 {"EquipAttrWindow.left.1", FubenAwardOk.x, FubenAwardOk.y, "GearUpWindow"},
                 {"GearUpWindow.settled.1", 210, 320, nullptr},
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             // The battle was hidden, and its HUD went only with the way
             // back.
             const std::string& output = run.output;
             const size_t hidden = output.find("the previous BattleWindow hidden");
             const size_t back = output.find("battle: the end / return ");
             const size_t hudGone = output.find("windows: BattleHudWindow closes");
             EXPECT_NE(back, std::string::npos) << lines;
             EXPECT_LT(hidden, back) << lines;
             EXPECT_LT(back, hudGone) << lines;
             const size_t gone = lines.find("probe: mark GearUpWindow.gone.1");
             EXPECT_NE(gone, std::string::npos) << lines;
             EXPECT_LT(gone, lines.find("probe: mark TeamPrepareWindow.settled.2")) << lines;
         }},
        // A member of level 15 who has used the gold cave's four challenges of
        // the day (its three and the one VIP 1 adds) taps the cave's mission on its dungeon list: the row, its
        // mission unlocked at this level, shows its stamina cost; its start
        // checks stop at the challenges left and say so in a box over the list
        // instead of opening the mission's preparation, and nothing is started on
        // the server.
        //
        // Above level 6 the login ends in the notices' window: its close first.
        // The row: the cave's mission by its name and its stamina cost, none,
        // and no level it needs. The vault's row shows, where a cost would
        // stand, its place in the chapter and its first award (two
        // Breakthrough Stones, without their count), and no cost.
        // The list's frame: the rows' icons and names, the hall's cost by the
        // stamina icon after the words "Stamina cost", the vault's number and
        // its award after the words "Drops".
        {.name = "ADungeonMissionsRowWithNoChallengesLeftSaysSoInsteadOfItsPreparation",
         .rules = "{new_role_with, #{exp => 10500, day => <<\"" + ServersDay() +
             "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 4}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.1", "probe: shown Stamina \"0\" in FuBenMissionListWindow.open.1",
                   "probe: shown Name \"Coin vault\" in FuBenMissionListWindow.open.1",
                   "probe: shown NumberCaption \"Mission\" in FuBenMissionListWindow.open.1",
                   "probe: shown Number \"2\" in FuBenMissionListWindow.open.1",
                   "probe: shown Caption \"Stamina cost\" in FuBenMissionListWindow.open.1",
                   "probe: shown AwardCaption \"Drops\" in FuBenMissionListWindow.open.1",
                   "probe: shown Text \"No challenges are left on this stage today.\" in MessageWindow.open.1"},
         .notShown = {"probe: shown Lock ", "probe: mark TeamPrepareWindow.open.1"},
         .goldens = {"dungeon-missions"},
         .commands = {{"mission_start", 0}},
         .listed = {{"probe: shown Stamina ", {"\"0\" in FuBenMissionListWindow.open.1"}}},
         .taps = {
                 {"NoticeWindow.settled.1", 160, 445, nullptr},
                 {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "MessageWindow"},
             }},
        // The trial halls' guardian is a special battle: the dungeon map's second
        // row of the halls, behind the echo hall cleared, its preparation and its
        // start. Its report carries the
        // special battle's flag, and the won fight pays in the second forms: the
        // result counts the special battle's experience and its honour (captioned
        // so, no coin over the board), the award row holds nothing of the mission's
        // prizes, the extra row shows the special battle's own stones, named under
        // their count, over the first battle picture. Its OK leads straight back to the preparation of
        // the same mission; the server kept the honour and the stones.
        //
        // The timed halls' missions are open in any order: the guardian is
        // fought before the echo hall is cleared. The fight used one of the
        // halls' two challenges of the day.
        // The guardian's row shows its award where the echo hall's shows its
        // stamina: its place in the chapter under its caption, and the stones'
        // icon, which names the award without its count and takes no tap. Each hit's number
        // hops over its card and stays inside the screen, the opponents' row
        // at the board's top too.
        // Honour is no money: only the experience is counted over the board.
        // Straight back: the way back prepares the same mission, no popup of
        // the chain between.
        {.name = "ADungeonsSpecialBattlePaysItsSecondFormsAndGoesStraightBack",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Name \"Guardian's hall\" in FuBenMissionListWindow.open.1",
                   "probe: mission award 3002 2 Radiant Stone count hidden taps off",
                   "probe: shown NumberCaption \"Mission\" in FuBenMissionListWindow.open.1",
                   "probe: shown Stamina \"0\" in FuBenMissionListWindow.open.1", "fuben award: a special battle", "fuben award: battle background Textures/fuben_award_bg_0 shown", "probe: shown ExpValue \"80\" in FubenAwardWindow.open.1", "probe: shown MoneyValue \"15\" in FubenAwardWindow.open.1", "probe: shown MoneyCaption \"Honour\" in FubenAwardWindow.open.1", "probe: shown GemValue \"0\" in FubenAwardWindow.open.1", "probe: shown Title \"Mission cleared\" in FubenAwardWindow.open.1", "probe: special battle award: gains 80/15, award row 0, extra row Radiant Stone x2", "probe: shown Name \"Radiant Stone\" in FubenAwardWindow.open.1", "probe: tapped 105,330 on close \"OK\" in FubenAwardWindow", "probe: gain count Exp ", "probe: shown Name \"Trial halls\" in TeamPrepareWindow.open.2",
                   "probe: shown Times \"2/2\" in TeamPrepareWindow.open.1", "probe: shown Times \"1/2\" in TeamPrepareWindow.open.2"},
         .notShown = {"probe: gain count Money ", "probe: mark ItemGivenWindow.open"},
         .goldens = {"special-battle-award"},
         .kept = {"honour => 15", "sid => 71151"},
         .listed = {{"probe: mission award 3001 ", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 165, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"special.award.swapped", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
             },
         .servedCounts = {{"BATTLE mission 3002 ", 1}, {"SPECIAL battle 3002 won: 80 experience, 15 honour (15 in all)", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 1u) << run.output;
             const std::vector<std::string> changes = LinesStartingWith(run.lines, "probe: attribute change ");
             EXPECT_FALSE(changes.empty()) << run.lines;
             bool topRow = false;
             for (const std::string& change : changes)
             {
                 EXPECT_NE(change.find(" inside True"), std::string::npos) << change;
                 const size_t at = change.find(" top ");
                 if (at != std::string::npos && std::atoi(change.c_str() + at + 5) > 480) topRow = true;
             }
             EXPECT_TRUE(topRow) << run.lines;
         }},
        // The same member leaves the beast's road before its first go, by the
        // road's back button, its box's Leave and the way to town, which leads
        // to the chapter's screen the map was opened from; its close shows the
        // menu. The mission stays in progress on the server, so the mission
        // control leads straight back onto its road, where the figure stands at
        // the point it left.
        //
        // The start, then the way back in: the mission in progress named, its
        // details and its list, and its visitors again (the road never went
        // on); no second start.
        {.name = "ARoadLeftHalfwayIsEnteredAgainFromTheMissionControl",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n",
         .end = "road.free.2",
         .shown = {"probe: road free 2 mission 1003 point 1 done False"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the mission to play, the beast of the forest.
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 // The road's window is free once its road is (road.free.1): while its
                 // scene loads it may still hold the lock when its frames are up.
                 {"MissionJoinWindow.settled.1", 170, 220, nullptr},
                 {"road.free.1", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 // The chapter's screen, whose close leads to the menu.
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> back = LinesStartingWith(lines, "probe: settled MissionMainWindow.open.2 locked ");
             ASSERT_EQ(back.size(), 1u) << lines;
             EXPECT_NE(back.front().find("open True"), std::string::npos) << back.front();
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0)
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_info", "mission_start", "mission_players", "mission_info", "mission_detail",
                                                       "mission_list", "mission_players"}))
                 << ::testing::PrintToString(road);
         }},
        // The same member leaves the beast's road after its battle, by the road's
        // back button, its box's Leave and the way to town; the server keeps where
        // the road stands, so the mission control leads back onto the road with the
        // figure at the battle's point, and its go walks on to the end step.
        //
        // Free at the battle's point after the battle, at the same point once
        // entered again, and not done before the end step.
        // One battle, fought once: the road entered again fought none.
        {.name = "ARoadLeftAfterItsBattleIsEnteredAgainWithItsFigureAtTheBattlesPoint",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "TalkWindow.settled.1",
         .shown = {"probe: road free 2 mission 1003 point 2 done False", "probe: road free 3 mission 1003 point 2 done False", "probe: settled BattleWindow.open.1 locked False open True"},
         .notShown = {"probe: mark BattleWindow.open.2"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go: the reward step, then the battle, skipped to its end, and
                 // its award's OK back to the road.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // Back on the road at the battle's point: left for town, where
                 // the chapter's screen comes, whose close leads to the menu.
                 {"road.free.2", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 // The mission control leads back onto the road; its go walks on to
                 // the end step and its talk.
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"road.free.3", 260, 450, "TalkWindow"},
             },
         .servedCounts = {{"BATTLE ", 1}}},
        // The same member goes back to town from the beast's road by the road's
        // town button: its one tap finishes the guide's town step (reported to
        // the server) and loads the main scene with the mission kept in progress
        // on the server, and the chapter's screen the map was opened from.
        {.name = "TheRoadsTownButtonGoesBackToTownWithTheMissionKept",
         .timeline = TapAt("road.free.1", 20, 295, 200),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2",
                   "mission road: back to town, the mission kept"},
         .served = {"GUIDE kind 3 step 603001000"},
         .kept = {"mission => 1003"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
             },
         .checked = [](const RoadRun& run) {
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "mission_exit") road.push_back(c);
             EXPECT_TRUE(road.empty()) << "the town button leaves the mission on the server";
         }},
        // The scout's first stage against cards too strong for the team: the fight,
        // ended by the HUD's return, is lost, and the HUD's hints stand for the
        // player as after any lost fight; the panel's Leave takes the battle back
        // the hero road's way, and no award shows.
        {.name = "ALostHeroRoadStageLeavesItsHintsToThePlayerAndLeavesByTheirLeave",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
             TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405) +
             TapAt("road.free.1", 20, 260, 450) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
             TapAt("battle.hints", 5, 160, 352),
         .rules = "{opponent, 6101, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "BattleHudWindow.gone.1",
         .shown = {"battle end: lost"},
         .notShown = {"battle end: the hero road's awards", "battle end: back to the feature", "probe: settled FubenAwardWindow.open.1"},
         .frames = 20000,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_FALSE(LinesStartingWith(lines, "probe: defeat hints [").empty()) << lines;
             EXPECT_FALSE(LinesStartingWith(run.output, "battle: the end / return 5 ").empty()) << run.output;
         }},
        // The team's scout learns into its first skill slot from the book: the
        // slot window shows the scout's Quick Shot and no cost before a giver is
        // chosen; in the list, a tap on the first card's skill (the spare
        // sorceress's Fire Storm) shows the skill's info and its close the list
        // again, and holding the skill gives it; the learn asks before replacing
        // Quick Shot, and the confirmed learning is told on a message line; the
        // server moves the skill for the sorceress's quality's cost. A tap on the
        // shut learn before a giver is chosen says to choose one.
        //
        // The hold lifts once the list has gone.
        // The learning's flash played in front of the window before it closed.
        {.name = "TheScoutLearnsASpareCardsSkillIntoItsSlotByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 90) +
             TapAt("LearningSkillWindow.settled.1", 20, 245, 320) + TapAt("SkillInheritWindow.settled.1", 5, 160, 332) +
             TapAt("SkillInheritWindow.settled.1", 20, 160, 295) +
             TapAt("LearnSkillSelectWindow.settled.1", 20, 160, 125) + TapAt("SkillInfoWindow.settled.1", 20, 256, 179) +
             "at mark SkillInfoWindow.left.1 +20 begin touch 1 at 160,125\n"
             "at mark LearnSkillSelectWindow.left.1 +1 end touch 1\n" +
             TapAt("LearnSkillSelectWindow.left.1", 20, 160, 332) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = "{new_role_with, #{money => 20000, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 0, equips => []}, #{uid => <<\"3\">>, sid => 101, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageLineWindow.settled.2",
         .shown = {"probe: shown TargetSkill \"In this slot now: Quick Shot\" in SkillInheritWindow.open.1", "probe: shown Cost \"0\" in SkillInheritWindow.open.1",
                   "probe: shown CostCaption \"Learning cost\" in SkillInheritWindow.open.1", "probe: shown MoneyCaption \"Your gold\" in SkillInheritWindow.open.1",
                   "probe: shown MoneyCaption \"Your gold\" in LearningSkillWindow.open.1", "Fire Storm\" in SkillInfoWindow.open.1", "probe: shown Text \"Replace Quick Shot (level 1) with Fire Storm (level 1)?\" in MessageWindow.open.1", "probe: shown Text \"The skill was learned.\" in MessageLineWindow.open.2", "probe: skill learned effect at z -5000",
                   "probe: shown Text \"Choose the card to inherit from.\" in MessageLineWindow.open.1"},
         .frames = 20000,
         .servedCounts = {{"LEARN 1 takes 1007 from 2", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("skill.learned.effect"), frameOf("MessageWindow.gone.1")) << lines;
             EXPECT_LT(frameOf("skill.learned.effect"), frameOf("SkillInheritWindow.gone.1")) << lines;
         }},
        // A member past the forest's beast turns the mission control to the story's
        // second chapter by its arrow and plays the mountain pass: its reward, then
        // its second point, where the road enters a new stage: the stage's
        // announcement stands over the road's window (which draws nothing under
        // it), frees the screen by itself, and its OK reloads the road's scene,
        // which goes on from the point after it to the road's end.
        //
        // The arrow shows the second chapter on the control; its map button
        // then opens that chapter's map.
        // The change of stage moved the road on: the reloaded road stands at
        // its last point, whose end the next Go plays.
        // The announcement freed the screen before its OK was tapped, and its
        // leaving left the screen free for the reloaded road; it reads clear
        // by the legibility check.
        {.name = "ASecondChaptersMissionAnnouncesItsNewStageOverTheRoadAndGoesOn",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "road.free.3",
         .shown = {"probe: settled MissionChapterWindow.open.1 locked False open True", "probe: shown Name \"Mountain pass\" in MissionChapterWindow.open.1", "probe: road free 1 mission 1004 point 1 done False", "probe: road free 2 mission 1004 point 3 done False", "probe: road free 3 mission 1004 point 3 done True", "probe: shown Caption \"A new stage lies ahead!\" in MissionStageTipWindow.open.1", "probe: stage tip picture stage_7 drawn", "probe: settled MissionStageTipWindow.gone.1 locked False open False", "probe: settled MissionMainWindow.open.2 locked False open True"},
         .kept = {"#{id => 1004,stars => "},
         .listed = {{"probe: legibility new MissionStageTipWindow", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go runs the reward and walks on to the new stage, whose
                 // announcement holds the screen for its run; its OK is tapped once
                 // it has settled.
                 {"road.free.1", 260, 450, nullptr},
                 {"MissionStageTipWindow.settled.1", 160, 330, nullptr},
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             },
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // The forest's first mission has no road: its start is fought at once,
        // and the battle's way back, with no road to go back to, is the one a
        // road's leave takes, by the mission's chapter: the main scene, and the
        // screen of the chapter whose map it was started from, with the mission
        // cleared.
        {.name = "AMissionWithoutARoadIsFoughtAtOnceAndGoesBackByItsChaptersWay",
         .rules = "{new_role_with, #{stamina => 60}}.\n{opponent, 1001, [{101, 1, 30}]}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"battle: no road to go back to, mission 1001", "battle: the end / return 10 to scene 1", "mission return, chapter kind 1",
                   "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2"},
         .notShown = {"mission road: no current mission", "mission return without a chapter selected", "probe: mark MainMenuWindow.open.2"},
         .served = {"BATTLE mission 1001 "},
         .kept = {"#{id => 1001,stars => "},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
             }},
        // A mission of the story's second chapter, started from that chapter's
        // map, is left from its road before its first go: the way to town leads
        // back to the second chapter's screen, not to the story's first one nor
        // to the menu.
        {.name = "ASecondChaptersMissionLeftFromItsRoadGoesBackToThatChaptersScreen",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"probe: shown Name \"Mountain pass\" in MissionChapterWindow.open.1", "mission return, chapter kind 1",
                   "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Mountain pass\" in MissionWindow.open.2"},
         .notShown = {"mission return without a chapter selected", "probe: mark MainMenuWindow.open.2"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped above.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, nullptr},
                 {"road.free.1", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
             }},
        // The same road walked to its end, where the server has ended the
        // mission: the road's hold asks no further step of it (the server would
        // refuse it, no mission being on the road), and the road is left by its
        // back button to the chapter's screen.
        {.name = "AFinishedRoadsHoldAsksTheServerNoStepPastItsEnd",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.after.MissionLeaveWindow.gone.1",
         .shown = {"probe: road free 3 mission 1004 point 3 done True", "probe: tapped 60,410 on hold "},
         .commands = {{"mission_step", 1}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 260, 450, nullptr},
                 {"MissionStageTipWindow.settled.1", 160, 330, nullptr},
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 // At the end: the hold, then the back button once the hold's
                 // touch is over, its box's leave and the leave window's OK.
                 {"road.free.3", 60, 410, nullptr},
                 {"touch.rest.10", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
             },
         .notServed = {"REFUSED mission_step"}},
        // A player past the forest road sees the mountain pass on the dungeon
        // map: its node's row shows the pass's picture, the stars won in it over
        // its stars and the first row's mark; the map's close leads back.
        {.name = "TheDungeonMapsStageRowShowsTheStagesPictureAndStars",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChapterSelectWindow.open.1 locked False open True",
                   "probe: stage row 001 stage 2 stars \"Stars 0/9\" first mark True picture shown True",
                   "probe: stage row 001 picture stage_mountain_pass_row drawn"},
         .goldens = {"dungeon-stage-row"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 // Once the row's picture has come, the map's close.
                 {"stage.picture.001", 285, 75, nullptr},
             }},
        // A member who cleared the pass plays the eagle's nest over it: the eagle
        // bars the road after its reward step, and the boss view's fight shows
        // both sides' lineups first. A tap on the team's card opens its exchange
        // with the alternate, whose swap waits for level 13 and whose close comes
        // back to the lineup; the lineup's close brings the boss view back, and
        // the second fight goes through the lineup's fight into the battle and on
        // to the road's end.
        //
        // Each way back came to its window with the screen free.
        // The lineup stands on the common background in the road view's place;
        // left for the road, the road's view is back and the background gone.
        {.name = "ABossIsFacedSideAgainstSideAndItsTeamCardsExchangeWindowComesBack",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "road.free.4",
         .shown = {"probe: settled MissionChapterWindow.open.1 locked False open True", "probe: shown Label \"Boss 101 bars the road.\" in MissionMainWindow.open.2", "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.1", "probe: shown Level \"Lv.3\" in BattleLineupWindow.open.1", "probe: shown Type \"Class: Warrior\" in BattleLineupWindow.open.1", "probe: shown Name \"Scout\" in ChangeAlternateWindow.open.1", "probe: shown Text \"Cards can be swapped from level 13.\" in MessageWindow.open.1", "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.3", "probe: settled ChangeAlternateWindow.gone.1 locked False", "probe: settled BattleLineupWindow.open.2 locked False open True", "probe: settled BattleLineupWindow.gone.2 locked False", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: road view at BattleLineupWindow.open.1 shown False, background bg_common hidden False shown True", "probe: road view at MissionMainWindow.open.2 shown True, background bg_common hidden True", "probe: road free 4 mission 1005 point 3 done True"},
         .served = {"BATTLE mission 1005 "},
         .kept = {"#{id => 1005,stars => "},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go runs the reward and walks on to the eagle.
                 {"road.free.1", 260, 450, nullptr},
                 // The boss view's fight.
                 {"road.free.2", 160, 265, "BattleLineupWindow"},
                 // The leader's place on the player's side, then the swap, refused
                 // below level 13, and its box's OK.
                 {"BattleLineupWindow.settled.1", 85, 120, "ChangeAlternateWindow"},
                 {"ChangeAlternateWindow.settled.1", 220, 345, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 267, nullptr},
                 // The exchange's close shows the lineup again, whose close shows the
                 // road's boss view again; its fight opens the lineup once more.
                 {"MessageWindow.left.1", 100, 345, nullptr},
                 {"BattleLineupWindow.settled.2", 100, 405, nullptr},
                 {"MissionMainWindow.settled.2", 160, 265, nullptr},
                 // The lineup's fight, the battle's skip and its award's OK.
                 {"BattleLineupWindow.settled.3", 220, 405, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.3", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             }},
        // A member two stages into the expedition's route, its two boxes reached
        // and closed, resets it: the route's reset button asks first, since the
        // reset closes the boxes again; its Reset sends the reset, which the server
        // takes (the route back at its first stage, the day's one reset used), and
        // the route is read again and told to have started over. Its close leads
        // to the menu.
        {.name = "TheExpeditionsRouteIsResetByTapsAfterItAsksAboutTheClosedBoxes",
         .timeline = "at mark MessageWindow.settled.2 +20 begin touch 1 at 160,267\nat mark MessageWindow.settled.2 +21 end touch 1\n"
             "at mark MessageWindow.left.2 +20 begin touch 1 at 285,50\nat mark MessageWindow.left.2 +21 end touch 1\n",
         .rules = "{new_role_with, #{expedition => #{stage => 2, supply => 40, states => [{<<\"1\">>, 20, 100}]}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MessageWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Value \"1\" in ExpeditionWindow.open.1", "probe: shown Text \"A reached box is still closed. The reset closes it again. Reset the route?\" in MessageWindow.open.1", "probe: shown Text \"The route starts again from its first stage.\" in MessageWindow.open.2"},
         .steps = {
                 {"Expedition", "Panel2", 235, 365, "ExpeditionWindow", -2, -2, false},
                 {"ExpeditionReset", "Panel2", 260, 390, "MessageWindow", -1, -1, true, {{205, 270}}},
             },
         .servedCounts = {{"EXPEDITION reset", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("stage => 0"), std::string::npos) << ann;
             EXPECT_NE(ann.find("supply => 100"), std::string::npos) << ann;
             EXPECT_NE(ann.find("resets => {"), std::string::npos) << ann;
         }},
        // The special chapter's mission is a practice run: its preparation lists
        // the practice chapter's missions with the attempts left (three a day, none
        // used), closed back to it; its start enters the summit's road, whose
        // reward, battle and end are walked by taps; the end's answer carries the
        // role's best time before the run and the run's own, and once the talk is
        // over the result shows them with the new-record stamp, as the run took
        // less than the best of an hour the role had; its close hands the road
        // back, which is left to the menu. The summit's mission opens at level
        // 10 (5000 experience): above level 6 the login ends in the notices'
        // window, closed first, then the menu under it. The server keeps the
        // run's time, below the hour, as the mission's best; the run's windows
        // read clear by the legibility check.
        {.name = "APracticeRunShowsItsTimeAgainstTheBestAndItsChaptersMissions",
         .rules = "{new_role_with, #{exp => 5000, stamina => 60, practice_best => [{5201, 3600}]}}.\n"
                  "{opponent, 5201, [{101, 1, 50}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Title \"Practice runs left 3/3\" in PracticeMissionWindow.open.1", "probe: shown Label \"Summit path\" in PracticeMissionWindow",
                   "probe: settled PracticeMissionWindow.gone.1", "probe: road free 1 mission 5201 point 1",
                   "mission road: practice result 3600 ", "probe: settled PracticeAwardWindow.gone.1"},
         .served = {"PRACTICE mission 5201 best 3600 run "},
         .taps = {
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 196, 410, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 160, 400, "PracticeMissionWindow"},
             {"PracticeMissionWindow.settled.1", 160, 375, nullptr},
             // The start enters the road, whose fresh stage's window stands
             // over it, closed to the road.
             {"TeamPrepareWindow.settled.2", 105, 370, "MissionJoinWindow"},
             {"MissionJoinWindow.settled.1", 160, 400, nullptr},
             {"road.free.1", 260, 450, "BattleHudWindow"},
             {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
             {"road.free.2", 260, 450, "TalkWindow"},
             {"talk.typed.1", 160, 430, "PracticeAwardWindow"},
             {"practice.award.shown", 160, 325, nullptr},
             // The road back under the closed result, left by its back button.
             {"practice.award.closed", 50, 30, "MessageWindow"},
             {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
             {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
         },
         .switches = LegibilitySwitches,
         .computed = [](const std::string& output, const std::string& lines) {
             // The stage banner still showed when the entry over the road
             // closed: the screen stays held till its end goes on along the
             // road, and only then is the road the player's.
             const size_t bannerOver = output.find("mission road: the stage banner is over");
             const size_t roadFree = output.find("probe: road free 1 ");
             ASSERT_NE(bannerOver, std::string::npos) << lines;
             EXPECT_LT(bannerOver, roadFree) << "the road was free before its stage banner's end";
             const std::vector<std::string> award = LinesStartingWith(lines, "probe: practice award best 3600 run ");
             ASSERT_EQ(award.size(), 1u) << lines;
             EXPECT_NE(award[0].find(" record True"), std::string::npos) << award[0];
             for (const std::string& line : LinesStartingWith(lines, "probe: legibility new "))
                 for (const char* window : {"TeamPrepareWindow", "PracticeMissionWindow", "PracticeAwardWindow", "MissionMainWindow"})
                     EXPECT_NE(line.rfind(std::string(window) + ":", 0), 0u) << line;
         },
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t best = record.find("practice_best => [{5201,");
             ASSERT_NE(best, std::string::npos) << record;
             EXPECT_LT(std::stoi(record.substr(best + std::string("practice_best => [{5201,").size())), 3600) << record;
         },
         .before = pastTheNotices},
        // The practice list's row prepares its mission: the special chapter's
        // preparation opens the practice list (its button holds its caption), whose
        // row, a mission entry, closes the list and prepares the summit's mission
        // set up by its id alone, the free mode: its panel pages through the
        // story's open chapters by their names. A tap on the chapter's name is the
        // preparation's alone and opens nothing; the preparation's close leads
        // back to the chapters.
        {.name = "APracticeListsRowPreparesItsMissionInTheFreeModeWhosePagesNameTheStorysChapters",
         .timeline = TapAt("TeamPrepareWindow.settled.2", 20, 160, 140) +  // the chapter's name
             TapAt("TeamPrepareWindow.settled.2", 60, 215, 370),            // close
         .rules = "{new_role_with, #{exp => 5000, stamina => 60}}.\n",
         .end = "ChapterSelectWindow.settled.2",
         // The row's mission, by its name on the entry; the list went with the
         // row's tap; the free mode's title and its page of the story's first
         // chapter.
         .shown = {"probe: shown Label \"Summit path\" in PracticeMissionWindow.open.1", "probe: settled PracticeMissionWindow.gone.1",
                   "probe: shown Title \"Free battle\" in TeamPrepareWindow.open.2",
                   "probe: stage name TeamPrepareWindow 001 1 \"Forest road\""},
         // The name's tap opened nothing and left the screen free.
         .notShown = {"probe: settled TeamPrepareWindow.open.3", "probe: settled PracticeMissionWindow.open.2"},
         .goldens = {"free-preparation"},
         .taps = {
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 196, 410, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 160, 400, "PracticeMissionWindow"},
             {"PracticeMissionWindow.settled.1", 160, 165, nullptr},  // the summit's row
         },
         .before = pastTheNotices},
        // A dungeon fight's result left by its second button: straight to the
        // main scene and the menu, free, instead of back to the preparation; the
        // server kept the won fight. The HUD's speed before its return: the
        // fight runs at x2, and its end puts the time scale back.
        {.name = "ADungeonFightsResultGoesStraightToTownByItsSecondButton",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Label \"To town\" in FubenAwardWindow.open.1", "fuben award: on to the main scene",
                   "battle hud: speed x2, time scale 1.5", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .notShown = {"probe: mark TeamPrepareWindow.open.2"},
         .taps = {
             {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
             {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
             {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
             {"BattleHudWindow.settled.1", 275, 450, nullptr},
             {"FubenAwardWindow.settled.1", FubenAwardToTown.x, FubenAwardToTown.y, nullptr},
         },
         .computed = [](const std::string& output, const std::string&) {
             const std::vector<std::string> scales = LinesStartingWith(output, "battle end: time scale ");
             ASSERT_FALSE(scales.empty()) << output;
             for (const std::string& l : scales)
                 EXPECT_EQ(l, "1") << output;
         },
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             const std::vector<std::string> fought = LinesStartingWith(served, "BATTLE mission 3001 ");
             ASSERT_EQ(fought.size(), 1u) << served;
             EXPECT_NE(fought[0].find(" won stars "), std::string::npos) << served;
         },
         .before = TapAt("BattleHudWindow.settled.1", 10, 45, 449)},
        // The scout's first stage played on: its road's go walks to the stage's
        // battle, ended by the HUD's return and won, whose award window carries the
        // hero road's part over the awards: a tap a step, each once the step before
        // has played (the probe's marks), the road's progress one stage on, and no
        // award text after a plain stage; its close takes the battle back to the
        // road. A hero road's fight cannot be skipped; its return ends it; the won
        // stage's result stands, then its awards lead on.
        {.name = "AWonHeroRoadStagesAwardPlaysItsRoadStepsTapByTap",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
             TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405) +
             TapAt("road.free.1", 20, 260, 450) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
             TapAt("heroRoad.ready.1", 5, 160, 240) + TapAt("heroRoad.ready.2", 5, 160, 240) + TapAt("heroRoad.ready.3", 5, 160, 240) +
             TapAt("heroRoad.ready.4", 5, 160, 240) + TapAt("heroRoad.ready.5", 5, 160, 240) + TapAt("heroRoad.done", 5, 160, 345),
         .rules = "{opponent, 6101, [{101, 1, 50}]}.\n",
         .end = "FubenAwardWindow.left.1",
         .shown = {Settled("FubenAwardWindow.open.1"), "probe: mark heroRoad.ready.1", "probe: mark heroRoad.ready.2",
                   "probe: mark heroRoad.ready.3", "probe: mark heroRoad.ready.4", "probe: mark heroRoad.ready.5",
                   "probe: shown Progress \"Stage 1 cleared\" in heroRoad.done", "battle: the end", "battle hud: open, stage locked True",
                   "battle hud: the battle goes to its end", "battle end: the hero road's awards"},
         .notShown = {"battle end: back to the feature"},
         .frames = 20000},
    };
}
