// A relay on loopback between the game's connection and the serve mode that
// damages the server's replies as a broken or hostile server would: it reads
// both directions' framing (the handshake's seeds give it both scramblers),
// learns each request's command by its serial, and damages the replies to
// the commands it is told to, each with a kind drawn from a seeded random
// source at a given rate. Everything else passes as it came. What it did is
// logged, one line a damaged reply, for the test to wait on. It takes every
// connection made to it (a player connects again after a loss), each with
// its own pair of streams; the damage's source and limit are shared. A
// connection it closes mid-reply names the requests it left unanswered; after
// such a close the first request of each command is named as it passes.
using System;
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;
using System.Text;
using System.Threading;

public sealed class HostileRelay : IDisposable
{
    public enum Damage { WrongSerial, DroppedFrame, KeyMissing, WrongType, PastThirtyTwoBits, NegativeCount, HugeCount, CutFrame, ClosedMidReply, NoText }

    public static readonly Damage[] AllKinds = (Damage[])Enum.GetValues(typeof(Damage));

    public readonly int port;
    private readonly TcpListener listener;
    private readonly int upstreamPort;
    private readonly Random random;
    private readonly Damage[] kinds;
    private readonly double rate;
    private readonly HashSet<string> targets;
    private readonly List<string> done = new List<string>();
    private readonly List<Thread> threads = new List<Thread>();
    private readonly List<Link> links = new List<Link>();
    private volatile bool stopping;
    // The most replies damaged; those after pass as they came.
    public int limit = int.MaxValue;
    // The one key of a reply that is damaged, where set; the others pass.
    public string onlyKey;
    // Told of each damage as it is done ("<kind> <command>").
    public Action<string> onDamage;
    // Told of the requests a close left unanswered ("unanswered at the
    // close <command>") and, after it, of each command's first request
    // ("asked after the close <command>").
    public Action<string> onNote;
    private volatile bool closedMidReply;
    // The commands asked since the first close mid-reply.
    private readonly HashSet<string> askedAfterClose = new HashSet<string>();

    // Replies to the target commands are damaged at `rate` (0 to 1), with a
    // kind drawn from `kinds` by a source seeded with `seed`.
    public HostileRelay(int upstreamPort, int seed, double rate, Damage[] kinds, params string[] targets)
    {
        this.upstreamPort = upstreamPort;
        random = new Random(seed);
        this.rate = rate;
        this.kinds = kinds;
        this.targets = new HashSet<string>(targets);
        listener = new TcpListener(IPAddress.Loopback, 0);
        listener.Start();
        port = ((IPEndPoint)listener.LocalEndpoint).Port;
        Start(Accept);
    }

    // The damage done so far, one line each: "<kind> <command>".
    public List<string> Done
    {
        get { lock (done) return new List<string>(done); }
    }

    // A link's end (a peer gone, a stream closed under it) ends that link
    // alone; the relay goes on taking connections.
    private void Start(ThreadStart body)
    {
        Thread t = new Thread(delegate()
        {
            try { body(); }
            catch (Exception) { }
        });
        t.IsBackground = true;
        lock (threads) threads.Add(t);
        t.Start();
    }

    private void Accept()
    {
        while (!stopping)
        {
            TcpClient client;
            try { client = listener.AcceptTcpClient(); }
            catch (Exception) { return; }
            Link link = new Link(this, client);
            lock (links) links.Add(link);
            Start(link.Run);
        }
    }

    // One connection through the relay: the client's and the server's
    // streams, and the commands of the requests it has seen by serial.
    private sealed class Link
    {
        private readonly HostileRelay relay;
        private readonly TcpClient client;
        private TcpClient upstream;
        private readonly Dictionary<int, string> commands = new Dictionary<int, string>();
        // The requests sent on this link whose replies have not passed.
        private readonly Dictionary<int, string> awaited = new Dictionary<int, string>();
        private volatile bool closed;

        public Link(HostileRelay relay, TcpClient client)
        {
            this.relay = relay;
            this.client = client;
        }

        public void Run()
        {
            upstream = new TcpClient();
            upstream.Connect(IPAddress.Loopback, relay.upstreamPort);
            client.NoDelay = upstream.NoDelay = true;
            byte[] hs = ReadExactly(upstream.GetStream(), GameConnect.HandshakeLength);
            if (hs == null)
            {
                Close();
                return;
            }
            // The client sends with the first seed and receives with the second.
            int[] requestKey = StreamScrambler.BuildKey(ByteKit.ReadInt(hs, 2));
            int[] replyInKey = StreamScrambler.BuildKey(ByteKit.ReadInt(hs, 6));
            int[] replyOutKey = StreamScrambler.BuildKey(ByteKit.ReadInt(hs, 6));
            client.GetStream().Write(hs, 0, hs.Length);
            relay.Start(delegate { Requests(requestKey); });
            Replies(replyInKey, replyOutKey);
        }

    private static byte[] ReadExactly(NetworkStream s, int n)
    {
        byte[] b = new byte[n];
        for (int got = 0; got < n;)
        {
            int r = s.Read(b, got, n - got);
            if (r <= 0) return null;
            got += r;
        }
        return b;
    }

    // One frame: its flag and body, or null at the stream's end.
    private static byte[] ReadFrame(NetworkStream s, out int flag, out byte[] head)
    {
        flag = 0;
        head = ReadExactly(s, 3);
        if (head == null) return null;
        int length = ByteKit.ReadUnsignedShort(head, 0);
        flag = head[2];
        return ReadExactly(s, length - 1);
    }

    // The message a frame carries, with its body undone as the client
    // undoes it (the scrambler advanced once for a scrambled frame).
    private static ErlKVMessage Open(int flag, byte[] body, int[] key, out byte[] payload)
    {
        ByteBuffer b = new ByteBuffer(body);
        if ((flag & 8) != 0) b = StreamScrambler.Apply(key, b);
        if ((flag & 2) != 0) b = new ByteBuffer(ZlibHelper.Decompress(b.GetArray(), b.Position, b.Remaining));
        if ((flag & 4) != 0) b.ReadInt();
        payload = new byte[b.Remaining];
        Array.Copy(b.GetArray(), b.Position, payload, 0, payload.Length);
        ErlKVMessage m = new ErlKVMessage(null);
        m.Decode(new ByteBuffer(payload));
        return m;
    }

        private void Requests(int[] key)
        {
            NetworkStream from = client.GetStream(), to = upstream.GetStream();
            while (!closed && !relay.stopping)
            {
                int flag;
                byte[] head;
                byte[] body = ReadFrame(from, out flag, out head);
                if (body == null) break;
                byte[] payload;
                ErlKVMessage m = Open(flag, body, key, out payload);
                lock (commands)
                {
                    commands[m.GetSerial()] = m.Command;
                    // The heartbeat's ping has no owner to answer.
                    if (m.Command != ProtocolLiterals.PingCommand) awaited[m.GetSerial()] = m.Command;
                }
                if (!closed) relay.Asked(m.Command);
                to.Write(head, 0, head.Length);
                to.Write(body, 0, body.Length);
            }
            Close();
        }

        private void Replies(int[] inKey, int[] outKey)
        {
            NetworkStream from = upstream.GetStream(), to = client.GetStream();
            while (!closed && !relay.stopping)
            {
                int flag;
                byte[] head;
                byte[] body = ReadFrame(from, out flag, out head);
                if (body == null) break;
                byte[] payload;
                ErlKVMessage m = Open(flag, body, inKey, out payload);
                string command;
                bool reply = m.Command == ProtocolLiterals.ReplyCommand || m.Command == ProtocolLiterals.ReplyCommandAlt;
                lock (commands)
                {
                    commands.TryGetValue(m.GetSerial(), out command);
                    if (reply) awaited.Remove(m.GetSerial());
                }
                string what = reply ? command : m.Command;
                int damaged;
                lock (relay.done) damaged = relay.done.Count;
                if (what == null || !relay.targets.Contains(what) || damaged >= relay.limit || relay.NextDouble() >= relay.rate)
                {
                    Send(to, payload, outKey);
                    continue;
                }
                Damage kind = relay.NextKind();
                relay.Record(kind + " " + what);
                switch (kind)
                {
                    case Damage.DroppedFrame:
                        break;
                    case Damage.CutFrame:
                        Send(to, Cut(payload), outKey);
                        break;
                    case Damage.ClosedMidReply:
                        byte[] frame = Frame(payload, outKey);
                        to.Write(frame, 0, frame.Length / 2);
                        to.Flush();
                        List<string> left = new List<string>();
                        lock (commands) left.AddRange(awaited.Values);
                        if (reply && command != null) left.Add(command);
                        Close();
                        relay.LeftUnanswered(left);
                        return;
                    default:
                        Send(to, Damaged(m, kind, relay.onlyKey), outKey);
                        break;
                }
            }
            Close();
        }

        public void Close()
        {
            closed = true;
            try { client.Close(); } catch (Exception) { }
            try { if (upstream != null) upstream.Close(); } catch (Exception) { }
        }
    }

    private double NextDouble()
    {
        lock (random) return random.NextDouble();
    }

    private Damage NextKind()
    {
        lock (random) return kinds[random.Next(kinds.Length)];
    }

    private void LeftUnanswered(List<string> left)
    {
        foreach (string command in new HashSet<string>(left)) Note("unanswered at the close " + command);
        closedMidReply = true;
    }

    private void Asked(string command)
    {
        if (!closedMidReply || command == ProtocolLiterals.PingCommand) return;
        lock (askedAfterClose) if (!askedAfterClose.Add(command)) return;
        Note("asked after the close " + command);
    }

    private void Note(string what)
    {
        Action<string> told = onNote;
        if (told != null) told(what);
    }

    private void Record(string what)
    {
        lock (done) done.Add(what);
        Action<string> told = onDamage;
        if (told != null) told(what);
    }

    private static byte[] Cut(byte[] payload)
    {
        byte[] half = new byte[payload.Length / 2];
        Array.Copy(payload, half, half.Length);
        return half;
    }

    // The message written again with one fault: the serial, the reply's
    // value or a number in it.
    private static byte[] Damaged(ErlKVMessage m, Damage kind, string onlyKey)
    {
        ByteBuffer b = new ByteBuffer();
        WriteName(b, m.Command);
        for (int i = 0; i < m.Keys.Count; i++)
        {
            string key = m.Keys[i];
            ErlTerm value = m.Values[i] as ErlTerm;
            bool serial = key == null;
            if (!serial && onlyKey != null && key != onlyKey)
            {
                WriteName(b, key);
                WriteValue(b, value);
                continue;
            }
            if (serial && kind == Damage.WrongSerial) value = new ErlInt(m.GetSerial() + 7919);
            if (!serial && kind == Damage.KeyMissing) continue;
            // A text as bytes that are no UTF-8: a lone lead byte.
            if (!serial && kind == Damage.NoText) value = new ErlBinary(new ByteBuffer(new byte[] { 0x41, 0xC3, 0x28 }));
            if (!serial && kind == Damage.WrongType) value = value is ErlAtom ? (ErlTerm)new ErlInt(42) : new ErlAtom("wrong_type");
            if (!serial && kind == Damage.PastThirtyTwoBits)
            {
                WriteName(b, key);
                // 2^40 as the server's encoder writes it: the version
                // byte and a big integer of 6 digit bytes.
                b.WriteShort(10);
                b.WriteBytes(new byte[] { 131, 110, 6, 0, 0, 0, 0, 0, 0, 1 });
                continue;
            }
            if (!serial && (kind == Damage.NegativeCount || kind == Damage.HugeCount))
            {
                int n = kind == Damage.NegativeCount ? -3 : int.MinValue;
                if (!SetFirstInt(value, n)) value = new ErlInt(n);
            }
            WriteName(b, key);
            WriteValue(b, value);
        }
        return b.ToArray();
    }

    // A value as the server writes it: its length in 16 bits, then the term
    // in the external form, a small int, an int or a string without the
    // version byte, anything else after it.
    private static void WriteValue(ByteBuffer b, ErlTerm value)
    {
        ByteBuffer v = new ByteBuffer();
        External(v, value ?? new ErlNil());
        int tag = v.GetByteAt(0);
        bool bare = tag == ErlByte.Tag || tag == ErlInt.Tag || tag == ErlString.Tag;
        b.WriteShort(v.Top + (bare ? 0 : 1));
        if (!bare) b.WriteByte(ErlCodec.VersionTag);
        b.WriteBytes(v.GetArray(), 0, v.Top);
    }

    // The external form of the terms a reply holds.
    private static void External(ByteBuffer b, ErlTerm t)
    {
        if (t is ErlByte) t = new ErlInt(((ErlByte)t).value);
        if (t is ErlInt)
        {
            int n = ((ErlInt)t).value;
            if (n >= 0 && n <= 255)
            {
                b.WriteByte(ErlByte.Tag);
                b.WriteByte(n);
            }
            else
            {
                b.WriteByte(ErlInt.Tag);
                b.WriteInt(n);
            }
        }
        else if (t is ErlLong)
        {
            long n = ((ErlLong)t).value;
            ulong u = n < 0 ? (ulong)(-(n + 1)) + 1 : (ulong)n;
            List<byte> digits = new List<byte>();
            for (; u != 0; u >>= 8) digits.Add((byte)(u & 0xFF));
            b.WriteByte(ErlLong.Tag);
            b.WriteByte(digits.Count);
            b.WriteByte(n < 0 ? 1 : 0);
            b.WriteBytes(digits.ToArray());
        }
        else if (t is ErlAtom)
        {
            byte[] name = Encoding.GetEncoding("ISO-8859-1").GetBytes(((ErlAtom)t).value ?? "");
            b.WriteByte(ErlAtom.Tag);
            b.WriteShort(name.Length);
            b.WriteBytes(name);
        }
        else if (t is ErlString)
        {
            ErlString text = (ErlString)t;
            ByteBuffer raw = text.Raw;
            byte[] bytes = raw != null && raw.Top > 0 ? raw.ToArray() : Encoding.UTF8.GetBytes(text.Value ?? "");
            if (bytes.Length == 0)
            {
                b.WriteByte(ErlNil.Tag);
                return;
            }
            b.WriteByte(ErlString.Tag);
            b.WriteShort(bytes.Length);
            b.WriteBytes(bytes);
        }
        else if (t is ErlBinary)
        {
            ByteBuffer bytes = ((ErlBinary)t).value;
            int n = bytes == null ? 0 : bytes.Top;
            b.WriteByte(ErlBinary.Tag);
            b.WriteInt(n);
            if (n > 0) b.WriteBytes(bytes.GetArray(), 0, n);
        }
        else if (t is ErlArray)
        {
            ErlTerm[] e = ((ErlArray)t).value ?? new ErlTerm[0];
            if (e.Length <= 255)
            {
                b.WriteByte(104);
                b.WriteByte(e.Length);
            }
            else
            {
                b.WriteByte(105);
                b.WriteInt(e.Length);
            }
            foreach (ErlTerm x in e) External(b, x);
        }
        else if (t is ErlList && ((ErlList)t).value != null && ((ErlList)t).value.Length > 0)
        {
            ErlTerm[] e = ((ErlList)t).value;
            b.WriteByte(108);
            b.WriteInt(e.Length);
            foreach (ErlTerm x in e) External(b, x);
            b.WriteByte(ErlNil.Tag);
        }
        else b.WriteByte(ErlNil.Tag);
    }

    // The first whole number inside the term, depth first, replaced by n
    // (a number read is shared by every read of it, so it is replaced in
    // its container, not changed); false when there is none, or the term
    // is a number itself.
    private static bool SetFirstInt(ErlTerm t, int n)
    {
        ErlTerm[] e = t is ErlArray ? ((ErlArray)t).value : t is ErlList ? ((ErlList)t).value : null;
        if (e == null) return false;
        for (int i = 0; i < e.Length; i++)
        {
            if (e[i] is ErlByte || e[i] is ErlInt)
            {
                e[i] = new ErlInt(n);
                return true;
            }
            if (SetFirstInt(e[i], n)) return true;
        }
        return false;
    }

    private static void WriteName(ByteBuffer b, string name)
    {
        if (name == null)
        {
            b.WriteByte(0);
            return;
        }
        byte[] bytes = Encoding.UTF8.GetBytes(name);
        b.WriteByte(bytes.Length);
        b.WriteBytes(bytes);
    }

    // A frame as the server writes it: checksum in front, scrambled.
    private static byte[] Frame(byte[] payload, int[] key)
    {
        ByteBuffer body = new ByteBuffer(payload.Length + 4);
        body.WriteInt(Crc32.Adler32(new ByteBuffer(payload)));
        body.WriteBytes(payload);
        body = StreamScrambler.Apply(key, body);
        ByteBuffer framed = new ByteBuffer(body.Remaining + 3);
        framed.WriteShort(body.Remaining + 1);
        framed.WriteByte(8 + 4 + 1);
        framed.WriteBytes(body.GetArray(), body.Position, body.Remaining);
        return framed.ToArray();
    }

    private static void Send(NetworkStream to, byte[] payload, int[] key)
    {
        byte[] frame = Frame(payload, key);
        to.Write(frame, 0, frame.Length);
        to.Flush();
    }

    public void Dispose()
    {
        stopping = true;
        try { listener.Stop(); } catch (Exception) { }
        lock (links) foreach (Link l in links) l.Close();
        List<Thread> all;
        lock (threads) all = new List<Thread>(threads);
        foreach (Thread t in all) t.Join(5000);
    }
}
