// The engine component that polls the client's connections once per frame.
// The connection logic lives in its pool; the component supplies the frame.
using NuvraEngine;

public class ConnectDriver : MonoBehaviour
{
    private ConnectPool pool;

    public ConnectPool Pool
    {
        get
        {
            if (pool == null) pool = CreatePool();
            return pool;
        }
    }

    protected virtual ConnectPool CreatePool()
    {
        return new ConnectPool();
    }

    public void StartTimers()
    {
        Pool.StartTimers();
    }

    public void Update()
    {
        Pool.Poll();
    }
}
