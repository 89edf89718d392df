// One TCP connection of the client to one host and port: an asynchronous
// connect guarded by a connect timer, blocking framed sends, and a receive
// step polled once per frame that hands complete frames to the handler.
// This class frames with the variable-length count; the game's own framing
// is GameConnect.
//
// Threads: everything runs on the main thread except the runtime's connect
// completion, which only records its outcome under completionLock; the main
// thread applies it at its next look at the connection.
using System;
using System.Net;
using System.Net.Sockets;

public class Connect : IDisposable
{
    public const int ConnectTimeoutMs = 10000;
    public const int ReceiveBufferSize = 20480;
    public const int LargeSendWarning = 129024;
    public const int DefaultIdleTimeout = 180000;
    public const int DefaultSendTimeoutMs = 5000;
    // Largest body accepted by the base framing.
    public const int MaxBaseFrameLength = 1 << 20;

    protected string host;
    protected ConnectHandler handler;
    protected Action onReady;
    protected Socket socket;
    protected Timer connectTimer;
    protected int port;
    protected bool active;
    protected long connectTime;
    protected long lastReceive;
    protected long roundTrip = -1;
    protected int idleTimeout = DefaultIdleTimeout;
    protected long pingSentAt;
    protected int pendingLength;

    // Body being reassembled across polls.
    protected ByteBuffer pendingBody;

    // The bytes of a frame's length read so far.
    private readonly byte[] head = new byte[4];
    private int headRead;

    private readonly object completionLock = new object();
    private bool completionSeen;
    private bool completionConnected;
    private bool connecting;

    public int sendTimeoutMs = DefaultSendTimeoutMs;

    public string Host { get { return host; } set { host = value; } }
    public int Port { get { return port; } set { port = value; } }
    public ConnectHandler Handler { get { return handler; } set { handler = value; } }
    public Action OnReady { get { return onReady; } set { onReady = value; } }
    public long ConnectTime { get { return connectTime; } }
    public long LastReceive { get { return lastReceive; } set { lastReceive = value; } }
    public long RoundTrip { get { return roundTrip; } set { roundTrip = value; } }
    public int IdleTimeout { get { return idleTimeout; } set { idleTimeout = value; } }
    public long PingSentAt { get { return pingSentAt; } set { pingSentAt = value; } }

    public void Open(string host, int port)
    {
        this.host = host;
        this.port = port;
        if (IsConnected()) throw new InvalidOperationException(GetType().Name + " is already connected");
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (servers.currentServer == null)
        {
            Log.Warn(GetType().Name + " no current server, not connecting");
            return;
        }
        IPEndPoint endpoint = servers.ResolveEndpoint(host, port);
        socket = new Socket(AddressFamily.InterNetwork, SocketType.Stream, ProtocolType.Tcp);
        connecting = true;
        connectTimer = TimerManager.get_Instance().CreateRepeatTimer(ConnectTimeoutMs, 1);
        connectTimer.SetOnTick(OnConnectTimeout);
        connectTimer.Start();
        try
        {
            socket.BeginConnect(endpoint, OnConnectDone, socket);
        }
        catch (SocketException)
        {
            connecting = false;
            CloseSocket();
        }
    }

    // Runs on a runtime worker thread.
    private void OnConnectDone(IAsyncResult result)
    {
        Socket s = (Socket)result.AsyncState;
        bool ok;
        try
        {
            s.EndConnect(result);
            ok = s.Connected;
        }
        catch (Exception)
        {
            ok = false;
        }
        lock (completionLock)
        {
            completionSeen = true;
            completionConnected = ok;
        }
    }

    private void OnConnectTimeout()
    {
        if (active) return;
        connecting = false;
        CloseSocket();
        if (connectTimer != null) connectTimer.Stop();
    }

    // Takes over the connect outcome on the main thread.
    private void ApplyCompletion()
    {
        bool seen, ok;
        lock (completionLock)
        {
            seen = completionSeen;
            ok = completionConnected;
            completionSeen = false;
        }
        if (!seen) return;
        connecting = false;
        if (connectTimer != null) connectTimer.Stop();
        if (ok && socket != null)
        {
            active = true;
            socket.ReceiveBufferSize = ReceiveBufferSize;
            socket.SendTimeout = sendTimeoutMs;
            connectTime = TimeKit.NowMs;
            lastReceive = connectTime;
        }
        else
        {
            CloseSocket();
        }
    }

    public bool IsConnected()
    {
        ApplyCompletion();
        return active && socket != null && socket.Connected;
    }

    // Connected, or still waiting for its connect to complete: either way the
    // one connection for its host and port.
    public bool IsLive()
    {
        return IsConnected() || connecting;
    }

    public bool Matches(string host, int port)
    {
        return this.host == host && this.port == port;
    }

    public void Send(ByteBuffer data)
    {
        if (!active) return;
        ByteBuffer framed = Pack(data);
        Write(framed.GetArray(), framed.Position, framed.Remaining);
    }

    // Writes the whole framed data in one blocking send, bounded by the send
    // timeout so a peer that stops reading cannot hang the game.
    public void Write(byte[] bytes, int offset, int count)
    {
        if (!active || socket == null || !socket.Connected || bytes == null || bytes.Length == 0) return;
        if (count > LargeSendWarning)
            Log.Warn(GetType().Name + " large send of " + count + " bytes on " + this);
        try
        {
            int sent = 0;
            while (sent < count) sent += socket.Send(bytes, offset + sent, count - sent, SocketFlags.None);
        }
        catch (Exception)
        {
            // A partial frame may be on the wire; the stream cannot go on.
            Close();
            if (GameController.instance != null) GameController.instance.HandleDisconnect(true);
        }
    }

    public virtual ByteBuffer Pack(ByteBuffer data)
    {
        ByteBuffer framed = new ByteBuffer(data.Remaining + 4);
        ByteKit.WriteLength(framed, data.Remaining);
        framed.WriteBytes(data.GetArray(), data.Position, data.Remaining);
        return framed;
    }

    // Bytes received and not yet read; 0 without a socket.
    public int Unread
    {
        get
        {
            try { return socket == null ? 0 : socket.Available; }
            catch (System.Exception) { return 0; }
        }
    }

    // Bytes the socket holds; 0 also when the peer has closed the stream,
    // in which case the connection is closed.
    protected int AvailableOrClose()
    {
        int n = socket.Available;
        if (n > 0) return n;
        if (socket.Poll(0, SelectMode.SelectRead) && socket.Available == 0) Close();
        return 0;
    }

    protected void ReadExactly(byte[] dst, int offset, int count)
    {
        int done = 0;
        while (done < count)
        {
            int n = socket.Receive(dst, offset + done, count - done, SocketFlags.None);
            if (n <= 0) throw new ConnectionProtocolException(GetType().Name + " stream ended inside a frame");
            done += n;
        }
        lastReceive = TimeKit.NowMs;
    }

    // Adds what the socket holds to the pending body; true once complete.
    protected bool FillPending(int available)
    {
        int want = Math.Min(available, pendingBody.Capacity - pendingBody.Top);
        ReadExactly(pendingBody.GetArray(), pendingBody.Top, want);
        pendingBody.SetTop(pendingBody.Top + want);
        return pendingBody.Top == pendingBody.Capacity;
    }

    public virtual void Receive()
    {
        if (!IsConnected()) return;
        int available = AvailableOrClose();
        if (available <= 0) return;
        if (pendingLength <= 0)
        {
            // The length is taken as its bytes come, never left waiting in
            // the socket: a byte left there keeps its whole segment's memory
            // charged to the receive buffer, which can close the window on
            // the rest of the stream for good.
            if (headRead == 0)
            {
                ReadExactly(head, 0, 1);
                headRead = 1;
                available--;
                int b = head[0];
                if (b < 0x20) throw new ConnectionProtocolException(GetType().Name + " invalid length byte " + b);
            }
            int size = ByteKit.GetLengthSize(head[0]);
            int take = Math.Min(available, size - headRead);
            if (take > 0) ReadExactly(head, headRead, take);
            headRead += take;
            available -= take;
            if (headRead < size) return;
            headRead = 0;
            pendingLength = ByteKit.ReadLength(head, 0);
            if (pendingLength > MaxBaseFrameLength)
                throw new ConnectionProtocolException(GetType().Name + " frame of " + pendingLength + " bytes");
            pendingBody = new ByteBuffer(Math.Max(pendingLength, 1));
            if (pendingLength == 0)
            {
                pendingLength = 0;
                pendingBody.SetTop(0);
                OnFrame(pendingBody);
                return;
            }
        }
        if (available <= 0 || !FillPending(available)) return;
        ByteBuffer body = pendingBody;
        pendingBody = null;
        pendingLength = 0;
        OnFrame(body);
    }

    public virtual void OnFrame(ByteBuffer frame)
    {
        if (handler == null) return;
        lastReceive = TimeKit.NowMs;
        try
        {
            handler.OnData(this, frame);
        }
        catch (Exception e)
        {
            Log.Error(GetType().Name + " handler failed on " + this, e);
        }
    }

    private void CloseSocket()
    {
        if (socket == null) return;
        try
        {
            if (socket.Connected) socket.Shutdown(SocketShutdown.Both);
        }
        catch (SocketException) { }
        catch (ObjectDisposedException) { }
        socket.Close();
        socket = null;
    }

    // Releases the socket whatever state the connection is in, so nothing
    // dropped from the driver's list keeps one open.
    public virtual void Close()
    {
        lock (this)
        {
            active = false;
            connecting = false;
            if (connectTimer != null) connectTimer.Stop();
            CloseSocket();
            headRead = 0;
        }
    }

    public void Dispose()
    {
        Close();
    }

    public override string ToString()
    {
        return GetType().Name + TextForm.Open + host + TextForm.Separator + port + TextForm.Close;
    }
}
