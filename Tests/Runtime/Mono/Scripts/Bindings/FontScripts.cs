// Script-side callers of Font for the native binding tests: glyphs asked for
// and read back, the rebuild callback's listeners, the glyph table copied out
// and in; each returns what it saw as text.
using System.Diagnostics;
using System.Globalization;
using NuvraEngine;

namespace NuvraTests
{
    public static class FontCalls
    {
        static string F(float value) { return value.ToString("0.###", CultureInfo.InvariantCulture); }

        static string Info(CharacterInfo info)
        {
            return info.index + " " + info.size + " " + (int)info.style + " " + F(info.width) + " " + F(info.vert.x) + " " +
                F(info.vert.y) + " " + F(info.vert.width) + " " + F(info.vert.height) + " " + info.flipped;
        }

        // Before and after the request, then the short overloads against the
        // full ones (size 0 and style 0 are what they pass).
        public static string Glyph(Font font, char ch)
        {
            CharacterInfo info;
            bool before = font.GetCharacterInfo(ch, out info);
            font.RequestCharactersInTexture(ch.ToString());
            CharacterInfo shortForm, full, sized;
            bool after = font.GetCharacterInfo(ch, out shortForm);
            font.GetCharacterInfo(ch, out full, 0, FontStyle.Normal);
            font.GetCharacterInfo(ch, out sized, 0);
            return before + "|" + after + "|" + Info(shortForm) + "|" + (Info(full) == Info(shortForm)) + " " +
                (Info(sized) == Info(shortForm)) + "|" + font.HasCharacter(ch) + " " + font.dynamic + " " + font.fontSize +
                "|" + Font.MaxVerticesForString("") + " " + Font.MaxVerticesForString("0123456789");
        }

        static int s_Calls;
        static void Count() { ++s_Calls; }

        // Each request of many large glyphs outgrows the texture once; the
        // count is read right after the request returns.
        public static string Rebuilds(Font font)
        {
            string many = "";
            for (char c = '!'; c <= '~'; ++c)
                many += c;
            s_Calls = 0;
            font.textureRebuildCallback = null;
            font.RequestCharactersInTexture(many, 90);
            string text = s_Calls.ToString();
            font.textureRebuildCallback += Count;
            font.textureRebuildCallback += Count;
            font.RequestCharactersInTexture(many, 100);
            text += " " + s_Calls;
            font.textureRebuildCallback -= Count;
            font.RequestCharactersInTexture(many, 110);
            text += " " + s_Calls;
            // Nothing new: no rebuild, no call.
            font.RequestCharactersInTexture(many, 110);
            text += " " + s_Calls;
            font.textureRebuildCallback -= Count;
            text += " " + (font.textureRebuildCallback == null);
            return text;
        }

        // The glyph table written back unchanged reads back the same.
        public static string TableRoundTrip(Font font)
        {
            CharacterInfo[] table = font.characterInfo;
            string before = "";
            foreach (CharacterInfo info in table)
                before += Info(info) + " " + F(info.uv.x) + " " + F(info.uv.y) + ";";
            font.characterInfo = table;
            string after = "";
            foreach (CharacterInfo info in font.characterInfo)
                after += Info(info) + " " + F(info.uv.x) + " " + F(info.uv.y) + ";";
            return table.Length + "|" + (before == after);
        }


        // The settings the populate timing lays its text out with; the
        // native side of the timing uses the same.
        static TextGenerationSettings TimedSettings(Font font)
        {
            TextGenerationSettings settings = new TextGenerationSettings();
            settings.font = font;
            settings.color = Color.white;
            settings.fontSize = 16;
            settings.lineSpacing = 1f;
            settings.richText = true;
            settings.extents = new Vector2(300f, 400f);
            return settings;
        }

        // Milliseconds per populate that lays the text out, then per populate
        // of the same text and settings (a cache hit), and the vertex count.
        public static string TimePopulate(Font font, string text, int rounds)
        {
            TextGenerationSettings settings = TimedSettings(font);
            TextGenerator generator = new TextGenerator();
            generator.Populate(text, settings);
            Stopwatch watch = Stopwatch.StartNew();
            for (int i = 0; i < rounds; i++)
            {
                generator.Invalidate();
                generator.Populate(text, settings);
            }
            double laidOut = watch.Elapsed.TotalMilliseconds / rounds;
            watch.Reset();
            watch.Start();
            for (int i = 0; i < rounds; i++)
                generator.Populate(text, settings);
            double hit = watch.Elapsed.TotalMilliseconds / rounds;
            return laidOut.ToString("0.#####", CultureInfo.InvariantCulture) + " " +
                hit.ToString("0.#####", CultureInfo.InvariantCulture) + " " + generator.vertexCount;
        }
    }
}
