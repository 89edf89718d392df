// The player's side of one lucky draw: its pull options with their bought
// pulls, the free pulls left and when the next one comes back. Everything
// else is read from the draw's sample.
using System.Text;

public class LuckyDraw
{
    public const char CardShowcaseCode = 'C';
    public const char EquipShowcaseCode = 'E';
    public const char SoulShowcaseCode = 'S';

    public LuckyDrawOption[] options;
    public int sid;
    public int freePulls;
    public int nextFreeTime = -1;
    public bool freeTimeChanged;

    public LuckyDraw(int sid)
    {
        this.sid = sid;
        DrawPackage[] packages = GetSample().packages;
        options = new LuckyDrawOption[packages.Length];
        for (int i = 0; i < packages.Length; i++) options[i] = new LuckyDrawOption(packages[i]);
    }

    public LuckyDrawSample GetSample() { return LuckyDrawSampleManager.GetInstance().GetSample(sid); }

    public string GetName() { return GetSample().name; }
    public string GetDescription() { return GetSample().text3; }
    public int[] GetShowcaseSids() { return GetSample().stepValues; }

    public int GetShowcaseCardSid()
    {
        int[] sids = GetShowcaseSids();
        return sids.Length == 0 ? 0 : sids[0];
    }

    public CardSample GetShowcaseCardSample() { return CardSampleManager.GetInstance().GetSample(GetShowcaseCardSid()); }

    public string GetShowcaseAwardType()
    {
        string code = GetSample().priceKind;
        if (code.Length != 1) return "";
        switch (code[0])
        {
            case CardShowcaseCode: return LuckyDrawResult.CardType;
            case EquipShowcaseCode: return LuckyDrawResult.EquipType;
            case SoulShowcaseCode: return LuckyDrawResult.ShowcaseThirdType;
        }
        return "";
    }

    public int GetColumn2() { return GetSample().value2; }
    public int GetColumn10() { return GetSample().value10; }
    public int GetNoticeId() { return GetSample().NoticeId; }

    public int GetFreePulls() { return freePulls; }
    public void SetFreePulls(int value) { freePulls = value; }
    public bool HasFreePulls() { return freePulls > 0; }

    public int GetNextFreeTime() { return nextFreeTime; }
    public void SetNextFreeTimeRaw(int t) { nextFreeTime = t; }

    public void SetNextFreeTime(int t)
    {
        if (t == nextFreeTime) return;
        nextFreeTime = t;
        freeTimeChanged = true;
    }

    public bool IsFreeTimeReached()
    {
        return nextFreeTime != -1 && GameUtil.GetServerTimeSeconds() >= nextFreeTime;
    }

    public bool HasStarted() { return GameUtil.GetServerTimeSeconds() >= GetSample().StartTime; }

    // Before the start: the wait and the opening text; after the end: the
    // ended text; between them the time left and the closing text.
    public string GetTimeText()
    {
        LuckyDrawSample s = GetSample();
        TextTableManager texts = TextTableManager.GetInstance();
        int start = s.StartTime, end = s.EndTime, now = GameUtil.GetServerTimeSeconds();
        if (start == 0) return "";
        if (now < start) return FormatRemainingTime(start - now) + texts.GetText(ModelTexts.DrawStartsTextId);
        if (end == 0) return "";
        if (now > end) return texts.GetText(ModelTexts.DrawEndedTextId);
        return FormatRemainingTime(end - now) + texts.GetText(ModelTexts.DrawEndsTextId);
    }

    public static string FormatRemainingTime(int seconds)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        int[] parts = { seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60 };
        string[] units = { ModelTexts.DayWordTextKey, ModelTexts.HourWordTextKey, ModelTexts.MinuteWordTextKey, ModelTexts.SecondWordTextKey };
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < parts.Length; i++)
            if (parts[i] != 0) b.Append(parts[i]).Append(texts.GetText(units[i]));
        return b.ToString();
    }

    public bool IsAvailable()
    {
        if (GetTimeText() == TextTableManager.GetInstance().GetText(ModelTexts.DrawEndedTextId)) return false;
        int limit = GetPullLimit();
        return limit == 0 || GetTotalBoughtPulls() != limit;
    }

    public int GetTotalBoughtPulls()
    {
        long total = 0;
        foreach (LuckyDrawOption o in options) total += o.GetBoughtPulls();
        return (int)System.Math.Min(total, int.MaxValue);
    }

    public int GetPullLimit() { return GetSample().PullLimit; }

    public bool CanBuy(int optionIndex)
    {
        int limit = GetPullLimit();
        if (limit == -1) return true;
        return (long)limit - GetTotalBoughtPulls() >= options[optionIndex].GetPullsPerPurchase();
    }

    public long GetOwnedCurrency()
    {
        Player p = PlayerManager.GetInstance().player;
        switch (options[0].GetCostCurrency())
        {
            case 1: return p.currency1;
            case 2: return p.currency2;
            case 3: return StorageManager.GetInstance().GetPropCount(GetCostItemSid());
        }
        return -1;
    }

    public int GetCostItemSid() { return options[0].GetCostItemSid(); }

    public int GetFirstCost() { return options[0].GetDrawCost(freePulls); }

    // The price of the next draw with an option (0 while free draws are
    // left); -1 for an option the draw lacks.
    public int GetDrawCost(int option)
    {
        return options == null || option < 0 || option >= options.Length ? -1 : options[option].GetDrawCost(freePulls);
    }

    // A free draw waits: free draws are left, or the free timer has run out.
    public bool IsFreeDrawReady() { return HasFreePulls() || IsFreeTimeReached(); }

    // All draws done over every option, summed in 64 bits.
    public long GetDrawsDone()
    {
        long total = 0;
        if (options != null) foreach (LuckyDrawOption o in options) total += o.GetBoughtPulls();
        return total;
    }

    public string GetFirstCostText()
    {
        if (HasFreePulls()) return TextTableManager.GetInstance().GetTextWithOneArg(ModelTexts.DrawFreePullsTextId, freePulls);
        return ModelTexts.DrawCostPrefix + GetFirstCost();
    }

    // A free purchase spends free pulls; a paid one counts its pulls.
    public void RecordPurchase(int optionIndex)
    {
        LuckyDrawOption o = options[optionIndex];
        if (freePulls < 1) o.AddPurchase();
        else freePulls = System.Math.Max(0, freePulls - o.GetPullsPerPurchase());
    }

    public void SetBoughtPulls(int optionId, int count)
    {
        if (options == null) throw new System.InvalidOperationException("lucky draw " + sid + " has no pull options");
        foreach (LuckyDrawOption o in options)
            if (o.GetOptionId() == optionId) o.SetBoughtPulls(count);
    }
}
