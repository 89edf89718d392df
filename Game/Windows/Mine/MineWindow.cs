// The mine window; its record value comes from the mine reply.
public class MineWindow : FillableWindow
{
    public int recordValue;
    // The mine record a battle's return hands the window.
    public object shownRecord;
}
