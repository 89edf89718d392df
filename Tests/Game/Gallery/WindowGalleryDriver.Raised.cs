// The gallery on a raised role: a run of its own (NUVRA_GALLERY_RAISED) on
// the seeded role grown further where some windows wait for it (its
// fields in raised.terms): a main card one advance on, a stored card at
// its first stage's level with a spare of its group and the stones its
// advance takes, a card to pass on, a beast that can evolve and a piece of
// the fifth quality. It draws only the windows that stand past that
// growth, which the other runs, whose role has not grown so, draw from
// their prefabs: the advance's result and the skill choice of its second
// use, the inheritance's pair and its result, the feeding, the main card's
// surmount, the beasts' evolutions and a beast's result, and the piece's
// evolution detail. To stay short it presses only the menu's controls
// that lead there and, below them, only the controls its ways tap.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The menu's controls pressed on the raised role: the strengthening,
    // the beast and the ways to grow.
    private static readonly HashSet<string> RaisedMenuControls = new HashSet<string>
    {
        MainMenuWindow.IntensifyButton, MainMenuWindow.BeastButton, MainMenuWindow.IncreaseButton, MainMenuWindow.StoreButton,
        MainMenuWindow.TeamEditButton,
    };

    // The windows whose controls are pressed on the raised role, down from
    // the menu's: none, its windows all stand at the ends of its ways.
    private static readonly HashSet<string> RaisedHosts = new HashSet<string>();

    // The windows drawn on the raised role.
    private static readonly HashSet<string> RaisedWindows = new HashSet<string>
    {
        "SkillChooseWindow", "IntensifyCardShowWindow", "SkillLevelUpWindow", "CardAttrLevelInfo",
        "IncreaseBeastEvolutionWindow", "CardUpgradeResultWindow", "EquipEvoAttrWindow", "SkillUpLevelWindow", "MainCardSurmountWindow",
    };

    // The raised role's ways. On the strengthening, the advance's second
    // use on the list's first card, which hands it and its spare to the
    // skill choice (nothing is chosen), comes before the inheritance and
    // the advance, which spend the cards it shows; the beast's evolution,
    // which spends its stones, comes after the evolutions' list.
    private static void AddRaisedWays(List<DeepWay> ways)
    {
        // The other runs' ways lead to windows they draw, and strengthen or
        // spend the cards these ways choose.
        ways.Clear();
        ways.Add(OnTheFirstCard(new DeepWay(typeof(SkillChooseWindow), typeof(IntensifyCardWindow)), "Content/Tabs/advanceTab")
                     .Stays(typeof(IntensifyCardWindow), "Content/" + IntensifyCardWindow.SecondAdvanceName)
                     .Opens(typeof(IntensifyCardWindow), "Content/action"));
        // The inheritance: the list's first card takes what the first card
        // offered to pass on gives; the pair is shown and confirmed, and
        // the result shows the card's skills' levels.
        ways.Add(OnTheFirstCard(new DeepWay(typeof(SkillLevelUpWindow), typeof(IntensifyCardWindow)), "Content/Tabs/inheritTab")
                     .Opens(typeof(IntensifyCardWindow), "Content/InheritPanel/addMaterial")
                     .Picks(typeof(IntensifyCardChooseWindow), "Content/List")
                     .Returns(typeof(IntensifyCardChooseWindow), "Content/confirm", typeof(IntensifyCardWindow))
                     .Opens(typeof(IntensifyCardWindow), "Content/InheritPanel/" + CardInheritPanel.InheritButton)
                     .Opens(typeof(IntensifyCardShowWindow), "Content/" + IntensifyCardShowWindow.ConfirmButton)
                     .Passes(typeof(IntensifyCardShowWindow)));
        ways.Add(OnTheFirstCard(new DeepWay(typeof(CardAttrLevelInfo), typeof(IntensifyCardWindow)), "Content/Tabs/advanceTab")
                     .Opens(typeof(IntensifyCardWindow), "Content/action"));
        // The store's first piece, of the fifth quality: its evolution
        // detail.
        ways.Add(new DeepWay(typeof(EquipEvoAttrWindow), typeof(StoreWindow))
                     .Stays(typeof(StoreWindow), "Content/Tabs/" + StoreWindow.EquipTabName)
                     .Opens(typeof(StoreWindow), "Content/Equips/" + TypedListView.RowName(0)));
        // The main card's book from the team editor's first place, its
        // advance and, as it meets its requirement, its surmount; and the
        // ways to grow's skill-up on the team card whose second skill can
        // rise.
        ways.Add(new DeepWay(typeof(MainCardSurmountWindow), typeof(TeamEditWindow))
                     .Opens(typeof(TeamEditWindow), "Content/Main/Slot_1")
                     .Opens(typeof(CardBookWindow), "Content/mainCardAdvance")
                     .Opens(typeof(MainCardAdvanceWindow), "Content/" + MainCardAdvanceWindow.SurmountEntry));
        ways.Add(new DeepWay(typeof(SkillUpLevelWindow), typeof(IncreaseWayWindow))
                     .Named(typeof(IncreaseWayWindow), IncreaseWayWindow.WayNamePrefix + IncreaseWayItem.SkillUpWay, Lead.Opens));
        // The ways to grow list the beast that can evolve: its row opens
        // the beasts' evolutions. Then the beast evolved from its page, whose
        // result compares its two stages.
        ways.Add(new DeepWay(typeof(IncreaseBeastEvolutionWindow), typeof(IncreaseWayWindow))
                     .Named(typeof(IncreaseWayWindow), IncreaseWayWindow.WayNamePrefix + "5", Lead.Opens));
        ways.Add(new DeepWay(typeof(CardUpgradeResultWindow), typeof(BeastAttrWindow))
                     .Opens(typeof(BeastAttrWindow), "Content/evolve")
                     .Opens(typeof(BeastSummonShowWindow), "Content/" + BeastSummonShowWindow.EvolveName));
    }
}
