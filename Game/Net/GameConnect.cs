// The connection the game uses for its server. The server opens with a
// 10-byte handshake carrying the two scrambler seeds; every frame after it
// is a big-endian u16 N (1 + body length), a flag byte and the body. The
// flag says what was applied to the body: 8 scrambled, 4 Adler-32 in front,
// 2 zlib stream, 1 last (always set by the client). Received frames are
// undone in the order unscramble, inflate, checksum, then decoded as one
// message for the handler.
using System;

public class GameConnect : Connect
{
    public const int HandshakeLength = 10;
    public const int CompressThreshold = 64;
    public const int MaxFrameLength = 0xFFFF;

    private int[] sendKey;
    private int[] receiveKey;
    private bool handshakeDone;
    private int cipherFlag;
    private int checksumFlag;
    private int zlibFlag;
    private int lastFlag;
    private int nextLength;
    // The frame length's bytes read so far.
    private readonly byte[] lengthHead = new byte[2];
    private int lengthRead;

    public GameConnect()
    {
        ResetFlags();
    }

    private void ResetFlags()
    {
        cipherFlag = 1;
        checksumFlag = 1;
        zlibFlag = 1;
        lastFlag = 1;
    }

    public bool HandshakeDone { get { return handshakeDone; } }

    public bool IsReady()
    {
        return IsConnected() && handshakeDone;
    }

    public void SendFrame(ByteBuffer payload, int cipher, int checksum, int zlib, int last)
    {
        if (sendKey == null) return;
        cipherFlag = cipher;
        checksumFlag = checksum;
        zlibFlag = zlib;
        lastFlag = last;
        try
        {
            if (zlibFlag == 1 && payload.Remaining >= CompressThreshold)
                payload = new ByteBuffer(ZlibHelper.Compress(payload.ToArray()));
            else
                zlibFlag = 0;
            ByteBuffer body = new ByteBuffer(payload.Remaining + 4);
            if (checksumFlag == 1 && zlibFlag == 0) body.WriteInt(Crc32.Adler32(payload));
            else checksumFlag = 0;
            body.WriteBytes(payload.GetArray(), payload.Position, payload.Remaining);
            // The 16-bit length cannot carry it; refused before the send
            // state advances, so the stream stays in step.
            if (body.Remaining + 1 > MaxFrameLength)
                throw new ArgumentException(GetType().Name + " frame body too long: " + body.Remaining);
            if (cipherFlag == 1) body = StreamScrambler.Apply(sendKey, body);
            Send(body);
        }
        finally
        {
            ResetFlags();
        }
    }

    public override ByteBuffer Pack(ByteBuffer data)
    {
        ByteBuffer framed = new ByteBuffer(data.Remaining + 3);
        framed.WriteShort(data.Remaining + 1);
        framed.WriteByte(cipherFlag * 8 + checksumFlag * 4 + zlibFlag * 2 + lastFlag);
        framed.WriteBytes(data.GetArray(), data.Position, data.Remaining);
        return framed;
    }

    // One poll takes every whole message the socket holds, up to
    // MaxMessagesPerPoll so a flood cannot hold one frame for ever (the rest
    // waits in the socket for the next poll); a message whose bytes have not
    // all come is kept and completed later. Replies that arrive together are
    // thus handled in the frame they arrived in, not one a frame.
    // lastReceive follows the bytes read, so a silent peer shows up in the
    // idle check.
    public const int MaxMessagesPerPoll = 64;

    public override void Receive()
    {
        for (int taken = 0; taken < MaxMessagesPerPoll; taken++)
            if (!ReceiveOne()) return;
    }

    // The handshake, or one length and bytes of one body; a complete body
    // is decoded in the same step. True when a whole message (or the
    // handshake) was taken and more may follow.
    private bool ReceiveOne()
    {
        if (GameController.instance != null && GameController.instance.freezeNetwork) return false;
        if (!IsConnected()) return false;
        int available = AvailableOrClose();
        if (!IsConnected())
        {
            // The server closed the stream: the game hears of the loss now,
            // not at its next send, so a reply it waits for cannot leave the
            // screen locked.
            if (GameController.instance != null) GameController.instance.HandleDisconnect(true);
            return false;
        }
        if (available <= 0) return false;
        if (!handshakeDone)
        {
            if (available < HandshakeLength) return false;
            byte[] hs = new byte[HandshakeLength];
            ReadExactly(hs, 0, HandshakeLength);
            sendKey = StreamScrambler.BuildKey(ByteKit.ReadInt(hs, 2));
            receiveKey = StreamScrambler.BuildKey(ByteKit.ReadInt(hs, 6));
            handshakeDone = true;
            if (onReady != null)
            {
                Action ready = onReady;
                onReady = null;
                ready();
            }
            return true;
        }
        if (nextLength <= 0)
        {
            // A length split between two segments is taken a byte at a
            // time: a byte left waiting in the socket keeps its whole
            // segment's memory charged to the receive buffer, which can
            // close the window on the rest of the stream for good.
            int take = Math.Min(available, lengthHead.Length - lengthRead);
            ReadExactly(lengthHead, lengthRead, take);
            lengthRead += take;
            available -= take;
            if (lengthRead < lengthHead.Length) return false;
            lengthRead = 0;
            nextLength = ByteKit.ReadUnsignedShort(lengthHead, 0);
            if (nextLength == 0) throw new ConnectionProtocolException(GetType().Name + " frame length 0");
            pendingBody = new ByteBuffer(nextLength);
            if (available <= 0) return false;
        }
        if (!FillPending(available)) return false;
        ByteBuffer frame = pendingBody;
        pendingBody = null;
        nextLength = 0;
        DecodeFrame(frame);
        return IsConnected();
    }

    public void DecodeFrame(ByteBuffer frame)
    {
        int flag = frame.ReadUnsignedByte();
        ByteBuffer body = new ByteBuffer(frame.ToArray());
        if ((flag & 8) != 0)
        {
            if (receiveKey == null) throw new ConnectionProtocolException(GetType().Name + " scrambled frame before the handshake");
            body = StreamScrambler.Apply(receiveKey, body);
        }
        if ((flag & 2) != 0)
        {
            try
            {
                body = new ByteBuffer(ZlibHelper.Decompress(body.GetArray(), body.Position, body.Remaining));
            }
            catch (Exception e)
            {
                throw new ConnectionProtocolException(GetType().Name + " frame does not inflate: " + e.Message, e);
            }
        }
        if ((flag & 4) != 0)
        {
            if (body.Remaining < 4)
            {
                EngineLog.PrintMessage("checksum missing, frame of " + body.Remaining + " bytes dropped");
                return;
            }
            int expected = body.ReadInt();
            int computed = Crc32.Adler32(body);
            if (expected != computed)
            {
                string fault = "checksum mismatch, expected " + expected + " computed " + computed;
                EngineLog.PrintMessage(fault);
                FailUnreadable(body, fault);
                return;
            }
        }
        ErlKVMessage message = new ErlKVMessage(null);
        message.Decode(body);
        if (message.DecodeError != null)
        {
            EngineLog.PrintMessage("malformed message dropped: " + message.DecodeError);
            FailUnreadable(message, message.DecodeError);
            return;
        }
        if (handler != null) handler.OnMessage(this, message);
    }

    // A reply that cannot be read ends its request now, when what was read
    // of it names one (its command and serial come first); otherwise the
    // request ends by its time-out.
    private void FailUnreadable(ErlKVMessage partial, string fault)
    {
        if (partial.Command != ProtocolLiterals.ReplyCommand && partial.Command != ProtocolLiterals.ReplyCommandAlt) return;
        RequestDispatcher dispatcher = handler as RequestDispatcher;
        if (dispatcher != null) dispatcher.FailUnreadable(this, partial.GetSerial(), fault);
    }

    // A body whose checksum failed: its bytes are read only to find the
    // request they answer, and only a serial that one of this connection's
    // requests awaits is taken.
    private void FailUnreadable(ByteBuffer body, string fault)
    {
        ErlKVMessage partial = new ErlKVMessage(null);
        partial.Decode(body);
        FailUnreadable(partial, fault);
    }

    public string Describe()
    {
        return GetType().Name + " send " + (sendKey == null ? "none" : "keyed") +
               " receive " + (receiveKey == null ? "none" : "keyed") + TextForm.Close;
    }

    // Where the receive stands: the frame being read and what the socket
    // holds unread.
    public string DescribeReceive()
    {
        int unread = -1;
        try { if (socket != null) unread = socket.Available; }
        catch (Exception) { }
        return "frame " + (pendingBody == null ? "none, " + lengthRead + " of its length's bytes" : pendingBody.Top + " of " + nextLength + " bytes")
               + ", socket holds " + unread;
    }

    public override void Close()
    {
        base.Close();
        pendingBody = null;
        nextLength = 0;
        lengthRead = 0;
        RequestDispatcher dispatcher = handler as RequestDispatcher;
        if (dispatcher != null) dispatcher.EndRequestsOf(this);
    }
}
