// The names under the contact sheet's tiles, written straight into the
// sheet's pixels with a small font of its own: no label is shown and no
// frame is spent, so a sheet gets its names whenever it is written (the
// first start's after each picture, the shares' at their end). A tile is
// named by what the window is: the title it drew on its picture where it
// has one, else plain words made from its class's words; the class name,
// the picture's file name, always stands under it, dimmer, so the full
// picture of every tile can be found. Every name and class name is
// written at one size, in one line where it fits, else in two broken
// between its words; what still does not fit is cut at the tile's edge. Over the tiles a title strip says what the sheet shows, at
// twice that size. A letter the font does not have is a box.
using System;
using System.Collections.Generic;
using System.Text;
using System.Text.RegularExpressions;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const int GlyphWidth = 5, GlyphHeight = 9, GlyphGap = 1, NameLineGap = 2;
    // The title strip over the tiles.
    private const int SheetTitleHeight = 32;
    private static readonly Color32 NameInk = new Color32(230, 230, 230, 255);
    // The class name's ink under a tile's name: dimmer, still well clear
    // of the black strip.
    private static readonly Color32 ClassInk = new Color32(150, 150, 150, 255);

    // Each letter five columns by nine rows, top row first: capitals and
    // digits stand on the seventh row, the last two rows are for the tails
    // of g, j, p, q and y.
    private static readonly Dictionary<char, string[]> Glyphs = new Dictionary<char, string[]>
    {
        { 'A', new[] { ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#" } },
        { 'B', new[] { "####.", "#...#", "#...#", "####.", "#...#", "#...#", "####." } },
        { 'C', new[] { ".###.", "#...#", "#....", "#....", "#....", "#...#", ".###." } },
        { 'D', new[] { "####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####." } },
        { 'E', new[] { "#####", "#....", "#....", "####.", "#....", "#....", "#####" } },
        { 'F', new[] { "#####", "#....", "#....", "####.", "#....", "#....", "#...." } },
        { 'G', new[] { ".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####" } },
        { 'H', new[] { "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#" } },
        { 'I', new[] { ".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###." } },
        { 'J', new[] { "..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.." } },
        { 'K', new[] { "#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#" } },
        { 'L', new[] { "#....", "#....", "#....", "#....", "#....", "#....", "#####" } },
        { 'M', new[] { "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#" } },
        { 'N', new[] { "#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#" } },
        { 'O', new[] { ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###." } },
        { 'P', new[] { "####.", "#...#", "#...#", "####.", "#....", "#....", "#...." } },
        { 'Q', new[] { ".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#" } },
        { 'R', new[] { "####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#" } },
        { 'S', new[] { ".####", "#....", "#....", ".###.", "....#", "....#", "####." } },
        { 'T', new[] { "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.." } },
        { 'U', new[] { "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###." } },
        { 'V', new[] { "#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.." } },
        { 'W', new[] { "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#." } },
        { 'X', new[] { "#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#" } },
        { 'Y', new[] { "#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.." } },
        { 'Z', new[] { "#####", "....#", "...#.", "..#..", ".#...", "#....", "#####" } },
        { 'a', new[] { ".....", ".....", ".###.", "....#", ".####", "#...#", ".####" } },
        { 'b', new[] { "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####." } },
        { 'c', new[] { ".....", ".....", ".###.", "#....", "#....", "#...#", ".###." } },
        { 'd', new[] { "....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####" } },
        { 'e', new[] { ".....", ".....", ".###.", "#...#", "#####", "#....", ".###." } },
        { 'f', new[] { "..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..." } },
        { 'g', new[] { ".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###." } },
        { 'h', new[] { "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#" } },
        { 'i', new[] { "..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###." } },
        { 'j', new[] { "...#.", ".....", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.." } },
        { 'k', new[] { "#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#." } },
        { 'l', new[] { ".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###." } },
        { 'm', new[] { ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#" } },
        { 'n', new[] { ".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#" } },
        { 'o', new[] { ".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###." } },
        { 'p', new[] { ".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...." } },
        { 'q', new[] { ".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#" } },
        { 'r', new[] { ".....", ".....", "#.##.", "##..#", "#....", "#....", "#...." } },
        { 's', new[] { ".....", ".....", ".####", "#....", ".###.", "....#", "####." } },
        { 't', new[] { ".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##." } },
        { 'u', new[] { ".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#" } },
        { 'v', new[] { ".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.." } },
        { 'w', new[] { ".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#." } },
        { 'x', new[] { ".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#" } },
        { 'y', new[] { ".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###." } },
        { 'z', new[] { ".....", ".....", "#####", "...#.", "..#..", ".#...", "#####" } },
        { '0', new[] { ".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###." } },
        { '1', new[] { "..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###." } },
        { '2', new[] { ".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####" } },
        { '3', new[] { "####.", "....#", "....#", ".###.", "....#", "....#", "####." } },
        { '4', new[] { "...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#." } },
        { '5', new[] { "#####", "#....", "####.", "....#", "....#", "#...#", ".###." } },
        { '6', new[] { ".###.", "#....", "#....", "####.", "#...#", "#...#", ".###." } },
        { '7', new[] { "#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..." } },
        { '8', new[] { ".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###." } },
        { '9', new[] { ".###.", "#...#", "#...#", ".####", "....#", "....#", ".###." } },
        { '_', new[] { ".....", ".....", ".....", ".....", ".....", ".....", "#####" } },
        { '.', new[] { ".....", ".....", ".....", ".....", ".....", ".##..", ".##.." } },
        { '-', new[] { ".....", ".....", ".....", "#####", ".....", ".....", "....." } },
        { ' ', new[] { ".....", ".....", ".....", ".....", ".....", ".....", "....." } },
        { ',', new[] { ".....", ".....", ".....", ".....", ".....", ".##..", ".##..", "..#..", ".#..." } },
        { ':', new[] { ".....", ".##..", ".##..", ".....", ".##..", ".##..", "....." } },
        { ';', new[] { ".....", ".##..", ".##..", ".....", ".##..", ".##..", "..#..", ".#..." } },
        { '(', new[] { "...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#." } },
        { ')', new[] { ".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..." } },
        { '!', new[] { "..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.." } },
        { '?', new[] { ".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.." } },
        { '\'', new[] { "..#..", "..#..", ".#...", ".....", ".....", ".....", "....." } },
        { '"', new[] { ".#.#.", ".#.#.", ".....", ".....", ".....", ".....", "....." } },
        { '/', new[] { "....#", "....#", "...#.", "..#..", ".#...", "#....", "#...." } },
        { '&', new[] { ".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#" } },
        { '+', new[] { ".....", "..#..", "..#..", "#####", "..#..", "..#..", "....." } },
        { '%', new[] { "##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##" } },
        // The marks titles use between their words: a middle dot, a dash.
        { '\u00b7', new[] { ".....", ".....", ".....", ".##..", ".##..", ".....", "....." } },
        { '\u2013', new[] { ".....", ".....", ".....", "####.", ".....", ".....", "....." } },
        { '\u2014', new[] { ".....", ".....", ".....", "#####", ".....", ".....", "....." } },
        { '\u00d7', new[] { ".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#" } },
    };

    private static readonly string[] NoGlyph = { "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####" };

    // Writes each name in the strip under its tile: name n under the n-th
    // tile, tiles in rows of Columns from the sheet's top (row 0 of the
    // pixels is the sheet's foot).
    private static void WriteNames(Color32[] sheet, int sheetWidth, int rows, IList<string> names)
    {
        for (int n = 0; n < names.Count; n++) WriteName(sheet, sheetWidth, n % Columns, rows - 1 - n / Columns, names[n]);
    }

    // A tile's name is "name\nclass" (or a bare class name, from before
    // the window was read): the name in one line where it fits, else in
    // two; under it, dimmer, the class name, which is the picture's file
    // name, always shown, in two lines where one does not hold it.
    private static void WriteName(Color32[] sheet, int sheetWidth, int column, int row, string name)
    {
        if (string.IsNullOrEmpty(name)) return;
        // The strip's width, less the tiles' 2-pixel seam and a pixel of
        // margin each side.
        int roomW = TileWidth - 4;
        int cut = name.IndexOf('\n');
        string shown = cut < 0 ? name : name.Substring(0, cut), className = cut < 0 ? null : name.Substring(cut + 1);
        if (shown.Length == 0) shown = className ?? "";
        if (shown == className) className = null;
        List<string> lineList = new List<string>();
        List<Color32> inkList = new List<Color32>();
        foreach (string line in TextWidth(shown, 1) <= roomW ? new[] { shown } : BreakInTwo(shown, roomW))
        {
            lineList.Add(line);
            inkList.Add(NameInk);
        }
        if (!string.IsNullOrEmpty(className))
            foreach (string line in TextWidth(className, 1) <= roomW ? new[] { className } : BreakInTwo(className, roomW))
            {
                lineList.Add(line);
                inkList.Add(ClassInk);
            }
        string[] lines = lineList.ToArray();
        Color32[] inks = inkList.ToArray();
        const int scale = 1;
        int height = lines.Length * GlyphHeight * scale + (lines.Length - 1) * NameLineGap;
        // The strip's top row in the sheet's pixels, and the first line's top.
        int stripTop = row * (TileHeight + CaptionHeight) + CaptionHeight - 1;
        int top = stripTop - 1 - (CaptionHeight - 2 - height) / 2;
        int left = column * TileWidth, right = left + TileWidth - 3;
        for (int l = 0; l < lines.Length; l++)
        {
            string line = lines[l];
            DrawLine(sheet, sheetWidth, line, left + 1 + Math.Max(0, (TileWidth - 2 - TextWidth(line, scale)) / 2), top, scale,
                     left + 1, right, stripTop - CaptionHeight + 2, stripTop, inks[l]);
            top -= GlyphHeight * scale + NameLineGap;
        }
    }

    // What a tile is named: the window's title as its picture shows it (a
    // shown label on a node called Title, the nearest the window's root
    // first, then one whose node's name holds "title", none deeper than a
    // header in the window's content), else plain words
    // from its class's name; the class name after a line break.
    private static string SheetName(WindowBase window, Type type)
    {
        string title = window == null ? null : DrawnTitle(window);
        return (title ?? PlainName(type.Name)) + "\n" + type.Name;
    }

    private static readonly Regex SheetMarkup = new Regex("\\[[^\\]]*\\]");

    private static string DrawnTitle(WindowBase window)
    {
        string best = null;
        int bestRank = int.MaxValue;
        foreach (UITextLabel label in window.GetComponentsInChildren<UITextLabel>(false))
        {
            if (label == null || !label.enabled || !label.gameObject.activeInHierarchy || !label.isVisible || label.finalAlpha < 0.05f) continue;
            string node = label.gameObject.name ?? "";
            bool exact = node == "Title";
            if (!exact && node.IndexOf("title", StringComparison.OrdinalIgnoreCase) < 0) continue;
            // A title with a caption of its own beside it is a figure (the
            // rank a player holds), not the window's name.
            if (label.transform.parent != null && label.transform.parent.Find(node + "Caption") != null) continue;
            string text = Regex.Replace(SheetMarkup.Replace(label.text ?? "", ""), "\\s+", " ").Trim();
            // A figure or a lone mark is no window's name.
            if (text.Length < 2 || !Regex.IsMatch(text, "[A-Za-z]{2}")) continue;
            int depth = 0;
            for (Transform t = label.transform; t != null && t != window.transform; t = t.parent) depth++;
            // A row's own title (a prize's name in a list) stands deeper
            // than the window's, in its content or its header.
            if (depth > 3) continue;
            int rank = (exact ? 0 : 1000) + depth;
            if (rank < bestRank)
            {
                bestRank = rank;
                best = text;
            }
        }
        return best;
    }

    // The words of class names that are no plain words, as a stranger
    // reads them.
    private static readonly Dictionary<string, string> PlainWords = new Dictionary<string, string>
    {
        { "Fu Ben", "Dungeon" }, { "Fuben", "Dungeon" }, { "Mijing", "Secret Realm" }, { "Tili", "Stamina" },
        { "Prop", "Item" }, { "Attr", "Attribute" }, { "Pvp", "PvP" }, { "Streng", "Strengthen" },
        { "Activty", "Activity" }, { "Luckly", "Lucky" }, { "Sever", "Server" }, { "Brife", "Brief" },
        { "Desc", "Description" }, { "Inter Service", "Cross-Server" }, { "Dan", "Rank Tier" }, { "Sift", "Filter" },
        { "Hud", "Controls" }, { "Maincard", "Main Card" }, { "Ex Change", "Exchange" }, { "Msg", "Message" },
        { "Alternate", "Reserve" }, { "One Key", "One-Tap" }, { "Back Ground", "Home Screen" }, { "Vip", "VIP" },
        { "Levelup", "Level-up" }, { "Fetters", "Bonds" },
    };

    // Whole names said in other words where the class's words say nothing
    // to a stranger.
    private static readonly Dictionary<string, string> PlainNames = new Dictionary<string, string>
    {
        { "EmptyWindow", "Blank cover (drawn black)" },
        { "BackGroundWindow", "Home screen" },
        { "SceneFadeWindow", "Scene fade" },
    };

    private static string PlainName(string className)
    {
        string plain;
        if (PlainNames.TryGetValue(className, out plain)) return plain;
        string stem = Regex.Replace(className, "(Window|WIndow|Windw)$", "");
        string words = " " + Regex.Replace(stem, "(?<=[a-z0-9])(?=[A-Z])", " ") + " ";
        foreach (KeyValuePair<string, string> word in PlainWords)
            words = words.Replace(" " + word.Key + " ", " " + word.Value + " ");
        words = words.Trim();
        // Sentence case: the first word's capital kept, the rest small
        // (PvP, VIP and the like kept as they stand).
        StringBuilder said = new StringBuilder();
        string[] parts = words.Split(' ');
        for (int i = 0; i < parts.Length; i++)
        {
            string part = parts[i];
            if (i > 0 && part.Length > 1 && char.IsUpper(part[0]) && part.Substring(1) == part.Substring(1).ToLowerInvariant()) part = char.ToLowerInvariant(part[0]) + part.Substring(1);
            if (i > 0) said.Append(' ');
            said.Append(part);
        }
        return said.Length > 0 ? said.ToString() : className;
    }

    // The sheet's title in the strip over its tiles (the strip's rows are
    // the sheet's last ones: row 0 of the pixels is the sheet's foot).
    private static void WriteSheetTitle(Color32[] sheet, int sheetWidth, int sheetHeight, string title)
    {
        const int scale = 2;
        int top = sheetHeight - 1 - (SheetTitleHeight - GlyphHeight * scale) / 2;
        DrawLine(sheet, sheetWidth, title, 8, top, scale, 0, sheetWidth - 5, sheetHeight - SheetTitleHeight, sheetHeight - 1, NameInk);
    }

    // One line of the font from its left and its top row, each letter's
    // pixels scale by scale, none outside the box of columns left..right
    // and rows bottom..top.
    private static void DrawLine(Color32[] sheet, int sheetWidth, string line, int x, int top, int scale, int left, int right, int bottom, int ceiling, Color32 ink)
    {
        foreach (char c in line)
        {
            string[] glyph;
            if (!Glyphs.TryGetValue(c, out glyph)) glyph = NoGlyph;
            for (int gy = 0; gy < glyph.Length; gy++)
                for (int gx = 0; gx < GlyphWidth; gx++)
                    if (glyph[gy][gx] == '#')
                        for (int sy = 0; sy < scale; sy++)
                            for (int sx = 0; sx < scale; sx++)
                            {
                                int px = x + gx * scale + sx, py = top - gy * scale - sy;
                                if (px < left || px > right || py < bottom || py > ceiling) continue;
                                int i = py * sheetWidth + px;
                                if (i >= 0 && i < sheet.Length) sheet[i] = ink;
                            }
            x += (GlyphWidth + GlyphGap) * scale;
        }
    }

    private static int TextWidth(string text, int scale)
    {
        return text.Length == 0 ? 0 : (text.Length * (GlyphWidth + GlyphGap) - GlyphGap) * scale;
    }

    // A long name in two lines, broken at the space nearest its middle
    // with both lines in the room (else the nearest); a name of one word
    // is broken where a word of it begins (a capital after a small
    // letter), else at its middle.
    private static string[] BreakInTwo(string name, int roomW)
    {
        int best = -1, bestScore = int.MaxValue;
        for (int i = 1; i < name.Length - 1; i++)
        {
            if (name[i] != ' ') continue;
            string a = name.Substring(0, i), b = name.Substring(i + 1);
            int score = Math.Abs(a.Length - b.Length) + (TextWidth(a, 1) <= roomW && TextWidth(b, 1) <= roomW ? 0 : 10000);
            if (score < bestScore)
            {
                bestScore = score;
                best = i;
            }
        }
        if (best > 0) return new[] { name.Substring(0, best), name.Substring(best + 1) };
        best = name.Length / 2;
        int bestDistance = int.MaxValue;
        for (int i = 1; i < name.Length; i++)
            if (char.IsUpper(name[i]) && !char.IsUpper(name[i - 1]) && Math.Abs(i - name.Length / 2) < bestDistance)
            {
                best = i;
                bestDistance = Math.Abs(i - name.Length / 2);
            }
        return new[] { name.Substring(0, best), name.Substring(best) };
    }
}
