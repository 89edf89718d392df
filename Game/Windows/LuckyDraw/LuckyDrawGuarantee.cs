// The lucky draw's pure rules: the hint towards the next guaranteed prize,
// and the multi draw a balance too small for the full one can still buy.
public static class LuckyDrawGuarantee
{
    public const string FirstDrawTextKey = "lucky_hint_first";
    public const string DrawsToGoTextKey = "lucky_hint_draws_to_go";
    public const string NextDrawTextKey = "lucky_hint_next_draw";

    // The hint of a hint table: off, or the smallest rest of draws to a
    // guaranteed prize with its name (on equal rests the higher priority).
    public struct Hint
    {
        public bool on;
        public bool firstDraw;
        public int rest;
        public string name;
    }

    // Element 0 switches the hint on when it reads as a number above 0;
    // then come (priority, period, prize name) triples. A period of 0 or
    // less, or a triple that does not read, is skipped.
    public static Hint Compute(string[] table, long drawsDone)
    {
        Hint h = new Hint { rest = int.MaxValue, name = "" };
        if (table == null || table.Length == 0 || GameUtil.ParseInt(table[0]) <= 0) return h;
        h.on = true;
        long next = 1 + drawsDone;
        h.firstDraw = next == 1;
        int priority = 0;
        for (int i = 1; i + 2 < table.Length; i += 3)
        {
            int p = GameUtil.ParseInt(table[i]);
            int period = GameUtil.ParseInt(table[i + 1]);
            if (period <= 0) continue;
            int rest = (int)(next % period);
            if (rest > 0) rest = period - rest;
            if (rest < h.rest || (rest == h.rest && p > priority))
            {
                h.rest = rest;
                priority = p;
                h.name = table[i + 2];
            }
        }
        return h;
    }

    // The hint's text; the description when the hint is off.
    public static string Text(Hint h, string description)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (!h.on) return description;
        if (h.firstDraw) return texts.GetText(FirstDrawTextKey);
        if (h.rest == int.MaxValue) return description;
        if (h.rest > 0) return texts.GetTextWithTwoArgs(DrawsToGoTextKey, h.rest.ToString(), h.name);
        return texts.GetTextWithOneArg(NextDrawTextKey, h.name);
    }

    // The multi draw a balance buys: the full option-1 draw, or, when the
    // balance pays at least two single draws but not the multi one, as many
    // single draws as it pays. A single draw that costs nothing reduces
    // nothing. Sums in 64 bits.
    public struct Multi
    {
        public bool reduced;
        public int count;
        public long price;
    }

    public static Multi MultiDraw(long owned, int single, int multi, int perAction)
    {
        if (single > 0 && owned < multi && owned >= 2L * single)
        {
            int n = (int)System.Math.Min(owned / single, int.MaxValue);
            return new Multi { reduced = true, count = n, price = (long)n * single };
        }
        return new Multi { reduced = false, count = perAction, price = multi };
    }

    // The best quality among the drawn cards' qualities (5 down to 1; 0 when
    // none is of 1 to 5), and the reveal's sound for it.
    public static int BestQuality(System.Collections.Generic.IEnumerable<int> qualities)
    {
        bool[] seen = new bool[7];
        foreach (int q in qualities) if (q >= 1 && q <= 6) seen[q] = true;
        for (int q = 5; q >= 1; q--) if (seen[q]) return q;
        return 0;
    }

    public const int NoSound = 0;

    public static int RevealSound(int bestQuality)
    {
        switch (bestQuality)
        {
            case 1:
            case 2: return 600004;
            case 3: return 600002;
            case 4: return 600001;
            case 5: return 600003;
        }
        return NoSound;
    }
}
