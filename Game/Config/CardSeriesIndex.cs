// Every card sample grouped by its series (series from 100 up), with one
// display card per series made from the first sample of the series in id
// order: the card lists that show one card per series read it.
using System.Collections.Generic;

public class CardSeriesIndex
{
    public const int FirstSeries = 100;
    public const int SeriesSortKind = 9;
    public const int SeriesSortValue = 4;

    public Dictionary<int, List<CardSample>> samplesBySeries = new Dictionary<int, List<CardSample>>();
    public List<Card> seriesCards = new List<Card>();
    public Dictionary<int, Card> cardBySeries = new Dictionary<int, Card>();

    private static CardSeriesIndex instance;

    public static CardSeriesIndex GetInstance()
    {
        if (instance != null) return instance;
        instance = SingletonRegistry.get_Instance().GetOrCreate("CardSeriesIndex") as CardSeriesIndex;
        if (instance != null) instance.Build();
        return instance;
    }

    // The series of a sample is its group; its display card is the card
    // its row names in field 30, or the sample itself when that is 0.
    public static int SeriesOf(CardSample s) { return s.groupId; }
    public static int DisplayCardOf(CardSample s) { return s.number30 != 0 ? s.number30 : s.sid; }

    public void Build()
    {
        samplesBySeries.Clear();
        seriesCards.Clear();
        cardBySeries.Clear();
        CardSampleManager table = CardSampleManager.GetInstance();
        int[] ids = table.GetAllSids();
        System.Array.Sort(ids);
        foreach (int id in ids)
        {
            CardSample s = table.GetSample(id);
            int series = SeriesOf(s);
            if (series < FirstSeries) continue;
            List<CardSample> list;
            if (samplesBySeries.TryGetValue(series, out list))
            {
                list.Add(s);
                continue;
            }
            samplesBySeries[series] = new List<CardSample> { s };
            int display = DisplayCardOf(s);
            Card card = CardManager.GetInstance().CreateCardBySid(display);
            card.sid = display;
            card.combatPower = CombatPowerManager.GetInstance().GetCardCombatPower(card);
            seriesCards.Add(card);
            cardBySeries[series] = card;
        }
        SortCondition c = SortConditionManager.GetInstance().GetCondition(SeriesSortKind);
        c.sortCondition = new Condition(Condition.SortType, new[] { SeriesSortValue });
        c.siftConditions = new Condition[0];
    }

    public Card GetSeriesCard(int series)
    {
        Card c;
        return cardBySeries.TryGetValue(series, out c) ? c : null;
    }
}
