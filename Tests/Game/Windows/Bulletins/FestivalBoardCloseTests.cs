// Leaving a festival board hands over to the login's notice chain only
// past level 6 with the tutorial over and the chain still to come; else
// closing only closes. A chain that comes while a board stands leaves the
// board to come back when the notices close.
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

    // The login's refresh ends with the notice chain after the menu's begin
    // has put the board up: the notices hide the board, and their close
    // comes back to it, open on top, where a closed board would be lost.
    [Test]
    public void TheNoticesOverABoardComeBackToItWhenTheyClose()
    {
        WindowManager windows = WindowManager.get_Instance();
        TestWorld.Open<MainMenuWindow>();
        foreach (System.Func<BulletinListWindow> open in new System.Func<BulletinListWindow>[] { TestWorld.Open<SpringFestivalBulletinWindow>, TestWorld.Open<DoubleSeventhBulletinWindow> })
        {
            BulletinListWindow board = open();
            PlayerManager.GetInstance().noticeChainShown = false;
            NoticeWindow.OpenLoginChain();
            NoticeWindow notices = windows.FindWindow<NoticeWindow>();
            Assert.IsNotNull(notices, "the chain opened");
            Assert.AreEqual(new object[] { false, false }, new object[] { board.closeRequested, board.isDestroyed }, board.GetType().Name + " kept under the notices");
            notices.Close();
            Assert.AreEqual(new object[] { board, true }, new object[] { windows.GetTopWindow(), board.IsOpen }, board.GetType().Name + " back on top");
        }
    }
}
