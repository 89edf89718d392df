// A key and its ids, as a dungeon reply names them; the dungeon manager keeps
// these records.
public class KeyedIdList
{
    public int[] ids;
    public int key;
}
