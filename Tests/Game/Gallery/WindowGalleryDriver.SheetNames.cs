// The names under the contact sheet's tiles, written straight into the
// sheet's pixels with a small font of its own: no label is shown and no
// frame is spent, so a sheet gets its names whenever it is written (the
// first start's after each picture, the shares' at their end). Every name
// is written at one size, in one line where it fits, else in two broken
// where a word of its name begins; what still does not fit is cut at the
// tile's edge. Over the tiles a title strip says what the sheet shows, at
// twice that size. A letter the font does not have is a box.
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const int GlyphWidth = 5, GlyphHeight = 9, GlyphGap = 1, NameLineGap = 2;
    // The title strip over the tiles.
    private const int SheetTitleHeight = 32;
    private static readonly Color32 NameInk = new Color32(230, 230, 230, 255);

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
    };

    private static readonly string[] NoGlyph = { "#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####" };

    // Writes each name in the strip under its tile: name n under the n-th
    // tile, tiles in rows of Columns from the sheet's top (row 0 of the
    // pixels is the sheet's foot).
    private static void WriteNames(Color32[] sheet, int sheetWidth, int rows, IList<string> names)
    {
        for (int n = 0; n < names.Count; n++) WriteName(sheet, sheetWidth, n % Columns, rows - 1 - n / Columns, names[n]);
    }

    private static void WriteName(Color32[] sheet, int sheetWidth, int column, int row, string name)
    {
        if (string.IsNullOrEmpty(name)) return;
        // The strip's width, less the tiles' 2-pixel seam and a pixel of
        // margin each side.
        int roomW = TileWidth - 4;
        string[] lines = TextWidth(name, 1) <= roomW ? new[] { name } : BreakInTwo(name);
        const int scale = 1;
        int height = lines.Length * GlyphHeight * scale + (lines.Length - 1) * NameLineGap;
        // The strip's top row in the sheet's pixels, and the first line's top.
        int stripTop = row * (TileHeight + CaptionHeight) + CaptionHeight - 1;
        int top = stripTop - 1 - (CaptionHeight - 2 - height) / 2;
        int left = column * TileWidth, right = left + TileWidth - 3;
        foreach (string line in lines)
        {
            DrawLine(sheet, sheetWidth, line, left + 1 + (TileWidth - 2 - TextWidth(line, scale)) / 2, top, scale,
                     left + 1, right, stripTop - CaptionHeight + 2, stripTop);
            top -= GlyphHeight * scale + NameLineGap;
        }
    }

    // The sheet's title in the strip over its tiles (the strip's rows are
    // the sheet's last ones: row 0 of the pixels is the sheet's foot).
    private static void WriteSheetTitle(Color32[] sheet, int sheetWidth, int sheetHeight, string title)
    {
        const int scale = 2;
        int top = sheetHeight - 1 - (SheetTitleHeight - GlyphHeight * scale) / 2;
        DrawLine(sheet, sheetWidth, title, 8, top, scale, 0, sheetWidth - 5, sheetHeight - SheetTitleHeight, sheetHeight - 1);
    }

    // One line of the font from its left and its top row, each letter's
    // pixels scale by scale, none outside the box of columns left..right
    // and rows bottom..top.
    private static void DrawLine(Color32[] sheet, int sheetWidth, string line, int x, int top, int scale, int left, int right, int bottom, int ceiling)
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
                                if (i >= 0 && i < sheet.Length) sheet[i] = NameInk;
                            }
            x += (GlyphWidth + GlyphGap) * scale;
        }
    }

    private static int TextWidth(string text, int scale)
    {
        return text.Length == 0 ? 0 : (text.Length * (GlyphWidth + GlyphGap) - GlyphGap) * scale;
    }

    // A long name in two lines, broken where a word of it begins (a
    // capital after a small letter) nearest its middle; a name with no
    // such place is broken at its middle.
    private static string[] BreakInTwo(string name)
    {
        int best = name.Length / 2;
        int bestDistance = int.MaxValue;
        for (int i = 1; i < name.Length; i++)
            if (char.IsUpper(name[i]) && !char.IsUpper(name[i - 1]) && System.Math.Abs(i - name.Length / 2) < bestDistance)
            {
                best = i;
                bestDistance = System.Math.Abs(i - name.Length / 2);
            }
        return new[] { name.Substring(0, best), name.Substring(best) };
    }
}
