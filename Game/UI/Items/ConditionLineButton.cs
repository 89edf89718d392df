// One line of the sharing window: a share received (mode 0) or a friend to
// send to (mode 1), told in words by its kind: a card, a piece of
// equipment, a level, a mission, its stage, a VIP level, power, honour, a
// list of cards, gold, a card's name, a greeting. The second mode puts the
// friend's name and the time first. A marked line (state other than 0)
// shows its mode's mark and leaves it room; a card, a piece or a card list
// can be tapped for its details.
using System;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class ConditionLineButton : ButtonBase
{
    public const int ReceivedMode = 0, SendMode = 1;
    public static readonly string[] Codes = { "card", "equip", "lv", "mission", "stage", "vip", "power", "honour", "cards", "gold", "hero", "hello" };
    public const int CardKind = 0, EquipKind = 1, CardListKind = 8;
    public static readonly string[] KeyPrefixes = { "share_line0_", "share_line1_" };
    public static readonly string[] StateSprites = { "sym_gift", "sym_check" };
    public const int WideLabel = 500, NarrowLabel = 370;
    // The colour tag's end, after a quality name and after a coloured name.
    public const string TagEnd = "[-]";
    public const string TimeOpen = "[", TimeSeparator = ":", TimeClose = "]";
    public const char ListSeparator = ',';
    public const string UnknownTimeKey = "share_time_unknown";

    public ConditionDetailButton detailButton;
    public UITextLabel textLabel;
    public UIAtlasSprite stateSprite;
    [NonSerialized] public ShareCondition condition;
    [NonSerialized] public string code = "";
    [NonSerialized] public int mode;

    private static Dictionary<string, int>[] kindTables = new Dictionary<string, int>[2];

    // The kind index of a code in the mode's table (built once), -1 when
    // the code is none of the twelve.
    public static int KindOf(int mode, string code)
    {
        if (mode < 0 || mode > 1 || code == null) return -1;
        if (kindTables[mode] == null)
        {
            Dictionary<string, int> t = new Dictionary<string, int>();
            for (int i = 0; i < Codes.Length; i++) t[Codes[i]] = i;
            kindTables[mode] = t;
        }
        int k;
        return kindTables[mode].TryGetValue(code, out k) ? k : -1;
    }

    public void Set(int lineMode, ShareCondition record)
    {
        mode = lineMode;
        condition = record;
        code = record == null ? "" : record.code;
        if (detailButton != null) detailButton.SetOwnerWindow(ownerWindow);
        if (mode != ReceivedMode && mode != SendMode) return;
        bool marked = record != null && record.state != 0;
        if (stateSprite != null)
        {
            stateSprite.alpha = marked ? 1f : 0f;
            if (marked) stateSprite.spriteName = StateSprites[mode];
        }
        if (textLabel != null) textLabel.width = marked ? NarrowLabel : WideLabel;
        string time = mode == SendMode && record != null ? TimeText(record.time) : "";
        SetDetail(null);
        int kind = KindOf(mode, code);
        if (kind < 0 || textLabel == null) return;
        List<object> args = new List<object>();
        if (mode == SendMode) { args.Add(record.name); args.Add(time); }
        args.AddRange(Arguments(kind, record.value));
        textLabel.text = TextTableManager.GetInstance().GetTextWithArgs(KeyPrefixes[mode] + code, args.ToArray());
        if (kind == CardKind || kind == EquipKind || kind == CardListKind) SetDetail(record);
    }

    private void SetDetail(ShareCondition c)
    {
        if (detailButton == null) return;
        detailButton.condition = c;
        UIToolkitUtil.SetColliderEnabled(detailButton.gameObject, c != null);
    }

    // "[9:05]" of server seconds; an unknown time (0 or less, or no
    // number) is said in words.
    public static string TimeText(string seconds)
    {
        long s;
        if (!long.TryParse(seconds, out s) || s <= 0) return TextTableManager.GetInstance().GetText(UnknownTimeKey);
        DateTime t = TimeKit.FromSeconds(s);
        return TimeOpen + t.Hour + TimeSeparator + t.Minute.ToString("00") + TimeClose;
    }

    // The arguments of a kind's text after the friend's name and time.
    public static object[] Arguments(int kind, string value)
    {
        int n = GameUtil.ParseInt(value);
        switch (kind)
        {
            case CardKind:
            {
                CardSample s = CardSampleManager.GetInstance().IsRowMissing(n) ? null : CardSampleManager.GetInstance().GetSample(n);
                return Named(s == null ? 0 : s.quality, s == null ? value : s.name);
            }
            case EquipKind:
            {
                EquipSample s = EquipSampleManager.GetInstance().IsRowMissing(n) ? null : EquipSampleManager.GetInstance().GetSample(n);
                return Named(s == null ? 0 : s.quality, s == null ? value : s.name);
            }
            case 3:
            {
                MissionSample m = MissionSampleManager.GetInstance().GetSample(n);
                return new object[] { m == null ? value : m.name };
            }
            case 4:
            {
                MissionSample m = MissionSampleManager.GetInstance().GetSample(n);
                StageSample s = m == null ? null : StageSampleManager.GetInstance().FindSample(m.chapterSid);
                return new object[] { s == null ? value : s.name };
            }
            case CardListKind: return new object[] { CardNames(value) };
            case 10:
            {
                CardSample s = CardSampleManager.GetInstance().IsRowMissing(n) ? null : CardSampleManager.GetInstance().GetSample(n);
                return new object[] { s == null ? value : s.name };
            }
            case 11: return new object[0];
            default: return new object[] { value };
        }
    }

    private static object[] Named(int quality, string name)
    {
        return new object[] { QualityManager.GetQualityText(quality) + TagEnd, QualityManager.GetQualityColorTag(quality), name, TagEnd };
    }

    // The sids of a card list value, in order; what is not a number is left
    // out.
    public static List<int> CardSids(string value)
    {
        List<int> sids = new List<int>();
        foreach (string p in (value ?? "").Split(ListSeparator))
        {
            int sid;
            if (int.TryParse(p.Trim(), out sid) && sid > 0) sids.Add(sid);
        }
        return sids;
    }

    private static string CardNames(string value)
    {
        StringBuilder b = new StringBuilder();
        CardSampleManager cards = CardSampleManager.GetInstance();
        foreach (int sid in CardSids(value))
        {
            if (cards.IsRowMissing(sid)) continue;
            CardSample s = cards.GetSample(sid);
            if (b.Length > 0) b.Append(' ');
            b.Append(QualityManager.GetQualityColorTag(s.quality)).Append(s.name).Append(TagEnd);
        }
        return b.ToString();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        MaskWindow.Unlock();
    }
}
