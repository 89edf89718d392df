// Leaving a festival board hands over to the login's notice chain only
// past level 6 with the tutorial over and the chain still to come; else
// closing only closes.
using NUnit.Framework;

[TestFixture]
public class FestivalBoardCloseTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(7, true, false, 1)]
    [TestCase(6, true, false, 0)]
    [TestCase(7, false, false, 0)]
    [TestCase(7, true, true, 0)]
    public void TheCloseHandsOverOnlyPastLevelSixWithTheTutorialOver(int level, bool guideOver, bool chainShown, int handOvers)
    {
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(GuideFixture.FirstRow, GuideFixture.FirstRow, 0, GuideManager.PassCondition1 + ",-"),
            GuideFixture.Row(7001000, 7001000, 0, GuideManager.PassCondition1 + ",-"),
            GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, GuideManager.LevelCondition + "," + GuideManager.NeverLevel));
        GuideManager.GetInstance().SetStep(guideOver ? GuideManager.EndStep : 7001000);
        PlayerManager players = PlayerManager.GetInstance();
        players.player.level = level;
        players.player.popupFlag = true;
        players.noticeChainShown = chainShown;
        foreach (BulletinListWindow board in new BulletinListWindow[] { TestWorld.Open<SpringFestivalBulletinWindow>(), TestWorld.Open<DoubleSeventhBulletinWindow>() })
        {
            int before = TestWorld.Loader.requests.FindAll(r => r.windowType == typeof(NoticeWindow)).Count;
            board.ButtonClicked(TitledWindow.CloseButton);
            int kept = board.onClosedCallbacks.Count;
            // What runs once the board has closed.
            foreach (System.Action a in board.onClosedCallbacks.ToArray()) a();
            int after = TestWorld.Loader.requests.FindAll(r => r.windowType == typeof(NoticeWindow)).Count;
            Assert.AreEqual(new object[] { false, handOvers, handOvers }, new object[] { board.IsOpen, kept, after - before }, board.GetType().Name);
            players.noticeChainShown = chainShown;
        }
    }
}
