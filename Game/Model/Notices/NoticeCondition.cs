// What a notice's progress is measured by, as the server sets it: the
// condition type and, for the counted and the dated types, three values and
// the first of them.
public class NoticeCondition
{
    public const int CountedType = 5;
    public const int DatedType = 6;

    public int type;
    public int[] values = new int[0];
    public int first;

    // {x, y} gives [0, x, y]; {x, y, z} gives x and [x, y, z] (counted);
    // {x, y} gives x and [x, 0, y] (dated). Other types keep only the type,
    // which the caller stores.
    public void Read(int type, ErlTerm valueTuple)
    {
        if (type != CountedType && type != DatedType) return;
        int[] v = ReplyTerms.Ints(valueTuple, "notice condition values");
        int[] read = new int[3];
        int firstRead = first;
        if (type == CountedType && v.Length == 2) { read[1] = v[0]; read[2] = v[1]; }
        else if (type == CountedType && v.Length == 3) { firstRead = v[0]; read[0] = v[0]; read[1] = v[1]; read[2] = v[2]; }
        else if (type == DatedType)
        {
            if (v.Length < 2) throw new ReplyFormatException("dated notice condition has " + v.Length + " values, needs 2");
            firstRead = v[0];
            read[0] = v[0];
            read[2] = v[1];
        }
        values = read;
        first = firstRead;
    }
}
