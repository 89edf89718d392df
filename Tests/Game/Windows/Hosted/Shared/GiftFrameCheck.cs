// The gift window of a lucky draw's reveal: its frame holds every icon and
// stands off the first floating line's plate (the lines start at y -190,
// 44 high).
public static class GiftFrameCheck
{
    public static string Fault(LuckyDrawShowGiftWindow g)
    {
        float y = g.frame.transform.localPosition.y, half = g.frame.height / 2f, gy = g.grid.transform.localPosition.y;
        if (y - half < -168f && y + half > -212f) return "the frame " + (y + half) + ".." + (y - half) + " stands on the line's plate";
        foreach (GoodsIconButton i in g.icons)
        {
            float iy = gy + i.transform.localPosition.y;
            if (iy + 44f > y + half - 50f || iy - 44f < y - half) return "icon " + i.name + " at " + iy + " out of its frame " + (y + half) + ".." + (y - half);
        }
        return "clear";
    }
}
