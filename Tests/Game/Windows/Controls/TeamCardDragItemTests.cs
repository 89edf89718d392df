// The drop rules of a dragged team card, in their order: the first rule
// that applies decides.
using NUnit.Framework;

[TestFixture]
public class TeamCardDragItemTests
{
    // onPlace, own slot, target slot, dragged is main, from reserve, target is reserve, target empty, target holds main, army cards
    [TestCase(false, 0, 1, false, false, false, false, false, 3, TeamDropOutcome.SnapBack, TestName = "ADropBesideEveryPlaceSnapsBack")]
    [TestCase(true, 2, 2, false, false, false, false, false, 3, TeamDropOutcome.SnapBack, TestName = "ADropOnItsOwnSlotSnapsBack")]
    [TestCase(true, 0, 5, true, false, true, true, false, 3, TeamDropOutcome.MainCardToReserve, TestName = "TheMainCardIsRefusedOnTheReserve")]
    [TestCase(true, 0, 5, true, false, true, true, false, 1, TeamDropOutcome.MainCardToReserve, TestName = "TheMainCardRuleComesBeforeTheLastCardRule")]
    [TestCase(true, 1, 6, false, false, true, true, false, 1, TeamDropOutcome.LastCardToReserve, TestName = "TheLastTeamCardIsRefusedOnAnEmptyReservePlace")]
    [TestCase(true, 1, 6, false, false, true, false, false, 1, TeamDropOutcome.Exchange, TestName = "TheLastTeamCardMayChangePlacesWithAReserveCard")]
    [TestCase(true, 6, 0, false, true, false, false, true, 3, TeamDropOutcome.OntoMainCard, TestName = "AReserveCardIsRefusedOnTheMainCard")]
    [TestCase(true, 1, 3, false, false, false, true, false, 3, TeamDropOutcome.Exchange, TestName = "ATeamCardMovesOntoAFreePlace")]
    public void TheFirstRuleThatAppliesDecides(bool onPlace, int own, int target, bool main, bool fromReserve, bool toReserve, bool empty,
        bool targetMain, int cards, TeamDropOutcome expected)
    {
        Assert.AreEqual(expected, TeamCardDragItem.Rule(onPlace, own, target, main, fromReserve, toReserve, empty, targetMain, cards));
    }
}
