// What container decoding calls on an element.
public interface ErlDecodable
{
    void Decode(ByteBuffer buffer);
}
