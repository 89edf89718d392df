// The ladder grid's seats as the hub shows them: a robot by the guard's
// text, a player by his platform profile's name and his rank, and a player
// whose profile did not come by the ladder's player text, never by the name
// of a head picture.
using NUnit.Framework;

[TestFixture]
public class LadderSeatsTests
{
    [Test]
    public void APlayerSeatGoesByItsProfilesNameOrThePlayerTextNeverAHeadPicture()
    {
        TestWorld.Reset();
        LadderManager ladder = new LadderManager();
        PlatFormUserInfo fin = new PlatFormUserInfo("");
        fin.displayName = "Fin";
        fin.iconUrl = "";
        ladder.opponents[0] = new LadderOpponent { idText = ProtocolLiterals.PlaceholderId, groupId = 1, position = 1, nameIndex = 3 };
        ladder.opponents[1] = new LadderOpponent { idText = "p2", groupId = 1, position = 2, playerInfo = fin, value36 = 37, nameIndex = 2 };
        ladder.opponents[2] = new LadderOpponent { idText = "p3", groupId = 1, position = 3, value36 = 12, nameIndex = 2 };
        var seats = LaddersWindow.SeatEntries(ladder);
        TextTableManager texts = TextTableManager.GetInstance();
        string head = PlayerManager.GetInstance().GetIndexedText(2);
        Assert.AreEqual(new object[] { texts.GetText(LaddersWindow.RobotNameKey), 0, "Fin", 37, texts.GetText(LaddersWindow.PlayerNameKey), 12 },
            new object[] { seats[0].name, seats[0].rank, seats[1].name, seats[1].rank, seats[2].name, seats[2].rank });
        Assert.AreNotEqual(head, seats[2].name);
        Assert.AreEqual(new[] { head, head }, new[] { seats[1].headPath, seats[2].headPath }, "a player's head is his icon's, no platform picture given");
    }
}
