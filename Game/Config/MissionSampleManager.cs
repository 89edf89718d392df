// Mission samples by id, from the mission table: "sid|name|text|chapter
// sid|required level|limits|number|texts|prizes|prizes|a,b|number|
// first#second,...|texts|numbers|max rating|limit value|numbers", where
// limits is a "#"-separated int list whose element 2 is the daily
// challenge limit, and "-" in the a,b field means no pair. The chapter
// kind and the candidate values of the random event are set by the
// mission flow.
using System.Collections.Generic;

public class MissionSample : ConfigSample
{
    public const int DataFields = 17;

    public string name = "";
    public string text2 = "";
    public string[] textList7 = new string[0];
    public PrizeSample[] prizes = new PrizeSample[0];
    public PrizeSample[] prizes2 = new PrizeSample[0];
    public int[] pairFirsts = new int[0];
    public int[] pairSeconds = new int[0];
    public int[] numberList14 = new int[0];
    public int[] numberList17 = new int[0];
    public string[] textList13 = new string[0];
    public int number6;
    public int pairA10;
    public int pairB10;
    public int number11;
    public int chapterKind;
    public int[] candidates = new int[0];
    public int chapterSid;
    public int requiredLevel;
    public int[] limits = new int[0];
    public int maxRating;
    public int limitValue;
    // A hero road stage's three optional fields: the card that guards it,
    // its power requirements (the power it requires and the share of the
    // substitutes' power it counts, in percent, one pair a difficulty) and
    // the road's columns (flagged, the stage's kind, the guard's shown
    // value, the award text), kept as texts and as numbers (a text that is
    // no number reads 0). Missions off the hero road leave them empty.
    public const int HeroRoadFields = 3;
    public int cardSid;
    public int[] heroRoadFlags = new int[0];
    public string[] heroRoadTexts = new string[0];
    public int[] powerPercents = new int[0];
    public int[] requiredPowers = new int[0];

    // Column i of the hero road's columns; "" when the mission has fewer.
    public string GetHeroRoadText(int i)
    {
        return i >= 0 && i < heroRoadTexts.Length ? heroRoadTexts[i] : "";
    }

    public int GetDailyLimit()
    {
        return limits.Length > 2 ? limits[2] : 0;
    }

    // Indexes outside the lists are errors.
    public int GetNumber17(int i) { return numberList17[i]; }
    public int GetPairFirst(int n) { return pairFirsts[n - 1]; }
    public int GetPairSecond(int n) { return pairSeconds[n - 1]; }
    public int GetFirstPairFirst() { return pairFirsts[0]; }
    public int GetFirstPairSecond() { return pairSeconds[0]; }

    // A deep copy: the copy's lists and prizes are its own.
    public override void CopyTo(object target)
    {
        MissionSample t = (MissionSample)target;
        t.textList7 = CopyArray(textList7);
        t.prizes = CloneEach(prizes);
        t.prizes2 = CloneEach(prizes2);
        t.pairFirsts = CopyArray(pairFirsts);
        t.pairSeconds = CopyArray(pairSeconds);
        t.numberList14 = CopyArray(numberList14);
        t.numberList17 = CopyArray(numberList17);
        t.textList13 = CopyArray(textList13);
        t.candidates = CopyArray(candidates);
        t.limits = CopyArray(limits);
        t.heroRoadFlags = CopyArray(heroRoadFlags);
        t.heroRoadTexts = CopyArray(heroRoadTexts);
        t.powerPercents = CopyArray(powerPercents);
        t.requiredPowers = CopyArray(requiredPowers);
    }

    public static MissionSample Parse(string row)
    {
        MissionSample m = new MissionSample();
        m.Parse(GameUtil.ParseInt(ConfigManagerBase.SplitFields(row)[0]), row);
        return m;
    }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length != DataFields + 1 + HeroRoadFields) CheckFieldCount(f.Length, DataFields);
        name = f[1];
        text2 = f[2];
        chapterSid = GameUtil.ParseInt(f[3]);
        // The chapter column names the chapter; its kind is the chapter's
        // row's. Until the chapter is known the sid stands for it, as the
        // feature chapters' sids are their kinds (501, 502, 101).
        chapterKind = chapterSid;
        requiredLevel = GameUtil.ParseInt(f[4]);
        limits = ConfigManagerBase.ParseInts(f[5], '#');
        number6 = GameUtil.ParseInt(f[6]);
        textList7 = f[7].Split('#');
        prizes = PrizeSample.ParseList(f[8]);
        prizes2 = PrizeSample.ParseList(f[9]);
        number11 = GameUtil.ParseInt(f[11]);
        textList13 = f[13].Split('#');
        numberList14 = ConfigManagerBase.ParseInts(f[14], ',');
        maxRating = GameUtil.ParseInt(f[15]);
        limitValue = GameUtil.ParseInt(f[16]);
        numberList17 = ConfigManagerBase.ParseInts(f[17], ',');
        if (f[10] != ConfigMarkers.None)
        {
            string[] pair = f[10].Split(',');
            if (pair.Length < 2) throw new ConfigException("mission " + sid + ": field 10 needs two numbers or " + ConfigMarkers.None);
            pairA10 = GameUtil.ParseInt(pair[0]);
            pairB10 = GameUtil.ParseInt(pair[1]);
        }
        string[] pairs = f[12].Split(',');
        pairFirsts = new int[pairs.Length];
        pairSeconds = new int[pairs.Length];
        for (int i = 0; i < pairs.Length; i++)
        {
            string[] p = pairs[i].Split('#');
            if (p.Length < 2) throw new ConfigException("mission " + sid + ": pair \"" + pairs[i] + "\" needs two numbers");
            pairFirsts[i] = GameUtil.ParseInt(p[0]);
            pairSeconds[i] = GameUtil.ParseInt(p[1]);
        }
        if (f.Length > DataFields + 1) ParseHeroRoadFields(f[18], f[19], f[20]);
    }

    private void ParseHeroRoadFields(string card, string powers, string columns)
    {
        cardSid = GameUtil.ParseInt(card);
        string[] pairs = powers == ConfigMarkers.None ? new string[0] : powers.Split(',');
        requiredPowers = new int[pairs.Length];
        powerPercents = new int[pairs.Length];
        for (int i = 0; i < pairs.Length; i++)
        {
            string[] p = pairs[i].Split('#');
            if (p.Length < 2) throw new ConfigException("mission " + sid + ": power requirement \"" + pairs[i] + "\" needs a power and a share");
            requiredPowers[i] = GameUtil.ParseInt(p[0]);
            powerPercents[i] = GameUtil.ParseInt(p[1]);
        }
        heroRoadTexts = columns == ConfigMarkers.None ? new string[0] : columns.Split('#');
        heroRoadFlags = new int[heroRoadTexts.Length];
        for (int i = 0; i < heroRoadTexts.Length; i++)
        {
            int n;
            heroRoadFlags[i] = int.TryParse(heroRoadTexts[i], out n) ? n : 0;
        }
    }
}

public class MissionSampleManager : ConfigManagerBase
{
    public const string TableName = "mission";

    private readonly Dictionary<int, MissionSample> samples = new Dictionary<int, MissionSample>();

    public static MissionSampleManager GetInstance()
    {
        return TableGetter.Registry<MissionSampleManager>();
    }

    public MissionSampleManager()
    {
        Load(TableName);
    }

    // A second row of an id fails the load, as in every id-keyed table.
    public override void ParseRow(string row)
    {
        MissionSample m = MissionSample.Parse(row);
        if (samples.ContainsKey(m.sid)) throw new ConfigException(GetType().Name + ": duplicate id " + m.sid);
        Add(m);
    }

    public void Add(MissionSample sample) { samples[sample.sid] = sample; }

    public MissionSample GetSample(int sid)
    {
        MissionSample s;
        return samples.TryGetValue(sid, out s) ? s : null;
    }
}
