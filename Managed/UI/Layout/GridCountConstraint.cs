namespace NuvraEngine.UI
{
    public enum GridCountConstraint
    {
        Free = 0,
        FixedColumns = 1,
        FixedRows = 2
    }
}
