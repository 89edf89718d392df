// Text graphics register under their font while enabled; once per font, a
// callback on the font's texture-rebuilt notification tells every graphic
// using it to rebuild, since the glyph coordinates have moved.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class FontUserRegistry
    {
        private static readonly Dictionary<Font, List<TextGraphic>> usersByFont = new Dictionary<Font, List<TextGraphic>>();

        public static void TrackFontUser(TextGraphic text)
        {
            Font font = text.Typeface;
            if (font == null)
                return;
            List<TextGraphic> users;
            if (!usersByFont.TryGetValue(font, out users))
            {
                users = new List<TextGraphic>();
                usersByFont.Add(font, users);
                font.textureRebuildCallback += MakeFontRebuiltCallback(font);
            }
            for (int i = 0; i < users.Count; ++i)
            {
                if (users[i] == text)
                    return;
            }
            users.Add(text);
        }

        public static void UntrackFontUser(TextGraphic text)
        {
            Font font = text.Typeface;
            if (font == null)
                return;
            List<TextGraphic> users;
            if (usersByFont.TryGetValue(font, out users))
                users.Remove(text);
        }

        // A user that removes itself while told does not make the next one
        // missed.
        private static Font.FontTextureRebuildCallback MakeFontRebuiltCallback(Font font)
        {
            return () =>
            {
                List<TextGraphic> users;
                if (!usersByFont.TryGetValue(font, out users))
                    return;
                for (int i = 0; i < users.Count; ++i)
                {
                    TextGraphic user = users[i];
                    user.OnFontTextureRebuilt();
                    if (i < users.Count && !ReferenceEquals(users[i], user))
                        --i;
                }
            };
        }

        public static int UserCount(Font font)
        {
            List<TextGraphic> users;
            return font != null && usersByFont.TryGetValue(font, out users) ? users.Count : 0;
        }
    }
}
