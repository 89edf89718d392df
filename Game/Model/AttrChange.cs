// One line of an attribute preview: the attribute key and its value.
public class AttrChange
{
    public string key;
    public int value;

    public AttrChange(string key, int value)
    {
        this.key = key;
        this.value = value;
    }
}
