// Reliable calls between two kit peers over loopback (an int and a 32-byte
// string per call, in order, through the RPC-by-name path and the handler),
// against a bare ENet host pair moving packets of the same size and
// reliability, side by side in one run.
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/NetStringCodec.h"

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <chrono>
#include <thread>

namespace
{
constexpr int kBatch = 1000;

void KitReliableCalls(benchmark::State& state)
{
    plat::NetPeer server, client;
    server.Startup(4, 0);
    client.Startup(2, 0);
    client.Connect("127.0.0.1", server.GetBoundPort(), "");
    // Polls until a packet whose first byte is the wanted number arrives, and drops the others. It
    // has no time limit, so a failed connection would keep it spinning.
    auto wait = [](plat::NetPeer& peer, uint8_t number) {
        for (;;)
        {
            if (auto packet = peer.Receive(); packet && packet->data[0] == number)
                return packet;
            std::this_thread::yield();
        }
    };
    wait(client, plat::kNetConnectionRequestAccepted);
    // Taking this notice here keeps it out of the timed loop, which passes whatever the server
    // receives to HandleRPCPacket.
    wait(server, plat::kNetNewIncomingConnection);
    int received = 0;
    server.RegisterRPC("Hit", [&](plat::NetRPCCall&) { ++received; });
    plat::SystemAddress to;
    plat::SystemAddress::FromDottedText("127.0.0.1", server.GetBoundPort(), to);
    // The parameters are encoded once and sent again with each call, so string encoding is not
    // part of the time.
    plat::NetBitStream parameters;
    parameters.WriteI32(7);
    plat::NetStringCodec::Encode(std::string(32, 'x'), 4096, parameters);
    for (auto _ : state)
    {
        // A batch ends only when all its calls were handled, so none spill into the next count.
        received = 0;
        for (int i = 0; i < kBatch; ++i)
            client.RPC("Hit", parameters, plat::kNetReliableOrdered, 0, to, false, nullptr);
        while (received < kBatch)
        {
            if (auto packet = server.Receive())
                server.HandleRPCPacket(packet->data.data(), packet->Length(), packet->systemAddress);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(KitReliableCalls)->Unit(benchmark::kMillisecond);

void BareENetReliablePackets(benchmark::State& state)
{
    enet_initialize();
    // Port 0 lets the system choose a free port, which is read back from the host below.
    ENetAddress any { ENET_HOST_ANY, 0 };
    ENetHost* server = enet_host_create(&any, 4, 3, 0, 0);
    ENetHost* client = enet_host_create(nullptr, 1, 3, 0, 0);
    ENetAddress to;
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = server->address.port;
    ENetPeer* peer = enet_host_connect(client, &to, 3, 0);
    ENetEvent event;
    bool connected = false;
    // ENet makes progress only while a host is serviced, so the handshake needs both sides pumped
    // in turn.
    while (!connected)
    {
        enet_host_service(server, &event, 1);
        if (enet_host_service(client, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_CONNECT)
            connected = true;
    }
    // The same size as the kit's call packet: header, name, bit count, int and string.
    const size_t size = 1 + 1 + 8 + 1 + 3 + 4 + 4 + 2 + 32;
    // The sum comes to 56 bytes.
    std::vector<uint8_t> payload(size, 0x55);
    for (auto _ : state)
    {
        int received = 0;
        // ENet copies the payload into each packet and takes over the packet once it is queued;
        // the receiver destroys the ones it gets.
        for (int i = 0; i < kBatch; ++i)
            enet_peer_send(peer, 0, enet_packet_create(payload.data(), size, ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client);
        while (received < kBatch)
        {
            while (enet_host_service(server, &event, 0) > 0)
            {
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                {
                    ++received;
                    enet_packet_destroy(event.packet);
                }
            }
            // The client has to be serviced too: it takes in acknowledgements, which lets it send
            // queued packets and resend lost ones.
            enet_host_service(client, &event, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    enet_peer_reset(peer);
    enet_host_destroy(client);
    enet_host_destroy(server);
}
BENCHMARK(BareENetReliablePackets)->Unit(benchmark::kMillisecond);
}
