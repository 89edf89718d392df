using NUnit.Framework;
using NuvraEngine;

// Words and numbers that pulse fade no further than reading: at the
// pulse's low point the strengthening's gains and levels ("Lv+0") still
// stand at 4.5:1 or better, the least small words are read at, on the
// window's dark grey; the rows' names stay whole and the bars' preview
// layer, a picture, takes the whole swing.
[TestFixture]
public class PulsingWordsTests
{
    // The strengthening window's ground under its rows, as its picture
    // shows it.
    private static readonly Color Ground = new Color(48f / 255f, 48f / 255f, 48f / 255f, 1f);

    private static Color Over(Color words, float alpha, Color ground)
    {
        return new Color(words.r * alpha + ground.r * (1f - alpha), words.g * alpha + ground.g * (1f - alpha),
                         words.b * alpha + ground.b * (1f - alpha), 1f);
    }

    [Test]
    public void TheStrengtheningsGainsAndLevelsReadAtThePulsesLowPoint()
    {
        UITextLabel[] labels = new UITextLabel[15];
        for (int i = 0; i < labels.Length; i++) labels[i] = new UITextLabel();
        UIAtlasSprite preview = new UIAtlasSprite();
        CardIntensifyPanel panel = new CardIntensifyPanel
        {
            attrLabels = labels,
            attrBars = new[] { new GainPreviewBar { gainBar = new ProgressBarBase { fillImage = preview } } },
        };

        panel.SetPulseAlpha(0f);
        for (int i = 0; i < labels.Length; i++)
        {
            if (i % 3 == 0)
            {
                Assert.AreEqual(1f, labels[i].alpha, "row " + (i / 3 + 1) + "'s name stays whole");
                continue;
            }
            float ratio = LegibilityCheck.Contrast(Over(Color.white, labels[i].alpha, Ground), Ground);
            Assert.That(ratio, Is.AtLeast(4.5f), "row " + (i / 3 + 1) + (i % 3 == 1 ? "'s gain" : "'s levels") + " at alpha " + labels[i].alpha);
        }
        Assert.AreEqual(0f, preview.alpha, 1e-6f, "the bar's preview fades whole");

        panel.SetPulseAlpha(1f);
        foreach (UITextLabel l in labels) Assert.AreEqual(1f, l.alpha, "at the pulse's high point every row is whole");
    }
}
