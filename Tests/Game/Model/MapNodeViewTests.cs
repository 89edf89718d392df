using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class MapNodeViewTests
{
    private class Button : INodeButton
    {
        public bool enabled, marker;
        public string label;
        public bool Shown { get; set; }
        public bool Enabled { set { enabled = value; } }
        public bool MarkerShown { set { marker = value; } }
        public string Label { set { label = value; } }
    }

    private static GoddessAstrolabeSample Star(int prerequisite, string conditions)
    {
        return new GoddessAstrolabeSample("7|1|2|" + conditions + "|" + prerequisite + "|1|0.5|0|0|Dawn|-");
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"), GuideFixture.Row(AstrolabeNodeView.OpeningGuideStep, AstrolabeNodeView.OpeningGuideStep, 0, "-"),
            GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        PlayerManager.GetInstance().player.level = 20;
    }

    [TearDown]
    public void TearDown()
    {
        AstrolabeNodeView.isNodeOpen = delegate { return false; };
        ConfigFixture.Cleanup();
    }

    [TestCase("level", "20", true)]
    [TestCase("level", "21", false)]
    [TestCase("friends", "1", false)]
    [TestCase("astrolabe", "0", true)]
    [TestCase("unknown", "999", true)]
    public void RequirementsCompareTheirKindsValue(string kind, string amount, bool met)
    {
        Assert.AreEqual(met, AstrolabeNodeView.IsRequirementMet(new AstrolabeStarCondition(kind + "*" + amount + "*t")));
    }

    [Test]
    public void ANodeWithoutPrerequisiteWaitsForTheGuideStep()
    {
        Button b = new Button();
        AstrolabeNodeView v = new AstrolabeNodeView { button = b, node = Star(0, "level*1*t") };
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(AstrolabeNodeView.OpeningGuideStep);
        v.Refresh();
        Assert.IsTrue(b.Shown && b.marker);
        Assert.IsFalse(b.enabled);
        Assert.AreEqual("Dawn", b.label);
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(GuideManager.EndStep);
        v.Refresh();
        Assert.IsTrue(b.enabled);
    }

    [Test]
    public void AnOpenNodeMarksUnmetRequirementsAndAClosedOneHides()
    {
        Button b = new Button();
        AstrolabeNodeView v = new AstrolabeNodeView { button = b, node = Star(3, "level*1*t#vip*5*u") };
        v.Refresh();
        Assert.IsFalse(b.Shown || b.enabled);
        AstrolabeNodeView.isNodeOpen = delegate { return true; };
        v.Refresh();
        Assert.IsTrue(b.Shown && b.enabled && b.marker);
        Assert.AreEqual(AstrolabeNodeView.UnmetPrefix + "Dawn", b.label);
        PlayerManager.GetInstance().player.vipLevel = 5;
        v.UpdateLabel();
        Assert.AreEqual("Dawn", b.label);
        v.ShowDone();
        Assert.AreEqual("", b.label);
        Assert.IsFalse(b.marker);
    }

    [TestCase(NamePlatePlacement.PlayerPlateRise, 130.1667f)]
    [TestCase(NamePlatePlacement.LadderPlateRise, 177.5f)]
    public void PlatesRiseInProportionToTheScreenHeight(float rise, float expected)
    {
        Vector3 p = NamePlatePlacement.PlatePosition(new Vector3(10, 20, 5), rise, 1136,
            delegate(Vector3 w) { return w; }, delegate(Vector3 s) { return s; });
        Assert.AreEqual(20 + expected, p.y, 0.01f);
        Assert.AreEqual(0, p.z);
    }

    // A walker whose place and turn are plain values and whose destroyed
    // objects are written down.
    private class Walker : MapWalker
    {
        public Vector3 position;
        public Quaternion rotation;
        public readonly System.Collections.Generic.List<object> destroyed = new System.Collections.Generic.List<object>();
        public override Vector3 Position { get { return position; } set { position = value; } }
        public override Quaternion Rotation { get { return rotation; } set { rotation = value; } }
        protected override Quaternion LookRotation(Vector3 d) { return new Quaternion(d.x, d.y, d.z, 1); }
        protected override void DestroyObject(object o) { destroyed.Add(o); }
    }

    private static MissionMapNode Road(params int[] ids)
    {
        MissionMapNode first = null, last = null;
        foreach (int id in ids)
        {
            MissionMapNode n = new MissionMapNode { missionId = id, mapPoint = new Vector3(id, 0, 0) };
            if (last == null) first = n;
            else last.next = n;
            last = n;
        }
        return first;
    }

    [Test]
    public void WalkersCountThemselvesOnTheirMissionAndLeaveTheirPlatesBehind()
    {
        MissionManager missions = MissionManager.GetInstance();
        MissionMapNode road = Road(1, 3);
        Walker w = new Walker { model = new RoleModel(), playerPlate = new PlayerNamePlate(), ladderPlate = new LadderNamePlate() };
        w.Bind(road);
        Assert.AreEqual(new Vector3(1, 0, 0), w.position);
        Assert.AreEqual(new Quaternion(2, 0, 0, 1), w.rotation, "turned toward the next point");
        Assert.AreSame(w, road.walker);
        Assert.AreSame(road, w.model.appearance);
        Assert.AreEqual(1, missions.GetWalkerCount(1));

        // The next mission is open: the walker walks there; at the road's
        // end it leaves the map.
        System.Collections.Generic.List<System.Collections.Hashtable> tweens = new System.Collections.Generic.List<System.Collections.Hashtable>();
        MotionTween.startRecorder = delegate(GameObject o, System.Collections.Hashtable t) { tweens.Add(t); };
        try
        {
            missions.openMissions.Add(3);
            w.StepToNext();
            Assert.AreEqual(1, tweens.Count);
            Assert.AreEqual(new object[] { "translate", "target", road.next.mapPoint, MapWalker.StepTime, BattleUnitView.EaseGlide, MapWalker.StepDoneMethod },
                new object[] { tweens[0]["kind"], tweens[0]["method"], tweens[0]["location"], tweens[0]["span"], tweens[0]["curve"], tweens[0]["ondone"] });
            w.OnStepDone();
            Assert.AreEqual(new[] { 0, 1 }, new[] { missions.GetWalkerCount(1), missions.GetWalkerCount(3) });
            Assert.IsNull(road.walker);
            Assert.AreSame(w, road.next.walker);

            w.StepToNext();
            Assert.AreEqual(1, tweens.Count, "no next point: no walk");
        }
        finally
        {
            MotionTween.startRecorder = null;
        }
        Assert.AreEqual(MissionMapNode.StateLeft, road.next.state);
        Assert.IsNull(road.next.walker);
        Assert.AreEqual(0, missions.GetWalkerCount(3));
        Assert.AreEqual(3, w.destroyed.Count, "both plates and the walker");
        Assert.IsNull(w.playerPlate);
    }

    [Test]
    public void WalkersTurnAboutTheVerticalAxisTowardTheCamera()
    {
        Assert.AreEqual(new Vector3(4, 0, -6), MapWalker.FacingDirection(new Vector3(1, 2, 3), new Vector3(5, 40, -3)));
        Walker w = new Walker();
        w.FaceTarget();
        Assert.AreEqual(Quaternion.identity, w.targetRotation, "no map shown: no turn");
    }

    [Test]
    public void PlayerPlatesColourTheOwnNameAndShowOthersVipLevel()
    {
        Player own = PlayerManager.GetInstance().player;
        own.uid = "p1";
        own.name = "Me";
        Assert.AreEqual(PlayerNamePlate.OwnColour + "Me", PlayerNamePlate.LabelText(own));
        Player other = new Player { uid = "p2", name = "Rin", vipLevel = 3 };
        Assert.AreEqual(PlayerNamePlate.VipPrefix + VipManager.GetInstance().GetVipLevelText(3) + PlayerNamePlate.VipSuffix + "Rin",
            PlayerNamePlate.LabelText(other));

        // Clicks run the button's callback first; the own plate only
        // releases the screen.
        PlayerNamePlate plate = new PlayerNamePlate { label = new UITextLabel() };
        plate.Fill(null, own);
        int clicks = 0;
        plate.clickCallback = delegate { clicks++; };
        RecordingMaskWindow mask = new RecordingMaskWindow();
        MaskWindow.instance = mask;
        MaskWindow.Lock();
        plate.OnClick();
        Assert.AreEqual(1, clicks);
        Assert.IsFalse(mask.locked);
        Assert.AreEqual(PlayerNamePlate.OwnColour + "Me", plate.label.text);

        // A player the server sent without a name, or none at all, leaves
        // the label empty; the plate without its object fills all the same.
        foreach (Player nameless in new[] { new Player { uid = "p3", name = "" }, new Player { uid = "p4", name = null }, null })
        {
            plate.Fill(null, nameless);
            Assert.AreEqual("", plate.label.text);
        }
        plate.Fill(null, other);
        StringAssert.EndsWith("Rin", plate.label.text, "a named fill after a nameless one");
    }

    [TestCase("Kai", 3, "Kai", "ladder_rank_3")]
    [TestCase("Kai", 9, "Kai", "ladder_rank_5")]
    [TestCase("", 0, "Ladder challenger", "ladder_rank_none")]
    public void LadderPlatesShowTheNameOrTitleAndACappedBadge(string name, int rank, string label, string bundle)
    {
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        LadderNamePlate plate = new LadderNamePlate { label = new UITextLabel() };
        plate.Fill(name, rank);
        Assert.AreEqual(label, plate.label.text);
        Assert.AreEqual(bundle, plate.imageBundle);
    }

    [Test]
    public void NodesFloatAFixedRiseAboveTheirAnchor()
    {
        Vector3 p = NamePlatePlacement.AnchorPosition(new Vector3(1, 2, 3), AstrolabeNodeView.AnchorRise,
            delegate(Vector3 v) { return v * 10; }, delegate(Vector3 v) { return v / 10; });
        Assert.AreEqual(new Vector3(1, 4.2f, 0), p);
    }
}
