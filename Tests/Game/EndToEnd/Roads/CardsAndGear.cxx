// The cards' and the gear's roads: the card book, the team, the strengthening and advances, the star souls, the beasts and the hallows.
#include "Tests/Game/EndToEnd/RoadTests.h"



// Taps on marks, each pressed 20 frames after its mark and let go a frame
// later.
static std::string TapsOnMarks(const std::vector<std::pair<std::string, std::pair<double, double>>>& taps)
{
    std::string timeline;
    for (const auto& [mark, at] : taps)
    {
        char line[200];
        std::snprintf(line, sizeof line, "at mark %s +20 begin touch 1 at %g,%g\nat mark %s +21 end touch 1\n", mark.c_str(), at.first,
                      at.second, mark.c_str());
        timeline += line;
    }
    return timeline;
}

// The menu's fourth group, its beasts, their collection, its close and
// the beasts' cross.
std::string BeastCollectionAndBack()
{
    return TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
           TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 160, 430) +
           TapAt("BeastAttrWindow.settled.2", 20, 295, 20);
}

// The notice's close, the menu's fourth group, its beasts and the owned
// beast's evolve on its page: the evolution's view.
static std::string BeastEvolutionViewByTaps()
{
    const std::string menu = "MainMenuWindow.settled.after.NoticeWindow.gone.1";
    return TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(menu, 20, 115, 450) + TapAt(menu, 60, 285, 390) +
           TapAt("BeastAttrWindow.settled.1", 20, 160, 410);
}

// A member of level 20 holding the chain's first beast and 3 of the 10
// stones its next stage takes.
static const char* const kLevelTwentyBeastShortOfStones =
    "{new_role_with, #{exp => 19000, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}],"
    " props => [#{sid => 71150, count => 3}]}}.\n";

std::vector<WindowRoadRow> CardsAndGearRoads()
{
    return {
        // A group's entry tapped two frames after its group's button, while
        // the group's plate still folds out, is taken the first time: the
        // star souls open.
        {.name = "AGroupsEntryTappedWhileItsPlateFoldsOutIsTakenTheFirstTime",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 23, 85, 390),
         .end = "StarSoulWindow.settled.1",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True"}},
        // A worn star soul of no experience opens its strengthening from its
        // popup: the bar stands empty at 0 of the 500 its next level needs.
        {"AFreshStarSoulsStrengtheningBarStartsEmpty",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 65, 165) +
             TapAt("StarSoulAWindow.settled.1", 20, 160, 290),
         "{new_role_with, #{team => [<<\"1\">>],\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "StarSoulStoreStrengWindow.settled.1",
         {Settled("StarSoulStoreStrengWindow.open.1"), "probe: shown Exp \"0/500\" in StarSoulStoreStrengWindow.open.1",
          "probe: shown Level \"Lv.1\" in StarSoulStoreStrengWindow.open.1", "probe: star soul bar at 0.00"}},
        // The bag lists its star souls a row each: the free one strengthens
        // by its row's Strengthen (the star soul on its own, a level from
        // the pool), and its row shows the new level when that window goes;
        // the worn one offers no view. Select turns the rows into boxes, the
        // worn one without a box; a tick is kept, and cancel sends nothing.
        {"TheStarSoulBagsRowStrengthensItsStarSoulAndTicksItInASelectionByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 197, 465) + TapAt("starsoul.row.s2.0.lv1", 20, 215, 125) +
             TapAt("StarSoulStoreStrengWindow.settled.1", 20, 95, 335) + TapAt("starsoul.row.s2.0.lv2", 20, 260, 125) +
             TapAt("StarSoulStoreStrengWindow.gone.1", 20, 60, 405) + TapAt("starsoul.row.s2.4.lv2", 20, 245, 125) +
             TapAt("starsoul.row.s2.4.lv2", 50, 160, 405) + TapAt("starsoul.row.s2.4.lv2", 80, 295, 20),
         "{new_role_with, #{team => [<<\"1\">>], star_soul_hunt => #{level => 1, exp => 1000, points => 0},\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("StarSoulStoreStrengWindow.open.1"),
          "probe: star soul row s2 \"", "Soul of Dawn[-] Lv.1\" mode 0 action \"Strengthen\" view on box off",
          "Soul of Dawn[-] Lv.2\" mode 0 action \"Strengthen\" view on box off", "[-] Lv.1\" mode 0 action \"Strengthen\" view off box off",
          "Soul of Dawn[-] Lv.2\" mode 4 action \"\" view off box on clear", "Soul of Dawn[-] Lv.2\" mode 4 action \"\" view off box on ticked",
          "Lv.1\" mode 4 action \"\" view off box off", "probe: star soul icon StarSoulWindow Soul of Dawn starsoul_icon_303"},
         {},
         {"star-soul-bag", "star-soul-bag-choice"},
         {{"star_soul_feed", 1}, {"item_sell", 0}, {"star_soul_resolve", 0}}},
        // The bag's Lock puts a box on every row, the worn one's too; a
        // ticked box and Save keep that star soul on the server, and its row
        // shows the lock and no view button after.
        {"TheStarSoulBagKeepsAStarSoulTickedInItsLockLayoutByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 197, 465) + TapAt("starsoul.row.s2.0.lv1", 20, 260, 72) +
             TapAt("starsoul.row.s2.3.lv1", 20, 245, 125) + TapAt("starsoul.row.s2.3.lv1", 50, 60, 405) +
             TapAt("starsoul.row.s2.0.lv1.kept", 20, 295, 20),
         "{new_role_with, #{team => [<<\"1\">>],\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "MainMenuWindow.settled.2",
         {"Soul of Dawn[-] Lv.1\" mode 3 action \"\" view off box on clear", "Soul of Dawn[-] Lv.1\" mode 3 action \"\" view off box on ticked",
          "Soul of Valour[-] Lv.1\" mode 3 action \"\" view off box on clear",
          "Soul of Dawn[-] Lv.1\" mode 0 action \"Strengthen\" view off box off kept", "probe: mark MessageLineWindow.open.1"},
         {},
        {"star-soul-bag-lock"},
         {{"star_soul_marks", 1}},
         {"STAR SOUL marks s2 kept"}},
        // The advance of a trained archer by its trained duplicate: the
        // spare's training goes to the archer, and the result shows a row for
        // each attribute it raised, its training level and the bonus before
        // and after; its close leads back to the strengthening.
        {"TheAdvanceBySpareCardHandsItsTrainingOnAndTheResultShowsTheRaisedRows",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 210) + TapAt("EvolutionChooseWindow.settled.1", 20, 160, 210) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.2", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.2", 20, 90, 440) + TapAt("surmount.result.played", 10, 160, 362),
         "{new_role_with, #{exp => 1500,"
         " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
         " #{uid => <<\"2\">>, sid => 102, exp => 3060, equips => [], t1 => 100, t2 => 0, t3 => 0, t4 => 0, t5 => 0},"
         " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => [], t1 => 900, t2 => 0, t3 => 400, t4 => 0, t5 => 0}],"
         " props => [#{sid => 71150, count => 3}]}}.\n",
         "CardAttrLevelInfo.left.1",
         {Settled("CardAttrLevelInfo.open.1"), "probe: shown Name \"HP\" in CardAttrLevelInfo.open.1",
          "probe: shown Level \"Lv.1/31\" in CardAttrLevelInfo.open.1", "probe: shown Value \"0 > 300\" in CardAttrLevelInfo.open.1",
          "probe: shown Name \"Defence\" in CardAttrLevelInfo.open.1"},
         {},
         {},
         {{"card_surmount", 1}},
         {"SURMOUNT 2 step 1 by 3, training {100,0,0,0,0} to {1000,0,400,0,0}"}},
        // The book on the player's own main card, from the menu's first army
        // slot: its training strengthens the main card in the main card's
        // own window (the card in its place, no tabs), whose close leads
        // back to the menu.
        {"TheMainCardsTrainingFromItsBookOpensTheMainCardsStrengtheningByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 80, 306) +
             TapAt("MaincardStrengWindow.settled.1", 20, 295, 35),
         "", "MainMenuWindow.settled.2",
         {"probe: shown Name \"Scout\" in CardBookWindow.open.1", Settled("MaincardStrengWindow.open.1"),
          "probe: shown Title \"Strengthen the main card\" in MaincardStrengWindow.open.1",
          "probe: shown Name \"Scout\" in MaincardStrengWindow.open.1", "probe: shown Level \"Lv.1\" in MaincardStrengWindow.open.1",
          "probe: shown Balance \"10100\" in MaincardStrengWindow.open.1"},
         {"probe: mark IntensifyCardWindow.open.1"}},
        // The card storage's collection button opens the collection of every
        // card met, a tab a category, over the hidden storage; its close
        // shows the storage again, whose close leads to the menu.
        {"TheCardStoragesCollectionOpensByTapsAndClosesBackToTheStorage",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 160, 170) + TapAt("CardCollectionWindow.settled.1", 20, 220, 405) +
             TapAt("CardStoreWindow.settled.2", 20, 270, 145),
         "", "MainMenuWindow.settled.2",
         {Settled("CardStoreWindow.open.1"), Settled("CardCollectionWindow.open.1"), Settled("CardStoreWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Cards\" in CardCollectionWindow.open.1"},
         {}, {"card-collection"}},
        // The team editor's book shows the advance on the scout, the
        // player's own main card, and the strengthen on the archer a drag
        // turns to; the strengthen opens the card strengthening on the
        // archer, on its inheriting tab, whose close leads back to the
        // editor and the editor's to the menu.
        {"TheCardBooksStrengthenOpensTheStrengtheningOnItsCardByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 50, 160, 306) +
             TapAt("IntensifyCardWindow.settled.1", 20, 295, 35) + TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("IntensifyCardWindow.open.1"), Settled("TeamEditWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Advance\" in CardBookWindow.open.1",
          "\"Inherit\" in IntensifyCardWindow.open.1"},
         {"probe: shown Label \"Strengthen\" in CardBookWindow.open.1"}},
        // The store's equipment tab counts the pieces the role holds against
        // its room, the two its scout wears among them.
        {.name = "TheStoresEquipmentTabCountsEveryPieceHeldAgainstItsRoom",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) +                        // the group with the store
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +                                // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 195, 130),                                   // the equipment tab
         .rules = "{new_role_with, #{equip_places => 30,\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e1\">>, <<\"e2\">>]}]}}.\n",
         .end = "touch.rest.3",
         .shown = {"probe: store tab 1 holds \"2/30\" at touch.rest.3"}},
        // The scout's empty first slot opens the choice of what it may wear:
        // the one free blade, as the mail and the boots the role holds are
        // the archer's; the choice's count against the room is still the
        // three pieces held, the store's count of them.
        {.name = "TheEquipmentChoiceCountsThePiecesHeldNotThePiecesListed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 50, 180),
         .rules = "{new_role_with, #{equip_places => 30,\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1},\n"
             "             #{uid => <<\"e3\">>, sid => 2003, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => [<<\"e2\">>, <<\"e3\">>]}]}}.\n",
         .end = "EquipChooseWindow.settled.1",
         .shown = {"probe: shown CountCaption \"Equipment held\" in EquipChooseWindow.open.1", "probe: shown Count \"3/30\" in EquipChooseWindow.open.1",
                   "Dawn Blade\" in EquipChooseWindow.open.1"},
         .notShown = {"Dawn Mail\" in EquipChooseWindow.open.1"}},
        // The beasts' collection shows its chains again as the ring of beasts: the
        // central one's name and growth under it, the counts above; its forward
        // button goes on to the beast page.
        {"TheBeastCollectionsRingOpensAndLeadsOnToTheBeastPage",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) +         // the group with the beasts
             TapAt("MainMenuWindow.settled.1", 60, 285, 390) +     // the beasts
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) +    // their collection
             TapAt("BeastCollectionWindow.settled.1", 20, 260, 430) + // the ring
             TapAt("BeastCarouselWindow.settled.1", 40, 100, 430), // forward
         "", "BeastAttrWindow.settled.2",
         // The ring centres the first chain: a new role owns none of its
         // beasts.
         {Settled("BeastCollectionWindow.open.1"), Settled("BeastCarouselWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Label \"Browse beasts\" in BeastCollectionWindow.open.1", "probe: shown Name \"Ember Cub\" in BeastCarouselWindow.open.1",
          "probe: shown Info \"Not owned yet\" in BeastCarouselWindow.open.1",
          "probe: beast ring centre Ember Cub at full size, named Ember Cub"},
         // No chain is owned, so no entry has its View.
         {"probe: shown Caption \"View\" in BeastCollectionWindow.open.1"}},
        // A tap on the ring's beast (the content's one chain, which a ring so
        // short keeps still at the centre) opens that beast's page; the
        // page's cross brings the ring back.
        {"ATappedBeastOfTheRingOpensItsPageWhoseCloseComesBackToTheRing",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 260, 430) +
             TapAt("BeastCarouselWindow.settled.1", 40, 160, 190) + TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         "", "BeastCarouselWindow.settled.2",
         {Settled("BeastCarouselWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2"},
         {}},
        // An owned beast's entry in the collection carries its View: the tap
        // closes the collection and shows the beast's evolution view on it
        // (its stage's maximum level 30 against the next stage's 40, the next
        // stage's condition); the view's close leads back to the menu. The
        // entry of no owned stage has no View.
        {"AnOwnedBeastsViewInTheCollectionShowsItAtFullSizeAndComesBack",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 55, 182) +
             TapAt("BeastSummonShowWindow.settled.1", 20, 250, 365),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "MainMenuWindow.settled.2",
         {Settled("BeastCollectionWindow.open.1"), "probe: shown Caption \"View\" in BeastCollectionWindow.open.1",
          "probe: shown Stage \"Stage 1/3\" in BeastCollectionWindow.open.1", Settled("BeastSummonShowWindow.open.1"),
          // The beast held counts as summoned, as the server keeps it.
          "probe: shown Summons \"Beasts summoned 1/1\" in BeastCollectionWindow.open.1",
          // The chain's three stages hold two evolutions to make.
          "probe: shown Evolutions \"Evolutions made 0/2\" in BeastCollectionWindow.open.1", "probe: shown L1 \"Max level 30\" in BeastSummonShowWindow.open.1",
          "probe: shown L1 \"Max level 40\" in BeastSummonShowWindow.open.1",
          "probe: shown L3 \"Power 700\" in BeastSummonShowWindow.open.1",
          "probe: shown C1 \"Needs Player level 20: not met yet\" in BeastSummonShowWindow.open.1",
          "probe: shown Count \"[ff7070]0/10\" in BeastSummonShowWindow.open.1",
          // The view names the beast, and says in words why its evolve is shut.
          "probe: shown Title \"Evolve Ember Cub\" in BeastSummonShowWindow.open.1",
          "probe: shown Status \"Not ready to evolve: Needs Player level 20\" in BeastSummonShowWindow.open.1"}},
        // An evolution the player cannot start has its evolve shut, and a tap
        // on it says why in words and asks nothing of the server: below the
        // stage's level the condition it lacks, at that level the stones it
        // is short of.
        {"AnEvolutionBelowItsLevelSaysTheConditionItLacks",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 55, 182) +
             TapAt("BeastSummonShowWindow.settled.1", 20, 160, 365),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "MessageLineWindow.settled.1",
         {"probe: shown Heading \"Now: Ember Cub\" in BeastSummonShowWindow.open.1", "probe: shown Heading \"After: Ember Beast\" in BeastSummonShowWindow.open.1",
          "probe: shown Text \"Not ready to evolve: Needs Player level 20\" in MessageLineWindow.open.1"},
         {"MessageWindow.open"}, {}, {{"beast_evolve", 0}}},
        {.name = "AnEvolutionShortOfItsStonesSaysHowManyAreHeld",
         .timeline = BeastEvolutionViewByTaps() + TapAt("BeastSummonShowWindow.settled.1", 20, 160, 365),
         .rules = kLevelTwentyBeastShortOfStones,
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: shown Text \"Not enough Breakthrough Stone: 3 of 10 held.\" in MessageLineWindow.open.1",
                   // The view itself says what the stage takes and what it lacks.
                   "probe: shown Name \"Takes 10 Breakthrough Stone (you hold 3)\" in BeastSummonShowWindow.open.1",
                   "probe: shown Status \"Not enough Breakthrough Stone: 3 of 10 held.\" in BeastSummonShowWindow.open.1"},
         .notShown = {"MessageWindow.open"}, .commands = {{"beast_evolve", 0}}},
        // With every condition met and the stones short, the conditions list
        // the shortfall after the conditions, so the shut evolve's reason is
        // on the list the player opened to learn it.
        {.name = "AnEvolutionsConditionsListTheStonesItIsShortOf",
         .timeline = BeastEvolutionViewByTaps() + TapAt("BeastSummonShowWindow.settled.1", 20, 70, 365),
         .rules = kLevelTwentyBeastShortOfStones,
         .end = "ConditionsWindow.settled.1",
         .shown = {"probe: shown Line1 \"Needs Player level 20: met\" in ConditionsWindow.open.1",
                   "probe: shown Line2 \"Not enough Breakthrough Stone: 3 of 10 held.\" in ConditionsWindow.open.1"},
         .commands = {{"beast_evolve", 0}}},
        // The evolution's stone, tapped, shows its details over the view,
        // the box in front of the window that opened it at the same depth.
        {"TheEvolutionsStoneTappedShowsItsDetailsInFrontOfTheView",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 55, 182) +
             TapAt("BeastSummonShowWindow.settled.1", 20, 160, 255),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "PropAttrWindow.settled.1",
         {Settled("BeastSummonShowWindow.open.1"), Settled("PropAttrWindow.open.1"),
          "windows: PropAttrWindow stands in front of the windows at its level, at depth 1101"}},
        // The strengthening opened from the team editor's book on the archer shows
        // the archer's info: its head, and its power and attributes now and at its
        // level cap with the gain. Its confirm keeps the archer as the card being
        // strengthened and goes back to the strengthening; the second info's close
        // leaves for the main menu.
        {"TheStrengtheningsInfoShowsTheCardAtItsLevelCapAndItsCloseLeadsToTheMenu",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 50, 160, 306) +
             TapAt("IntensifyCardWindow.settled.1", 20, 160, 400) + TapAt("IntensifyTargetWindow.settled.1", 20, 160, 365) +
             TapAt("IntensifyTargetWindow.left.1", 20, 160, 400) + TapAt("IntensifyTargetWindow.settled.2", 20, 270, 110),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         // The archer is at level 1 of 40; each of its 39 levels to the cap
         // adds 25 hp, 4 attack and 2 defence.
         {Settled("IntensifyCardWindow.open.1"), Settled("IntensifyTargetWindow.open.1"), Settled("IntensifyTargetWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Level \"Lv.1/40\" in IntensifyTargetWindow.open.1",
          "probe: shown Gain \"+975\" in IntensifyTargetWindow.open.1", "probe: shown Gain \"+156\" in IntensifyTargetWindow.open.1",
          "probe: shown Gain \"+78\" in IntensifyTargetWindow.open.1", "probe: shown Gain \"+0\" in IntensifyTargetWindow.open.1"},
         {"probe: settled IntensifyCardWindow.open.2"}},
        // A returning member sets the star souls' collection by taps: the hunt's
        // choose button opens the setting with every star soul kept (nothing was
        // stored); the third choice (quality 3 and up) confirmed is what the
        // setting shows when it is opened again, whose close leaves the hunt.
        {"TheStarSoulCollectionSettingIsChosenAndKeptByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 260, 285) + TapAt("StarSoulGetChooseWindow.settled.1", 20, 160, 240) +
             TapAt("StarSoulGetChooseWindow.settled.1", 50, 215, 350) + TapAt("StarSoulGetChooseWindow.left.1", 20, 260, 285) +
             TapAt("StarSoulGetChooseWindow.settled.2", 30, 105, 350),
         "", "StarSoulGetChooseWindow.left.2",
         // The third choice checked when the setting shows again (the
         // golden).
         {Settled("StarSoulWindow.open.1"), Settled("StarSoulGetChooseWindow.open.1"), Settled("StarSoulGetChooseWindow.open.2"),
          "probe: shown Label \"Keep quality 3 and up\" in StarSoulGetChooseWindow.open.1"},
         {}, {"star-soul-choice"}},
        // A returning member strengthens a piece from the store's equipment tab:
        // each row shows the piece with its Upgrade button. A tap on the first row
        // shows the blade's detail, whose close shows the store's equipment again;
        // the row's Upgrade opens the strengthening window on the blade, whose
        // close shows the store again, and the store's close leads to the menu.
        {"TheStoresEquipmentRowsUpgradeButtonOpensTheStrengtheningOnItsPiece",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 60, 250, 220) +
             TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("StoreWindow.settled.2", 20, 298, 220) +
             TapAt("EquipChangeWindow.settled.1", 20, 270, 35) + TapAt("StoreWindow.settled.3", 20, 160, 350),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MainMenuWindow.settled.2",
         // The first row is the blade's (the sort puts weapons first); the
         // store's detail offers its upgrade. The golden: the equipment
         // tab's rows with their Upgrade buttons.
         {Settled("StoreWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("StoreWindow.open.2"),
          Settled("EquipChangeWindow.open.1"), Settled("StoreWindow.open.3"), Settled("MainMenuWindow.open.2"),
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "probe: shown Equip \"Dawn Blade\" in EquipChangeWindow.open.1",
          "probe: shown Title \"Strengthen:\" in EquipChangeWindow.open.1",
          "probe: store equip row Dawn Blade at scale 1.00, clear of its button",
          "probe: store equip row Traveller's Boots at scale 1.00, clear of its button"},
         {}, {"store-equips"}},
        // The card storage lists the member's eleven cards, two rows and a bit:
        // the third row stands below the list's clip. A drag up the list, begun
        // between two portraits, brings it into view, and its first card, tapped
        // where the drag left it, opens in the card book.
        {"TheCardStoragesListIsDraggedToItsThirdRowWhoseCardOpensInTheBook",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             SwipeUpAt("CardStoreWindow.settled.1", 20, 160, 290, 170) + TapAt("touch.rest.3", 5, 77, 295),
         "", "CardBookWindow.settled.1",
         // Before the drag the ninth portrait stands at 730, under the
         // clip's foot; at rest after it, inside the clip, where the tap
         // finds it. The spare card is held at the main card's level: no
         // mark that it can grow.
         {"probe: place 09 at 154,730 of 640x960", "probe: place 09 at 154,581 of 640x960"},
         {"probe: shown Upgrade \"Can level up\" in CardBookWindow.open.1"}},
        // A member whose scout wears an evolved sword of the highest quality opens
        // its weapon slot from the card book: the evolution detail shows the sword
        // at tier 2 with the bonus its 23 evolution steps add to its attack, and
        // the chain of sets it passes through, the dawn set and the tide set it
        // evolves into. Its evolve button below level 60 says so in a one-button
        // box and leaves the detail open; the detail's close goes back to the book,
        // the book's to the menu.
        {"AnEvolvedSwordsDetailShowsItsTierBonusAndSetChainFromTheCardBook",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 50, 180) +
             TapAt("EquipEvoAttrWindow.settled.1", 20, 245, 270) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
             TapAt("MessageWindow.left.1", 20, 285, 40) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e9\">>]},"
         " #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}],"
         " equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e9\">>, sid => 5001, exp => 0, state => 1, star => 23}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("EquipEvoAttrWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardBookWindow.open.2"), Settled("MainMenuWindow.open.2"), "probe: shown Label \"Tier 2\" in EquipEvoAttrWindow.open.1",
          "probe: shown Bonus \"Evolution bonus +46\" in EquipEvoAttrWindow.open.1",
          "probe: shown Pieces \"Dawn Blade, Dawn Mail\" in EquipEvoAttrWindow.open.1",
          "probe: shown Pieces \"Tidecaller Sword, Stormward Plate\" in EquipEvoAttrWindow.open.1",
          "probe: shown Text \"Equipment evolves from level 60.\" in MessageWindow.open.1"},
         {"probe: settled EquipChangeWindow.open.1"}},
        // The menu's more group opens the whole equipment bag to browse: the
        // blade the scout wears and both boots; a row's tap opens the piece's
        // detail to look at, whose close leads back to the list and the list's to
        // the menu.
        {"TheEquipmentBagIsBrowsedFromTheMenuAndAPiecesDetailOpenedByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 260, 350) +
             TapAt("EquipShowWindow.settled.1", 20, 160, 115) + TapAt("EquipAttrWindow.settled.1", 20, 285, 40) +
             TapAt("EquipShowWindow.settled.2", 20, 105, 400),
         "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e1\">>]}],"
         " equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2003, exp => 0},"
         " #{uid => <<\"e3\">>, sid => 2003, exp => 0}]}}.\n",
         "MainMenuWindow.settled.2",
         // Each row: the name in its quality's colour, the level, the main
         // attribute and, for the worn blade, who wears it; browsed from the
         // menu, each row's button shows the piece in the chat.
         {Settled("EquipShowWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("EquipShowWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Name \"[3bceff]Dawn Blade\" in EquipShowWindow.open.1",
          "probe: shown Attr \"Attack+40\" in EquipShowWindow.open.1", "probe: shown InUse \"Worn by [ffffff]Scout\" in EquipShowWindow.open.1",
          "probe: shown Name \"[ffffff]Traveller's Boots\" in EquipShowWindow.open.1", "probe: shown Level \"Lv.1\" in EquipShowWindow.open.1",
          "probe: shown Label \"Show\" in EquipShowWindow.open.1", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1",
          "probe: shown Value \"40\" in EquipAttrWindow.open.1"}},
        // A returning member whose team leads with the Sage of Dawn, a card of the
        // special category, opens the book from the menu's first army slot: the
        // sage shows the special card's note where skills stand, and no training,
        // evolution, nor a skill to learn or raise. A drag turns to the archer,
        // whose training stands left of the middle and whose strengthening right
        // of it, the two placed for a card that may be awakened: a tap at each
        // place (neither the buttons' places in the prefab) opens the training, the archer's strengthening on its advance
        // tab, whose close leads to the menu, and, from the book again, the
        // strengthening on the archer's inherit tab.
        {"TheCardBooksActionsStandWhereTheMainMenusBookPlacesThemAndASpecialCardShowsItsNote",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) +
             TapAt("CardBookWindow.settled.1", 50, 110, 306) + TapAt("IntensifyCardWindow.settled.1", 20, 295, 35) +
             TapAt("MainMenuWindow.settled.2", 20, 40, 140) + SwipeAt("CardBookWindow.settled.2", 20, 140, 60, 45) +
             TapAt("CardBookWindow.settled.2", 50, 234, 306),
         "{new_role_with, #{team => [<<\"c4\">>, <<\"c2\">>, <<\"c1\">>],\n"
         "  cards => [#{uid => <<\"c1\">>, sid => 101, exp => 0, equips => []},\n"
         "            #{uid => <<\"c2\">>, sid => 102, exp => 0, equips => []},\n"
         "            #{uid => <<\"c4\">>, sid => 106, exp => 0, equips => []}]}}.\n",
         "IntensifyCardWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("IntensifyCardWindow.open.1"), Settled("CardBookWindow.open.2"),
          Settled("IntensifyCardWindow.open.2"), "probe: shown Name \"Sage of Dawn\" in CardBookWindow.open.1",
          "probe: shown SkillNote \"A card of legend: its gifts grow with it, grown so far: 0.\" in CardBookWindow.open.1",
          "probe: shown Title \"Advance\" in IntensifyCardWindow.open.1", "probe: shown Name \"Archer\" in IntensifyCardWindow.open.1",
          "probe: shown Title \"Inherit\" in IntensifyCardWindow.open.2", "probe: shown Name \"Archer\" in IntensifyCardWindow.open.2"},
         {"probe: shown Label \"Training\" in CardBookWindow.open.1", "probe: shown Label \"Evolution\" in CardBookWindow.open.1",
          "probe: shown Label \"Learn skill\" in CardBookWindow.open.1", "probe: shown Label \"Skill up\" in CardBookWindow.open.1"}},
        // A returning member whose team holds the scout and the archer opens the
        // book from the menu's first army slot and its evolution button: the scout
        // shows at its five stages, levels 1 to 100, each named. Its close leads
        // back to the book, whose next page is the archer: its evolution lists the
        // four branches of its kind, the first of which opens the card pictures on
        // it; their close shows the branches again, whose close leads back to the
        // book and the book's to the menu. On the branch's page the archer's bond
        // held shows its tip (the other member, then what the bond is) and its
        // first rule stage held the stage's title over which stage of the road
        // it is and the awakening it is reached at; each goes when the finger
        // lifts. The golden: the
        // bond's tip whole on its plate, over the bond and clear of the
        // "Bonds" caption set over it, the page undimmed round it.
        {"TheCardBooksEvolutionShowsTheStagesOrTheBranchesAndABranchsPicturesComeBack",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 340) +
             TapAt("CardEvolutionShowWindow.settled.1", 20, 285, 80) + TapAt("CardBookWindow.settled.2", 20, 295, 30) +
             TapAt("CardBookWindow.settled.2", 40, 160, 340) + TapAt("CardEvolutionShowWindow.settled.2", 20, 50, 140) +
             "at mark CardPictureWindow.settled.1 +10 begin touch 1 at 180,362\n"
             "at mark NormalTips.settled.1 +2 end touch 1\n"
             "at mark NormalTips.left.1 +10 begin touch 1 at 73,347\n"
             "at mark TitledTips.settled.1 +2 end touch 1\n" +
             TapAt("TitledTips.left.1", 20, 300, 40) + TapAt("CardEvolutionShowWindow.settled.3", 20, 285, 80) +
             TapAt("CardBookWindow.settled.3", 20, 160, 440),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("CardEvolutionShowWindow.open.1"), Settled("CardBookWindow.open.2"),
          Settled("CardEvolutionShowWindow.open.2"), Settled("CardPictureWindow.open.1"), Settled("CardEvolutionShowWindow.open.3"),
          Settled("CardBookWindow.open.3"), Settled("MainMenuWindow.open.2"), Settled("NormalTips.open.1"),
          "probe: shown Text \"With Scout:\nThey have marched together before.\" in NormalTips.open.1", "probe: mark NormalTips.gone.1",
          Settled("TitledTips.open.1"), "probe: shown Title \"Breakthrough I\" in TitledTips.open.1",
          "probe: shown Body \"Stage 1 of the card's road, reached at awakening 1\nGives HP +195\" in TitledTips.open.1", "probe: mark TitledTips.gone.1",
          // The scout's five stages: the levels 1, 25, 50, 75 and 100, named.
          "probe: shown CardName \"Scout\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.1\" in CardEvolutionShowWindow.open.1",
          "probe: shown Level \"Lv.25\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.50\" in CardEvolutionShowWindow.open.1",
          "probe: shown Level \"Lv.75\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.100\" in CardEvolutionShowWindow.open.1",
          "probe: shown 1 \"Novice\" in CardEvolutionShowWindow.open.1", "probe: shown 5 \"Legend\" in CardEvolutionShowWindow.open.1",
          "probe: shown Hint \"The card at each stage of its evolution, with the level it has there.\" in CardEvolutionShowWindow.open.1",
          // The archer's four branches, each another card, with their captions
          // and no fifth place; the pictures open on the first branch and the
          // branches come back.
          "probe: shown CardName \"Archer\" in CardEvolutionShowWindow.open.2", "probe: shown Name \"Knight\" in CardEvolutionShowWindow.open.2",
          "probe: shown Name \"Sorceress\" in CardEvolutionShowWindow.open.2", "probe: shown Name \"Warlord\" in CardEvolutionShowWindow.open.2",
          "probe: shown Name \"Sage of Dawn\" in CardEvolutionShowWindow.open.2",
          "probe: shown 4 \"Fourth path\" in CardEvolutionShowWindow.open.2",
          "probe: shown Hint \"The paths this card's evolution may take, each with the card it becomes and the level that card has there: tap one to see that card.\" in CardEvolutionShowWindow.open.2",
          "probe: shown 4 \"Fourth path\" in CardEvolutionShowWindow.open.3"},
         {"probe: mark NormalTips.open.2", "probe: mark CardEvolutionShowWindow.open.4", "probe: shown 5 \"Legend\" in CardEvolutionShowWindow.open.2",
          "probe: shown Name \"Archer\" in CardEvolutionShowWindow.open.2",
          "probe: shown Level \"Lv.100\" in CardEvolutionShowWindow.open.2"},
         {"bond-tip"}},
        // The card storage's pictures show its cards as a strip of large pictures
        // titled by the card in view: each drag leftwards pages on to the next card
        // once released; the talents show the talents of the card in view, and a
        // talent held its tips; each close leads back to the storage, and the
        // storage's to the menu. The strip opens on the first card the storage
        // lists, an archer; two drags bring the third, the scout, whose talents,
        // a display card's, are its group rule's texts, each in a locked slot;
        // the first held names itself locked on one row, gone when the finger
        // lifts. The goldens: the archer's page at its cap (its picture, stars,
        // category and quality, its most level twice, its rule line, the totals
        // with the power counted up, its skill, its rule stages and bonds), and
        // the first talent's tip standing over the talents' title, clear of it.
        {"TheCardStoragesPicturesAreDraggedAndTheCardInViewsTalentsShownByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 85, 170) + SwipeAt("CardPictureWindow.settled.1", 20, 290, 10, 240) +
             SwipeAt("CardPictureWindow.settled.1", 80, 290, 10, 240) + TapAt("CardPictureWindow.settled.1", 160, 160, 440) +
             "at mark TalentSkillViewWindow.settled.1 +10 begin touch 1 at 160,155\n"
             "at mark PassiveSkillTips.settled.1 +2 end touch 1\n" + TapAt("PassiveSkillTips.left.1", 20, 270, 120) +
             TapAt("TalentSkillViewWindow.left.1", 20, 300, 40) + TapAt("CardStoreWindow.settled.2", 20, 270, 145),
         "", "MainMenuWindow.settled.2",
         {Settled("CardStoreWindow.open.1"), Settled("CardPictureWindow.open.1"), Settled("TalentSkillViewWindow.open.1"),
          Settled("CardStoreWindow.open.2"), Settled("MainMenuWindow.open.2"), "probe: shown Title \"Archer\" in CardPictureWindow.open.1",
          "bundle card_standing/102 loaded", "probe: shown Text \"Breakthrough I, gives HP +50\" in TalentSkillViewWindow.open.1",
          "probe: shown Text \"Breakthrough II, gives Attack +5, Defence +2\" in TalentSkillViewWindow.open.1", Settled("PassiveSkillTips.open.1"),
          // The talents' title names the card they belong to.
          "probe: shown Title \"Talents of Scout\" in TalentSkillViewWindow.open.1",
          // A card not owned says what each talent asks of it, and its tip
          // names the talent, says it is a talent and locked, and what opens it.
          "probe: shown Header \"Opens on its hero road at awakening 1\" in TalentSkillViewWindow.open.1",
          "probe: shown Name \"Breakthrough I, gives HP +50\" in PassiveSkillTips.open.1", "probe: shown Side \"Talent, locked\" in PassiveSkillTips.open.1",
          "probe: shown Body \"Opens on its hero road at awakening 1\" in PassiveSkillTips.open.1",
          "probe: mark PassiveSkillTips.gone.1"},
         {}, {"card-picture-page", "talent-tip"}},
        // The card storage's pictures stepped on by the strip's arrow: each tap
        // centres the next of the eleven pages, and the talents then show the
        // talents of the card in view, the third (the scout, whose rule's
        // stages they list); the strip's close leads back to the storage.
        {.name = "TheCardPicturesArrowStepsOnAPageATapByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
                     TapAt("CardStoreWindow.settled.1", 20, 85, 170) + TapAt("CardPictureWindow.settled.1", 20, 295, 405) +
                     TapAt("touch.rest.4", 40, 295, 405) + TapAt("touch.rest.5", 40, 160, 440) +
                     TapAt("TalentSkillViewWindow.settled.1", 20, 300, 40),
         .end = "CardStoreWindow.settled.2",
         .shown = {"probe: shown Title \"Archer\" in CardPictureWindow.open.1", "probe: tapped 295,405 on Next",
                   "probe: shown Text \"Breakthrough I, gives HP +50\" in TalentSkillViewWindow.open.1"},
         .inOrder = {{"page stepper of Grid: page 2 of 11", "page stepper of Grid: page 3 of 11"}}},
        // The strengthening's add slot beside the blade: the store's Upgrade opens
        // the strengthening on the blade, whose material add slot (its empty
        // quality frame and its "Tap to choose") opens the equipment list as a choice of
        // materials; a row's Choose puts that piece into the first material slot
        // of the strengthening shown again. The stone's icon beside its count
        // shows the stone's detail, whose tap closes it; the strengthening's close
        // leads back to the store. The choice of materials leaves out nothing but
        // pieces at their top level: the blade strengthened, then the two boots.
        {"TheStrengtheningsAddSlotChoosesAMaterialFromTheEquipmentList",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 60, 298, 220) +
             TapAt("EquipChangeWindow.settled.1", 20, 265, 140) + TapAt("EquipChooseWindow.settled.1", 20, 266, 151) +
             TapAt("EquipChangeWindow.settled.2", 20, 237, 320) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.gone.1", 20, 270, 35),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "StoreWindow.settled.2",
         {"probe: strengthen add slot AddMaterial quality_frame_5_a Add material | Tap to / choose",
          "probe: shown MoneyCaption \"Coins held\" in EquipChangeWindow.open.1",
          "probe: shown StonesCaption \"Stones held\" in EquipChangeWindow.open.1", Settled("EquipChooseWindow.open.1"),
          "probe: shown StarUpShut \"Star up takes pieces of Legendary quality and up, from player level 60.\" in EquipChangeWindow.open.1",
          "probe: shown Label \"Choose\" in EquipChooseWindow.open.1", Settled("EquipChangeWindow.open.2"),
          "probe: strengthen material Slot1 Traveller's Boots", Settled("PropAttrWindow.open.1"),
          "probe: shown Count \"3/30\" in EquipChooseWindow.open.1", "Strengthening Stone\" in PropAttrWindow.open.1"},
         // The blade is the piece worked on, so the slot that chooses one is
         // not offered.
         {"probe: strengthen add slot AddEvolving"}, {"strengthen-material-added"}},
        // Below level 15 the hallows' entry stays shut: its tap says in words the
        // level it opens at, and nothing is asked of the server.
        {"TheHallowsEntryOfALowerRoleSaysTheLevelItOpensAt",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 350), "", "MessageLineWindow.settled.1",
         {"probe: shown Text \"Opens at level 15.\" in MessageLineWindow.open.1"}, {"probe: settled IntensifyHallowsWindow.open.1"}, {},
         {{"beast_hallows", 0}}},
        // A beast the player already has is not sold again: the store lists the
        // Ember Cub beside the potion and the pouch, and its buy button only says
        // so in a line, sends nothing and opens no buy box; the store's close leads
        // back to the menu.
        {"TheStoreRefusesToSellABeastThePlayerAlreadyHas",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 134, 284) + TapAt("MessageLineWindow.settled.1", 50, 160, 350),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "MainMenuWindow.settled.2",
         {"Ember Cub\" in StoreWindow.open.1", "probe: shown Text \"You already have this beast.\" in MessageLineWindow.open.1"},
         {"BuyWindow.open"}, {}, {{"shop_buy", 0}}},
        // At level 15 the ways to grow stronger list the hallows with the day's
        // free use left; their row closes the ways and opens the hallows, whose
        // cross leads back to the menu. The hallows' row is the beasts' level
        // way (type 1007): the beast can be levelled past its tutorial step, so
        // its red mark is up; its description and go caption are shown beside
        // its name.
        {"TheWaysToGrowStrongerListTheHallowsAtLevelFifteen",
         TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 185, 390) + TapAt("IncreaseWayWindow.settled.1", 20, 160, 115) +
             TapAt("IntensifyHallowsWindow.settled.1", 20, 285, 80),
         "{new_role_with, #{exp => 10500}}.\n", "MainMenuWindow.settled.3",
         {Settled("IncreaseWayWindow.open.1"), "\"Strengthen the hallows\" in IncreaseWayWindow.open.1",
          "probe: way way_11 type 1007 mark True in IncreaseWayWindow.open.1", "probe: shown About \"The hallows can grow\" in IncreaseWayWindow.open.1",
          "probe: shown Caption \"Go\" in IncreaseWayWindow.open.1", Settled("IntensifyHallowsWindow.open.1")},
         {}, {}, {{"beast_hallows", 1}}},
        // The ways to grow stronger list the typed ways after the open ways
        // of the table: a member whose card storage holds 11 cards in 12
        // places sees the card storage's way marked, the others (his level 5
        // below the team's way, no timed event, no challenges) unmarked; its
        // go opens the card storage, whose close leads back to the menu.
        {"TheWaysToGrowStrongerListTheTypedWaysAndTheCardStoragesOpensTheStorage",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 185, 390) +
             TapAt("IncreaseWayWindow.settled.1", 20, 160, 165) + TapAt("CardStoreWindow.settled.1", 20, 270, 145),
         "{new_role_with, #{card_places => 12}}.\n", "MainMenuWindow.settled.2",
         {Settled("IncreaseWayWindow.open.1"), "probe: way way_1001 type 1001 mark True in IncreaseWayWindow.open.1",
          "probe: shown Label \"Make room for cards\" in IncreaseWayWindow.open.1",
          "probe: shown About \"Sell or feed spare cards\" in IncreaseWayWindow.open.1",
          "probe: way way_1005 type 1005 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1006 type 1006 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1008 type 1008 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1009 type 1009 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1010 type 1010 mark False in IncreaseWayWindow.open.1", Settled("CardStoreWindow.open.1")}},
        // A returning member picks cards on the sell screen one cell at a time: a
        // tap on the first card's cell ticks it, a tap on the second's ticks that
        // one and another tap lets it go again; the sell button sells the one card
        // left ticked: the first cell's training spirit at 50, the archer at 200
        // of the second let go.
        {"ACardTickedOnTheSellScreensCellsIsSoldByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 70, 135) +
             TapAt("SellWindow.settled.1", 80, 160, 135) + TapAt("SellWindow.settled.1", 110, 160, 135) +
             TapAt("SellWindow.settled.1", 140, 235, 430),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MessageWindow.settled.1",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: shown Text \"You sold them for 50 coins.\" in MessageWindow.open.1"},
         {}, {}, {}, {"SELL 1 cards, 0 pieces for 50"}},
        // The same for a piece: the sell screen opened from the store's equipment
        // tab lists the free pieces, each with what it sells for under its name,
        // and says which pieces its select-all takes; a tap on the first piece's
        // cell ticks it and the sell button sells that one piece.
        {"APieceTickedOnTheSellScreensEquipmentCellIsSoldByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 50, 120) + TapAt("SellWindow.settled.1", 50, 235, 430),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MessageWindow.settled.1",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: shown Price \"Sells for 500\" in SellWindow.open.1",
          "probe: shown CheapHint \"Select cheap takes the unbound pieces of white or green quality.\" in SellWindow.open.1",
          "probe: sell checks shown 1, inside their cells True, over no words True"},
         {}, {}, {}, {"SELL 0 cards, 1 pieces for "}},
        // The card an offer gives is no card of the bag: its icon opens the card
        // book on the offer's own archer, his name, level and attributes read
        // from his sample.
        {"AnOffersCardIconOpensTheCardBookOnTheOffersCard",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 50, 190, 125),
         "", "CardBookWindow.settled.1",
         {Settled("CardBookWindow.open.1"), "probe: shown Name \"Archer\" in CardBookWindow.open.1",
          "probe: shown Level \"Lv.1/40\" in CardBookWindow.open.1", "probe: shown A1 \"70\" in CardBookWindow.open.1",
          "probe: shown A2 \"500\" in CardBookWindow.open.1", "probe: shown A3 \"40\" in CardBookWindow.open.1"}},
        // The team editor by drags against the serve mode, on Ann's one card (the
        // scout, in the first place): dragged onto the empty first alternate place it
        // is refused with the notice, since the main row would be left without a
        // card; the box's close shows the team as it was. Dragged onto the empty
        // second place (whose portrait is hidden: the finger lifts over its frame) it
        // lands there. The editor's close saves the army once with the scout second
        // and the first place empty, and the menu's team row shows the editor again
        // on that order.
        {"ATeamCardIsDraggedOntoAnEmptyPlaceButTheLastMainCardNotIntoTheAlternates",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + DragBetween("TeamEditWindow.settled.1", 20, 50, 165, 50, 260) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + DragBetween("MessageWindow.left.1", 20, 50, 165, 105, 165) +
          TapAt("MessageWindow.left.1", 60, 295, 105) + TapAt("MainMenuWindow.settled.2", 20, 85, 390),
         "", "TeamEditWindow.settled.2",
         {"probe: settled TeamEditWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True",
          "probe: shown Text \"The last card\nA team needs at least one card.\" in MessageWindow.open.1",
          "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True",
          "probe: quit at end TeamEditWindow.settled.2"},
         {}, {}, {{"army_info", 1}}, {}, {"team => [<<\"-\">>,<<\"1\">>"}},
        // A returning member sells his cheap cards by taps: the store's equipment tab
        // shows its sell button, which opens the sell screen on the equipment tab;
        // its card tab lists the cards that may be sold (not the main card of the
        // team); the cheap selection ticks the two archers and the eight training
        // spirits, the sell button sells them without a warning, the result's OK
        // empties the list, and the close shows the store again. Two archers at 200
        // and eight spirits at 50. The card tab with the ten cards ticked and the
        // coins with their total, captioned as the coins held and what the sale
        // brings.
        {"CheapCardsAreSoldFromTheStoresSellScreenByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 85, 430) +
          TapAt("MessageLineWindow.settled.1", 20, 235, 430) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 290, 45),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "StoreWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"), Settled("StoreWindow.open.2"),
          "probe: quit at end StoreWindow.settled.2", "probe: shown Text \"You sold them for 800 coins.\" in MessageWindow.open.1",
          "probe: shown Text \"The cheap untouched cards are selected.\" in MessageLineWindow.open.1",
          "probe: sell checks shown 10, inside their cells True, over no words True",
          "probe: shown CoinsCaption \"Coins held + sale\" in SellWindow.open.1"},
         {}, {"sell-cards"}, {}, {"SELL 10 cards, 0 pieces for 800"}, {"money => 10900", "<<\"1\">>"}, {"<<\"4\">>"}},
        // The book's equip-best puts the bag's best free pieces on the scout on the
        // server (the blade and the first pair of boots) and tells it on a line; its
        // share sends the card into the world channel; the book's close leads back to
        // the menu.
        {"TheCardBooksEquipBestPutsTheBestFreePiecesOnOnTheServer",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 440) +
          TapAt("MessageLineWindow.settled.1", 20, 260, 440) + TapAt("MessageLineWindow.settled.1", 60, 160, 440),
         "", "MainMenuWindow.settled.2",
         {"probe: quit at end MainMenuWindow.settled.2", "probe: settled MessageLineWindow.open.1 locked False open True"}, {}, {},
         {{"card_auto_equip", 1}, {"chat_send", 1}}, {}, {"equips => [<<\"e1\">>,<<\"e2\">>]"}},
        // A member holding 999995 of the first resolve prop ticks a card that yields
        // four of it: the held amount would reach 999999, so the resolve asks to open
        // the bag instead and sends nothing; the box's cancel (its corner cross)
        // leaves the window free, and its close shows the storage.
        {.name = "AResolveThatWouldReachTheCapIsRefusedBeforeAnythingIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 160, 335) + TapAt("ResolveWindow.settled.1", 20, 70, 90) +
          TapAt("ResolveWindow.settled.1", 50, 235, 425) + TapAt("MessageWindow.settled.1", 20, 266, 207) +
          TapAt("MessageWindow.left.1", 20, 85, 425),
         .rules = "{new_role_with, #{props => [#{sid => 71150, count => 999995}]}}.\n", .end = "CardStoreWindow.settled.2",
         .shown = {Settled("CardStoreWindow.open.1"), Settled("ResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardStoreWindow.open.2"),
          "probe: shown Text \"You would hold too many of a prop. Open the bag to use some first?\" in MessageWindow.open.1",
          "probe: shown Yield1 \"999995\" in ResolveWindow.open.1", "probe: settled MessageWindow.gone.1 locked False",
          "probe: quit at end CardStoreWindow.settled.2"},
         .kept = {"count => 999995"}, .notServed = {"RESOLVE "}},
        // A member of level 20 who holds the chain's first beast and the ten beast
        // stones its next stage costs opens the beasts from the menu: the owned
        // beast's page offers its evolution, whose window shows the next stage's
        // condition; the conditions button lists it and any tap closes the list; the
        // evolution is sent once, the server keeps the beast on its second stage and
        // takes the stones, and the window shows the beast evolved under the
        // upgrade's result: the level cap from 30 to 40, by 10, and the HP the second
        // stage's base adds. The result's close leaves the evolution too and shows
        // the beasts' window again, whose cross leads to the menu. The second stage
        // asks for level 20, which Ann has. The evolved beast slides through above
        // the window with its picture; the close waits for both.
        {.name = "AnOwnedBeastIsEvolvedFromTheBeastsWindowWithItsConditionsShown",
         .timeline = BeastEvolutionViewByTaps() + TapAt("BeastSummonShowWindow.settled.1", 20, 70, 365) +
          TapAt("ConditionsWindow.settled.1", 20, 160, 330) + TapAt("ConditionsWindow.left.1", 20, 160, 365) +
          TapAt("CardUpgradeResultWindow.settled.1", 20, 160, 405) + TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 19000, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}],"
                  " props => [#{sid => 71001, count => 3}, #{sid => 71150, count => 10}]}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.2",
         .shown = {Settled("BeastAttrWindow.open.1"), Settled("BeastSummonShowWindow.open.1"), Settled("ConditionsWindow.open.1"),
          Settled("CardUpgradeResultWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Label \"Evolve\" in BeastAttrWindow.open.1", "probe: shown Before \"30\" in CardUpgradeResultWindow.open.1",
          "probe: shown Second \"40\" in CardUpgradeResultWindow.open.1", "probe: shown Change \"+10\" in CardUpgradeResultWindow.open.1",
          "probe: shown Change \"+300\" in CardUpgradeResultWindow.open.1",
          "probe: shown C1 \"Needs Player level 20: met\" in BeastSummonShowWindow.open.1", "probe: beast evolved to 202, next 203",
          "probe: shown Line1 \"Needs Player level 20: met\" in ConditionsWindow.open.1",
          "probe: shown Count \"[13e23a]10/10\" in BeastSummonShowWindow.open.1",
          "probe: slide-in banner \"Ember Beast has evolved!\" in", "probe: slide-in banner picture card_portrait_202",
          "probe: shown Name \"Ember Beast\" in BeastAttrWindow.open.2",
          "probe: quit at end MainMenuWindow.settled.after.BeastAttrWindow.gone.2"},
         .commands = {{"beast_evolve", 1}}, .kept = {"sid => 202,"}, .gone = {"sid => 71150"}},
        // The remake's count window again, chosen on its slider: a press at the
        // slider's middle is half of the two embers, one, leaving 1500 of the 2500
        // gold to pay; the remake takes that ember and that gold and keeps the other
        // ember.
        {.name = "TheRemakesSliderSpendsOneOfTwoEmbersByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 230, 355) +
          TapAt("RemakeBuyWindow.settled.1", 20, 160, 265) + TapAt("RemakeBuyWindow.settled.1", 50, 105, 335),
         .rules = "{new_role_with, #{vip_exp => 100, props => [#{sid => 71420, count => 2}]}}.\n", .end = "MessageWindow.settled.1",
         .shown = {"probe: quit at end MessageWindow.settled.1", "probe: shown Pay \"2500\" in RemakeBuyWindow.open.1",
          "probe: shown Text \"The piece has been remade.\" in MessageWindow.open.1"},
         .commands = {{"equip_remake", 1}}, .kept = {"sid => 2104,uid => <<\"e2\">>", "#{count => 1,sid => 71420}", "money => 8600"},
         .frames = 12000},
        // A returning member whose team holds the scout and the archer opens the book
        // from the menu's first army slot: the scout's bonds, closed again; the next
        // page, the archer; its empty weapon slot lists the blade, whose detail puts
        // it on; the worn slot's detail takes it off; the boots slot puts one pair
        // on, and the worn pair's change lists the pieces for that slot, whose close
        // leads back to the book and the book's to the menu. The second and third
        // lists of pieces, each settled open after what opens it. A piece put on from
        // a list closes the list under its detail: whether that list shows again for
        // a few frames before the book comes back follows when the reply comes, so
        // the lists' arrivals are not counted. The first page is the scout with its
        // two bonds; the next the archer. A card of the player's own offers its
        // actions. The detail panels: the scout, the player's main card, at level 1
        // of 30 with no experience of the 100 its second level asks, its rule at 0 of
        // its 2 steps, the bond the team makes bright and the other dim; the archer
        // at the main card's level is held there. The archer ends with one pair of
        // boots on and the blade back in the bag.
        {.name = "TheCardBookFlipsItsCardsShowsTheBondsAndChangesTheEquipmentByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 90) +
          TapAt("FettersViewWindow.settled.1", 20, 160, 375) + TapAt("FettersViewWindow.left.1", 20, 295, 30) +
          TapAt("FettersViewWindow.left.1", 40, 50, 180) + TapAt("EquipChooseWindow.settled.1", 20, 160, 115) +
          TapAt("EquipAttrWindow.settled.1", 20, 110, 420) + TapAt("CardBookWindow.settled.2", 20, 50, 180) +
          TapAt("EquipAttrWindow.settled.2", 20, 60, 420) + TapAt("CardBookWindow.settled.3", 20, 215, 180) +
          TapAt("EquipChooseWindow.settled.after.CardBookWindow.gone.3", 20, 160, 115) + TapAt("EquipAttrWindow.settled.3", 20, 110, 420) +
          TapAt("CardBookWindow.settled.4", 20, 215, 180) + TapAt("EquipAttrWindow.settled.4", 20, 160, 420) +
          TapAt("EquipChooseWindow.settled.after.EquipAttrWindow.gone.4", 20, 105, 400) + TapAt("CardBookWindow.settled.5", 20, 160, 440),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", .end = "MainMenuWindow.settled.2",
         .shown = {Settled("CardBookWindow.open.1"), Settled("FettersViewWindow.open.1"), Settled("EquipChooseWindow.open.1"),
          Settled("EquipAttrWindow.open.1"), Settled("CardBookWindow.open.2"), Settled("EquipAttrWindow.open.2"),
          Settled("CardBookWindow.open.3"), Settled("EquipAttrWindow.open.3"), Settled("CardBookWindow.open.4"),
          Settled("EquipAttrWindow.open.4"), Settled("CardBookWindow.open.5"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark EquipChooseWindow.settled.after.") + "CardBookWindow.gone.3",
          std::string("probe: mark EquipChooseWindow.settled.after.") + "EquipAttrWindow.gone.4",
          "probe: quit at end MainMenuWindow.settled.2", "probe: shown Name \"Scout\" in CardBookWindow.open.1",
          "probe: shown Name \"Sworn Blades\" in FettersViewWindow.open.1",
          "probe: shown Members \"Scout, Archer in one team: each Attack +30, HP +5%\" in FettersViewWindow.open.1",
          std::string("probe: shown Label \"") + "Skill up" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Learn skill" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Equip best" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Share" + "\" in CardBookWindow.open.1",
          "probe: shown Name \"Archer\" in CardBookWindow.open.2", "probe: shown Level \"Lv.1/30\" in CardBookWindow.open.1",
          "probe: shown Exp \"0/100\" in CardBookWindow.open.1", "probe: shown RuleLevel \"0/2\" in CardBookWindow.open.1",
          "probe: shown Label \"[13e23a]Sworn Blades (active in your team)\n[999999]Old Friends (not active)\" in CardBookWindow.open.1",
          "probe: shown Exp \"Held at your main card's level\" in CardBookWindow.open.2"},
         .notShown = {"probe: shown Empty \"No bonds\" in FettersViewWindow.open.1"},
         .commands = {{"equip_wear", 3}}, .kept = {"uid => <<\"2\">>"}, .gone = {"equips => [<<\"e1\">>"}},
        // A card without bonds: the warlord alone in the team opens in the book
        // from the menu's first slot, and its bonds' window says it has none
        // instead of standing empty.
        {.name = "ACardWithoutBondsSaysSoInItsBondsWindow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 90),
         .rules = "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 105, exp => 0, equips => []}], team => [<<\"1\">>]}}.\n",
         .end = "FettersViewWindow.settled.1",
         .shown = {Settled("CardBookWindow.open.1"), Settled("FettersViewWindow.open.1"),
          "probe: shown Name \"Warlord\" in CardBookWindow.open.1", "probe: shown Empty \"No bonds\" in FettersViewWindow.open.1"}},
        // A returning member dismantles two pieces from the sell screen's equipment
        // tab by taps: its dismantle button lists the free pieces of qualities 3 to
        // 5 (the two dawn blades and the dawn mail, not the boots), two taps pick
        // two of them (a tap on the shut dismantle before says that no piece is
        // picked) and the yield shows what is held and what they give (two
        // stones and 100 money each); the dismantle breaks them down on the server
        // without a warning, the result's OK lists the piece left, and the closes
        // lead back to the sell screen and the bag. Two of the four pieces are left.
        {.name = "TwoPiecesAreDismantledFromTheSellScreensEquipmentTabByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 45, 45) + TapAt("EquipResolveWindow.settled.1", 5, 220, 425) +
          TapAt("EquipResolveWindow.settled.1", 20, 60, 90) +
          TapAt("EquipResolveWindow.settled.1", 50, 115, 90) + TapAt("EquipResolveWindow.settled.1", 80, 220, 425) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 100, 425) +
          TapAt("SellWindow.settled.2", 20, 290, 45),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e2\">>, sid => 2003, exp => 0},"
                  " #{uid => <<\"e4\">>, sid => 2001, exp => 0}, #{uid => <<\"e5\">>, sid => 2002, exp => 0}]}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StoreWindow.settled.2",
         .shown = {Settled("SellWindow.open.1"), Settled("EquipResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("SellWindow.open.2"), Settled("StoreWindow.open.2"),
          "probe: shown Text \"Broken down!\nStrengthening Stone x4, money +200\" in MessageWindow.open.1",
          "probe: shown Text \"Pick the pieces to break down first.\" in MessageLineWindow.open.1"},
         .served = {"RESOLVE 2 pieces for {4,200}"}, .kept = {"money => 10300", "sid => 71196"},
         .keptCounts = {{"uid => <<\"e", 2}}},
        // On the dismantling screen a held piece shows its detail over the screen,
        // whose close brings the screen back with the piece picked before it still
        // picked: its dismantle breaks down that one piece, not the held one. The
        // piece's picture and its suit's stand in their frames over the window's
        // backdrop.
        {.name = "AHeldPieceOnTheDismantlingScreenShowsItsDetailAndKeepsThePicks",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 45, 45) + TapAt("EquipResolveWindow.settled.1", 20, 60, 90) +
          "at mark EquipResolveWindow.settled.1 +50 begin touch 1 at 115,90\n"
          "at mark EquipAttrWindow.settled.1 +2 end touch 1\n" +
          TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("EquipResolveWindow.settled.2", 20, 220, 425) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 100, 425) +
          TapAt("SellWindow.settled.2", 20, 290, 45),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e4\">>, sid => 2001, exp => 0}]}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StoreWindow.settled.2",
         .shown = {Settled("EquipResolveWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("EquipResolveWindow.open.2"),
          Settled("MessageWindow.open.1"), Settled("StoreWindow.open.2"), "probe: shown Level \"Lv.1\" in EquipResolveWindow.open.1",
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1"},
         .goldens = {"equip-detail"}, .served = {"RESOLVE 1 pieces for"}},
        // A returning member breaks a card down from the card storage by taps: the
        // menu's more group opens the storage, whose resolve button opens the
        // resolve window; the first card offered is ticked and broken
        // down without a warning, the result's OK lists the cards left, and the
        // close shows the storage again; its sell button opens the sell screen on
        // the card tab, whose close shows the storage again. Nothing held of the
        // three props and no gain yet; the resolve window is kept with its card
        // ticked and the gains beside the amounts held.
        {.name = "ACardIsBrokenDownFromTheCardStorageByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 160, 335) + TapAt("ResolveWindow.settled.1", 20, 70, 90) +
          TapAt("ResolveWindow.settled.1", 50, 235, 425) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 85, 425) + TapAt("CardStoreWindow.settled.2", 20, 235, 335) +
          TapAt("SellWindow.settled.1", 20, 290, 45),
         .end = "CardStoreWindow.settled.3",
         .shown = {Settled("CardStoreWindow.open.1"), Settled("ResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardStoreWindow.open.2"), Settled("SellWindow.open.1"), Settled("CardStoreWindow.open.3"),
          "probe: shown Yield1 \"0\" in ResolveWindow.open.1", "probe: shown Label \"Cards\" in SellWindow.open.1",
          // Each card says its class in words (the archer an archer, the
          // training spirits warriors), and the list says what frames and
          // stars show.
          "probe: shown Word \"Archer\" in ResolveWindow.open.1", "probe: shown Word \"Warrior\" in ResolveWindow.open.1",
          "probe: shown MarksKey \"Frame colour, stars: quality. Gear N: gear pieces worn\" in ResolveWindow.open.1"},
         .goldens = {"resolve-ticked"}, .served = {"RESOLVE 1 cards for "}},
        // The bag's use of a prop held more than once asks how many in the prop
        // count box: the store's healing draughts (three held) open it from their
        // use button with their name and what the use is for; its max makes it
        // three and its use spends all three on the server, whose stamina is told
        // in a line over the bag. The box is read by the legibility check.
        {.name = "TheBagsHealingDraughtsAskHowManyInThePropCountBoxAndAreUsed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 291, 289) + TapAt("PropCountWindow.settled.1", 20, 255, 225) +
          TapAt("PropCountWindow.settled.1", 40, 110, 300),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageLineWindow.left.1",
         .shown = {Settled("PropCountWindow.open.1"), "probe: shown Title \"Use Healing Draught for stamina\" in PropCountWindow.open.1",
          "probe: shown Count \"1\" in PropCountWindow.open.1", "probe: settled PropCountWindow.gone.1",
          "probe: shown Text \"Stamina +30\" in MessageLineWindow.open.1"},
         .served = {"PROP used 71001 x3"}, .listed = {{"probe: legibility new PropCountWindow", {}}}, .switches = LegibilitySwitches},
        // A beast the server keeps for the role is owned at the next login: the
        // beasts' window shows it with no summon to offer, and nothing is
        // summoned.
        {.name = "ABeastTheServerKeepsIsOwnedAfterTheNextLogin",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 285, 390),
         .rules = "{new_role_with, #{exp => 4500, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "BeastAttrWindow.settled.1", .shown = {"probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.1"},
         .notShown = {"probe: shown Label \"Summon\" in BeastAttrWindow.open.1"}, .commands = {{"beast_summon", 0}}},
        // A role that holds only its main card and no equipment finds both of
        // the sell screen's lists empty, and each says so and why: from the card
        // storage's sell, the cards tab; from the store's equipment tab, the
        // equipment tab. No hint of more below stands over either.
        {.name = "TheSellScreensEmptyListsSayWhatIsKept",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 235, 335) + TapAt("SellWindow.settled.1", 20, 290, 45) +
          TapAt("CardStoreWindow.settled.2", 20, 270, 145) + TapAt("MainMenuWindow.settled.2", 20, 55, 450) +
          TapAt("MainMenuWindow.settled.2", 60, 35, 390) + TapAt("StoreWindow.settled.1", 20, 195, 130) +
          TapAt("StoreWindow.settled.1", 50, 260, 324),
         .rules = "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}], team => [<<\"1\">>], equips => []}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "SellWindow.settled.2",
         .shown = {Settled("SellWindow.open.1"), Settled("SellWindow.open.2"),
          "probe: shown Empty \"No card can be sold: the main card, the team's cards and cards that wear equipment are kept.\" in "
          "SellWindow.open.1",
          "probe: shown Empty \"No equipment can be sold: worn pieces are kept.\" in SellWindow.open.2"},
         .notShown = {"probe: shown More \"More below\""}, .listed = {{"probe: legibility new SellWindow", {}}},
         .switches = LegibilitySwitches},
        // A member of level 21, whose two first training slots are open and idle,
        // finds the training among the ways to grow stronger (asked of the server
        // while the menu counted its ways): its row opens the training slots, and
        // the training's close leads back to the menu.
        // The menu may be shown again after the login's notices, so the end is
        // the menu settled after the training left.
        {.name = "TheIdleTrainingSlotsAreOpenedFromTheWaysToGrowByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 185, 390) + TapAt("IncreaseWayWindow.settled.1", 20, 156, 190) +
          TapAt("CardTrainingWindow.settled.1", 20, 160, 360),
         .rules = "{new_role_with, #{exp => 21000}}.\n", .end = "MainMenuWindow.settled.after.CardTrainingWindow.gone.1",
         .shown = {"probe: shown Label \"Train your cards\" in IncreaseWayWindow.open.1", Settled("CardTrainingWindow.open.1"),
          "probe: shown Status \"[ffe0a0]Locked[-]\" in CardTrainingWindow.open.1"},
         .outputCounts = {{"probe: shown Status \"[ffe0a0]Idle[-]\" in CardTrainingWindow.open.1", 2}}},
        // A sale of a rare card asks first: the sell screen lists the spare
        // sorceress (quality 4, never levelled) beside the team's scout; ticked and
        // sold, she opens the high-quality warning with its short close, whose
        // cancel (the box's corner cross) sends nothing and frees the screen; the
        // sale asked again and confirmed is sent once.
        //
        // the warning's confirm
        {.name = "ARareCardsSaleWarnsAndOnlyTheConfirmedOneIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 70, 135) +
             TapAt("SellWindow.settled.1", 80, 235, 430) +
             TapAt("MessageWindow.settled.1", 20, 266, 207) +              // the warning's cancel: its corner cross
             TapAt("MessageWindow.left.1", 20, 235, 430) +                 // sell again
             TapAt("MessageWindow.settled.2", 20, 205, 270),
         .rules = "{new_role_with, #{team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageWindow.settled.3",
         .shown = {"Some of these cards are of high quality.", "Sell them anyway?", "probe: settled MessageWindow.gone.1 locked False", "probe: settled MessageWindow.open.3 locked False open True"},
         .notShown = {"have been levelled up"},
         .gone = {"<<\"2\">>"},
         .servedCounts = {{"SELL 1 cards, 0 pieces", 1}}},
        // A returning member of level 10 hunts a star soul by taps: the star
        // souls' window brings the hunt's holding area with its twenty places, so
        // the hunt's gold button sends a hunt (2000 of his 10100 gold). The found
        // star soul flies into the hunt's first slot, and Collect all moves it
        // into the bag, leaving the slots empty.
        //
        // The served hunt's first find, the first star soul of its table.
        {.name = "AHuntedStarSoulStandsInTheHuntsSlotsAndIsCollectedByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + TapAt("hunt.slots.1.1", 20, 160, 434),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "hunt.slots.0.2",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: hunt slot 01 301 Soul of Valour at 0,0"},
         .goldens = {"star-soul-hunt"},
         .commands = {{"star_soul_obtain", 1}, {"star_soul_collect", 1}},
         .served = {"COLLECT 1 star souls kept"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("star_souls_held=>[]"), std::string::npos) << record;
             EXPECT_NE(record.find("money=>8100"), std::string::npos) << record;
             // The found soul's name reads inside its small tile.
             const std::vector<std::string> names = LinesStartingWith(run.lines, "probe: hunt slot 01 name drawn ");
             ASSERT_FALSE(names.empty()) << run.lines;
             for (const std::string& name : names)
                 EXPECT_GE(std::stoi(name), 12) << name;
         }},
        // A returning member of level 10 hunts and taps the star soul found: a
        // star flies from the hunter into the hunt's first slot, which glows as it
        // shows; a tap on the slot opens the star soul's attributes over the hunt,
        // and their close leads back to it.
        //
        // The flight starts at the hunter, on the screen, and the glow stands
        // on the slot where the star soul shows (196,628 of 640x960).
        // The close leaves the hunt where it was.
        {.name = "AHuntedStarSoulsSlotTappedShowsItsAttributes",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + TapAt("hunt.slots.1.1", 20, 98, 314) +
             TapAt("StarSoulAttrWindow.settled.1", 20, 160, 315),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "StarSoulAttrWindow.left.1",
         .shown = {"probe: star soul effect StarSoulSlot(Clone) over 01 at 196,628", "probe: hunt slot 01 301 Soul of Valour at 0,0", "probe: shown Name \"[3bceff]Soul of Valour\" in StarSoulAttrWindow.open.1"},
         .notShown = {"probe: mark StarSoulWindow.gone.1"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> flights = LinesStartingWith(lines, "probe: star soul effect StarSoulFly(Clone) over Hunt(Clone) at ");
             ASSERT_EQ(flights.size(), 1u) << lines;
             int x = -1, y = -1;
             ASSERT_EQ(std::sscanf(flights[0].c_str(), "%d,%d", &x, &y), 2) << flights[0];
             EXPECT_TRUE(x >= 0 && x <= 640 && y >= 0 && y <= 960) << flights[0];
         }},
        // A returning member of level 10 holds the star soul his hunt found: it is
        // taken alone into the bag without a question (a worn kind), bursts in its
        // slot and flies as a star to the bag's button, and the slots are empty.
        //
        // The burst stands where the slot stood (196,628 of 640x960), the star
        // lands on Collect all (320,868).
        {.name = "AHuntedStarSoulHeldInItsSlotIsTakenAloneIntoTheBag",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + "at mark hunt.slots.1.1 +20 begin touch 1 at 98,314\n" +
             "at mark hunt.slots.0.2 +1 end touch 1\n",
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "hunt.slots.0.2",
         .shown = {"probe: star soul effect StarSoulDevour(Clone) over Hunt(Clone) at 196,628", "probe: star soul effect StarSoulArrive(Clone) over Hunt(Clone) at "},
         .notShown = {"probe: mark MessageWindow.open.1"},
         .served = {"COLLECT 1 star souls kept"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: star soul effect StarSoulFly(Clone) over Hunt(Clone) at ").size(), 2u) << lines;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("star_souls_held=>[]"), std::string::npos) << record;
         }},
        // A returning member opens the star souls from the menu: the window asks
        // for the star-soul state, the bag and the hunt's holding area once, and
        // its cards', bag's and
        // hunt's tabs show what it holds without asking the server again; its
        // cross leads back.
        //
        // After the state nothing is asked but what the menu asks when it
        // shows again.
        // The cards' tab: the team's first card and its slots, all on the screen.
        {.name = "TheStarSoulsTabsSwitchWithoutAskingTheServerAgain",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 197, 465) +
             TapAt("StarSoulWindow.settled.1", 80, 47, 465) + TapAt("StarSoulWindow.settled.1", 110, 295, 20),
         .rules = "{new_role_with, #{star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: star souls' cards, sprites off the screen: none"},
         .goldens = {"star-soul-cards"},
         .commands = {{"star_soul_info", 1}, {"storage_query", 2}},
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             const auto info = std::find(commands.begin(), commands.end(), "star_soul_info");
             ASSERT_NE(info, commands.end()) << ::testing::PrintToString(commands);
             for (auto c = info + 1; c != commands.end(); ++c)
                 EXPECT_EQ(c->find("star_soul"), std::string::npos) << ::testing::PrintToString(commands);
         }},
        // A returning member changes the star soul his team's first card wears for
        // a stored one by taps: the cards tab, the worn slot's icon, its change
        // button, and in the stored star souls' list the row's replace button. The
        // server puts the stored one in the slot and the store goes, showing the
        // star souls' window again.
        //
        // Both star souls show their pictures: the stored one on its row, the
        // worn one on its card's slot.
        {.name = "AWornStarSoulIsReplacedFromTheStoredOnesRowByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 65, 165) +
             TapAt("StarSoulAWindow.settled.1", 20, 160, 325) + TapAt("StarSoulStoreAloneWindow.settled.1", 30, 245, 177),
         .rules = "{new_role_with, #{team => [<<\"1\">>],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         .end = "StarSoulStoreAloneWindow.left.1",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: settled StarSoulAWindow.open.1 locked False open True", "probe: settled StarSoulStoreAloneWindow.open.1 locked False open True", "probe: star soul icon StarSoulStoreAloneWindow Soul of Dawn starsoul_icon_303"},
         .commands = {{"star_soul_equip", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(lines.find(" none\n"), std::string::npos) << lines;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("souls=>[{1,<<\"s2\">>}],uid=><<\"1\">>"), std::string::npos) << record;
         }},
        // The blade worn from the card book is strengthened with the two boots of
        // the bag: each material's picture rises from its slot with a burst and
        // drops away while the blade takes them in, then the result shows; its
        // close and the window's close lead back to the menu.
        //
        // close
        // Each burst gives itself back to the effects once its short life is out.
        // The boots went into the blade on the server: 100 experience each.
        {.name = "AStrengthenedPiecesMaterialsRiseFromTheirSlotsAndDropAwayBeforeTheResult",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) +        // the army's first slot
             TapAt("CardBookWindow.settled.1", 20, 50, 180) +         // the empty weapon slot
             TapAt("EquipChooseWindow.settled.1", 20, 160, 115) +     // the blade's row
             TapAt("EquipAttrWindow.settled.1", 20, 110, 420) +       // wear
             TapAt("CardBookWindow.settled.2", 20, 50, 180) +         // the worn weapon slot
             TapAt("EquipAttrWindow.settled.2", 20, 260, 420) +       // upgrade
             TapAt("EquipChangeWindow.settled.1", 20, 50, 350) +      // the first boots
             TapAt("EquipChangeWindow.settled.1", 50, 105, 350) +     // the second boots
             TapAt("EquipChangeWindow.settled.1", 80, 235, 435) +     // strengthen
             TapAt("EquipIntensifyResultsWIndow.settled.1", 20, 105, 300) + // close
             TapAt("EquipIntensifyResultsWIndow.left.1", 20, 270, 35),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled EquipChangeWindow.open.1 locked False open True", "probe: settled EquipIntensifyResultsWIndow.open.1 locked False open True", "probe: fly-away icon 1 risen with picture", "probe: fly-away icon 2 risen with picture", "probe: fly-away icon 1 burst", "probe: fly-away icon 2 burst", "probe: fly-away icon 1 gone", "probe: fly-away icon 2 gone"},
         .notShown = {"probe: fly-away icon 3 "},
         .served = {"SERVED equip_intensify"},
         .kept = {"#{exp => 200,sid => 2001,"},
         .gone = {"sid => 2003"},
         .checked = [](const RoadRun& run) {
             size_t bursts = 0;
             for (size_t at = run.output.find("[DEBUG] effect released: BurstEffectCtrl"); at != std::string::npos;
                  at = run.output.find("[DEBUG] effect released: BurstEffectCtrl", at + 1))
                 bursts++;
             EXPECT_EQ(bursts, 2u) << run.output;
         }},
        // A returning member fills and empties his main card's support slots by
        // taps: the menu's first army slot opens the book on the main card, whose
        // support slots stand under it; the first slot's add button lists the
        // cards a slot takes (not the team's); a card tapped there goes into the
        // slot through the server; the slot's card opens the slot's book, whose
        // Take out empties the slot through the server and closes the book.
        //
        // the list's confirm
        // The server put the first archer in, then the second in its place, then
        // emptied the slot: neither archer stands in it now.
        {.name = "TheMainCardsSupportSlotTakesACardAndGivesItBackByTaps",
         .timeline = TapsOnMarks({
                 {"MainMenuWindow.settled.1", {40, 140}},             // the army's first slot: the main card
                 {"CardBookWindow.settled.1", {102, 408}},            // the first support slot's add button
                 {"CardChooseWindow.settled.1", {78, 190}},           // the first archer
                 {"MessageLineWindow.left.1", {102, 408}},            // the slot's card, once its line has gone
                 {"CardBookWindow.settled.2", {262, 306}},            // replace
                 {"IntensifyCardChooseWindow.settled.1", {78, 125}},  // the other archer
                 {"CardBookWindow.settled.3", {234, 306}},            // put in slot
                 {"MainMenuWindow.settled.after.CardBookWindow.gone.3", {40, 140}}, // the main card again
                 {"CardBookWindow.settled.4", {102, 408}},            // the slot's card
                 {"CardBookWindow.settled.5", {160, 306}},            // take out
             }) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 404),
         .rules = "",
         .end = "MainMenuWindow.settled.after.CardBookWindow.gone.5",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: shown Label \"Take out\" in CardBookWindow.open.2", "probe: shown Label \"Replace\" in CardBookWindow.open.2", "probe: settled IntensifyCardChooseWindow.open.1 locked False open True", "probe: shown Label \"Put in slot\" in CardBookWindow.open.3", "probe: shown Label \"Take out\" in CardBookWindow.open.5"},
         .commands = {{"card_book", 3}},
         .kept = {"support => [<<\"0\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>]"},
         .gone = {"state => 4"},
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             const size_t first = served.find("CARD SLOT 1 filled");
             ASSERT_NE(first, std::string::npos) << served;
             const size_t second = served.find("CARD SLOT 1 filled", first + 1);
             ASSERT_NE(second, std::string::npos) << served;
             EXPECT_NE(served.find("CARD SLOT 1 emptied", second), std::string::npos) << served;
         }},
        // A returning member wears a piece from the list's own button: the card
        // book's empty weapon slot is marked (the bag holds a free blade that fits)
        // and lists the pieces that fit, each row with its Wear button; the blade's
        // Wear puts it on through the server, which closes the list and shows the
        // book again. No detail window opens on the way.
        //
        // The book stands on its own background, not the menu's hidden one.
        // The book's slots (the weapon slot empty and marked, its frame and
        // marker over the slot) and the list's rows (icon below its quality
        // frame, name, level, attribute and the Wear button).
        {.name = "AnEquipmentRowsWearButtonPutsThePieceOnFromTheCardBooksSlot",
         .timeline = TapsOnMarks({
                 {"MainMenuWindow.settled.1", {40, 140}},     // the army's first slot
                 {"CardBookWindow.settled.1", {50, 180}},     // the empty weapon slot
                 {"EquipChooseWindow.settled.1", {266, 115}}, // the blade row's Wear
             }),
         .rules = "",
         .end = "CardBookWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True", "probe: shown Label \"Wear\" in EquipChooseWindow.open.1", "probe: settled CardBookWindow.open.2 locked False open True",
          // The page's card in brief over the book: its type's mark beside its name, its one star.
          "card brief: Scout, type 1, 1 of 5 stars"},
         .notShown = {"probe: mark EquipAttrWindow.open"},
         .goldens = {"book-slots", "equip-rows"},
         .commands = {{"equip_wear", 1}},
         .kept = {"equips => [<<\"e1\">>]"},
         .checked = [](const RoadRun& run) {
             EXPECT_NE(run.output.find("bundle background/bg_card loaded"), std::string::npos);
             // The empty slots write their parts; the worn weapon's slot no longer does.
             for (const char* part : {"Weapon", "Helmet", "Armour", "Boots", "Ring"})
                 EXPECT_NE(run.lines.find(std::string("probe: shown Part \"") + part + "\" in CardBookWindow.open.1"), std::string::npos) << part;
             EXPECT_EQ(run.lines.find("probe: shown Part \"Weapon\" in CardBookWindow.open.2"), std::string::npos);
             EXPECT_NE(run.lines.find("probe: shown Part \"Helmet\" in CardBookWindow.open.2"), std::string::npos);
             // The lineup's locked places say the level they open at, readable at half size.
             const std::vector<std::string> levels = LinesStartingWith(run.lines, "probe: book locked place ");
             ASSERT_FALSE(levels.empty()) << run.lines;
             for (const std::string& level : levels)
             {
                 const size_t drawn = level.find("\" drawn ");
                 ASSERT_NE(drawn, std::string::npos) << level;
                 EXPECT_GE(std::stoi(level.substr(drawn + 8)), 12) << level;
             }
         }},
        // A card of the team replaced from its book by taps: the team editor's
        // scout opens the book on the team's cards; a drag leftwards across the
        // card turns to the archer, and one more past the last card turns no
        // page. The book's confirm lists the cards that may take the archer's
        // place (not the two in the team, nor the archer's duplicate); its filter
        // stands over the list and its confirm brings the list back; the list's
        // close goes back to the book on the archer. The second confirm's first
        // card opens its own book with Choose, whose close brings the list back;
        // the card's book opened again, Choose puts it in the archer's place in
        // the editor, which saves the team once; the editor's close leads back to
        // the menu.
        //
        // The list's cells are team card slots in the chooser's mode; the
        // card tapped in the list shows in its own book, with Choose.
        // The scout is the player's own main card: its hint line.
        // The eight training spirits are offered of the storage's forty places.
        // The filter confirmed without a change: the list comes back as it was.
        // The team keeps the scout; a training spirit stands where the archer
        // stood.
        // The spirits are cards 4 to 11 of the new player's record.
        {.name = "ATeamCardIsReplacedThroughItsCardBookByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + SwipeAt("CardBookWindow.settled.1", 40, 140, 60, 45) +
             TapAt("CardBookWindow.settled.1", 60, 262, 306) + TapAt("CardChooseWindow.settled.1", 20, 245, 335) +
             TapAt("SiftCardWindow.settled.1", 20, 105, 350) + TapAt("CardChooseWindow.settled.2", 20, 270, 145) +
             TapAt("CardChooseWindow.left.2", 40, 262, 306) + TapAt("CardChooseWindow.settled.3", 20, 77, 190) +
             TapAt("CardBookWindow.settled.3", 20, 160, 440) + TapAt("CardChooseWindow.settled.4", 20, 77, 190) +
             TapAt("CardBookWindow.settled.5", 20, 160, 306) + TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled TeamEditWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled SiftCardWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.2 locked False open True", "probe: settled CardChooseWindow.open.3 locked False open True", "probe: settled CardBookWindow.open.3 locked False open True", "probe: settled CardChooseWindow.open.4 locked False open True", "probe: settled CardBookWindow.open.5 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: chooser cell 01 slot mode 0 Training Spirit", "probe: shown Label \"Choose\" in CardBookWindow.open.3", "probe: shown Label \"Choose\" in CardBookWindow.open.5", "probe: shown Name \"Scout\" in CardBookWindow.open.1", "probe: shown Label \"Replace\" in CardBookWindow.open.1", "probe: shown PrimaryHint \"Your main card leads every team.\" in CardBookWindow.open.1", "probe: shown Count \"8/40\" in CardChooseWindow.open.1", "probe: shown Count \"8/40\" in CardChooseWindow.open.2"},
         .commands = {{"army_info", 1}},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t second = record.find("team => [<<\"1\">>,<<\"");
             ASSERT_NE(second, std::string::npos) << record;
             const int spirit = std::atoi(record.c_str() + second + std::strlen("team => [<<\"1\">>,<<\""));
             EXPECT_TRUE(spirit >= 4 && spirit <= 11) << record;
         }},
        // The archer wears a star soul when a training spirit takes his team place
        // through the book (the spirit's own book's Choose): the editor asks whether the star souls move with the
        // place, and the yes moves them on the server (the spirit wears the soul,
        // the archer none) before the editor's close saves the team.
        //
        // The record is printed over lines: its cards are read without spaces.
        {.name = "AReplacedTeamCardsStarSoulsMoveToTheNewCardWhenThePlayerSaysYes",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 40, 262, 306) +
             TapAt("CardChooseWindow.settled.1", 20, 77, 190) + TapAt("CardBookWindow.settled.2", 20, 160, 306) +
             TapAt("MessageWindow.settled.1", 20, 205, 270) +
             TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]},\n"
             "            #{uid => <<\"4\">>, sid => 107, exp => 0, equips => []}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .commands = {{"star_soul_transfer", 1}, {"army_info", 1}},
         .kept = {"team => [<<\"1\">>,<<\"4\">>"},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             std::string cards = record;
             cards.erase(std::remove_if(cards.begin(), cards.end(), [](unsigned char c) { return std::isspace(c) != 0; }), cards.end());
             EXPECT_NE(cards.find("souls=>[{1,<<\"s1\">>}],uid=><<\"4\">>"), std::string::npos) << record;
             EXPECT_NE(cards.find("souls=>[],uid=><<\"2\">>"), std::string::npos) << record;
         }},
        // A level-6 member's strengthening opens its advance tab; the archer is
        // chosen from the card list, and the advance panel's Material opens the
        // choice of what the advance takes. Its props name the one stone the
        // archer's first step takes by its rule; its spare card opens the card
        // list with the archer's duplicate, whose close shows the advance again;
        // its props put the stone in the material's place; its cross gives no
        // answer. The strengthening's close then leads to the menu.
        //
        // Level 6 (1500 experience) opens the advance tab; the archer is at
        // card level 10 with a duplicate and three stones.
        // The spare card's list holds the duplicate only, at card level 1.
        // The spare card's answer sets the card's option, the props answer the
        // props' and shows the stone in the material's place; the cross answers
        // nothing.
        // Nothing was advanced: choosing sends nothing to the server.
        {.name = "TheAdvancesMaterialChoiceOffersASpareCardAndTheRulesPropsByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 210) + TapAt("EvolutionChooseWindow.settled.1", 20, 160, 210) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 270, 70) + TapAt("IntensifyCardChooseWindow.left.2", 20, 235, 210) +
             TapAt("EvolutionChooseWindow.settled.2", 20, 160, 280) + TapAt("EvolutionChooseWindow.left.2", 20, 235, 210) +
             TapAt("EvolutionChooseWindow.settled.3", 20, 262, 167) + TapAt("EvolutionChooseWindow.left.3", 20, 295, 35),
         .rules = "{new_role_with, #{exp => 1500,"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 3060, equips => []},"
             " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []}],"
             " props => [#{sid => 71150, count => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled IntensifyCardChooseWindow.open.1 locked False open True", "probe: settled EvolutionChooseWindow.open.1 locked False open True", "probe: settled IntensifyCardChooseWindow.open.2 locked False open True", "probe: settled EvolutionChooseWindow.open.2 locked False open True", "probe: settled EvolutionChooseWindow.open.3 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Props \"Takes Breakthrough Stone x1 (you hold 3)\" in EvolutionChooseWindow.open.1", "probe: shown Props \"Takes Breakthrough Stone x1 (you hold 3)\" in EvolutionChooseWindow.open.2", "probe: shown Props \"Takes Breakthrough Stone x1 (you hold 3)\" in EvolutionChooseWindow.open.3", "probe: shown Level \"Lv.1\" in IntensifyCardChooseWindow.open.2", "probe: quit at end " + std::string("MainMenuWindow.settled.2")},
         .notShown = {"probe: shown Level \"Lv.10\" in IntensifyCardChooseWindow.open.2"},
         .commands = {{"card_surmount", 0}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes option 1").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes props x1, shown x1").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes").size(), 2u) << run.output;
         }},
        // The advance's second use merges a spare's skills: a level-6 member's
        // strengthening, on its advance tab, takes the sorceress from the card list
        // with her duplicate as the spare; Merge skills shows the same card and
        // spare under its own title and hint, with no advance cost, and no tab
        // chosen: the advance tab leads back, and Merge skills again; its action
        // opens the skill choice on the pair. Her inner focus is kept: the server
        // keeps it on her and takes the spare, and the book shows her.
        //
        // The advance tab first (kind 3), then the second use on the same card
        // and its spare, the way to it gone from there.
        // The sorceress at her top level keeps the focus; the spare, at level
        // 1, is the one taken.
        {.name = "TheAdvancesSecondUseMergesASparesSkillsThroughTheSkillChoice",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 225, 440) + TapAt("strengthen.kind.2", 20, 65, 65) +
             TapAt("touch.rest.8", 20, 225, 440) + TapAt("touch.rest.9", 20, 91, 440) +
             TapAt("SkillChooseWindow.settled.1", 20, 80, 190) + TapAt("touch.rest.11", 20, 105, 375),
         .rules = "{new_role_with, #{exp => 1500, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => [], skill_slots => 1},"
             " #{uid => <<\"3\">>, sid => 104, exp => 0, equips => [], skill_slots => 1}],"
             " props => [#{sid => 71150, count => 1}]}}.\n",
         .end = "CardBookWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("CardBookWindow.settled.1"), "probe: shown Label \"Merge skills\" in strengthen.kind.3", "probe: shown Title \"Merge skills\" in strengthen.kind.2", "probe: shown Hint \"A spare of the card gives its skills: choose which the card keeps.\" in strengthen.kind.2", "probe: shown Pair \"Sorceress + Sorceress\" in SkillChooseWindow.open.1", "probe: shown Label \"[b680ff]Inner Focus[-]\" in SkillChooseWindow.open.1", "probe: shown Name \"Sorceress\" in CardBookWindow.open.1"},
         .notShown = {"probe: shown Label \"Merge skills\" in strengthen.kind.2", "probe: shown Cost \"1000\" in strengthen.kind.2"},
         .kept = {"<<\"2\">>"},
         .gone = {"<<\"3\">>"},
         .servedCounts = {{"SKILLS 2 keeps [1008]", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Title \"Advance\" in strengthen.kind.3").size(), 2u) << lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Title \"Merge skills\" in strengthen.kind.2").size(), 2u) << lines;
         }},
        // Without a spare of the card the second use has nothing to merge: its
        // action says what it needs, and nothing is sent. The rule's stone
        // stands in the material's slot, so the empty slot's hint is gone.
        {.name = "TheAdvancesSecondUseWithoutASpareSaysWhatItNeeds",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 225, 440) + TapAt("strengthen.kind.2", 20, 91, 440),
         .rules = "{new_role_with, #{exp => 1500, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => [], skill_slots => 1}],"
             " props => [#{sid => 71150, count => 1}]}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("MessageLineWindow.settled.1"), "probe: shown Text \"Merging skills needs a spare of this card.\" in MessageLineWindow.open.1"},
         .notShown = {"probe: mark SkillChooseWindow.open", "probe: shown MaterialHint \"No material\" in strengthen.kind.2"},
         .commands = {{"card_skill_choose", 0}}},
        // A role of level 15 finds the hallows open on the menu's fourth group:
        // the server counts them among the functions the role's level has opened,
        // the entry takes its tap and the window asks for the hallows' state; its
        // single strengthening spends the day's free use on the server, and its
        // cross leads back to the menu.
        //
        // Above level 6 the login ends in the notices' window: its close
        // first, then the menu under it.
        // 10500 experience: level 15.
        {.name = "TheHallowsOpenFromTheMenuAtLevelFifteenAndAreStrengthenedOnce",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 235, 350) + TapAt("IntensifyHallowsWindow.settled.1", 20, 100, 355) +
             TapAt("IntensifyHallowsWindow.settled.1", 200, 285, 80),
         .rules = "{new_role_with, #{exp => 10500}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled IntensifyHallowsWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .notShown = {"Opens at level"},
         .commands = {{"beast_hallows", 1}, {"beast_hallows_level", 1}},
         .kept = {"hallows_exp"},
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // The scout learns from a spare sorceress at her top level (only such a
        // card may give) by its book's skill learning:
        // the sorceress's row fills the giving slot and the learn opens the skill
        // choice on both cards, listing the skills of both; the sorceress's Fire
        // Storm is picked into the kept slot of its kind, and the keep sends the
        // choice: the server keeps it on the scout, the sorceress leaves the bag,
        // and the book shows the scout again with the screen free.
        {.name = "TheSkillChoiceKeepsASkillPickedFromTheSpareCardByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 90) +
             TapAt("LearningSkillWindow.settled.1", 20, 130, 155) + TapAt("LearningSkillWindow.settled.1", 50, 160, 320) +
             TapAt("SkillChooseWindow.settled.1", 20, 160, 190) + TapAt("SkillChooseWindow.settled.1", 50, 105, 375),
         .rules = "{new_role_with, #{money => 20000, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], skill_slots => 2},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "CardBookWindow.settled.2",
         .shown = {"probe: settled SkillChooseWindow.open.1 locked False open True", "probe: shown Pair \"Scout + Sorceress\" in SkillChooseWindow.open.1", "probe: shown Label \"[b680ff]Fire Storm[-]\" in SkillChooseWindow.open.1", "probe: settled SkillChooseWindow.gone.1 locked False", "probe: settled CardBookWindow.open.2 locked False open True"},
         .gone = {"<<\"2\">>"},
         .frames = 20000,
         .servedCounts = {{"SKILLS 1 keeps [1007]", 1}}},
        // A feed with a rare card among its materials asks first: the team's
        // scout's feeding window takes the spare sorceress (quality 4) from the
        // material list, and its feed opens the warning with the cancel (the box's
        // corner cross) and the confirm. The cancel sends nothing and frees the screen; the feed asked
        // again and confirmed is sent once, and the server eats the sorceress.
        // The feed costs what the window shows, the strengthening price of her
        // quality (800), which the player's 900 coins pay though they are short of
        // 1,000 a material: the feed goes, and 100 coins are left.
        //
        // the warning's confirm
        {.name = "AFeedOfARareCardWarnsAndOnlyTheConfirmedOneIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) +              // the team's card: its book
             TapAt("CardBookWindow.settled.1", 20, 260, 90) +              // its skill: the feeding
             TapAt("SkillUpLevelWindow.settled.1", 20, 122, 430) +         // add a material
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +   // the sorceress
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +  // the list's confirm
             TapAt("SkillUpLevelWindow.settled.2", 20, 197, 430) +         // back on the feeding: feed
             TapAt("MessageWindow.settled.1", 20, 266, 207) +              // the warning's cancel: its corner cross
             TapAt("MessageWindow.left.1", 20, 197, 430) +                 // feed again
             TapAt("MessageWindow.settled.2", 20, 205, 270),
         .rules = "{new_role_with, #{money => 900, team => [<<\"c1\">>],"
             " cards => [#{uid => <<\"c1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"c2\">>, sid => 104, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "SkillLevelUpWindow.settled.1",
         .shown = {"probe: shown Cost \"800\" in SkillUpLevelWindow.open.2", "probe: shown Balance \"900\" in SkillUpLevelWindow.open.2", "probe: shown Text \"A rare card is among the materials.\" in MessageWindow.open.1", "probe: settled MessageWindow.gone.1 locked False", "probe: shown Text \"A rare card is among the materials.\" in MessageWindow.open.2"},
         .commands = {{"card_feed", 1}},
         .kept = {"money => 100,"},
         .gone = {"<<\"c2\">>"},
         .frames = 20000,
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // The ways to grow stronger lead to the astrolabe: the first goddess's map,
        // her first star's popup and its light, which the server keeps; the map
        // plays the lighting and draws the line to the star it opens. The map's
        // close shows the goddesses again, their summary counts the lit star, and
        // the closes lead back to the menu.
        {.name = "TheFirstAstrolabeStarIsLitFromTheWaysToGrowByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 185, 390) +
             TapAt("IncreaseWayWindow.settled.1", 20, 156, 90) +
             TapAt("GoddessAstrolabeSelectWindow.settled.1", 20, 130, 120) +
             TapAt("GoddessAstrolabeWindow.settled.1", 20, 160, 240) +
             TapAt("GoddessAstrolabeStarInfoWindow.settled.1", 20, 110, 320) +
             TapAt("astrolabe.star.lit", 20, 260, 440) +
             TapAt("GoddessAstrolabeSelectWindow.settled.2", 20, 100, 405) +
             TapAt("GoddessAstrolabeInfoWindow.settled.1", 20, 160, 405) +
             TapAt("GoddessAstrolabeSelectWindow.settled.3", 20, 220, 405),
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Label \"0/3\" in GoddessAstrolabeSelectWindow.open.1", "probe: shown C1 \"[3fd33f]Player level 5 (met)\" in GoddessAstrolabeStarInfoWindow.open.1", "probe: shown ConditionsCaption \"To light the star Dawn:\" in GoddessAstrolabeStarInfoWindow.open.1", "probe: astrolabe lit 1, points 1, links 2", "probe: astrolabe nodes 2=\"[ff4040]Morning\" star_empty marked 3=hidden 1=\"\" star", "probe: astrolabe plates 3=\"[b0b8c8]Noon (locked; the last star)\" 1=\"[ffd966]Dawn (lit)\"", "probe: shown Label \"1/3\" in GoddessAstrolabeSelectWindow.open.2", "probe: shown Lit \"1/\" in GoddessAstrolabeInfoWindow.open.1"},
         .commands = {{"astrolabe_light", 1}},
         .servedCounts = {{"ASTROLABE p1001 lit star 1", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("astrolabe_lit => [1]"), std::string::npos) << ann;
         }},
        // A member of level 10 opens the beasts from the menu and holds the first
        // stage's skill line near its right end: the beast skill's tips show above
        // the finger with the beasts' skill experience, kept on the screen (their
        // right edge on the screen's), and go when the finger lifts. The title
        // bar's cross leads back to the menu.
        //
        // Past the right edge the panel stands against it; it rises above the
        // held line (the finger at 590 of 960), by the size it has with the
        // experience bar shown, and covers neither the finger nor the line.
        {.name = "AHeldBeastSkillShowsItsTipsOnTheScreenUntilTheFingerLifts",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390) +
             "at mark BeastAttrWindow.settled.1 +20 begin touch 1 at 285,295\n"
             "at mark BeastSkillTips.settled.1 +2 end touch 1\n" +
             TapAt("BeastSkillTips.left.1", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.1",
         .shown = {"probe: settled BeastSkillTips.open.1 locked False open True", "probe: shown Title \"Ember Bite\" in BeastSkillTips.open.1", "probe: shown Caption \"Skill EXP\" in BeastSkillTips.open.1", "probe: mark BeastSkillTips.gone.1"},
         .notShown = {"probe: mark BeastSkillTips.open.2"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> tips = LinesStartingWith(lines, "probe: tips left ");
             ASSERT_EQ(tips.size(), 1u) << lines;
             int left = 0, top = 0, width = 0, height = 0;
             char bar[8] = {};
             ASSERT_EQ(std::sscanf(tips[0].c_str(), "%d top %d width %d height %d bar %7s", &left, &top, &width, &height, bar), 5) << tips[0];
             EXPECT_EQ(left + width, 640) << tips[0];
             EXPECT_LE(top + height + 20, 590) << tips[0];
             EXPECT_GE(top, 0) << tips[0];
             EXPECT_STREQ(bar, "True") << tips[0];
         }},
        // A member who holds the chain's first beast, whose record on the
        // server names no skill: its page reads the skill its kind's row gives
        // (Ember Bite), as the page of a beast not held does.
        {.name = "AHeldBeastsPageReadsTheSkillOfItsKind",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390),
         .rules = "{new_role_with, #{exp => 4500, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "BeastAttrWindow.settled.1",
         .notShown = {"probe: shown Skill \"No skill\" in BeastAttrWindow.open.1"},
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> skill = LinesStartingWith(run.lines, "probe: shown Skill ");
             ASSERT_FALSE(skill.empty()) << run.lines;
             EXPECT_NE(skill[0].find("Ember Bite"), std::string::npos) << skill[0];
         }},
        // A member without material-category cards strengthens an archer with what
        // he holds, by taps: the strengthening refused without a material says so;
        // its Add lists his two spare archers (not "No card fits.") and takes the
        // first; its Auto, with money for no second material, says so and adds
        // none; the chosen material tapped in its place goes off again, and the
        // strengthening, refused again, says why. Nothing reaches the server.
        //
        // The material list offers the two spare archers, and its empty line
        // stays hidden.
        // The material went off again, so the strengthening has none.
        {.name = "TheStrengtheningOffersTheHeldMaterialsAndSaysWhyItCannotGo",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) + TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             // Strengthen with no material, then Add, the first archer and Confirm.
             TapAt("IntensifyCardChooseWindow.left.1", 20, 166, 440) + TapAt("MessageLineWindow.settled.1", 20, 260, 440) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.2", 60, 160, 405) +
             // Auto, then the chosen material's place (the ring's front slot,
             // low and left of the card as the ring has turned by then),
             // then Strengthen again.
             TapAt("IntensifyCardChooseWindow.left.2", 20, 235, 400) + TapAt("MessageLineWindow.settled.2", 20, 116, 234) +
             TapAt("MessageLineWindow.settled.2", 60, 166, 440),
         .rules = "{new_role_with, #{money => 1500, team => [<<\"1\">>], cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []},"
             " #{uid => <<\"4\">>, sid => 102, exp => 0, equips => []}]}}.\n",
         .end = "MessageLineWindow.settled.3",
         .shown = {"probe: shown Text \"Add material cards first.\" in MessageLineWindow.open.1", "probe: settled IntensifyCardChooseWindow.open.2 locked False open True", "probe: shown Text \"Your money pays for no more materials: each costs 1000, and you have 1500.\" in MessageLineWindow.open.2", "probe: shown Text \"Add material cards first.\" in MessageLineWindow.open.3"},
         .notShown = {"probe: label Empty \"@strengthen_choose_empty\" active True"},
         .commands = {{"intensify_card", 0}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Name \"Archer\" in IntensifyCardChooseWindow.open.2").size(), 2u) << lines;
         }},
        // A member of level 10 with five beast stones opens the beasts from the
        // menu: the one chain's first stage shown as not yet owned, with its
        // summon; the summon window asks for the stones and the summon is sent
        // once; the server keeps the beast and takes the stones, and two seconds
        // later the beasts' window comes back on the beast now owned: no summon,
        // and at level 10 no evolution either. Its title bar's cross leads back to
        // the menu.
        //
        // At level 10 the notices show at the login, before or after the first
        // menu; their close shows the menu.
        // The page's column names the chain's three stages, each in its
        // quality's colour.
        // The page as it first rests: the chain's picture in the strip, its
        // stages beside it, its small card below.
        {.name = "ABeastIsSummonedFromTheMenuAndTheBeastsWindowShowsItOwned",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 160, 410) + TapAt("BeastSummonWindow.settled.1", 20, 105, 340) +
             TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500, props => [#{sid => 71001, count => 3}, #{sid => 71150, count => 5}]}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.2",
         .shown = {"probe: settled BeastAttrWindow.open.1 locked False open True", "probe: settled BeastSummonWindow.open.1 locked False open True", "probe: settled BeastAttrWindow.open.2 locked False open True", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.1", "probe: shown Level \"Lv.1/30\" in BeastAttrWindow.open.1", "probe: shown Label \"Summon\" in BeastAttrWindow.open.1", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2",
                   "probe: shown Count \"x5\" in BeastSummonWindow.open.1", "probe: shown Name \"Breakthrough Stone\" in BeastSummonWindow.open.1"},
         .goldens = {"beast-page"},
         .commands = {{"beast_summon", 1}},
         .kept = {"sid => 201,"},
         .gone = {"sid => 71150"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::pair<const char*, const char*> stages[] = {{"Stage1", "Ember Cub"}, {"Stage2", "Ember Beast"}, {"Stage3", "Ember Lord"}};
             for (const auto& stage : stages)
             {
                 bool shown = false;
                 for (const std::string& line : LinesStartingWith(lines, std::string("probe: shown ") + stage.first + " \""))
                     shown = shown || line.find(std::string(stage.second) + "\" in BeastAttrWindow.open.1") != std::string::npos;
                 EXPECT_TRUE(shown) << stage.first << " " << stage.second << "\n" << lines;
             }
             EXPECT_FALSE(run.said("probe: shown Label \"Summon\" in BeastAttrWindow.open.2")) << lines;
         }},
        // A returning member reaches the equipment strengthening by taps: the
        // team's card in the menu's first army slot opens the card book; its empty
        // weapon slot lists the pieces that fit; the blade's detail wears it (the
        // server's answer marks it worn); the worn slot's detail offers the
        // upgrade, which opens the strengthening window, whose close leads back to
        // the menu.
        {.name = "TheCardBooksEquipmentLeadsByTapsToTheStrengtheningWindowAndBack",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {40, 140}},     // the army's first slot
             {"CardBookWindow.settled.1", {50, 180}},     // the empty weapon slot
             {"EquipChooseWindow.settled.1", {160, 115}}, // the blade's row
             {"EquipAttrWindow.settled.1", {110, 420}},   // wear
             {"CardBookWindow.settled.2", {50, 180}},     // the worn weapon slot
             {"EquipAttrWindow.settled.2", {260, 420}},   // upgrade
             {"EquipChangeWindow.settled.1", {270, 35}},  // close
         }),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True",
                   "probe: settled EquipAttrWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True",
                   "probe: settled EquipAttrWindow.open.2 locked False open True", "probe: shown SuitTitle \"",
                   "probe: settled EquipChangeWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .commandsInOrder = {"equip_wear"}},
        // The team editor by taps against the game server's serve mode (the team
        // editing block): the menu's team row opens the editor on the served first
        // army; the empty second place opens the stored cards, whose first (the
        // archer) is taken there; the editor, shown again, saves the army once; its
        // close sends nothing more and leads back to the menu, whose team row opens
        // the editor again on the saved change. The army's formation is the only
        // one offered, so the editor says it is in use rather than offering it.
        {.name = "ACardTakenIntoTheTeamIsSavedOnceAndShownAgain",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {85, 390}},   // the team row
             {"TeamEditWindow.settled.1", {105, 165}},  // the empty second place
             {"CardStoreWindow.settled.1", {77, 190}},  // the first stored card
             {"TeamEditWindow.settled.2", {295, 105}},  // close
             {"MainMenuWindow.settled.2", {85, 390}},   // the team row again
         }),
         .end = "TeamEditWindow.settled.3",
         .shown = {Settled("TeamEditWindow.open.1"), Settled("CardStoreWindow.open.1"), Settled("TeamEditWindow.open.2"),
                   Settled("MainMenuWindow.open.2"), Settled("TeamEditWindow.open.3"), "probe: shown Name \"Archer\" in TeamEditWindow.open.3",
                   "probe: shown FormationsCaption \"Above: Vanguard Line, the only formation, in use\" in TeamEditWindow.open.1"},
         .notShown = {"probe: shown Name \"Archer\" in TeamEditWindow.open.1",
                      "probe: shown FormationsCaption \"Above: Vanguard Line; tap it to use it\" in TeamEditWindow.open.1"},
         .commands = {{"army_info", 1}}},
        // The team's beast by taps against the serve mode: the editor's beast place
        // opens the held beast, whose choose hands it to the editor; the editor's
        // close saves the army with it, and the editor opened again from the menu
        // shows the beast the server answers for the team.
        {.name = "ABeastChosenForTheTeamIsKeptByTheServer",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {85, 390}},   // the team row
             {"TeamEditWindow.settled.1", {70, 350}},   // the beast's place
             {"BeastAttrWindow.settled.1", {160, 410}}, // choose
             {"TeamEditWindow.settled.2", {295, 105}},  // close
             {"MainMenuWindow.settled.2", {85, 390}},   // the team row again
         }),
         .rules = "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "TeamEditWindow.settled.3",
         // The carousel's entry shows the cub in its quality's back and frame.
         .shown = {Settled("BeastAttrWindow.open.1"),
                   "probe: beast card Ember Cub back quality_back_3_abc frame quality_frame_3_a in BeastAttrWindow.open.1",
                   Settled("TeamEditWindow.open.2"), Settled("TeamEditWindow.open.3"), "probe: shown Name \"Ember Cub\" in TeamEditWindow.open.3"},
         .notShown = {"probe: shown Name \"Ember Cub\" in TeamEditWindow.open.1"},
         .commands = {{"army_info", 1}}},
        // The strengthening from the menu's strengthen row, as a player does it:
        // the card list picks an archer, the auto-fill puts the eight other spare
        // archers in the material slots, and the strengthen sends one request with
        // the archer and the eight materials; the server takes 1000 money a
        // material (8000 of the 10100) and the materials, the archer rises, and
        // the window shows the new money with the screen free; its close leads
        // back to the menu. Each attribute took a training level's EXP from each
        // of the eight (1000 EXP each): 8000 EXP is training level 3, worth 900
        // HP and 300 of each other attribute, from none before, and the result's
        // line of gains says what the card gained.
        {.name = "AnArcherIsStrengthenedWithEightAutoFilledMaterialsFromTheMenuByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) + TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) + TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 400) +
             TapAt("strengthen.rating.3", 20, 166, 440) + TapAt("AttributeUpSuccessWindow.settled.1", 20, 160, 305) +
             TapAt("strengthen.rating.4", 20, 295, 35),
         .rules = [] {
             std::string cards = "#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}";
             for (int i = 2; i <= 10; i++)
                 cards += ", #{uid => <<\"" + std::to_string(i) + "\">>, sid => 102, exp => 0, equips => []}";
             return "{new_role_with, #{cards => [" + cards + "]}}.\n";
         }(),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("IntensifyCardChooseWindow.open.1"), Settled("AttributeUpSuccessWindow.open.1"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Title \"Attributes strengthened\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Name \"HP\" in AttributeUpSuccessWindow.open.1", "probe: shown Name \"Agility\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Level \"Lv.3/31\" in AttributeUpSuccessWindow.open.1", "probe: shown Base \"0\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Gain \"+900\" in AttributeUpSuccessWindow.open.1", "probe: shown Gain \"+300\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Money \"2100\" in MainMenuWindow.open.2"},
         .notShown = {"probe: shown Level \"Lv.0/31\" in AttributeUpSuccessWindow.open.1",
                      "probe: shown AttrGain \"The attributes are as they were.\" in AttributeUpSuccessWindow.open.1"},
         // One strengthening, of the archer with the eight others: the eight
         // materials gone, the archer and the first spare kept.
         .commands = {{"intensify_card", 1}},
         .served = {"REQUEST intensify_card"},
         .kept = {"money => 2100", "uid => <<\"2\">>"},
         .gone = {"uid => <<\"3\">>", "uid => <<\"4\">>", "uid => <<\"5\">>", "uid => <<\"6\">>", "uid => <<\"7\">>", "uid => <<\"8\">>",
                  "uid => <<\"9\">>", "uid => <<\"10\">>"},
         // The panel's rows say beforehand what the server does: three levels
         // a row, 900 HP and 300 of each other attribute; and once
         // strengthened, the bonus held, with nothing more to come. The
         // card's rating, which training leaves as it was, stays the card's
         // own power through the strengthening, never rolling up again from
         // below it.
         .computed = [](const std::string&, const std::string& lines) {
             // The panel is read at each of its fills; the card store's own
             // update may fill it once more under the result's box, so the
             // fills are found by what they hold, the last the bonus held.
             const std::vector<std::string> rows = LinesStartingWith(lines, "probe: strengthen rows ");
             ASSERT_GE(rows.size(), 4u) << lines;
             EXPECT_NE(std::find(rows.begin(), rows.end(),
                           "|[ffe0a0]HP +0|+900|Lv+3|[ffe0a0]Attack +0|+300|Lv+3|[ffe0a0]Defence +0|+300|Lv+3|[ffe0a0]Magic +0|+300|Lv+3"
                           "|[ffe0a0]Agility +0|+300|Lv+3"), rows.end()) << lines;
             EXPECT_EQ(rows.back(), "|[ffe0a0]HP +900||Lv+0|[ffe0a0]Attack +300||Lv+0|[ffe0a0]Defence +300||Lv+0|[ffe0a0]Magic +300||Lv+0"
                                    "|[ffe0a0]Agility +300||Lv+0") << lines;
             const std::vector<std::string> ratings = LinesStartingWith(lines, "probe: strengthen rating ");
             ASSERT_GE(ratings.size(), 4u) << lines;
             EXPECT_EQ(ratings[0], "\"-\" lowest since -1 card power none") << lines;
             const std::string power = ratings[1].substr(ratings[1].rfind(' ') + 1);
             EXPECT_EQ(ratings[1].rfind("\"" + power + "\" lowest since ", 0), 0u) << lines;
             for (size_t i = 2; i < ratings.size(); i++)
                 EXPECT_EQ(ratings[i], "\"" + power + "\" lowest since " + power + " card power " + power) << lines;
         }},
        // The beasts' collection from the menu's beast: each chain's entry shows
        // its beast's icon, the stage the player owns in white, else the first
        // stage greyed out; the collection's close shows the beasts again, whose
        // cross leads to the menu. Unowned first, then with the cub owned.
        {.name = "TheBeastCollectionShowsTheBeastsIconGreyWhenNotOwned",
         .timeline = BeastCollectionAndBack(),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BeastCollectionWindow.open.1")},
         .listed = {{"probe: beast icon BeastCollectionWindow ", {"Ember Cub card_icon_201 grey"}}}},
        {.name = "TheBeastCollectionShowsTheBeastsIconWhiteWhenOwned",
         .timeline = BeastCollectionAndBack(),
         .rules = "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BeastCollectionWindow.open.1")},
         .listed = {{"probe: beast icon BeastCollectionWindow ", {"Ember Cub card_icon_201 white"}}}},
    };
}
