// A loopback server that plays hand-written byte sequences: what a
// well-behaved game server never sends, split the way networks split it.
using System;
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;
using System.Threading;

public sealed class LoopbackPeer : IDisposable
{
    private readonly TcpListener listener;
    private readonly Thread thread;
    private readonly Queue<Action<Socket>> steps = new Queue<Action<Socket>>();
    private readonly ManualResetEvent queued = new ManualResetEvent(false);
    private volatile bool stopping;
    public readonly List<byte> received = new List<byte>();

    public LoopbackPeer()
    {
        listener = new TcpListener(IPAddress.Loopback, 0);
        listener.Start();
        thread = new Thread(Run);
        thread.IsBackground = true;
        thread.Start();
    }

    public int Port { get { return ((IPEndPoint)listener.LocalEndpoint).Port; } }

    public void Send(string hex)
    {
        byte[] b = TestWorld.Hex(hex);
        Enqueue(delegate(Socket s) { s.Send(b); });
    }

    public void SendByteByByte(string hex)
    {
        byte[] b = TestWorld.Hex(hex);
        Enqueue(delegate(Socket s)
        {
            foreach (byte x in b)
            {
                s.Send(new[] { x });
                Thread.Sleep(2);
            }
        });
    }

    public void Close()
    {
        Enqueue(delegate(Socket s) { s.Close(); });
    }

    // Reads whatever the client has sent so far.
    public void Drain()
    {
        Enqueue(delegate(Socket s)
        {
            byte[] buf = new byte[65536];
            while (s.Available > 0)
            {
                int n = s.Receive(buf);
                lock (received) for (int i = 0; i < n; i++) received.Add(buf[i]);
            }
        });
    }

    private void Enqueue(Action<Socket> step)
    {
        lock (steps) steps.Enqueue(step);
        queued.Set();
    }

    private void Run()
    {
        Socket s;
        // Dispose may stop the listener before this thread gets to accept (a
        // test that ends before its client connected, or a late-started
        // thread on a loaded machine): the accept then throws
        // InvalidOperationException or ObjectDisposedException instead of
        // SocketException. Any of them ends the peer quietly, since an
        // exception escaping this thread would end the whole test run.
        try
        {
            s = listener.AcceptSocket();
        }
        catch (SocketException)
        {
            return;
        }
        catch (InvalidOperationException)
        {
            return;
        }
        while (!stopping)
        {
            queued.WaitOne(50);
            Action<Socket> step = null;
            lock (steps)
            {
                if (steps.Count > 0) step = steps.Dequeue();
                else queued.Reset();
            }
            if (step == null) continue;
            try
            {
                step(s);
            }
            catch (Exception)
            {
                return;
            }
        }
        s.Close();
    }

    public void Dispose()
    {
        stopping = true;
        listener.Stop();
        thread.Join(1000);
    }
}
