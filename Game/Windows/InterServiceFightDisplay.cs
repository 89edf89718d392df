// The cross-server fight display: shows the display of one row of the fight
// display table, named by the row id the server pushes.
public class InterServiceFightDisplay : WindowBase
{
    public int rowId;

    public void Init(int rowId)
    {
        this.rowId = rowId;
    }
}
