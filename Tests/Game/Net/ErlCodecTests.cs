using System;
using NUnit.Framework;

[TestFixture]
public class ErlCodecTests
{
    private static string Encoded(ErlTerm t)
    {
        ByteBuffer b = new ByteBuffer();
        t.Encode(b);
        return TestWorld.Hex(b);
    }

    private static ErlTerm[] Bytes(int n)
    {
        ErlTerm[] e = new ErlTerm[n];
        for (int i = 0; i < n; i++) e[i] = new ErlByte(1);
        return e;
    }

    [Test]
    public void ClientLayouts()
    {
        Assert.AreEqual("00 05 62 00 00 00 01", Encoded(new ErlInt(1)));
        Assert.AreEqual("00 02 61 07", Encoded(new ErlByte(7)));
        Assert.AreEqual("00 03 6B 61 62", Encoded(new ErlString("ab")));
        Assert.AreEqual("6A", Encoded(new ErlNil()));
        Assert.AreEqual("6A", Encoded(new ErlString("")));
        Assert.AreEqual("6A", Encoded(new ErlAtom(null)));
        Assert.AreEqual("6A", Encoded(new ErlArray(new ErlTerm[0])));
        Assert.AreEqual("6C 00 00 00 01 00 02 61 01 6A", Encoded(new ErlList(new ErlTerm[] { new ErlByte(1) })));
        Assert.AreEqual("62 3F F0 00 00 00 00 00 00", Encoded(new ErlDouble(1.0)));
        Assert.AreEqual("64 00 02 6F 6B", Encoded(new ErlAtom("ok")));
        Assert.AreEqual("64 00 09 71 75 61 6C 69 66 69 65 64", Encoded(new ErlAtom("qualified")));
        Assert.IsTrue(Encoded(new ErlArray(Bytes(255))).StartsWith("68 FF"));
        Assert.IsTrue(Encoded(new ErlArray(Bytes(256))).StartsWith("69 00 00 01 00"));
    }

    [Test]
    public void RefusesValuesTheWireCannotCarry()
    {
        Assert.Throws<ArgumentException>(delegate { Encoded(new ErlAtom("\u0101")); });
        Assert.Throws<ArgumentException>(delegate { Encoded(new ErlString(new string('x', 65535))); });
        Assert.Throws<ArgumentException>(delegate { Encoded(new ErlString("a\ud800")); });

        // A refused name leaves the buffer as it was, also when the bad
        // character comes late in a name that fits in place.
        ByteBuffer b = new ByteBuffer(64);
        b.WriteByte(1);
        Assert.Throws<ArgumentException>(delegate { new ErlAtom("abcdefg\u0101h").Encode(b); });
        Assert.AreEqual("01", TestWorld.Hex(b));
        Assert.Throws<ArgumentException>(delegate { new ErlAtom("abcde\u0101").Encode(b); });
        Assert.AreEqual("01", TestWorld.Hex(b));
    }

    [TestCase("abcdefg\u00e9", "00 0A 6B 61 62 63 64 65 66 67 C3 A9", TestName = "TextTurnsNonAsciiLate")]
    [TestCase("\u00e9abcdefg", "00 0A 6B C3 A9 61 62 63 64 65 66 67", TestName = "TextStartsNonAscii")]
    [TestCase("abcdefghi", "00 0A 6B 61 62 63 64 65 66 67 68 69", TestName = "AsciiText")]
    [TestCase("abcd\u00e9", "00 07 6B 61 62 63 64 C3 A9", TestName = "TextEndsNonAsciiAfterItsFirstFour")]
    [TestCase("item_7", "00 07 6B 69 74 65 6D 5F 37", TestName = "AsciiTextOfSixCharacters")]
    public void TextsAreWrittenAsUtf8(string text, string hex)
    {
        Assert.AreEqual(hex, Encoded(new ErlString(text)));
    }

    private static readonly ErlTerm[] GrowthTerms =
    {
        new ErlInt(7), new ErlAtom("ok"), new ErlString("ab"), new ErlString("\u00e9"),
        new ErlList(new ErlTerm[] { new ErlByte(1) }),
    };

    // A term written into the storage in one piece must leave the buffer as
    // the write-by-write layout does: the same bytes and, when the storage
    // has to grow, the same capacity (each small write asks for top + 32).
    [TestCase(0, 25, "00 05 62 00 00 00 07", 32, TestName = "IntFitsExactly")]
    [TestCase(0, 30, "00 05 62 00 00 00 07", 65, TestName = "IntGrowsOnItsTag")]
    [TestCase(1, 29, "64 00 02 6F 6B", 65, TestName = "AtomGrowsOnItsCharacters")]
    [TestCase(2, 30, "00 03 6B 61 62", 65, TestName = "AsciiStringGrowsOnItsTag")]
    [TestCase(3, 0, "00 03 6B C3 A9", 32, TestName = "NonAsciiString")]
    [TestCase(4, 27, "6C 00 00 00 01 00 02 61 01 6A", 65, TestName = "ListGrowsInItsElement")]
    public void EncodingGrowsTheBufferAsItsWritesWould(int term, int filled, string hex, int capacity)
    {
        ByteBuffer b = new ByteBuffer(32);
        b.WriteBytes(new byte[filled]);
        GrowthTerms[term].Encode(b);
        Assert.AreEqual(hex, TestWorld.Hex(new ByteBuffer(b.GetArray(), filled, b.Top - filled)));
        Assert.AreEqual(capacity, b.Capacity);
    }

    // A container that fits in the storage is written there in one piece,
    // one that does not write by write; both give the elements' layouts:
    // here {1, [ok, (null), []], "ab", 70000, "hi" as read from a reply}.
    [TestCase(64, 0, TestName = "ContainerWrittenInOnePiece")]
    [TestCase(1, 0, TestName = "ContainerWrittenWriteByWrite")]
    [TestCase(64, 40, TestName = "ContainerOutgrowingTheStorageInAnElement")]
    public void ContainersWriteTheirElementsLayouts(int capacity, int filled)
    {
        ErlTerm read = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6B 00 02 68 69")));
        ErlTerm term = new ErlArray(new ErlTerm[] {
            new ErlByte(1), new ErlList(new ErlTerm[] { new ErlAtom("ok"), null, new ErlNil() }),
            new ErlString("ab"), new ErlInt(70000), read });
        ByteBuffer b = new ByteBuffer(capacity);
        b.WriteBytes(new byte[filled]);
        term.Encode(b);
        Assert.AreEqual("68 05 00 02 61 01 6C 00 00 00 03 64 00 02 6F 6B 6A 6A 6A 00 03 6B 61 62 00 05 62 00 01 11 70 00 03 6B 68 69",
                        TestWorld.Hex(new ByteBuffer(b.GetArray(), filled, b.Top - filled)));
    }

    // The shared terms of a reply (small integers, atoms) written inside a
    // container, again and again, into storage of exactly its size, a few
    // bytes more, plenty, and too little: every write gives the same bytes.
    // Read: {ok, 7, 300, -5, long_atom_name_17, thirteen_char, [ok, 1000]}.
    [TestCase(79, TestName = "SharedTermsInStorageOfExactlyTheirSize")]
    [TestCase(84, TestName = "SharedTermsInStorageFewBytesLarger")]
    [TestCase(512, TestName = "SharedTermsInRoomyStorage")]
    [TestCase(40, TestName = "SharedTermsOutgrowingTheStorage")]
    public void SharedTermsWriteTheSameBytesEachTime(int capacity)
    {
        ErlTerm term = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(
            "68 07 64 00 02 6F 6B 61 07 62 00 00 01 2C 62 FF FF FF FB " +
            "64 00 11 6C 6F 6E 67 5F 61 74 6F 6D 5F 6E 61 6D 65 5F 31 37 " +
            "64 00 0D 74 68 69 72 74 65 65 6E 5F 63 68 61 72 " +
            "6C 00 00 00 02 64 00 02 6F 6B 62 00 00 03 E8 6A")));
        const string expected =
            "68 07 64 00 02 6F 6B 00 02 61 07 00 05 62 00 00 01 2C 00 05 62 FF FF FF FB " +
            "64 00 11 6C 6F 6E 67 5F 61 74 6F 6D 5F 6E 61 6D 65 5F 31 37 " +
            "64 00 0D 74 68 69 72 74 65 65 6E 5F 63 68 61 72 " +
            "6C 00 00 00 02 64 00 02 6F 6B 00 05 62 00 00 03 E8 6A";
        for (int round = 0; round < 3; round++)
        {
            ByteBuffer b = new ByteBuffer(capacity);
            term.Encode(b);
            Assert.AreEqual(expected, TestWorld.Hex(b), "write " + round);
        }
    }

    [Test]
    public void LargeTuplesAndRefusedNamesInsideContainers()
    {
        ByteBuffer b = new ByteBuffer(4096);
        new ErlArray(Bytes(256)).Encode(b);
        Assert.AreEqual(5 + 256 * 4, b.Top);
        StringAssert.StartsWith("69 00 00 01 00 00 02 61 01 00 02 61 01", TestWorld.Hex(b));
        // A name or text the wire cannot carry is refused in a container
        // that has room for it as well, and a text beyond ASCII is UTF-8.
        Assert.Throws<ArgumentException>(delegate { new ErlList(new ErlTerm[] { new ErlAtom("ab\u0101") }).Encode(new ByteBuffer(64)); });
        Assert.Throws<ArgumentException>(delegate { new ErlArray(new ErlTerm[] { new ErlString("a\ud800") }).Encode(new ByteBuffer(64)); });
        ByteBuffer text = new ByteBuffer(64);
        new ErlArray(new ErlTerm[] { new ErlString("\u00e9") }).Encode(text);
        Assert.AreEqual("68 01 00 03 6B C3 A9", TestWorld.Hex(text));
    }

    // Tuple of atom ok, int 12345, string hi, list [1, nil], nil.
    private const string AllKinds = "83 68 05 64 00 02 6F 6B 62 00 00 30 39 6B 00 02 68 69 6C 00 00 00 02 61 01 6A 6A 6A";

    [Test]
    public void EveryCutOfATermFailsAtTheTopThoughTheStorageHoldsTheRest()
    {
        byte[] wire = TestWorld.Hex(AllKinds);
        ErlArray whole = (ErlArray)ErlCodec.ReadTerm(new ByteBuffer(wire));
        Assert.AreEqual(5, whole.value.Length);
        Assert.AreEqual("hi", whole.value[2].GetValueText());
        for (int top = 0; top < wire.Length; top++)
        {
            ByteBuffer cut = new ByteBuffer(wire, 0, top);
            Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(cut); }, "top " + top);
            Assert.LessOrEqual(cut.Position, top, "top " + top);
        }
    }

    // A reply of every kind the reader builds, nested: {ok, [{1, "item", 300,
    // -5, {1, 2, 3}, qualified}, [ab, 1]], "player", {}}, after a version byte.
    private const string NestedReply =
        "83 68 04 64 00 02 6F 6B 6C 00 00 00 02 68 06 61 01 6B 00 04 69 74 65 6D 62 00 00 01 2C " +
        "62 FF FF FF FB 68 03 61 01 61 02 61 03 64 00 09 71 75 61 6C 69 66 69 65 64 6C 00 00 00 02 " +
        "64 00 02 61 62 61 01 6A 6A 6B 00 06 70 6C 61 79 65 72 68 00";

    [Test]
    public void DamagedRepliesReadOrFailAsMalformed()
    {
        // Any byte of a reply may arrive changed: every reading either gives
        // a term or fails as malformed, and stops within the data.
        byte[] wire = TestWorld.Hex(NestedReply);
        Assert.AreEqual(4, ((ErlArray)ErlCodec.ReadTerm(new ByteBuffer(wire))).value.Length);
        Random random = new Random(15);
        for (int round = 0; round < 3000; round++)
        {
            byte[] damaged = (byte[])wire.Clone();
            for (int k = random.Next(1, 4); k > 0; k--) damaged[random.Next(damaged.Length)] = (byte)random.Next(256);
            int top = random.Next(2) == 0 ? damaged.Length : random.Next(damaged.Length);
            ByteBuffer b = new ByteBuffer(damaged, 0, top);
            try
            {
                ErlCodec.ReadTerm(b);
            }
            catch (ErlDecodeException)
            {
            }
            Assert.LessOrEqual(b.Position, top, "round " + round + ": " + TestWorld.Hex(new ByteBuffer(damaged, 0, top)));
        }
    }

    // What reading the term of frame[0, top) gives when the frame lies at
    // offset inside a storage whose bytes before it are before and after it
    // the rest of after: its text form or the failure's message, and where
    // reading stopped, which must be within the frame.
    private static string ReadInside(byte[] frame, int top, byte[] before, byte[] after)
    {
        byte[] storage = new byte[before.Length + frame.Length + after.Length];
        Buffer.BlockCopy(before, 0, storage, 0, before.Length);
        Buffer.BlockCopy(frame, 0, storage, before.Length, top);
        Buffer.BlockCopy(after, 0, storage, before.Length + top, after.Length);
        ByteBuffer b = new ByteBuffer(storage, before.Length, top);
        string read;
        try
        {
            ErlTerm t = ErlCodec.ReadTerm(b);
            read = t == null ? "none" : Described(t);
        }
        catch (ErlDecodeException e)
        {
            read = e.Message;
        }
        int stopped = b.Position - before.Length;
        Assert.That(stopped >= 0 && stopped <= top, "stopped at " + stopped + " outside the frame of " + top);
        return read + " stopped at " + stopped;
    }

    // Kinds and values, nested: any shape a damaged reply may take.
    private static string Described(ErlTerm t)
    {
        ErlTerm[] elements = t is ErlArray ? ((ErlArray)t).value : t is ErlList ? ((ErlList)t).value : null;
        if (elements == null) return t.GetType().Name + ":" + t.GetValueText();
        System.Text.StringBuilder s = new System.Text.StringBuilder(t.GetType().Name).Append('(');
        foreach (ErlTerm e in elements) s.Append(Described(e)).Append(' ');
        return s.Append(')').ToString();
    }

    [Test]
    public void CutAndDamagedRepliesReadNothingOutsideTheirFrame()
    {
        // Each frame is read twice: once between bytes that would go on with
        // it (a version byte and tuple before, the rest of the reply after,
        // so a read past the top would find a whole term), once between
        // bytes that would end it at once. A reader that looked outside the
        // frame would read the two differently.
        byte[] wire = TestWorld.Hex(NestedReply);
        byte[] goesOn = TestWorld.Hex("83 68 02");
        byte[] endsIt = TestWorld.Hex("FF FF FF");
        byte[] stop = new byte[wire.Length + 8];
        for (int i = 0; i < stop.Length; i++) stop[i] = 0xFF;
        Random random = new Random(86);
        for (int round = 0; round < 2000; round++)
        {
            byte[] frame = (byte[])wire.Clone();
            if (round >= wire.Length)
                for (int k = random.Next(1, 4); k > 0; k--) frame[random.Next(frame.Length)] = (byte)random.Next(256);
            int top = round < wire.Length ? round : random.Next(2) == 0 ? frame.Length : random.Next(frame.Length);
            byte[] rest = new byte[frame.Length - top + wire.Length];
            Buffer.BlockCopy(frame, top, rest, 0, frame.Length - top);
            Buffer.BlockCopy(wire, 0, rest, frame.Length - top, wire.Length);
            string inside = ReadInside(frame, top, goesOn, rest);
            Assert.AreEqual(inside, ReadInside(frame, top, endsIt, stop), "round " + round + ", top " + top + ": " +
                            TestWorld.Hex(new ByteBuffer(frame, 0, top)));
            if (round < wire.Length) Assert.IsFalse(inside.StartsWith("ErlArray"), "cut at " + top + " read whole");
        }
    }

    // A buffer may be left with its position or top outside its storage;
    // its term is refused before a byte is read.
    [TestCase(0, 9, TestName = "TopBeyondTheStorage")]
    [TestCase(-1, 4, TestName = "PositionBeforeTheStorage")]
    public void FrameOutsideItsStorageIsRefused(int position, int top)
    {
        ByteBuffer b = new ByteBuffer(TestWorld.Hex("6B 00 02 68 69 6B 00 02"));
        b.SetTop(top);
        b.SetPosition(position);
        ErlDecodeException e = Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(b); });
        Assert.AreEqual("frame from " + position + " to " + top + " outside its storage of 8 bytes", e.Message);
        Assert.AreEqual(position, b.Position);
        ErlKVMessage m = new ErlKVMessage(null);
        m.Decode(b);
        Assert.AreEqual(e.Message, m.DecodeError);
    }

    // The integer, byte and atom terms of a reply, depth first.
    private static void Scalars(ErlTerm t, System.Collections.Generic.List<ErlTerm> into)
    {
        ErlTerm[] elements = t is ErlArray ? ((ErlArray)t).value : t is ErlList ? ((ErlList)t).value : null;
        if (elements == null)
        {
            if (t is ErlByte || t is ErlInt || t is ErlAtom) into.Add(t);
            return;
        }
        foreach (ErlTerm e in elements) Scalars(e, into);
    }

    [Test]
    public void SmallIntegersAndAtomsAreSharedAndTheRestBelongsToItsReply()
    {
        // The same reply twice in one frame: each small integer and each
        // atom is the one term of its value, in both readings and among
        // equal neighbours (the reply holds three 1s); a string or a
        // container changed in the first reading changes nothing else.
        byte[] wire = TestWorld.Hex(NestedReply + " " + NestedReply.Substring(3));
        ByteBuffer b = new ByteBuffer(wire);
        ErlArray first = (ErlArray)ErlCodec.ReadTerm(b);
        ErlArray second = (ErlArray)ErlCodec.ReadTerm(b);
        var one = new System.Collections.Generic.List<ErlTerm>();
        var two = new System.Collections.Generic.List<ErlTerm>();
        Scalars(first, one);
        Scalars(second, two);
        string[] texts = new string[one.Count];
        for (int i = 0; i < one.Count; i++)
        {
            texts[i] = one[i].GetValueText();
            Assert.AreSame(one[i], two[i], "term " + i + " of the second reading");
        }
        CollectionAssert.AreEqual(new[] { "ok", "1", "300", "-5", "1", "2", "3", "qualified", "ab", "1" }, texts);
        Assert.AreSame(one[1], one[4]);
        Assert.AreSame(one[1], one[9]);
        Assert.AreEqual(ErlByte.Tag, one[1].tag);
        Assert.AreEqual(ErlInt.Tag, one[2].tag);
        Assert.AreEqual(ErlAtom.Tag, one[0].tag);

        ErlArray row = (ErlArray)((ErlList)first.value[1]).value[0];
        ((ErlString)row.value[1]).value = "changed";
        row.value[0] = new ErlByte(9);
        ((ErlString)first.value[2]).value = "someone";
        ErlArray rowAgain = (ErlArray)((ErlList)second.value[1]).value[0];
        Assert.AreEqual("item", ((ErlString)rowAgain.value[1]).value);
        Assert.AreEqual(1, ((ErlByte)rowAgain.value[0]).value);
        Assert.AreEqual("player", ((ErlString)second.value[2]).value);
        Assert.AreNotSame(row, rowAgain);
        ((ErlArray)first.value[3]).value = new ErlTerm[] { new ErlByte(1) };
        Assert.AreEqual(0, ((ErlArray)second.value[3]).value.Length);
    }

    [TestCase("61 07", "ErlByte")]
    [TestCase("62 00 00 01 2C", "ErlInt")]
    [TestCase("62 00 01 11 70", "ErlInt")]
    [TestCase("64 00 02 6F 6B", "ErlAtom")]
    [TestCase("6A", "ErlNil")]
    public void SharedKindsCannotBeChanged(string hex, string kind)
    {
        // No public field or property of these kinds can be written, and an
        // in-place Decode is refused and leaves the term as it was.
        ErlTerm t = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(hex)));
        Assert.AreEqual(kind, t.GetType().Name);
        foreach (var f in t.GetType().GetFields(System.Reflection.BindingFlags.Public | System.Reflection.BindingFlags.Instance))
            Assert.IsTrue(f.IsInitOnly, kind + "." + f.Name + " can be written");
        foreach (var p in t.GetType().GetProperties(System.Reflection.BindingFlags.Public | System.Reflection.BindingFlags.Instance))
            Assert.IsFalse(p.CanWrite, kind + "." + p.Name + " can be written");
        string text = t.GetValueText();
        ByteBuffer other = new ByteBuffer(TestWorld.Hex("61 05"));
        Assert.Throws<NotSupportedException>(delegate { t.Decode(other); });
        Assert.AreEqual(text, t.GetValueText());
        Assert.AreEqual(TestWorld.Hex(hex)[0], t.tag);
        Assert.AreEqual(0, other.Position);
    }

    // The messages and the place where reading stopped, for input cut short
    // by the buffer's top while the storage goes on.
    [TestCase("68 02 61 01 62 00 00 00 02", 4, "term needs 1 bytes at 4, 0 left", 4, TestName = "TupleElementBeyondTop")]
    [TestCase("62 00 00 00 07", 3, "term needs 4 bytes at 1, 2 left", 1, TestName = "IntBeyondTop")]
    [TestCase("64 00 02 6F 6B", 4, "term needs 2 bytes at 3, 1 left", 3, TestName = "AtomBeyondTop")]
    [TestCase("6B 00 05 68 65 6C 6C 6F", 6, "term needs 5 bytes at 3, 3 left", 3, TestName = "StringBeyondTop")]
    [TestCase("6C 00 00 00 01 61 07 6A", 7, "term needs 1 bytes at 7, 0 left", 7, TestName = "ListTailBeyondTop")]
    [TestCase("6C 00 00 00 01 6C 00 00 00 01 61 07 6A 6A", 13, "term needs 1 bytes at 13, 0 left", 13, TestName = "OuterListTailBeyondTop")]
    [TestCase("68 02 68 01 61 07 75", 7, "unsupported tag 117 at 6", 6, TestName = "UnsupportedElementAfterANestedTuple")]
    [TestCase("69 7F FF FF FF 61 01", 7, "element count 2147483647 beyond the 2 bytes left", 5, TestName = "TupleCountBeyondTop")]
    [TestCase("6C 00 00 00 03 61 01 6A", 8, "element count 3 beyond the 3 bytes left", 5, TestName = "ListCountLeavesNoTail")]
    [TestCase("68 02 61 01 6C 00 00 00 00", 9, "element count 0 beyond the 0 bytes left", 9, TestName = "EmptyListWithoutRoomForItsTail")]
    [TestCase("68 01 75 00 00 00 01 01", 8, "unsupported tag 117 at 2", 2, TestName = "UnsupportedElement")]
    [TestCase("83 6D 00 00 00 05 68 69", 8, "term needs 5 bytes at 6, 2 left", 6, TestName = "BinaryBeyondTop")]
    [TestCase("83 6E 09 00 00 00 00 00 00 00 00 00 01", 13, "integer of 9 bytes past 64 bits at 1", 1, TestName = "IntegerPast64Bits")]
    [TestCase("83 6E 08 00 00 00 00 00 00 00 00 80", 12, "integer of 8 bytes past 64 bits at 1", 1, TestName = "PositiveIntegerOfTheSixtyFourthBit")]
    [TestCase("83 6F 00 00 00 03 00 01 02", 9, "term needs 3 bytes at 7, 2 left", 7, TestName = "LargeIntegerBeyondTop")]
    [TestCase("83", 1, "term needs 1 bytes at 1, 0 left", 1, TestName = "VersionByteAlone")]
    public void MalformedTermMessageAndPosition(string hex, int top, string message, int position)
    {
        ByteBuffer b = new ByteBuffer(TestWorld.Hex(hex), 0, top);
        ErlDecodeException e = Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(b); });
        Assert.AreEqual(message, e.Message);
        Assert.AreEqual(position, b.Position);
    }

    // What the server's encoder writes past the client's own layouts: a
    // binary, and whole numbers of more than 32 bits (big integers, short
    // and long digit counts, either sign, high digits of 0).
    [TestCase("83 6D 00 00 00 02 68 69", "ErlBinary hi", TestName = "ABinary")]
    [TestCase("83 6D 00 00 00 03 E5 90 8D", "ErlBinary \u540D", TestName = "ABinaryOfUtf8")]
    [TestCase("83 68 02 6D 00 00 00 00 61 07", "ErlBinary ", TestName = "AnEmptyBinaryInATuple")]
    [TestCase("83 6E 06 00 00 00 00 00 00 01", "ErlLong 1099511627776", TestName = "TwoToTheFortieth")]
    [TestCase("83 6E 01 01 05", "ErlLong -5", TestName = "ANegativeBigInteger")]
    [TestCase("83 6E 08 01 00 00 00 00 00 00 00 80", "ErlLong -9223372036854775808", TestName = "TheLeast64BitNumber")]
    [TestCase("83 6F 00 00 00 0A 00 07 00 00 00 00 00 00 00 00 00", "ErlLong 7", TestName = "ALongDigitCountWithHighZeros")]
    public void ReadsBinariesAndBigIntegers(string hex, string expected)
    {
        ErlTerm t = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(hex)));
        if (t is ErlArray) t = ((ErlArray)t).value[0];
        Assert.AreEqual(expected, t.GetType().Name + " " + t.GetValueText());
    }

    // A reply's number where a 32-bit one is read: texts of no number and
    // numbers past 32 bits are refused with what was read, never taken as 0.
    [TestCase("7", 7, TestName = "ATextOfANumber")]
    [TestCase("-12", -12, TestName = "ATextOfANegativeNumber")]
    [TestCase("12x", null, TestName = "ATextOfNoNumber")]
    [TestCase("", null, TestName = "AnEmptyText")]
    [TestCase("4294967296", null, TestName = "ATextPast32Bits")]
    public void ReplyNumbersAreReadWholeOrRefused(string text, int? expected)
    {
        ErlTerm t = new ErlString(text);
        if (expected.HasValue) Assert.AreEqual(expected.Value, ReplyTerms.Int(t, "n"));
        else Assert.Throws<ReplyFormatException>(delegate { ReplyTerms.Int(t, "n"); });
    }

    [Test]
    public void BigIntegersAndNegativeCountsAreRefusedWhereTheyAreRead()
    {
        ErlTerm big = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("83 6E 06 00 00 00 00 00 00 01")));
        StringAssert.Contains("not a 32-bit number", Assert.Throws<ReplyFormatException>(delegate { ReplyTerms.Int(big, "merit"); }).Message);
        StringAssert.Contains("negative", Assert.Throws<ReplyFormatException>(delegate { ReplyTerms.Count(new ErlInt(int.MinValue), "merit"); }).Message);
        Assert.AreEqual(1099511627776L, PushValues.Long(big));
    }

    [Test]
    public void ReadStringKeepsItsOwnCopyOfTheBytes()
    {
        byte[] wire = TestWorld.Hex("6B 00 03 00 68 69 6B 00 02 68 69");
        ByteBuffer b = new ByteBuffer(wire);
        ErlString first = (ErlString)ErlCodec.ReadTerm(b);
        ErlString second = (ErlString)ErlCodec.ReadTerm(b);
        // The storage is reused for the next frame.
        for (int i = 0; i < wire.Length; i++) wire[i] = 0x41;
        Assert.AreEqual("[0,104,105]", first.GetValueText());
        Assert.AreEqual("\0hi", first.value);
        Assert.AreEqual(3, first.raw.Top);
        Assert.AreEqual(0, first.raw.Position);
        // Changing the raw bytes first does not change the text read.
        second.raw.SetByteAt(0x41, 0);
        Assert.AreEqual("hi", second.value);
        Assert.AreEqual("00 03 6B 68 69", Encoded(second));
    }

    [Test]
    public void AtomsSharingANameSlotKeepTheirNames()
    {
        // axbxc and aybyc have the same length and first, middle and last
        // bytes; the long name is beyond what the name table keeps.
        string longName = new string('n', 70);
        ByteBuffer b = new ByteBuffer();
        b.WriteBytes(TestWorld.Hex("6C 00 00 00 05"));
        foreach (string name in new[] { "axbxc", "aybyc", "axbxc", "\u00e9", longName })
        {
            b.WriteByte(ErlAtom.Tag);
            b.WriteShort(name.Length);
            foreach (char c in name) b.WriteByte(c);
        }
        b.WriteByte(ErlNil.Tag);
        ErlTerm[] atoms = ((ErlList)ErlCodec.ReadTerm(b)).value;
        string[] names = new string[atoms.Length];
        for (int i = 0; i < atoms.Length; i++) names[i] = ((ErlAtom)atoms[i]).value;
        Assert.AreEqual(new[] { "axbxc", "aybyc", "axbxc", "\u00e9", longName }, names);
    }

    // Scalars read as themselves, with their tag, across the ranges of their
    // layouts.
    [TestCase("61 00", "ErlByte", "0")]
    [TestCase("61 FF", "ErlByte", "255")]
    [TestCase("62 FF FF FB FF", "ErlInt", "-1025")]
    [TestCase("62 FF FF FC 00", "ErlInt", "-1024")]
    [TestCase("62 00 00 03 FF", "ErlInt", "1023")]
    [TestCase("62 00 00 04 00", "ErlInt", "1024")]
    [TestCase("62 80 00 00 00", "ErlInt", "-2147483648")]
    [TestCase("62 7F FF FF FF", "ErlInt", "2147483647")]
    [TestCase("6A", "ErlNil", "[]")]
    [TestCase("64 00 00", "ErlAtom", "")]
    [TestCase("64 80 00", "ErlAtom", "")]
    public void ScalarsReadAsThemselves(string hex, string kind, string text)
    {
        ErlTerm t = ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(hex)));
        Assert.AreEqual(kind, t.GetType().Name);
        Assert.AreEqual(text, t.GetValueText());
        Assert.AreEqual(TestWorld.Hex(hex)[0], t.tag);
    }

    [Test]
    public void SameBytesAsAtomAndAsStringKeepTheirOwnReadings()
    {
        // An atom takes one character per byte, a string is UTF-8; ASCII
        // reads the same either way, and a read string's raw bytes are the
        // ones received also when its text is kept.
        ErlTerm[] v = ((ErlList)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(
            "6C 00 00 00 05 64 00 02 C3 A9 6B 00 02 C3 A9 64 00 02 C3 A9 6B 00 02 68 69 64 00 02 68 69 6A")))).value;
        Assert.AreEqual("\u00c3\u00a9", ((ErlAtom)v[0]).value);
        Assert.AreEqual("\u00e9", ((ErlString)v[1]).value);
        Assert.AreEqual("\u00c3\u00a9", ((ErlAtom)v[2]).value);
        ErlString hi = (ErlString)v[3];
        hi.value = "changed";
        Assert.AreEqual("68 69", TestWorld.Hex(hi.raw));
        Assert.AreEqual("hi", ((ErlAtom)v[4]).value);
    }

    private static void WriteNestedTuples(ByteBuffer b, int levels)
    {
        for (int i = 0; i < levels; i++) { b.WriteByte(ErlArray.SmallTag); b.WriteByte(1); }
        b.WriteByte(ErlNil.Tag);
    }

    [Test]
    public void EachContainerGivesItsLevelBackWhenRead()
    {
        // {A, [B]}: A and B reach the depth limit each, 126 containers in all.
        ByteBuffer b = new ByteBuffer();
        b.WriteBytes(TestWorld.Hex("68 02"));
        WriteNestedTuples(b, ErlCodec.MaxDepth - 1);
        b.WriteBytes(TestWorld.Hex("6C 00 00 00 01"));
        WriteNestedTuples(b, ErlCodec.MaxDepth - 2);
        b.WriteByte(ErlNil.Tag);
        Assert.IsInstanceOf<ErlArray>(ErlCodec.ReadTerm(b));
        Assert.AreEqual(b.Top, b.Position);
    }

    [Test]
    public void ReadsStandardTerms()
    {
        ErlArray t = (ErlArray)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("83 68 02 61 01 62 00 00 00 02")));
        Assert.AreEqual(1, ((ErlByte)t.value[0]).value);
        Assert.AreEqual(2, ((ErlInt)t.value[1]).value);
        Assert.AreEqual("hi", ((ErlString)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6B 00 02 68 69")))).value);
        ErlList l = (ErlList)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6C 00 00 00 02 64 00 01 61 62 FF FF FF FE 6A")));
        Assert.AreEqual("a", ((ErlAtom)l.value[0]).value);
        Assert.AreEqual(-2, ((ErlInt)l.value[1]).value);
    }

    [Test]
    public void VersionByteBeforeScalarGivesNullAfterTheVersion()
    {
        ByteBuffer b = new ByteBuffer(TestWorld.Hex("83 61 05"));
        Assert.IsNull(ErlCodec.ReadTerm(b));
        Assert.AreEqual(1, b.Position);
    }

    [TestCase("68 02 61 01 75 01 00 05", TestName = "UnsupportedTagInTuple")]
    [TestCase("68 02 61 01", TestName = "TupleCutShort")]
    [TestCase("69 7F FF FF FF 61 01", TestName = "TupleCountBeyondInput")]
    [TestCase("6C FF FF FF FF 6A", TestName = "NegativeListCount")]
    [TestCase("6B 00 09 61", TestName = "StringBeyondInput")]
    [TestCase("68 01 6D 00 00 00 02 01", TestName = "BinaryInTupleCutShort")]
    [TestCase("68 01 6E 02 00 05", TestName = "BigIntegerInTupleCutShort")]
    public void MalformedContainerIsAnError(string hex)
    {
        Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(hex))); });
    }

    [Test]
    public void NestingDepthIsBounded()
    {
        ByteBuffer deep = new ByteBuffer();
        for (int i = 0; i < 10000; i++) { deep.WriteByte(104); deep.WriteByte(1); }
        deep.WriteByte(106);
        Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(deep); });
        deep.SetPosition(0);
        Assert.Throws<ErlDecodeException>(delegate { new ErlArray(null).Decode(deep); });

        ByteBuffer ok = new ByteBuffer();
        for (int i = 0; i < ErlCodec.MaxDepth; i++) { ok.WriteByte(104); ok.WriteByte(1); }
        ok.WriteByte(106);
        Assert.IsInstanceOf<ErlArray>(ErlCodec.ReadTerm(ok));
    }

    [Test]
    public void TextForms()
    {
        ErlList chars = new ErlList(new ErlTerm[] { new ErlByte(72), new ErlByte(105) });
        Assert.AreEqual("Hi", chars.GetValueText());
        Assert.AreEqual("[0,1]", new ErlList(new ErlTerm[] { new ErlByte(0), new ErlByte(1) }).GetValueText());
        Assert.AreEqual("k:7", new ErlInt(7).ToText("k"));
        Assert.AreEqual("\"k\":\"a\"", new ErlAtom("a").ToText("k"));
        ErlList objects = new ErlList(new ErlTerm[] { new ErlArray(new ErlTerm[] { new ErlAtom("id"), new ErlInt(3) }) });
        Assert.AreEqual("[{id:3}]", objects.GetValueText());
        // Bytes that are no UTF-8 have no text: refused with their size, the
        // same on every reading.
        ErlBinary bin = new ErlBinary(new ByteBuffer(new byte[] { 0x41, 0xC3, 0x28 }));
        for (int i = 0; i < 2; i++)
            Assert.AreEqual("binary of 3 bytes is no UTF-8 text",
                            Assert.Throws<ErlDecodeException>(delegate { bin.GetValueText(); }).Message);
        ErlBinary text = new ErlBinary(new ByteBuffer(new byte[] { 0x68, 0x69 }));
        Assert.AreEqual("hi", text.GetValueText());
        Assert.AreEqual("hi", text.GetValueText(), "read twice");
        Assert.Throws<InvalidOperationException>(delegate
        {
            new ErlArray(new ErlTerm[] { new ErlInt(1), new ErlInt(2) }).ObjectText();
        });
    }
}
