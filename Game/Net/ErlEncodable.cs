// What message and container encoding calls on a value.
public interface ErlEncodable
{
    void Encode(ByteBuffer buffer);
}
