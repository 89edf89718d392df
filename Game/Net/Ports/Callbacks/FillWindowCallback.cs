// Fills a cross-server fight window, its display or a mine window with a
// value of the reply; the mine window also takes one number of the mine
// record.
public class FillWindowCallback
{
    public readonly int value;
    public readonly Mine record;

    public FillWindowCallback(int value) { this.value = value; }

    public FillWindowCallback(int value, Mine record)
    {
        this.value = value;
        this.record = record;
    }

    // The cross-server fight display takes the pushed row.
    public void Apply(InterServiceFightDisplay d) { d.Init(value); }

    public void Apply(FillableWindow w, object a, object b)
    {
        w.Fill(value, a, b);
        MineWindow mine = w as MineWindow;
        if (mine != null && record != null) mine.recordValue = record.count;
    }
}
