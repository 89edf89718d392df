// The online award's state as the server reports it: whether it is
// available, its two numbers and its list.
using System.Collections.Generic;

public class OnlineAwardManager
{
    public byte available;
    public int first;
    public int second;
    public readonly List<int> values = new List<int>();

    public static OnlineAwardManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("OnlineAwardManager") as OnlineAwardManager;
    }

    // {first, second, values}, the values optional; read whole before it is stored.
    public void ReadState(ErlTerm tuple)
    {
        ErlTerm[] e = ReplyTerms.Tuple(tuple, 2, "online award");
        int a = ReplyTerms.Int(e[0], "online award"), b = ReplyTerms.Int(e[1], "online award");
        int[] list = e.Length > 2 && e[2] is ErlArray ? ReplyTerms.Ints(e[2], "online award values") : new int[0];
        available = 1;
        first = a;
        second = b;
        values.Clear();
        values.AddRange(list);
    }
}
