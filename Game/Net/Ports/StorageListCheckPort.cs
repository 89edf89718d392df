// Reads a storage list into a storage of its own that it then drops; it has
// no push command and sends nothing.
public class StorageListCheckPort : PortBase
{
    public const int Capacity = 9999;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray list = PushValues.Array(message, ProtocolLiterals.StorageListPush);
        if (list == null) return;
        Storage<StorageItem> scratch = new Storage<StorageItem>();
        scratch.maxCapacity = Capacity;
        scratch.SetCapacity(Capacity);
        foreach (StorageItem item in StorageListPushPort.ReadList(scratch, list)) scratch.Hold(item);
    }
}
