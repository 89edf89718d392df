// Runs when a window closed by a port's reply has finished its close
// animation: the window the port keeps is shown again, and, when the closed
// window's close was asked for (not merely hidden under the next window),
// the port's kept reply callback runs once.
using System;

public interface IWindowReturnPort
{
    WindowBase ReturnWindow { get; }
    Action ReturnCallback { get; set; }
}

public class WindowReturnCallback
{
    public readonly WindowBase closed;
    public readonly IWindowReturnPort port;

    public WindowReturnCallback(WindowBase closed, IWindowReturnPort port)
    {
        this.closed = closed;
        this.port = port;
    }

    // Hooks both steps to the end of the closed window's animation.
    public void Register()
    {
        closed.onClosedCallbacks.Add(ShowKeptWindow);
        closed.onClosedCallbacks.Add(CallKeptCallback);
    }

    public void ShowKeptWindow()
    {
        if (port.ReturnWindow != null) port.ReturnWindow.ShowWindow();
    }

    public void CallKeptCallback()
    {
        if (!closed.closeRequested || port.ReturnCallback == null) return;
        Action callback = port.ReturnCallback;
        port.ReturnCallback = null;
        callback();
    }
}
