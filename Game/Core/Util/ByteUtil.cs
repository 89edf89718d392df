// Byte-wise helpers of the game: the key mixing that the game connection's
// stream scrambler applies to every frame body.
public static class ByteUtil
{
    // A new array where byte i is data[i] XOR key[i mod key length]; null
    // when the data or the key is null or empty.
    public static byte[] XorWithKey(byte[] data, byte[] key)
    {
        if (data == null || key == null || data.Length == 0 || key.Length == 0) return null;
        byte[] result = new byte[data.Length];
        for (int i = 0; i < data.Length; i++) result[i] = (byte)(data[i] ^ key[i % key.Length]);
        return result;
    }
}
