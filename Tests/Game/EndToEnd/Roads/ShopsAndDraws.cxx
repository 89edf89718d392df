// The shops' and the draws' roads: the shops, the exchanges, the draws, the funds and the privileges.
#include "Tests/Game/EndToEnd/RoadTests.h"

std::vector<WindowRoadRow> ShopsAndDrawsRoads()
{
    return {
        // The star souls' shop tab lists its goods from the list's top edge
        // down: the first row stands whole below it.
        {"TheStarSoulsShopShowsItsFirstRowWholeBelowTheListsTop",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 272, 465) + TapAt("StarSoulWindow.settled.1", 80, 295, 20),
         "", "MainMenuWindow.settled.2", {}, {}, {"star-soul-shop"}},
        // The star souls' shop sells its goods for star points, each row
        // priced with the star's mark: of the role's 100 points a stone
        // takes 40, bought through the buy box, and the server keeps 60; the
        // radiance (900) is refused in words with nothing sent, and the
        // window's close leads back to the menu.
        {.name = "TheStarSoulShopSellsForStarPointsAndRefusesInWordsWhatTheyCannotPay",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("StarSoulWindow.settled.1", 20, 272, 465) + TapAt("shop.rows.StarSoulWindow.2", 20, 267, 89) +
          TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.gone.1", 30, 267, 127) + TapAt("MessageWindow.settled.2", 20, 160, 267) +
          TapAt("MessageWindow.gone.2", 30, 295, 20),
         .rules = "{new_role_with, #{star_soul_hunt => #{level => 1, exp => 0, points => 100}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BuyWindow.open.1"), "probe: shown Name \"Breakthrough Stone\" in BuyWindow.open.1",
          "probe: shown Text \"Bought Breakthrough Stone x1.\" in MessageWindow.open.1",
          "probe: shown Text \"You have too few star soul points for that.\" in MessageWindow.open.2"},
         .commands = {{"shop_buy", 1}}, .served = {"STAR POINTS 100 - 40"}, .kept = {"points => 60", "{503,1}"},
         .listed = {{"probe: shop row StarSoulWindow kind 5 ", {"01 [3bceff]Breakthrough Stone | x1 | Price 40 | - | Buy on",
           "02 [ff35fc]Radiant Stone | x1 | Price 900 | - | Buy on"}}}},
        // A gift pack in the bag shows what it holds in place of its detail: the
        // pack named with the count held, its draughts, coins and gems as award
        // icons, each named whole with its count on its plate (the draught's
        // name on two lines); its confirm leads back to the store.
        {"AGiftPackInTheBagShowsWhatItHoldsAndLeadsBackToTheStore",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) +          // the group with the store
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +      // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 200, 222) +        // the pack's row in the bag
             TapAt("GiftPackContentWindow.settled.1", 20, 160, 305), // its confirm
         "{new_role_with, #{props => [#{sid => 71430, count => 2}]}}.\n", "StoreWindow.settled.2",
         // The pack's three draughts, 500 money and 10 gems.
         {Settled("GiftPackContentWindow.open.1"),
          // The bag's one row, the pack and the count held.
          "probe: store bag row 01 \"[24d100]Traveller's Pack\" x2",
          "probe: shown Title \"Traveller's Pack: what it holds (2 held)\" in GiftPackContentWindow.open.1", Settled("StoreWindow.open.2"),
          "probe: shown Count \"Healing Draught x3\" in GiftPackContentWindow.open.1", "probe: shown Count \"Coins x500\" in GiftPackContentWindow.open.1",
          "probe: shown Count \"Gems x10\" in GiftPackContentWindow.open.1",
          // Its one button says where it leads.
          "probe: shown Label \"Back to the store\" in GiftPackContentWindow.open.1",
          // One page: the arrows keep hidden.
          "probe: pack page 1 [Healing Draught x3,Coins x500,Gems x10] prev False next False at GiftPackContentWindow.open.1"},
         {"probe: settled PropAttrWindow.open.1"}},
        {.name = "TheLevelTwentyRewardsGiftPackShowsWhatItHoldsFromTheBag",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 285, 390) +     // the task awards
             TapAt("TaskAwardWindow.settled.1", 20, 265, 115) +                            // the level-twenty row
             TapAt("MessageLineWindow.settled.1", 20, 295, 20) +                           // the awards' close
             TapAt("MainMenuWindow.settled.after.TaskAwardWindow.gone.1", 20, 55, 450) +   // the group with the store
             TapAt("MainMenuWindow.settled.after.TaskAwardWindow.gone.1", 60, 35, 390) +   // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 200, 222),                                 // the pack's row
         .rules = "{new_role_with, #{exp => 30000, levelup_claimed => 1}}.\n",
         .end = "GiftPackContentWindow.settled.1",
         .shown = {"probe: level reward row 01 20 Healing Draught item_icon_71 reached",
                   "probe: shown Text \"Reward received.\" in MessageLineWindow.open.1",
                   "probe: store bag row 01 \"[24d100]Traveller's Pack\" x1", "probe: store bag row 04 \"[ffffff]Healing Draught\" x4",
                   "probe: shown Title \"Traveller's Pack: what it holds (1 held)\" in GiftPackContentWindow.open.1",
                   "probe: pack page 1 [Healing Draught x3,Coins x500,Gems x10] prev False next False at GiftPackContentWindow.open.1"},
         .commands = {{"levelup_claim", 1}}, .kept = {"levelup_claimed => 2", "sid => 71430"}},
        // A chest of six prizes shows them four to a page: the first page (the
        // two draughts, the incense, the blade) its forward arrow alone. A tap
        // on the blade shows its detail, whose close comes back to the chest;
        // the forward arrow brings the second page, the money and the gems,
        // with its backward arrow alone.
        {"AGiftChestOfSixPrizesShowsThemFourToAPageWithItsArrows",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 200, 222) + TapAt("GiftPackContentWindow.settled.1", 20, 185, 230) +
             TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("GiftPackContentWindow.settled.2", 20, 271, 230),
         "{new_role_with, #{props => [#{sid => 71431, count => 1}]}}.\n", "touch.rest.6",
         {"probe: shown Title \"Adventurer's Chest: what it holds (1 held)\" in GiftPackContentWindow.open.1",
          // Each prize named whole with its count, a long name on two
          // lines under its cell; the card by its own plate.
          "probe: pack page 1 [Healing Draught x2,Bronze Chest x1,Dawn Blade x1,x1] prev False next True at GiftPackContentWindow.open.1",
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", Settled("GiftPackContentWindow.open.2"),
          "probe: pack page 2 [Coins x800,Gems x20] prev True next False at touch.rest.6"},
         {}, {"gift-chest"}},
        // A wheel without award rows has no ranking: its points move to the
        // unranked marker's line, whose words stand clear of the hint and the
        // other texts; the draw's awards are still reached.
        {"AnUnrankedLuckyWheelsMarkerStandsClearOfItsHint",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
             SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 392) +
             TapAt("NewLuckyActivtyDrawWindow.settled.1", 40, 285, 27),
         "{rule, 'NoticeUpdateCommand', [], {act, notice_update, [{'CommonReplyKey', {{1, {361, 0, 0, {{'$lit', 'ServerNoticeLuckyDraw'},\n"
         "    [{content, \"3\"}, {x, 0}, {draw, {\"card#1,103,0#1,104,0#1,105,0#1,106,0#1,101,0#1,102,0\", \"1*1*2*0*1*10#2*10*2*0*1*90\", "
         "\"Spin the wheel for a card\"}},\n"
         "     {numbered, []}, {thresholds, []}, {kind, \"featured\"}, {options, []}]}}, {0, 5, {1, 2}}}, {'$b', prize_a}, {'$b', prize_b}}}]}}.\n",
         "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         {Settled("NewLuckyActivtyDrawWindow.open.1"), "probe: shown Label \"Unranked\" in NewLuckyActivtyDrawWindow.open.1",
          "probe: wheel at rest, texts over one another: none"},
         {}, {"lucky-wheel-unranked"}},
        // When the server refuses the wheel's draw, nothing is spent and nothing
        // lands: the wheel says so, its draw buttons come back with the screen
        // free, and its close leads back to the draw list.
        {"APrizeWheelDrawTheServerRefusesPutsTheWheelBackAsItWas",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 372) +
             TapAt("LuckyWheelWindow.settled.1", 20, 85, 437) + TapAt("MessageLineWindow.settled.1", 20, 295, 35),
         "{rule, 'LuckyDrawCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'RefusedStatus'}}]}}.\n",
         "LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1",
         {"probe: shown Text \"The wheel could not be spun. Nothing was spent.\" in MessageLineWindow.open.1",
          "probe: settled MessageLineWindow.open.1 locked False"},
         {"probe: prize wheel landed"}, {}, {{"lucky_draw", 1}}},
        // A member with gold for 150 draughts and room in his bag for 96: the buy
        // box opens at the most he can take, 96, its Min (tapped at its middle,
        // clear of the channel's floating button that took the tap when the row
        // sat lower) brings the count down to one, and the exchange asks for and
        // takes one draught's worth. The box holds no price row of its own for
        // an offer, which names its price itself.
        {"TheBuyBoxsMinBringsTheExchangeDownToOneOffer",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 20, 160, 75) +
             TapAt("ExChangeWindow.settled.1", 50, 262, 142) + TapAt("BuyWindow.settled.1", 20, 50, 195) +
             TapAt("BuyWindow.settled.1", 50, 100, 360) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         "{new_role_with, #{money => 30100}}.\n", "MessageLineWindow.settled.1",
         {"probe: shown Count \"96\" in BuyWindow.open.1", "probe: shown Text \"Exchange Gold x200 for x1?\" in MessageWindow.open.1"},
         {"probe: shown Caption \"Total price\" in BuyWindow.open.1", "probe: shown Caption \"Gems held\" in BuyWindow.open.1"},
         {}, {}, {}, {"money => 29900,", "#{count => 4,sid => 71001}"}},
        // The card tab's archer, bought for gold, opens his hero road: the doors
        // open over the shop on the archer himself, his picture in his
        // quality's frame with his type and level.
        {"AnExchangedCardOpensTheDoorsOnItselfByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 50, 262, 142) +
             TapAt("BuyWindow.settled.1", 50, 100, 360) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         "{new_role_with, #{money => 30100}}.\n", "exchange.card",
         {"probe: exchange card Archer | Archer | Lv.1 | card_frm_2"},
         {}, {}, {}, {}, {"money => 29100,"}},
        // A returning member with 100 gems draws ten at once on the lucky wheel: the
        // ten cards the server drew in its wheel's turn are revealed together in the
        // last of the six layouts, the best quality among them (a Warlord, quality 5)
        // plays 600003, and the screen is free when Continue shows; Continue counts
        // the ten draws and the close leads back to the notices.
        {.name = "ATenfoldDrawOnTheLuckyWheelRevealsItsTenCardsInTheLastLayout",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 352) +
          TapAt("NewLuckyActivtyDrawWindow.settled.1", 20, 220, 315) + TapAt("LuckyWheel.revealed.1", 5, 160, 315) +
          TapAt("touch.rest.6", 5, 285, 27),
         .rules = "{new_role_with, #{gems => 100}}.\n", .end = "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         .shown = {"probe: wheel revealed 10 cards, sound 600003", "layout Layout6, locked False",
          "probe: quit at end NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1"},
         .commands = {{"lucky_draw", 1}}, .kept = {"gems => 10", "lucky_points => #{361 => 100}"},
         // The wheel's gems follow the ten draws, as does every figure up.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "lucky wheel"); }},
        // The market stall's third offer, the veteran's pouch, wants player level 30:
        // its row shows the unmet condition on a button, whose tap shows the offer in
        // detail over the notices (what it gives, its cost against what the player
        // holds, the condition and why it is not met, its limit); the award's icon
        // shows the stone's detail, whose tap closes it; the detail's cross closes it
        // and the notices' close leads back to the menu. Only the offer with an unmet
        // condition has the button. The member holds no inheritance stone and is
        // level 5. The award's icon with its count; its tap shows the stone's detail.
        {"AnExchangeOffersUnmetConditionOpensTheOffersDetailByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 7) + TapAt("notice.page.321.2", 20, 212, 305) +
          TapAt("ExchangeDetailWindow.settled.1", 20, 160, 198) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
          TapAt("PropAttrWindow.gone.1", 20, 285, 145) + TapAt("ExchangeDetailWindow.gone.1", 20, 160, 445),
         "", "MainMenuWindow.settled.2",
         {"probe: shown condition/Label \"Player level 30: your level is too low.\" in notice.page.321.2",
          Settled("ExchangeDetailWindow.open.1"), Settled("PropAttrWindow.open.1"), Settled("MainMenuWindow.open.2"),
          "probe: exchange detail Veteran's pouch | Gives Radiant Stone x3 / Costs Inheritance Stone x3 (you hold 0) / "
          "Player level 30: your level is too low. / Exchanges allowed: 1",
          "probe: shown Count \"x3\" in ExchangeDetailWindow.open.1", "Radiant Stone\" in PropAttrWindow.open.1",
          "probe: quit at end MainMenuWindow.settled.2"},
         {}, {"exchange-detail"}, {}, {}, {}, {}, false, {{"probe: exchange detail button ", {"403 at 212,305"}}}},
        // A returning member opens the lucky draw's tab of the notices (kind 17, the
        // counted draw the server serves beside its featured wheel): the lucky-draw
        // window opens over them with the counting panel, its two counters served
        // from the role's draws (all 20 of the activity's left, no prize limit), its
        // guarantee line, the gem balance and an empty ranking: no role has drawn
        // there yet. One draw (10 of the member's 20 gems) shows its prize, the
        // draw's first, 500 gold, in the gift window straight away, without a
        // reveal, and the panel under it asks for its counters again: 19 draws
        // left, the 10 gems the role holds, the member first with the draw's 10
        // points. The gift window's tap leads back to the panel, and its close
        // shows the notices again. The thirteenth
        // tab names the draw; its window shows the counting panel. The draw's prize
        // in the gift window, and no reveal.
        {.name = "TheLuckyDrawsTabOpensTheCountingPanelInTheLuckyDrawWindow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("LuckyActivtyDrawWindow.settled.1", 20, 100, 179) +
          TapAt("LuckyDrawShowGiftWindow.settled.1", 20, 50, 385) + TapAt("LuckyDrawShowGiftWindow.gone.1", 20, 160, 445),
         .rules = "", .end = "NoticeWindow.settled.after.LuckyActivtyDrawWindow.gone.1",
         .shown = {"probe: shown Label \"Lucky draw\" in NoticeWindow.open.1", "probe: settled LuckyActivtyDrawWindow.open.1 locked False open True",
          std::string("probe: shown ") + "Title \"Lucky draw\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Caption \"Draws left\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Count \"20\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Caption \"Prizes left\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Guarantee \"Draw for a Knight, a Sorceress or a Warlord\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Label \"Draw 1\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Label \"Draw 10\"" + " in LuckyActivtyDrawWindow.open.1",
          "probe: lucky counts 20 No limit balance 20 ranking [No one is ranked yet.]",
          "probe: lucky counts 19 No limit balance 10 ranking [1. Ann  10]",
          "probe: settled LuckyDrawShowGiftWindow.open.1 locked False open True",
          "probe: shown Count \"Coins x500\" in LuckyDrawShowGiftWindow.open.1",
          "probe: quit at end NoticeWindow.settled.after.LuckyActivtyDrawWindow.gone.1"},
         .notShown = {"LuckyDrawShowWindow.open.1"}, .commands = {{"lucky_draw_entry_info", 2}, {"lucky_draw", 1}},
         .kept = {"gems => 10", "money => 10600"},
         // The panel's gems follow the draw, as does every figure up.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "counted draw"); }},
        // A member who has made all 20 of the counted draw's draws opens its tab:
        // the panel counts none left, the prizes sold out, and its Draw 1 stands
        // shut, says the draws are used up and sends nothing.
        {.name = "TheCountedLuckyDrawSaysItsDrawsAreUsedUpAndSendsNone",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("LuckyActivtyDrawWindow.settled.1", 20, 100, 179),
         .rules = "{new_role_with, #{lucky_entry_drawn => #{362 => 20}}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: lucky counts 0 Sold out balance 20 ranking [No one is ranked yet.]",
                   "probe: shown Text \"This activity's draws are used up.\" in MessageLineWindow.open.1"},
         .commands = {{"lucky_draw_entry_info", 1}, {"lucky_draw", 0}}},
        // With 7 of its 20 draws left, the counted draw's Draw 10 stands shut
        // beside the counter, saying on its face how few are left: its tap says
        // fewer draws are left than it takes, and nothing is sent. The
        // broadcasts' button, shut with none broadcast, says so on its face.
        {.name = "TheCountedLuckyDrawsTenDrawIsShutWithFewerDrawsLeft",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("LuckyActivtyDrawWindow.settled.1", 20, 220, 179),
         .rules = "{new_role_with, #{lucky_entry_drawn => #{362 => 13}}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: lucky counts 7 No limit balance 20 ranking [No one is ranked yet.]",
                   "probe: shown Text \"This activity has fewer draws left than this draw takes.\" in MessageLineWindow.open.1",
                   "probe: shown Label \"Draw 10 (7 left)\" in LuckyActivtyDrawWindow.open.1",
                   "probe: shown Label \"No broadcasts yet\" in LuckyActivtyDrawWindow.open.1"},
         .commands = {{"lucky_draw_entry_info", 1}, {"lucky_draw", 0}}},
        // A returning member spins the lucky wheel from its row in the notices: the
        // row opens the wheel on the server's featured draw; one draw (10 of the
        // member's 20 gems) plays on the wheel and reveals the card the server drew;
        // Continue counts the draw, asks for the standing again (ten points, first
        // place) and fills the wheel anew; the close leads back to the notices. The
        // wheel at rest before the draw, with its prices, is kept. The menu's
        // notices; a drag brings the list's foot into view, where the wheel's row
        // opens the wheel. Each tap after the notices waits on the rest after the
        // touch before it. A ranked wheel shows no unranked marker, and no words
        // stand over others. The server's first pull is its pool's first card, a
        // Knight of quality 3: the reveal plays 600002.
        {"TheLuckyWheelIsSpunFromItsActivityRowAndFilledAgainByContinue",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 352) +
          TapAt("NewLuckyActivtyDrawWindow.settled.1", 20, 100, 315) + TapAt("LuckyWheel.revealed.1", 5, 160, 315) +
          TapAt("touch.rest.6", 5, 285, 27),
         "", "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         {"probe: settled NewLuckyActivtyDrawWindow.open.1 locked False open True",
          "probe: shown Hint \"Spin the wheel for a card\" in NewLuckyActivtyDrawWindow.open.1",
          "probe: shown Label \"20\" in NewLuckyActivtyDrawWindow.open.1", "probe: wheel at rest, texts over one another: none",
          "probe: wheel revealed 1 cards, sound 600002", "probe: quit at end NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1"},
         {}, {"lucky-wheel"}, {{"lucky_draw", 1}, {"lucky_activity_rank", 2}}, {}, {"gems => 10", "lucky_points => #{361 => 10}"}},
        // A returning member spins the prize wheel from its row in the lucky draw
        // list with his 20 gems: a single draw (5 gems) spins the ring and lands the
        // server's first prize in the first result slot; after the collect the
        // many-draw, which costs more than the 15 gems left, offers the three single
        // draws they pay for, and the ring flashes and lands those three (the
        // ring's slots filled in turn before the first draw); with no
        // gems left the single draw stands shut and its tap says why in a line,
        // before any request, and the close leads back to the draw list. The
        // server's pool begins with card 103, then 500 money and cards 101 and
        // 106; the list's last prize (card 106) stands last on the ring.
        {"ThePrizeWheelSpinsOnceThenDrawsWhatTheGemsPayForAndRefusesTheRest",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 372) +
          TapAt("LuckyWheelWindow.settled.1", 20, 85, 437) + TapAt("LuckyWheelWindow.landed.1", 5, 160, 437) +
          TapAt("touch.rest.4", 5, 235, 437) + TapAt("LuckyWheelWindow.landed.2", 5, 160, 437) + TapAt("touch.rest.6", 5, 85, 437) +
          TapAt("MessageLineWindow.settled.3", 20, 295, 35),
         "", "LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1",
         {"lucky wheel: 8 prizes on the ring, the spin starts at slot 1",
          "probe: shown Money \"x20\" in LuckyWheelWindow.open.1", "probe: shown ManyCost \"x20\" in LuckyWheelWindow.open.1",
          "probe: shown Label \"Draw 4\" in LuckyWheelWindow.open.1", "probe: prize wheel landed [5:103:1] from ring slots [",
          // Every count stands under its own cell, off the cards' names.
          "probe: prize wheel counts clear",
          "probe: prize wheel landed [1:0:500 5:101:1 5:106:1] from ring slots [", " 7], ring last 5:106, gems 0, timer none",
          "probe: shown Text \"You do not have enough gems to spin the wheel.\" in MessageLineWindow.open.3",
          "probe: quit at end LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1"},
         {"probe: prize wheel counts stand on", "MessageWindow.open.1"}, {}, {{"lucky_draw", 2}}, {}, {"gems => 0"}},
        // The daily draw sells its single draws for coins and its ten at once
        // for gems: each price stands by the icon of the currency it is paid in.
        {"TheDailyDrawsTwoPricesStandByTheirOwnCurrencies",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 159),
         "", "LuckyDrawDetailWindow.settled.1",
         {"probe: draw prices Daily draw once currency_gold x", " | many currency_gem x900"},
         {"many currency_gold"}},
        // A member whose 7 gems pay a single draw (5) but neither the many-draw
        // (45) nor two single draws: the many-draw stands shut beside its price,
        // and its tap says why in a line, with no box and nothing sent.
        {"APrizeWheelDrawTheGemsCannotPayStandsShutAndSaysWhy",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 372) +
             TapAt("LuckyWheelWindow.settled.1", 20, 235, 437) + TapAt("MessageLineWindow.settled.1", 20, 295, 35),
         "{new_role_with, #{gems => 7}}.\n", "LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1",
         {"probe: shown ManyCost \"x45\" in LuckyWheelWindow.open.1",
          "probe: shown Text \"You do not have enough gems to spin the wheel.\" in MessageLineWindow.open.1"},
         {"MessageWindow.open.1", "probe: prize wheel landed"}, {}, {{"lucky_draw", 0}}},
        // A returning member takes a suit's piece from the storehouse by taps: the
        // store's suit tab shows the Gale suit's five pieces at 500 coins each, with
        // its red dot while one can be paid; the first piece's icon shows the sword's
        // details, whose close shows the suits again; its take exchanges it, the
        // server takes the coins and gives the sword, and the store tells it. The
        // equipment tab then lists the sword, and the store's close leads to the menu
        // with the coins left. The suit page: the suit's name, its five pieces with
        // their price, and the red dot on its tab.
        {.name = "ASuitPieceIsExchangedFromTheStorehouseByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 260, 130) + TapAt("StoreWindow.settled.1", 60, 180, 234) +
          TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("StoreWindow.settled.2", 20, 180, 267) +
          TapAt("MessageLineWindow.settled.1", 20, 195, 130) + TapAt("MessageLineWindow.settled.1", 50, 160, 350),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("StoreWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("StoreWindow.open.2"),
          Settled("MessageLineWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: quit at end MainMenuWindow.settled.2",
          "probe: shown Text \"The piece is yours.\" in MessageLineWindow.open.1", "probe: shown Money \"9600\" in MainMenuWindow.open.2",
          // The tabs' number and star said in words under the lists; a role
          // without gift boxes has no line about them.
          "probe: shown MarksLegend \"Red number on Props: props usable now. Star on Suits: a suit piece you can pay for.\" in StoreWindow.open.1"},
         .notShown = {"probe: shown BoxLegend"},
         .goldens = {"store-suits"}, .served = {"EXCHANGE 501 x1"}, .kept = {"sid => 2101", "money => 9600"}},
        // A member of level 10 and VIP 9 signs in: the login's notices carry the
        // alchemy's tab, the last but the lucky draw's, open to VIP 9 and above. Its page
        // prices the first use and ten from the day's count (none yet) less the
        // VIP 9 discount of 14 gems a use. Ten uses, asked and confirmed, come
        // back from the server with its multipliers, and the results window lists
        // each use's gold: (use x 500 + level x 50 + 10000) times its multiplier,
        // the multiplier's line only above 1. Closed, the uses are counted: ten more
        // now cost 12 gems (uses 10 to 19, each at its even step less 14, none below
        // 0), which the tip asks for; its cancel sends nothing, and the notices'
        // close leads back to the menu with the screen free.
        // The served multipliers 1, 2, 1, 3, 1, 1, 5, 1, 2, 8 on the gold of
        // uses 0 to 9 at level 10, in the lines' order. The menu's money is the
        // new member's 10100 and the ten lines' gold; the menu may first open
        // beneath the login's notices or only once they close: either showing
        // counts. It ends with the screen free.
        {.name = "TheAlchemyTabsTenUsesShowTheirResultsAndCountOnceClosed",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 16) + TapAt("notice.page.4.1", 20, 220, 330) +
          TapAt("AlchemyBuyTipWindow.settled.1", 20, 105, 295) + TapAt("AlchemyContentAddWindow.settled.1", 20, 160, 350) +
          TapAt("AlchemyContentAddWindow.gone.1", 20, 220, 330) + TapAt("AlchemyBuyTipWindow.settled.2", 20, 215, 295) +
          TapAt("AlchemyBuyTipWindow.gone.2", 20, 160, 445),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 1920}}.\n", .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: shown Label \"Alchemy\" in NoticeWindow.open.1", "/Name \"Alchemy\" in notice.page.0.2",
          "probe: shown Body/Gold \"10500\" in notice.page.4.1", "probe: shown Body/Price \"0\" in notice.page.4.1",
          "probe: shown Body/TenPrice \"0\" in notice.page.4.1", "probe: shown Body/GoldCaption \"Gold per use\" in notice.page.4.1",
          "probe: shown Body/PriceCaption \"One use costs\" in notice.page.4.1",
          "probe: shown Body/TenPriceCaption \"Ten uses cost\" in notice.page.4.1",
          "probe: shown Body/Discount \"VIP 9: each use costs 14 gems less.\" in notice.page.4.1",
          Settled("AlchemyBuyTipWindow.open.1"), Settled("AlchemyContentAddWindow.open.1"), Settled("AlchemyBuyTipWindow.open.2"),
          "probe: shown Question \"These ten alchemies cost no gems. Use them?\" in AlchemyBuyTipWindow.open.1",
          "probe: shown Price \"0\" in AlchemyBuyTipWindow.open.1", "probe: shown Price \"12\" in AlchemyBuyTipWindow.open.2",
          "probe: shown Money \"346100\" in MainMenuWindow.open."},
         .notShown = {"probe: mark NoticeWindow.open.2"}, .goldens = {"alchemy-page"}, .commands = {{"alchemy", 1}},
         .listed = {{"probe: shown Gain ", {"\"10500 gold\" in AlchemyContentAddWindow.open.1", "\"22000 gold\" in AlchemyContentAddWindow.open.1",
           "\"11500 gold\" in AlchemyContentAddWindow.open.1", "\"36000 gold\" in AlchemyContentAddWindow.open.1",
           "\"12500 gold\" in AlchemyContentAddWindow.open.1", "\"13000 gold\" in AlchemyContentAddWindow.open.1",
           "\"67500 gold\" in AlchemyContentAddWindow.open.1", "\"14000 gold\" in AlchemyContentAddWindow.open.1",
           "\"29000 gold\" in AlchemyContentAddWindow.open.1", "\"120000 gold\" in AlchemyContentAddWindow.open.1"}},
          {"probe: shown Multiplier ", {"\"x2\" in AlchemyContentAddWindow.open.1", "\"x3\" in AlchemyContentAddWindow.open.1",
           "\"x5\" in AlchemyContentAddWindow.open.1", "\"x2\" in AlchemyContentAddWindow.open.1",
           "\"x8\" in AlchemyContentAddWindow.open.1"}}},
         .computed = [](const std::string&, const std::string& lines) {
             const std::vector<std::string> quit =
                 LinesStartingWith(lines, "probe: quit at end MainMenuWindow.settled.after.NoticeWindow.gone.1, ");
             ASSERT_EQ(quit.size(), 1u) << lines;
             EXPECT_NE(quit[0].find("locked False"), std::string::npos) << quit[0];
         }},
        // The shop group's shops button asks for the two rotating shops, the
        // second once the first has come, and then opens the shop with the screen
        // free, whose close leads back to the menu.
        //
        // Its rotating shops' tab is looked at before the close.
        // Both rotating shops asked for before the shop opens, and once more
        // by its rotating tab.
        // The shop's rotating shops' tab with the renewal's costs and the
        // wallet by their gems, coins and tokens.
        {.name = "TheMenusShopsButtonAsksForBothRotatingShopsBeforeTheShopOpens",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         .goldens = {"shop-rotating"},
         .steps = {
                 {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false, {{220, 87}}},
             },
         // Its golden's frame is kept once the shop has opened over the
         // menu: drawn every frame, as it was taken, so a loaded machine
         // keeps it before the road ends.
         .everyFrameDrawn = true,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(run.game.stop(), "REQUEST rshop_info").size(), 3u) << lines;
         }},
        // A rotating shop whose goods of the day give an exchange prop (the
        // training scroll, of the second quality): its row and the buy window
        // its tap opens both lay the goods on the quality's back over the icon.
        {.name = "TheRotatingShopsRowAndItsBuyWindowFrameAnExchangePropAlike",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 160, 324) + TapAt("ShopWindow.settled.1", 20, 255, 236) +
          TapAt("TavrekShopWindow.settled.1", 20, 160, 210),
         .rules = "{new_role_with, #{rotating => #{0 => #{renewals => 0, turn => 2, goods => [703], bought => [], renewed_at => 4102444800}}}}.\n",
         .end = "TavrekBuyWindow.settled.1",
         .shown = {"probe: quit at end TavrekBuyWindow.settled.1", "probe: shown Name \"Training Scroll\" in TavrekBuyWindow.open.1",
          "probe: goods frame 703 quality_back_2_abc over the icon in TavrekShopWindow",
          "probe: goods frame 703 quality_back_2_abc over the icon in TavrekBuyWindow"},
         .notShown = {"probe: goods frame 703 quality_frame_2_a"}},
        // A returning member with 200 gems draws ten from the notices' shake draw
        // by taps: its goddess selection's first option (ten draws for 100 gems),
        // then its paid draw. The results stand as ten rows, each the record found
        // with the card it gives as its reward, and the server took the gems.
        {.name = "APaidShakeDrawsResultsAreRowsOfTheRecordsFoundWithTheirCards",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
             TapNoticeTab("NoticeWindow.settled.1", 20, 6) + TapAt("notice.page.317.1", 20, 260, 365) +
             TapAt("GoddessSelectWindow.settled.1", 20, 105, 315),
         .rules = "{new_role_with, #{gems => 200}}.\n",
         .end = "shake.results.10", .listed = {{"probe: legibility new NoticeWindow", {}}},
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> rows = LinesStartingWith(lines, "probe: shake result ");
             ASSERT_EQ(rows.size(), 10u) << lines;
             for (const std::string& row : rows)
             {
                 // A record's row: its name, no player's card, the card as reward.
                 EXPECT_EQ(row.find(" \"\" "), std::string::npos) << row;
                 EXPECT_NE(row.find(" card False reward "), std::string::npos) << row;
                 EXPECT_EQ(row.find("reward none"), std::string::npos) << row;
                 // Every record kind found shows its picture.
                 EXPECT_EQ(row.find(" picture none"), std::string::npos) << row;
             }
             // Each reward's count reads on the screen: 12 px or more, its
             // plate inside the icon's frame.
             const std::vector<std::string> counts = LinesStartingWith(lines, "probe: shake reward ");
             EXPECT_EQ(counts.size(), 10u) << lines;
             for (const std::string& count : counts)
             {
                 const size_t px = count.rfind(" px ");
                 ASSERT_NE(px, std::string::npos) << count;
                 EXPECT_GE(std::atoi(count.substr(count.rfind(' ', px - 1) + 1).c_str()), 12) << count;
                 EXPECT_NE(count.find(" px inside its frame"), std::string::npos) << count;
             }
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(record.find("gems => 100"), std::string::npos) << record;
         }},
        // The card storage from the menu's more group: the card tab counts the
        // role's eleven cards against its forty places; the exchange tab lists the
        // archer offered for two archer tokens, which the player holds; the offer's
        // portrait opens the archer in the card book, whose close leads to the
        // menu. Back in the storage, the offer's exchange is sent once; the server
        // takes the tokens and gives the archer. The filter over the storage and its close show the
        // storage again, which counts the new card; the filter confirmed with one
        // quality lists only the cards of that quality; the storage's close leads
        // back to the menu.
        //
        // The filter confirmed with the second quality alone: the storage,
        // unchanged since, lists the three archers.
        // The badge counts the one offer the tokens allow, and goes with them.
        {.name = "TheCardStorageCountsTheCardsAndExchangesTokensForAnArcherByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 160, 150) + TapAt("CardStoreWindow.settled.1", 50, 65, 175) +
             TapAt("CardBookWindow.settled.1", 20, 160, 440) +
             // The menu comes back on the more group the storage was opened from.
             TapAt("MainMenuWindow.settled.2", 60, 210, 350) + TapAt("CardStoreWindow.settled.2", 20, 160, 150) +
             TapAt("CardStoreWindow.settled.2", 50, 245, 175) +
             TapAt("CardStoreWindow.settled.2", 110, 85, 150) + TapAt("CardStoreWindow.settled.2", 140, 85, 335) +
             TapAt("SiftCardWindow.settled.1", 20, 215, 350) + TapAt("CardStoreWindow.settled.3", 20, 85, 335) +
             TapAt("SiftCardWindow.settled.2", 20, 160, 155) + TapAt("SiftCardWindow.settled.2", 50, 105, 350) +
             TapAt("CardStoreWindow.settled.4", 20, 270, 145),
         .rules = "{new_role_with, #{props => [#{sid => 71300, count => 2}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled CardStoreWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled CardStoreWindow.open.2 locked False open True", "probe: settled SiftCardWindow.open.1 locked False open True", "probe: settled CardStoreWindow.open.3 locked False open True", "probe: settled SiftCardWindow.open.2 locked False open True", "probe: settled CardStoreWindow.open.4 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: shown Count \"11/40\" in CardStoreWindow.open.1", "probe: shown Count \"12/40\" in CardStoreWindow.open.3", "probe: shown Count \"3/40\" in CardStoreWindow.open.4", "probe: shown Ready \"1\" in CardStoreWindow.open.1"},
         .notShown = {"probe: shown Name \"Scout\" in CardStoreWindow.open.4", "probe: shown Ready \"1\" in CardStoreWindow.open.3"},
         .commands = {{"exchange", 1}},
         .gone = {"sid => 71300"},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             size_t archers = 0;
             for (size_t at = record.find("sid => 102,"); at != std::string::npos; at = record.find("sid => 102,", at + 1))
                 archers++;
             EXPECT_EQ(archers, 3u) << record;
         }},
        // The exchange shop from the menu: the props tab's badge counts the one
        // offer the gold allows, the healing draught for 200; its row's exchange
        // button asks for a count, which starts at the most the gold pays for (50 of the 10100), the
        // confirmation names the whole cost, and the server takes the 10000 gold
        // and gives the 50 draughts; a line says so.
        //
        // Each icon of an offer writes its count once, under it, with nothing
        // drawn over it.
        {.name = "AHealingDraughtIsExchangedForGoldFromTheExchangeShopByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 20, 160, 75) +
             TapAt("ExChangeWindow.settled.1", 50, 262, 142) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
             TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = "",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: settled ExChangeWindow.open.1 locked False open True", "probe: settled BuyWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: shown Count \"1\" in ExChangeWindow.open.1", "probe: shown Text \"Exchange Gold x10000 for x50?\" in MessageWindow.open.1"},
         .commands = {{"exchange", 1}},
         .kept = {"#{count => 53,sid => 71001}", "money => 100,"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> counts = LinesStartingWith(lines, "probe: exchange counts ");
             EXPECT_FALSE(counts.empty()) << lines;
             for (const std::string& row : counts)
             {
                 EXPECT_EQ(row.find(" covered"), std::string::npos) << row;
                 EXPECT_EQ(row.find(" 2x"), std::string::npos) << row;
             }
             EXPECT_TRUE(run.said("probe: shown Name \"Healing Draught\" in BuyWindow.open.1")) << lines;
         }},
        // The VIP exchange shop from the VIP window: each entry of the exchange
        // table a row with its name, the gold it gives and its gem price. A VIP 2 player with 200
        // gems is told in words that the vault (300 gems) is beyond them; the
        // purse's tap asks first, and its Exchange gives 50 gems for 5000 gold,
        // kept by the server.
        //
        // The three rows, each its name with its gold and its price.
        {.name = "TheVipExchangeShopsRowsNameTheirPriceAndOneIsExchangedByTaps",
         .rules = "{new_role_with, #{vip_exp => 100, gems => 200}}.\n",
         .end = "touch.rest.6",
         .shown = {"probe: shown Name \"A purse of gold: 5000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"50\" in VipExchangeShopWindow.open.1", "probe: shown Name \"A chest of gold: 12000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"100\" in VipExchangeShopWindow.open.1", "probe: shown Name \"A vault of gold: 40000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"300\" in VipExchangeShopWindow.open.1", "probe: shown Text \"You do not have enough gems for this exchange.\" in MessageWindow.open.1", "probe: shown Text \"Give 50 gems for 5000 gold?\" in MessageWindow.open.2", "probe: shown Balance \"200\" in VipExchangeShopWindow.open.1"},
         .kept = {"gems => 150"},
         .taps = {
                 {"MainMenuWindow.settled.1", 295, 50, "VipWindow"},
                 {"VipWindow.settled.1", 55, 440, "VipExchangeShopWindow"},
                 {"VipExchangeShopWindow.settled.1", 160, 245, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 267, nullptr},
                 {"MessageWindow.left.1", 160, 135, nullptr},
                 {"MessageWindow.settled.2", 205, 270, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(served, "VIP EXCHANGE "), std::vector<std::string>{"1"}) << served;
         }},
        // A member of level 20 who bought the level fund finds its awards on the
        // Growth tab of the notices his login shows: a row an award, each under
        // the one before by the row's height (41), the two his level reached with
        // their claim; the notices' close leads to the menu.
        {.name = "TheLevelFundsAwardsStandARowUnderEachOtherOnTheGrowthTab",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 1) + TapAt("touch.rest.1", 40, 160, 445),
         .rules = "{new_role_with, #{exp => 30000, vip_exp => 100, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: tapped 124,63 on 02 \"Growth\" in NoticeWindow", "probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.3",
                   "probe: shown 02/Text \"Level 20: 75 gems\" in notice.page.0.3", "probe: place claim at 490,370 of 640x960",
                   "probe: place claim at 490,411 of 640x960"}},
        // The notices' VIP prizes: five prizes in a row that shows four, its
        // arrows hinting where more lie. At the row's start only the forward
        // arrow shows; dragged to its end, only the back one; the notices'
        // close leads back to the menu (after the seventh touch: the menu's
        // two, the tab strip's three drags, the tab and the row's drag).
        {.name = "TheVipPrizesRowsArrowsShowWhereMorePrizesLieAsItIsDragged",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
                     TapNoticeTab("NoticeWindow.settled.1", 20, 10) + SwipeAt("notice.page.341.1", 20, 250, 40, 220) +
                     TapAt("touch.rest.7", 30, 160, 445),
         .rules = "{new_role_with, #{vip_exp => 100}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Body/Title \"VIP exchange prizes\" in notice.page.341.1"},
         .notShown = {"scroll hints of Prizes: back shown, forward shown"},
         .inOrder = {{"scroll hints of Prizes: back hidden, forward shown", "scroll hints of Prizes: back shown, forward hidden"}}},
        // The share from the mission road, by taps: the road's share button opens
        // the share window with the game's share line; its Share hands the text to
        // the channel and tells the server, which keeps it with the role for the
        // platform friends.
        // A returning member opens the notices and, from their list, the Sunday
        // offers: the Sunday draw there counts none of the week's one draw; its Draw
        // gives the next card, which flies into the drawn slot while the count
        // rises; a second Draw is refused in words and changes nothing; the
        // window's close leads back to the notices, and theirs to the menu.
        {.name = "TheSundayDrawGivesItsCardOnceAWeekAndSaysWhyNotASecondTime",
         .timeline = DragNoticeTabs("NoticeWindow.settled.1", 5),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: sunday draw \"Draws this week: 0\" \"Draws each week: 1\" slot empty", "probe: sunday draw \"Draws this week: 1\" \"Draws each week: 1\" slot card_icon_103", "probe: shown Text \"This week's Sunday draws are used; new ones come on Sunday.\" in MessageWindow.open.1"},
         .served = {"REFUSED sunday_count_claim"},
         .kept = {"draws => 1", "sid => 103"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 55, 450, nullptr},
                 {"menu.group.1.1", 135, 390, "NoticeWindow"},
                 {"NoticeWindow.settled.1", NoticeTabX(5), NoticeTabY, nullptr},
                 {"notice.page.315.1", 160, 359, "HappySundayWindow"},
                 {"HappySundayWindow.settled.1", 230, 355, nullptr},
                 {"sunday.draw.1.landed", 230, 355, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 270, nullptr},
                 {"MessageWindow.left.1", 160, 390, "NoticeWindow"},
                 {"NoticeWindow.settled.2", 160, 445, nullptr},
             }},
        // The VIP window's Gifts button opens the gift list over it: a VIP 2
        // player claims the first pack; a line says the gift is hers, with no
        // award window over the list, and the server keeps the claim. The list's
        // close shows the VIP window again, whose close leads to the menu.
        {.name = "AVipGiftPackIsClaimedFromTheGiftListAndSaidInALine",
         .rules = "{new_role_with, #{vip_exp => 100}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Text \"The VIP gift is yours.\" in MessageLineWindow.open.1",
                   // Each gift's goods say how many of them it gives, each
                   // by its whole name, on two lines where one is too narrow.
                   "probe: shown Count \"Coins x1000\" in VipGiftListWindow.open.1",
                   "probe: shown Count \"Healing Draught x1\" in VipGiftListWindow.open.1"},
         .notShown = {"AllAwardViewWindow.open.1"},
         .commands = {{"vip_gift", 1}},
         .kept = {"vip_claimed => [1]"},
         .taps = {
             {"MainMenuWindow.settled.1", 295, 50, "VipWindow"},
             {"VipWindow.settled.1", 265, 440, "VipGiftListWindow"},
             {"VipGiftListWindow.settled.1", 255, 162, "MessageLineWindow"},
             {"MessageLineWindow.settled.1", 160, 440, nullptr},
             {"VipGiftListWindow.left.1", 160, 440, nullptr},
         }},
        // A VIP 2 player's VIP window opens on the second level's privileges; a
        // short drag to the left steps one page on, to the third level's, and one
        // to the right steps back; the window's close leads back to the menu. Each
        // drag is 50 of the screen's points over the page's lines; the claim
        // beside the heading asks for the gift of the page shown. The third
        // level's page is beyond a VIP 2 player: said in words, and nothing is
        // asked of the server; back on the second, its gift is his.
        {.name = "TheVipWindowsPrivilegePagesStepAPageOnAShortDrag",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 50) + SwipeAt("VipWindow.settled.1", 20, 200, 150, 84) +
             TapAt("VipWindow.settled.1", 120, 260, 62) + SwipeAt("VipWindow.settled.1", 220, 120, 170, 84) +
             TapAt("VipWindow.settled.1", 320, 260, 62) + TapAt("MessageLineWindow.gone.2", 20, 160, 440),
         .rules = "{new_role_with, #{vip_exp => 100, gems => 200}}.\n",
         .end = "MainMenuWindow.settled.after.VipWindow.gone.1",
         .shown = {"probe: shown Subtitle \"VIP 2 level\" in VipWindow.open.1",
                   // The strip of the levels' dots names its ends.
                   "probe: shown First \"VIP 1\" in VipWindow.open.1", "probe: shown Last \"VIP 12\" in VipWindow.open.1",
                   "probe: shown Text \"Your VIP level is too low for this gift pack.\" in MessageLineWindow.open.1",
                   "probe: shown Text \"The VIP gift is yours.\" in MessageLineWindow.open.2"},
         .servedListed = {{"REQUEST vip_gift", {" level"}}}},
        // A returning member who bought the growth fund opens its award table from
        // the fund's tab of the notices: a level reward row per award step (levels
        // 10 to 50), its claim on where the member's level has reached the step; a
        // claim is asked first: its question dismissed sends nothing, its yes
        // closes the table, the server pays the step's share of the fund and the
        // fund's page lists the steps left. The notices open at login, before
        // the menu has asked for the fund: the tab asks, and shows the fund
        // bought, not its purchase. The road ends on the notices' fund page
        // filled anew after the claim, from the next step.
        {.name = "TheGrowthFundsAwardTableListsItsStepsAndClaimsOneTheLevelReached",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "notice.page.0.4",
         // The table's rows are read once it has settled: it lays them out
         // after its Open, which a loaded machine's frames can come between.
         .shown = {"probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.3",
                   "probe: shown Level \"10\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"20\" in GrowUpGoldAwardWindow.open.1",
                   "probe: shown Level \"30\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"40\" in GrowUpGoldAwardWindow.open.1",
                   "probe: shown Level \"50\" in GrowUpGoldAwardWindow.open.1", "probe: shown Text \"Claim the award of level 10 now?\" in MessageWindow.open.1",
                   "probe: settled MessageWindow.open.2 locked False open True", "probe: shown Text \"Award claimed.\" in MessageLineWindow.open.1",
                   "probe: shown 01/Text \"Level 20: 75 gems\" in notice.page.0.4"},
         .notShown = {"probe: shown buy/Label \"Buy\" in notice.page.0.3"},
         .kept = {"claimed => [<<\"10\">>]"},
         .nothingUnexpected = true,
         .taps = {
             {"NoticeWindow.settled.1", NoticeTabX(1), NoticeTabY, nullptr},
             {"notice.page.0.3", 160, 320, "GrowUpGoldAwardWindow"},
             // The first row's claim (level 10; the member is at 15): its
             // question dismissed by its corner's cross leaves the table open
             // and asks nothing; asked again, yes.
             {"GrowUpGoldAwardWindow.settled.1", 235, 180, "MessageWindow"},
             {"MessageWindow.settled.1", 266, 202, nullptr},
             {"MessageWindow.left.1", 235, 180, nullptr},
             {"MessageWindow.settled.2", 205, 270, nullptr},
         },
         // One claim reached the server: the dismissed question sent nothing.
         .servedCounts = {{"REQUEST growup_claim", 1}}},
        // The same member closes the notices of his login first: the menu
        // under them asks for the fund's state for its badge. Opened again from
        // the menu, the notices' Growth tab lists the award steps that state
        // left to claim, each with its gems, without asking the server again;
        // the award table from it lists them too.
        {.name = "TheFundsStateTheMenuAskedForListsItsAwardsOnTheGrowthTabOpenedFromTheMenu",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "GrowUpGoldAwardWindow.settled.1",
         .shown = {"probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.5", "probe: shown 05/Text \"Level 50: 150 gems\" in notice.page.0.5",
                   "probe: shown Level \"10\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"50\" in GrowUpGoldAwardWindow.open.1"},
         .nothingUnexpected = true,
         .taps = {
             {"NoticeWindow.settled.1", 160, 445, nullptr},
             {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 55, 450, nullptr},
             {"menu.group.1.1", 135, 390, "NoticeWindow"},
             {"NoticeWindow.settled.2", NoticeTabX(1), NoticeTabY, nullptr},
             {"notice.page.0.5", 160, 320, "GrowUpGoldAwardWindow"},
         },
         .servedCounts = {{"REQUEST growup_info", 1}}},
        // The star draw's second awards button, from the notices' star draw tab,
        // opens its award list on the ranked page: each entry's prizes as icons in
        // its award row, with the count the entry needs, under the number of
        // entries beside its caption; the list's own close closes it. The page's
        // three entries, each with the place it needs (1, 3, 10) and its prizes'
        // counts.
        {.name = "TheStarDrawsRankedAwardsListEachEntrysPrizesWithTheCountItNeeds",
         .timeline = DragNoticeTabs("NoticeWindow.settled.1", 11),
         .end = "LucklyActivityAwardWindow.gone.1",
         .shown = {"probe: shown CountCaption \"Awards:\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"3\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"First place\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"Second and third\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"Fourth to tenth\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Needs \"Needs\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"1\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"10\" in LucklyActivityAwardWindow.open.1",
                   // The tiers' prizes each named on its plate.
                   "probe: shown Count \"Coins x5000\" in LucklyActivityAwardWindow.open.1"},
         .notShown = {"probe: shown Count \"03\" in LucklyActivityAwardWindow.open.1"},
         .nothingUnexpected = true,
         .taps = {
             {"MainMenuWindow.settled.1", 55, 450, nullptr},
             {"menu.group.1.1", 135, 390, "NoticeWindow"},
             {"NoticeWindow.settled.1", NoticeTabX(11), NoticeTabY, "LuckyActivtyDrawWindow"},
             {"LuckyActivtyDrawWindow.settled.1", 250, 160, "LucklyActivityAwardWindow"},
             {"LucklyActivityAwardWindow.settled.1", 160, 350, nullptr},
         }},
    };
}
