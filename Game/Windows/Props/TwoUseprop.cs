// What the key-box window hands back to its caller: the prop used, the key
// it takes and how many times it is used.
public class TwoUseprop
{
    public Prop usedProp;
    public Prop keyProp;
    public int count = 1;
}
