// A remembered account of the login form. Only the name is kept on the
// device; the password lives in memory for this run and only while the
// player asked to remember it.
public class SavedAccount
{
    public string name;
    public string password;

    public SavedAccount(string name, string password)
    {
        this.name = name ?? "";
        this.password = password ?? "";
    }
}
