namespace NuvraEngine.UI
{
    // What one key did to the edit: keep editing, or end it.
    public enum KeyPressOutcome
    {
        Continue = 0,
        Finish = 1,
    }
}
