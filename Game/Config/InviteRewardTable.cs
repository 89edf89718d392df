// The invitation rewards, "id|progress needed|reward kind|prizes" a row.
// Each row also carries the progress and claimed flag that the server
// reports.
using System.Collections.Generic;

public class InviteRewardTable : ConfigManagerBase
{
    public const string TableName = "invite_reward";

    private static InviteRewardTable instance;

    public class Row
    {
        public string id;
        public string requirement;
        public string kind;
        public PrizeSample[] prizes = new PrizeSample[0];
        public int progress;
        public int claimed;

        public int Id { get { return GameUtil.ParseInt(id); } }
        public int Requirement { get { return GameUtil.ParseInt(requirement); } }
        public int Kind { get { return GameUtil.ParseInt(kind); } }
    }

    public readonly List<Row> rows = new List<Row>();

    public static InviteRewardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new InviteRewardTable());
    }

    public InviteRewardTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("invitation reward row needs four fields: " + row);
        Row r = new Row { id = f[0], requirement = f[1], kind = f[2] };
        string prizes = f[3].Trim();
        if (prizes != "")
        {
            foreach (string p in prizes.Split('#'))
                if (p.Split(',').Length != 3) throw new ConfigException("invitation reward prize needs a type, an id and a count: " + row);
            r.prizes = PrizeSample.ParseList(prizes);
        }
        rows.Add(r);
    }
}
