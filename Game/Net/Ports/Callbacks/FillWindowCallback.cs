// Fills a cross-server fight or mine window with a value of the reply; the
// mine window also takes one number of the mine record.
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

    public void Apply(FillableWindow w, object a, object b)
    {
        w.Fill(value, a, b);
        MineWindow mine = w as MineWindow;
        if (mine != null && record != null) mine.recordValue = record.count;
    }
}
