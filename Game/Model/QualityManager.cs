// Turns an item quality (1 to 6) into the sprites that frame the item, the
// colour tag put before its labels and its display name. Another quality
// gets the quality-1 sprites and empty texts. The small sprite is a mark
// (a jewel of the quality's colour standing on its own); the edge is the
// small frame of that colour around a card's or a skill's icon.
using NuvraEngine;

public static class QualityManager
{
    // The edges' names are this prefix and the quality's number.
    public const string EdgePrefix = "quality_edge_";

    private static readonly string[] SmallSprites = { "quality_s_1", "quality_s_2", "quality_s_3", "quality_s_4", "quality_s_5", "quality_s_6" };
    private static readonly string[] EdgeSprites = { EdgePrefix + "1", EdgePrefix + "2", EdgePrefix + "3", EdgePrefix + "4", EdgePrefix + "5", EdgePrefix + "6" };
    private static readonly string[] FrameSprites = { "quality_frame_1_a", "quality_frame_2_a", "quality_frame_3_a", "quality_frame_4_a", "quality_frame_5_a", "quality_frame_6_a" };
    private static readonly string[] BackSprites = { "quality_back_1_abc", "quality_back_2_abc", "quality_back_3_abc", "quality_back_4_abc", "quality_back_5_abc", "quality_back_6_abc" };
    private static readonly string[] CardSprites = { "card_frm_1", "card_frm_2", "card_frm_3", "card_frm_4", "card_frm_5", "card_frm_6" };
    private static readonly string[] Sprites5 = { "quality_set5_1", "quality_set5_2", "quality_set5_3", "quality_set5_4", "quality_set5_5", "quality_set5_6" };
    // A quality's name is written in the colour its frames, edges and marks
    // are drawn in (the window manager's QualityColors); the second tags, of
    // the chat's links, in a lighter form of it. The highest quality's tag
    // is the game's orange tag, which is that quality's colour. Purple
    // names are written in the links' lighter purple: the frames' own reads
    // at under 3 to 1 on the windows' dark plates, the lighter one at over
    // 4.5 to 1, as the other qualities' names do.
    private static readonly string[] Tags = { Tag(1, 0), Tag(2, 0), Tag(3, 0), Tag(4, LinkLightening), Tag(5, 0), GameColors.TagOrange };
    private static readonly string[] Tags2 = { Tag(1, LinkLightening), Tag(2, LinkLightening), Tag(3, LinkLightening),
        Tag(4, LinkLightening), Tag(5, LinkLightening), GameColors.TagOrange };
    // The qualities' colour words, which the share lines write before a
    // name and the star souls' icon paths carry.
    private static readonly string[] ShortTexts = { "white", "green", "cobalt", "purple", "magenta" };

    // How far towards white a chat link's tag is lightened, in hundredths.
    private const int LinkLightening = 35;

    private static string Tag(int q, int lightening)
    {
        Color32 c = WindowManager.QualityColors[q];
        return "[" + Lighter(c.r, lightening).ToString("x2") + Lighter(c.g, lightening).ToString("x2")
            + Lighter(c.b, lightening).ToString("x2") + "]";
    }

    private static int Lighter(byte channel, int hundredths)
    {
        return channel + ((255 - channel) * hundredths + 50) / 100;
    }

    private static bool Valid(int q) { return q >= 1 && q <= 6; }

    private static string Sprite(string[] table, int q) { return table[Valid(q) ? q - 1 : 0]; }

    private static string Text(string[] table, int q) { return q >= 1 && q <= table.Length ? table[q - 1] : ""; }

    public static string GetQualitySpriteSmall(int q) { return Sprite(SmallSprites, q); }
    public static string GetQualityEdgeSprite(int q) { return Sprite(EdgeSprites, q); }
    public static string GetQualityFrameSprite(int q) { return Sprite(FrameSprites, q); }
    public static string GetQualityBackSprite(int q) { return Sprite(BackSprites, q); }
    public static string GetQualityCardSprite(int q) { return Sprite(CardSprites, q); }
    public static string GetQualitySprite5(int q) { return Sprite(Sprites5, q); }
    public static string GetQualityColorTag(int q) { return Text(Tags, q); }
    public static string GetQualityColorTag2(int q) { return Text(Tags2, q); }
    public static string GetQualityText(int q) { return Text(ShortTexts, q); }
    public static string GetEmptyText() { return ""; }

    public static string GetQualityLabel(int q)
    {
        return Valid(q) ? TextTableManager.GetInstance().GetText(ModelTexts.QualityTextKeys[q - 1]) : "";
    }

    public static string GetQualityColoredLabel(int q)
    {
        return Valid(q) ? GetQualityColorTag(q) + GetQualityLabel(q) : "";
    }
}
