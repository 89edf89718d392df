// A count or mark drawn on a badge's star (the main menu's entries carry
// them, on the star or on the badge star with its broad middle) is written
// in a colour that reads on the star's gold.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class BadgeCountColourTests
{
    // The colour the sheet paints a sprite with ("<name> WxH <recipe> color=#rrggbb").
    private static Color SheetColour(string atlas, string sprite)
    {
        foreach (string raw in File.ReadAllLines(atlas))
        {
            string[] parts = raw.Trim().Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
            if (parts.Length < 4 || parts[0] != sprite) continue;
            foreach (string p in parts)
                if (p.StartsWith("color=#", StringComparison.Ordinal) && p.Length >= 13)
                    return new Color(Hex(p, 7), Hex(p, 9), Hex(p, 11), 1f);
        }
        throw new InvalidOperationException("the sheet paints no " + sprite);
    }

    private static float Hex(string s, int at)
    {
        return int.Parse(s.Substring(at, 2), NumberStyles.HexNumber) / 255f;
    }

    // "mColor={r, g, b, a}" of a component line, white when not given.
    private static Color LabelColour(string line)
    {
        int at = line.IndexOf("mColor={", StringComparison.Ordinal);
        if (at < 0) return Color.white;
        string[] v = line.Substring(at + 8, line.IndexOf('}', at) - at - 8).Split(',');
        return new Color(float.Parse(v[0], CultureInfo.InvariantCulture), float.Parse(v[1], CultureInfo.InvariantCulture),
            float.Parse(v[2], CultureInfo.InvariantCulture), 1f);
    }

    // A label with a plate of its own under its words (a child sprite) reads
    // on that plate, not on the star.
    private static bool CarriesItsPlate(string[] lines, int node, int indent)
    {
        for (int k = node + 2; k < lines.Length; k++)
        {
            string l = lines[k];
            int depth = l.Length - l.TrimStart().Length;
            if (l.Trim().Length == 0 || depth <= indent) return false;
            if (l.IndexOf("+ UIAtlasSprite", StringComparison.Ordinal) >= 0) return true;
        }
        return false;
    }

    // "<file>: <label node>" for each label a prefab puts at the very place
    // of a sibling star sprite whose colour it does not read on.
    public static List<string> FaintCountsOnStars(string folder, Color star)
    {
        List<string> faint = new List<string>();
        foreach (string file in Directory.GetFiles(folder, "*.prefab", SearchOption.AllDirectories))
        {
            string[] lines = File.ReadAllLines(file);
            for (int i = 0; i + 1 < lines.Length; i++)
            {
                if (lines[i + 1].IndexOf("sprite=star ", StringComparison.Ordinal) < 0
                    && lines[i + 1].IndexOf("sprite=badge_star ", StringComparison.Ordinal) < 0) continue;
                string node = lines[i];
                int at = node.IndexOf(" at ", StringComparison.Ordinal);
                if (at < 0) continue;
                string indent = node.Substring(0, node.Length - node.TrimStart().Length);
                string place = node.Substring(at + 4).Split(' ')[0];
                for (int j = i + 2; j + 1 < lines.Length; j++)
                {
                    string l = lines[j];
                    if (l.Trim().Length == 0 || l.Length - l.TrimStart().Length < indent.Length) break;
                    if (l.Length - l.TrimStart().Length > indent.Length || l.TrimStart().StartsWith("#", StringComparison.Ordinal)) continue;
                    if (l.IndexOf(" at " + place, StringComparison.Ordinal) >= 0 && lines[j + 1].IndexOf("+ UITextLabel", StringComparison.Ordinal) >= 0
                        && !CarriesItsPlate(lines, j, indent.Length)
                        && LegibilityCheck.Contrast(LabelColour(lines[j + 1]), star) < LegibilityCheck.LeastContrast)
                        faint.Add(Path.GetFileName(file) + ": " + l.Trim().Split(' ')[0]);
                }
            }
        }
        return faint;
    }

    [Test]
    public void ACountOnABadgeStarReadsOnItsGold()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        Color star = SheetColour(Path.Combine(source, "Content", "Atlases", "common.atlas"), "star");
        Assert.That(LegibilityCheck.Contrast(Color.white, star), Is.LessThan(LegibilityCheck.LeastContrast), "white does not read on the star");
        CollectionAssert.IsEmpty(FaintCountsOnStars(Path.Combine(source, "Content", "Prefabs"), star));
        // A count left white on its star is named; one beside it, a dark one, or
        // one on a plate of its own is not.
        string scratch = Path.Combine(Path.GetTempPath(), "badge-count-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(scratch);
        try
        {
            File.WriteAllText(Path.Combine(scratch, "menu.prefab"),
                "Menu\n  Mail at 0,0\n    MailBadge at 20,14\n      + UIAtlasSprite atlas=common sprite=star size=24x24 depth=40\n" +
                "    MailCount at 20,14\n      + UITextLabel font=common size=24x20 depth=41\n" +
                "    Caption at 20,0\n      + UITextLabel font=common size=56x14 depth=33\n" +
                "  Chat at 60,0\n    ChatBadge at 20,14\n      + UIAtlasSprite atlas=common sprite=star size=24x24 depth=40\n" +
                "    ChatCount at 20,14\n      + UITextLabel font=common size=24x20 depth=41 mColor={0.22, 0.13, 0, 1}\n" +
                "  Task at 180,0\n    TaskBadge at 36,16\n      + UIAtlasSprite atlas=common sprite=badge_star size=28x28 depth=40\n" +
                "    TaskCount at 36,16\n      + UITextLabel font=common size=16x16 depth=41 mFontSize=12\n" +
                "  Events at 120,0\n    EventsBadge at -20,16\n      + UIAtlasSprite atlas=common sprite=star size=24x24 depth=38\n" +
                "    EventsCount at -20,16\n      + UITextLabel font=common size=24x20 depth=41\n" +
                "      Back\n        + UIAtlasSprite atlas=common sprite=friend_badge_count size=24x24 depth=39 sliced\n");
            CollectionAssert.AreEqual(new[] { "menu.prefab: MailCount", "menu.prefab: TaskCount" }, FaintCountsOnStars(scratch, star));
        }
        finally { Directory.Delete(scratch, true); }
    }
}
