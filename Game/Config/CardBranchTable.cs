// The evolution branches of the cards whose evolution kind is 101 or more:
// one row a kind, with the cards it branches into, each at its level and
// advance stage. The card evolution show lists a kind's branches and opens
// the card pictures on them.
using System.Collections.Generic;

public class CardBranchSample : ConfigSample
{
    public const int DataFields = 3;

    public int[] sids = new int[0];
    public int[] levels = new int[0];
    public int[] stages = new int[0];

    // "kind|sid,sid,...|level,level,...|stage,stage,...": the three lists
    // run side by side, so a row whose lists differ in length is refused.
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        sids = ConfigManagerBase.ParseInts(f[1], ',');
        levels = ConfigManagerBase.ParseInts(f[2], ',');
        stages = ConfigManagerBase.ParseInts(f[3], ',');
        if (sids.Length != levels.Length || sids.Length != stages.Length)
            throw new ConfigException(GetType().Name + ": row " + id + " lists " + sids.Length + " cards, " + levels.Length
                                      + " levels and " + stages.Length + " stages");
    }
}

public class CardBranchTable : SampleManagerBase
{
    public const string TableName = "card_branch";
    public const int FirstBranchKind = 101;

    public static CardBranchTable GetInstance() { return TableGetter.Registry<CardBranchTable>(); }

    public CardBranchTable() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new CardBranchSample()); }

    // The branches of an evolution kind, as the card pictures take them;
    // none for a kind below 101 or one the table has no row for.
    public List<CardPictureEntry> GetBranches(int kind)
    {
        if (kind < FirstBranchKind || IsRowMissing(kind)) return null;
        CardBranchSample row = GetSampleOf<CardBranchSample>(kind);
        CardSampleManager cards = CardSampleManager.GetInstance();
        List<CardPictureEntry> branches = new List<CardPictureEntry>();
        for (int i = 0; i < row.sids.Length; i++)
            branches.Add(new CardPictureEntry(row.sids[i], cards.GetSample(row.sids[i]).name, row.levels[i], row.stages[i]));
        return branches;
    }
}
