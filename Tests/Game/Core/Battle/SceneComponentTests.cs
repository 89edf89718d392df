using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The small scene components' own arithmetic: the sheet's cells, the page
// indicator's forms, the trail's strip and fade, the formation's points.
[TestFixture]
public class SceneComponentTests
{
    private class RecordingSheet : TextureSheetAnimator
    {
        public readonly List<string> shown = new List<string>();
        protected override void Show(Vector2 offset, Vector2 scale)
        {
            shown.Add(offset.x + "," + offset.y + "/" + scale.x + "," + scale.y);
        }
    }

    private static RecordingSheet Sheet(float columns, float rows, bool loop)
    {
        RecordingSheet s = new RecordingSheet { interval = 0.1f, gridSize = new Vector2(columns, rows), loop = loop };
        s.Start();
        return s;
    }

    [TestCase(true, "0.5,0.5/0.25,0.5 0.75,0.5/0.25,0.5 0,0/0.25,0.5", "1,1")]
    [TestCase(false, "0.5,0.5/0.25,0.5 0.75,0.5/0.25,0.5", "4,2")]
    public void AFourByTwoSheetShowsItsCellsRowByRow(bool loop, string lastShown, string endCell)
    {
        RecordingSheet s = Sheet(4, 2, loop);
        Assert.AreEqual("0,0/0.25,0.5", s.shown[0], "the first cell at start");
        for (int i = 0; i < 8; i++) s.Step(0.1f);
        Assert.AreEqual(new[] { "0.25,0/0.25,0.5", "0.5,0/0.25,0.5", "0.75,0/0.25,0.5", "0,0.5/0.25,0.5" }, s.shown.GetRange(1, 4).ToArray());
        string[] last = lastShown.Split(' ');
        Assert.AreEqual(last, s.shown.GetRange(s.shown.Count - last.Length, last.Length).ToArray(),
            loop ? "back to the first cell" : "the last cell stays");
        Assert.AreEqual(endCell, s.currentCell.x + "," + s.currentCell.y);
        s.Step(0.1f);
        if (!loop) Assert.AreEqual("4,2", s.currentCell.x + "," + s.currentCell.y, "a sheet that does not loop holds its last cell");
    }

    [Test]
    public void ASingleCellSheetIsNeverTouchedAndALongFrameMovesOneCell()
    {
        RecordingSheet one = Sheet(1, 1, true);
        one.Step(5f);
        Assert.AreEqual(0, one.shown.Count);
        RecordingSheet s = Sheet(4, 2, true);
        s.Step(0.35f);
        Assert.AreEqual(2, s.shown.Count, "one cell for a frame of three intervals");
        Assert.AreEqual(0.1f, s.timeLeft, "the overshoot is not carried");
        s.Step(float.NaN);
        Assert.AreEqual(2, s.shown.Count, "a time that is no number moves nothing");
    }

    [TestCase(0, false, false)]
    [TestCase(5, false, true)]
    [TestCase(12, false, true)]
    [TestCase(13, true, true)]
    public void PagesAboveTwelveShowAsText(int pages, bool text, bool marksPageOne)
    {
        Assert.AreEqual(text, PageIndicator.UsesText(pages, 12));
        Assert.AreEqual(marksPageOne, PageIndicator.Accepts(1, pages, pages == 0 || text ? 0 : 1, text));
    }

    [Test]
    public void APageOutsideTheCountIsNotMarked()
    {
        Assert.IsFalse(PageIndicator.Accepts(4, 3, 3, false), "page 4 of 3");
        Assert.IsFalse(PageIndicator.Accepts(0, 3, 3, false));
        Assert.IsFalse(PageIndicator.Accepts(2, 3, 0, false), "a row of dots without dots");
        Assert.IsFalse(PageIndicator.Accepts(14, 13, 0, true), "page 14 of 13");
        Assert.AreEqual("Page 7/13", PageIndicator.Text("Page", 7, 13));
    }

    private static BladeTrail Trail() { return new BladeTrail(); }

    [Test]
    public void ATrailAtRestAddsNoPointsAndEmptiesAfterItsLifeTime()
    {
        BladeTrail t = Trail();
        t.AddPoint(0f, Vector3.zero, Vector3.up);
        t.AddPoint(0.5f, new Vector3(0.05f, 0, 0), Vector3.up);
        Assert.AreEqual(1, t.points.Count, "closer than the minimum distance");
        t.Rebuild(0.5f, BladeTrail.FadeStep);
        Assert.IsNull(t.vertices, "one live point makes no strip");
        t.AddPoint(1f, new Vector3(1, 0, 0), Vector3.up);
        t.Rebuild(1f, BladeTrail.FadeStep);
        Assert.AreEqual(4, t.vertices.Length);
        t.Rebuild(2.5f, BladeTrail.FadeStep);
        Assert.AreEqual(1, t.points.Count, "the older point is gone after the life time");
        Assert.IsNull(t.vertices);
        t.Rebuild(3.5f, BladeTrail.FadeStep);
        Assert.AreEqual(0, t.points.Count);
    }

    [Test]
    public void TheStripRunsFromHeadToTail()
    {
        BladeTrail t = Trail();
        t.width = 1f;
        t.AddPoint(0f, new Vector3(0, 0, 0), Vector3.up);
        t.AddPoint(1f, new Vector3(2, 0, 0), Vector3.up);
        t.Rebuild(1f, BladeTrail.FadeStep);
        Assert.AreEqual(new[] { new Vector3(2, 0, 0), new Vector3(2, 1, 0), new Vector3(0, 0, 0), new Vector3(0, 1, 0) }, t.vertices);
        Assert.AreEqual(new[] { new Vector2(0, 0), new Vector2(0, 1), new Vector2(0.5f, 0), new Vector2(0.5f, 1) }, t.uvs);
        Assert.AreEqual(new[] { 0, 1, 2, 2, 1, 3 }, t.triangles);
        Assert.AreEqual(new Color(1, 1, 1, 1), t.colors[0]);
        Assert.AreEqual(0.5f, t.colors[2].a, 1e-6);
    }

    [Test]
    public void TheLifeTimeFadesByTheFixedStep()
    {
        BladeTrail t = Trail();
        t.AddPoint(0f, Vector3.zero, Vector3.up);
        t.AddPoint(0.1f, Vector3.one, Vector3.up);
        t.FadeOut(1f);
        Assert.AreEqual(2f, t.fadeSpeed);
        t.Rebuild(0.1f, BladeTrail.FadeStep);
        Assert.AreEqual(2f - 0.066f, t.lifeTime, 1e-5, "0.033 times the speed, whatever the frame took");
        t.SetLifeTime(0f, 1f, 1f);
        Assert.AreEqual(new object[] { 0, 0f, 0f }, new object[] { t.points.Count, t.lifeTime, t.targetLifeTime }, "a life time of 0 clears");
        t.FadeTo(1f, 2f);
        Assert.AreEqual(new[] { 0.01f, 0.5f }, new[] { t.lifeTime, t.fadeSpeed }, "growing from 0 starts at 0.01");
    }

    [Test]
    public void FormationPointsAreCopiedOnceAndOutsideNumbersGiveZero()
    {
        Dictionary<string, Vector3> layout = new Dictionary<string, Vector3>();
        for (int i = 1; i <= 15; i++) if (i != 9) layout[i.ToString()] = new Vector3(i, 0, -i);
        FormationPositions f = new FormationPositions(delegate(string name)
        {
            Vector3 p;
            return layout.TryGetValue(name, out p) ? p : (Vector3?)null;
        });
        layout["1"] = new Vector3(99, 99, 99);
        Assert.AreEqual(new[] { new Vector3(1, 0, -1), new Vector3(15, 0, -15), Vector3.zero, Vector3.zero, Vector3.zero },
            new[] { f.GetPosition(1), f.GetPosition(15), f.GetPosition(9), f.GetPosition(0), f.GetPosition(16) });
        Assert.AreEqual(Vector3.zero, new FormationPositions().GetPosition(3), "the empty set");
    }
}
