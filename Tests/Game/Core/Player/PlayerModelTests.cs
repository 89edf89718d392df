// The player record's own rules: regeneration on the server's grid, caps,
// consumption, the battle speed on the device; the manager's role names; the
// login-step waiter; an inventory that must be read whole.
using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PlayerModelTests
{
    private const long Now = 10000000;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        GameUtil.SetServerTime(Now + 1000, 0);
    }

    private static Player Stamina(int value, int cap, long dueAgoMs)
    {
        Player p = new Player { stamina = value, staminaMax = cap };
        p.staminaNextMs = GameUtil.GetServerTimeMs() - dueAgoMs;
        return p;
    }

    // Value, cap, how long ago the next point fell due; the value after the
    // step and how far ahead the next point then lies.
    [TestCase(10, 100, 1, 11, 449999)]
    [TestCase(10, 100, 900001, 13, 449999)]
    [TestCase(98, 100, 900001, 100, 449999)]
    [TestCase(100, 100, 5, 100, 450000)]
    [TestCase(10, 100, -2000, 10, 2000)]
    public void StaminaRegenerationStaysOnTheServerGrid(int value, int cap, long dueAgo, int after, long nextIn)
    {
        Player p = Stamina(value, cap, dueAgo);
        Assert.AreEqual(after, p.GetStamina());
        Assert.AreEqual(nextIn, p.staminaNextMs - GameUtil.GetServerTimeMs());
    }

    [Test]
    public void AFullResourceShowsNoCountdown()
    {
        PlayerManager m = PlayerManager.GetInstance();
        m.player = Stamina(100, 100, 5);
        Assert.AreEqual("", m.GetStaminaCountdownText());
        m.player = Stamina(10, 100, -2000);
        Assert.AreNotEqual("", m.GetStaminaCountdownText());
    }

    [TestCase(28, 30, 5, 2, 30)]
    [TestCase(31, 30, 5, 0, 30)]
    [TestCase(0, 30, -3, 0, -3)]
    [TestCase(int.MaxValue - 1, int.MaxValue, 10, 1, int.MaxValue)]
    public void AddsNeverPassTheCap(int value, int cap, int n, int added, int after)
    {
        Player p = new Player { resource2 = value, resource2Max = cap };
        Assert.AreEqual(added, p.AddResource2(n));
        Assert.AreEqual(after, p.resource2);
    }

    [Test]
    public void NextPointTimesCountFromNowAndResource3NeverLiesInThePast()
    {
        Player p = new Player();
        p.SetResource3NextIn(-5);
        p.SetStaminaNextIn(-5);
        long now = GameUtil.GetServerTimeMs();
        Assert.AreEqual(new[] { 0L, -5L }, new[] { p.resource3NextMs - now, p.staminaNextMs - now });
    }

    [Test]
    public void ConsumingStaminaCountsTowardsTheCurrentMissionOnly()
    {
        Player p = Stamina(5, 100, -1000);
        PlayerManager.GetInstance().player = p;
        Assert.IsFalse(p.ConsumeResource(6, 1));
        Assert.AreEqual(5, p.stamina, "a refused consumption changes nothing");
        Assert.IsTrue(p.ConsumeResource(2, 1), "outside a mission");
        Mission m = new Mission(1, 1);
        MissionManager.GetInstance().currentMission = m;
        Assert.IsTrue(p.ConsumeResource(3, 1));
        Assert.AreEqual(new[] { 0, 3 }, new[] { p.stamina, m.staminaSpent });
        Assert.IsFalse(p.ConsumeResource(1, 4), "no such resource");
    }

    // A stored index outside the table (a damaged preference) is held
    // inside it and written back.
    [TestCase(7, 2)]
    [TestCase(-3, 0)]
    [TestCase(1, 1)]
    public void TheBattleSpeedIndexIsClamped(int stored, int kept)
    {
        Player p = new Player { uid = "p9" };
        p.SetBattleSpeedIndex(stored);
        Assert.AreEqual(kept, p.battleSpeedIndex);
        Assert.AreEqual(kept, GamePrefs.GetInt("p9" + Player.BattleSpeedSuffix, -1));
        Assert.AreEqual(Player.BattleSpeeds[kept], p.GetBattleSpeed());
    }

    [Test]
    public void CyclingTheBattleSpeedWrapsAtTheHighestIndex()
    {
        Player p = new Player { uid = "p9" };
        p.SetBattleSpeedIndex(1);
        Assert.IsFalse(p.CycleBattleSpeed(1));
        Assert.AreEqual(0, p.battleSpeedIndex);
        Assert.IsTrue(p.CycleBattleSpeed(2));
        Assert.AreEqual(1, p.battleSpeedIndex);
    }

    [TestCase(1, 3, "role_p4")]
    [TestCase(4, 9, "role_q5")]
    [TestCase(6, 0, "role_s1")]
    [TestCase(0, 2, "role_s3")]
    public void RoleAssetNames(int role, int stage, string name)
    {
        Assert.AreEqual(name, PlayerManager.GetRoleAssetName(role, stage));
    }

    [Test]
    public void RoleNamesAndIconsOfEveryRoleAndOfStrangeOnes()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        foreach (string key in new[] { PlayerManager.RoleNameKeyA, PlayerManager.RoleNameKeyB, PlayerManager.RoleNameKeyC, PlayerManager.RoleNameKeyD })
            texts.SetText(key, key.Substring(key.Length - 1));
        string names = "";
        for (int role = 0; role <= 7; role++) names += PlayerManager.GetRoleName(role);
        Assert.AreEqual("dabcbbdd", names);
        PlayerManager m = PlayerManager.GetInstance();
        Assert.AreEqual(new[] { "icon_head_1", "icon_head_8", "icon_head_1", "icon_head_1" },
            new[] { m.GetIndexedText(1), m.GetIndexedText(8), m.GetIndexedText(0), m.GetIndexedText(99) }, "a role outside the table takes the first icon");
    }

    // The channel's own picture wins over the role's head icon; an empty
    // one does not count.
    [TestCase(null, "icon_head_3")]
    [TestCase("", "icon_head_3")]
    [TestCase("head/u77", "head/u77")]
    public void TheHeadIconIsTheChannelsPictureWhenItGivesOne(string picture, string expected)
    {
        AndroidSDKManager saved = AndroidSDKManager.Instance;
        try
        {
            AndroidSDKManager sdk = new AndroidSDKManager();
            sdk.userInfo = new PlatFormUserInfo("") { iconUrl = picture };
            AndroidSDKManager.Instance = sdk;
            PlayerManager m = PlayerManager.GetInstance();
            m.player.roleType = 3;
            Assert.AreEqual(expected, m.HeadIconBundleName());
        }
        finally
        {
            AndroidSDKManager.Instance = saved;
        }
    }

    [Test]
    public void LoadingProgressReachesTheLoadingWindowOnlyWhenTheWindowsExist()
    {
        WindowManager.set_Instance(null);
        PlayerManager.GetInstance().UpdateLoadingProgress(0.5f);
        Assert.IsNull(WindowManager.Current, "feeding the bar makes no window manager");
        WindowManager windows = WindowManager.get_Instance();
        PlayerManager.GetInstance().UpdateLoadingProgress(0.5f);
        windows.loadingWindow = new LoadingWindow();
        PlayerManager.GetInstance().UpdateLoadingProgress(0.25f);
        Assert.AreEqual(0.25f, windows.loadingWindow.progress);
    }

    [Test]
    public void TheWaiterEntersTheGameOnceBothFlagsAreSet()
    {
        LoginStepWaiter w = new LoginStepWaiter();
        GuideManager.GetInstance().stepIndex = int.MaxValue;
        w.SetFlagB(1);
        w.Update();
        Assert.AreEqual(new[] { 0, 1 }, new[] { w.FlagA, w.FlagB }, "flag B alone does nothing");
        Assert.AreEqual(0, CountOf(TestWorld.stdout.ToString(), "enter game"));
        w.SetFlagA(1);
        w.Update();
        w.Update();
        Assert.AreEqual(new[] { 0, 0 }, new[] { w.FlagA, w.FlagB });
        Assert.AreEqual(1, CountOf(TestWorld.stdout.ToString(), "enter game"), "once");
    }

    private static int CountOf(string text, string part)
    {
        int n = 0;
        for (int at = text.IndexOf(part, StringComparison.Ordinal); at >= 0; at = text.IndexOf(part, at + 1, StringComparison.Ordinal)) n++;
        return n;
    }

    // Records that are no tuple, or shorter than their kind needs, refuse
    // the whole inventory; the storage keeps what it held.
    [TestCase("prop", "tuple of 1")]
    [TestCase("prop", "no tuple")]
    [TestCase("equip", "tuple of 4")]
    [TestCase("card", "tuple of 17")]
    [TestCase("prop", "no places")]
    public void ABadInventoryChangesNothing(string kind, string fault)
    {
        StorageManager s = StorageManager.GetInstance();
        s.InitStorage("prop", A(N(50), L(A(N(71001), N(2)))));
        ErlTerm record;
        switch (fault)
        {
            case "tuple of 1": record = A(N(71002)); break;
            case "no tuple": record = N(71002); break;
            case "tuple of 4": record = A(S("e1"), N(2001), S("0"), N(0)); break;
            case "tuple of 17": record = A(S("c1"), N(1), S("0"), N(0), N(0), N(0), N(0), N(0), A(), A(), A(), A(), N(0), N(0), N(0), N(0), N(0)); break;
            default: record = null; break;
        }
        ErlTerm data = record == null ? (ErlTerm)A(L()) : A(N(60), L(A(N(71003), N(1)), record));
        Assert.Throws<ReplyFormatException>(delegate { s.InitStorage(kind, data); });
        Assert.AreEqual(new[] { 1, 71001, 2, 50 }, new[] { s.props.Count, s.props.items[0].sid, s.props.items[0].count, s.props.capacity });
    }

    [Test]
    public void ASecondInventoryReplacesTheFirst()
    {
        StorageManager s = StorageManager.GetInstance();
        s.InitStorage("prop", A(N(50), L(A(N(71001), N(2)), A(N(71002), N(4)))));
        s.InitStorage("prop", A(N(60), L(A(N(71003), N(1)))));
        Assert.AreEqual(new[] { 1, 71003, 60 }, new[] { s.props.Count, s.props.items[0].sid, s.props.capacity });
        Assert.AreEqual("71003", s.props.items[0].uid, "a prop is known by its sid");
    }
}
