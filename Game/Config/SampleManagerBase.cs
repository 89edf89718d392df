// Base of the id-keyed tables: loading keeps each raw row under its integer
// id; a row becomes a typed sample the first time its id is asked for, and
// that sample is then shared by every caller.
using System.Collections.Generic;

public class SampleManagerBase : ConfigManagerBase
{
    public const string MissingRowText = " has no row for id ";

    protected Dictionary<int, string> rows = new Dictionary<int, string>();
    protected Dictionary<int, object> samples = new Dictionary<int, object>();

    // A duplicate id fails the load.
    public override void ParseRow(string row)
    {
        int id = GameUtil.ParseInt(SplitFields(row)[0]);
        if (rows.ContainsKey(id)) throw new ConfigException(GetType().Name + ": duplicate id " + id);
        rows.Add(id, row);
    }

    public bool IsSampleCreated(int id)
    {
        return samples != null && samples.ContainsKey(id);
    }

    public bool IsRowMissing(int id)
    {
        return !rows.ContainsKey(id);
    }

    public string GetRow(int id)
    {
        string row;
        if (rows == null || !rows.TryGetValue(id, out row)) throw new ConfigException(GetType().Name + MissingRowText + id);
        return row;
    }

    public void EnsureSample(int id)
    {
        if (samples == null) samples = new Dictionary<int, object>();
        CreateSample(id);
    }

    public void Clear()
    {
        if (rows != null) rows.Clear();
        if (samples != null) samples.Clear();
    }

    public virtual void CreateSample(int id)
    {
    }

    // The ids of every raw row.
    public int[] GetAllSids()
    {
        int[] ids = new int[rows.Count];
        rows.Keys.CopyTo(ids, 0);
        return ids;
    }

    // The ids of every raw row, ascending.
    public int[] GetSortedSids()
    {
        int[] ids = GetAllSids();
        System.Array.Sort(ids);
        return ids;
    }

    // The typed getter behind every table's GetSample.
    protected T GetSampleOf<T>(int id) where T : class
    {
        if (!IsSampleCreated(id)) EnsureSample(id);
        object sample;
        samples.TryGetValue(id, out sample);
        return sample as T;
    }

    // Parses the id's row into sample and stores it; a row that fails to
    // parse stores nothing, so the next request tries again.
    protected void AddParsed(int id, ConfigSample sample)
    {
        sample.Parse(id, GetRow(id));
        samples[id] = sample;
    }

    protected void AddSample(int id, object sample)
    {
        samples[id] = sample;
    }

    // Puts a server row in place of the id's row, or adds it; check parses
    // it first, so a row that does not parse throws and changes nothing. A
    // sample already handed out takes the new values in place.
    protected void ReplaceRow(int id, string row, ConfigSample check)
    {
        check.Parse(id, row);
        rows[id] = row;
        object held;
        if (samples.TryGetValue(id, out held)) ((ConfigSample)held).Parse(id, row);
    }

    // Puts a server row in place of the id's row, or adds it. The new row is
    // parsed first: one that does not parse is refused with a log line and
    // leaves the old row and its sample in force. A sample already handed out
    // takes the new values in place, so its holders see them.
    protected bool OverrideParsed(int id, string row, ConfigSample parsed)
    {
        try
        {
            parsed.Parse(id, row);
        }
        catch (ConfigException e)
        {
            Log.Warn(GetType().Name + ": override of row " + id + " refused: " + e.Message);
            return false;
        }
        rows[id] = row;
        object held;
        if (!samples.TryGetValue(id, out held)) return true;
        ConfigSample sample = held as ConfigSample;
        if (sample != null) sample.Parse(id, row);
        else samples[id] = parsed;
        return true;
    }
}
