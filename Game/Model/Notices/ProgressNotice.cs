// A notice whose progress the server sends apart from its definition: two
// numbers and a list of numbers.
using System.Collections.Generic;

public class ProgressNotice : Notice
{
    public int first;
    public int second;
    public List<int> values = new List<int>();

    public ProgressNotice(int sid) : base(sid)
    {
    }

    public void SetProgress(int first, int second, List<int> values)
    {
        this.first = first;
        this.second = second;
        this.values = values;
    }
}
