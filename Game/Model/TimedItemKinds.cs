// The kinds a timed storage entry names (the server's atom names), and the
// maker of new entries for the storage reader.
public class TimedItemKinds
{
    public static readonly string PropKind;
    public static readonly string EquipKind;
    public static readonly string CardKind;
    public static readonly string CardKind2;

    static TimedItemKinds()
    {
        PropKind = ProtocolLiterals.TimedPropKind;
        EquipKind = ProtocolLiterals.TimedEquipKind;
        CardKind = ProtocolLiterals.TimedCardKind;
        CardKind2 = ProtocolLiterals.TimedCardKind2;
    }

    public static TimedItemKinds GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("TimedItemKinds") as TimedItemKinds;
    }

    public TimedItem CreateItem()
    {
        return new TimedItem();
    }
}
