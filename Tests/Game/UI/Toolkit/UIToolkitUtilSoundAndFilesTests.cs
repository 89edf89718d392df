using System;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class UIToolkitUtilSoundAndFilesTests
{
    [TestCase(1f, 0f, 0f)]
    [TestCase(0.02f, 0.5f, 0f)]
    [TestCase(0.02f, 0.6f, 0.012f)]
    [TestCase(0.5f, 1f, 0.5f)]
    public void ClipsPlayAtTheVolumeTimesTheLevelWhenAudible(float volume, float level, float expected)
    {
        Assert.AreEqual(expected, UIToolkitUtil.LevelledVolume(volume, level), 1e-6);
    }

    [Test]
    public void RandomInclusiveReachesBothEnds()
    {
        Assert.AreEqual(7, UIToolkitUtil.RandomInclusive(7, 7));
    }

    // The colour codes and markup of label texts, read the way labels read them.
    [Test]
    public void ColourCodesAndMarkupReadAsLabelsReadThem()
    {
        Assert.AreEqual("FF8800", UIToolkitUtil.HexFromColor(new NuvraEngine.Color(1f, 136f / 255f, 0f, 0.5f)));
        Assert.AreEqual("000000", UIToolkitUtil.HexFromColor(new NuvraEngine.Color(0f, 0f, 0f, 1f)));
        NuvraEngine.Color c = UIToolkitUtil.ColorFromHex("[ff88Cc]", 1);
        float[] expected = { 1f, 136f / 255f, 204f / 255f, 1f };
        float[] read = { c.r, c.g, c.b, c.a };
        for (int i = 0; i < 4; ++i) Assert.AreEqual(expected[i], read[i], 1e-6f, "channel " + i);
        Assert.AreEqual("Orange and under, faded [",
                        UIToolkitUtil.StripMarkup("[ff8800]Orange[-] and [u]under[/u], [zz]faded ["));
        Assert.AreEqual("[ff88zz]x", UIToolkitUtil.StripMarkup("[ff88zz]x"), "not a colour: kept");
    }

    [Test]
    public void SavedBytesReplaceTheOldFileAndNamesStayInTheFolder()
    {
        RecordingSink sink = new RecordingSink();
        EngineLog.Sink = sink;
        string folder = Path.Combine(Path.GetTempPath(), "uifiles-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(folder);
        try
        {
            Assert.IsTrue(UIToolkitUtil.SaveBytesIn(folder, "state.bin", new byte[] { 1, 2, 3 }));
            Assert.IsTrue(UIToolkitUtil.SaveBytesIn(folder, "state.bin", new byte[] { 9 }));
            Assert.AreEqual(new byte[] { 9 }, File.ReadAllBytes(Path.Combine(folder, "state.bin")));
            Assert.AreEqual(new[] { Path.Combine(folder, "state.bin") }, Directory.GetFiles(folder), "no temporary file is left");

            foreach (string bad in new[] { "../escape.bin", "sub/inner.bin", "/tmp/abs.bin", "..", "", "a\\b" })
                Assert.IsFalse(UIToolkitUtil.SaveBytesIn(folder, bad, new byte[] { 1 }), bad);
            Assert.AreEqual(6, sink.Count("warn:"));
            Assert.IsFalse(File.Exists(Path.Combine(Path.GetDirectoryName(folder), "escape.bin")));

            Directory.CreateDirectory(Path.Combine(folder, "taken"));
            Assert.IsFalse(UIToolkitUtil.SaveBytesIn(folder, "taken", new byte[] { 1 }), "a failed write reports false");
            Assert.AreEqual(new[] { Path.Combine(folder, "state.bin") }, Directory.GetFiles(folder));
        }
        finally
        {
            Directory.Delete(folder, true);
            EngineLog.Sink = null;
        }
    }
}
