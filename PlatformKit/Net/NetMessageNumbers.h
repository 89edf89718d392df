// Every message number that travels over the UDP kit, in one place: the
// kit's own numbers (connection results, disconnections, time stamps, RPCs,
// pongs, punch-through results), the engine's numbers 127-136, the master
// server's and the kit's private handshake and facilitator numbers. Byte 0
// of a packet is its number. A test keeps the numbers distinct.
#pragma once

#include <cstdint>

namespace plat
{
enum NetMessageNumber : uint8_t
{
    // The kit's numbers, as packets that reach the owner of a peer.
    kNetConnectedPing = 1,
    kNetRemoteProcedureCall = 11,
    kNetConnectionRequestAccepted = 14,
    kNetConnectionAttemptFailed = 15,
    kNetAlreadyConnected = 16,
    kNetNewIncomingConnection = 17,
    kNetNoFreeIncomingConnections = 18,
    kNetDisconnectionNotification = 19,
    kNetConnectionLost = 20,
    kNetPublicKeyMismatch = 21,
    kNetConnectionBanned = 22,
    kNetInvalidPassword = 23,
    kNetModifiedPacket = 26,
    kNetTimestamp = 27,
    kNetUnconnectedPong = 28,
    kNetNatTargetNotConnected = 69,
    kNetNatConnectionToTargetLost = 71,
    kNetNatPunchthroughFailed = 73,
    kNetNatPunchthroughSucceeded = 74,
    // The lightweight database (NetDatabaseFormat.h).
    kNetDatabaseRowUpdate = 75,
    kNetDatabaseTableQuery = 76,
    kNetDatabaseRowRemoval = 77,
    kNetDatabaseQueryReply = 78,
    kNetDatabaseUnknownTable = 79,
    kNetDatabaseIncorrectPassword = 80,
    // The connection tester: a NAT type detection request [u32 internal
    // address][u16 internal port] and its result [u8 NAT type 0 to 4].
    kNetNatTypeDetectionRequest = 107,
    kNetNatTypeDetectionResult = 108,

    // The engine's messages.
    kNetStateUpdate = 127,
    kNetInitialState = 128,
    kNetServerInit = 129,
    kNetRemoveRPCs = 130,
    kNetClientInit = 131,
    kNetProxyClientInit = 132,
    kNetProxyClientMessage = 133,
    kNetProxyServerMessage = 134,
    kNetProxyRelayedMessage = 135,
    kNetProxyServerInit = 136,

    // The master server's own messages: a new row's identifier, a
    // redirect to another master and facilitator, a text for the log.
    kNetMasterRowIdentifier = 200,
    kNetMasterRedirect = 201,
    kNetMasterMessage = 202,

    // The kit's private traffic, never handed to the owner of a peer.
    // The connection tester's public-address test: connect back to
    // [i32 port], and the answer that it could not.
    kNetTesterRequestConnectBack = 253,
    kNetTesterConnectBackFailed = 254,

    kNetHandshakeHello = 240,
    kNetHandshakeAccept = 241,
    kNetHandshakeReject = 242,
    kNetClockSync = 243,
    kNetFacilitatorOpen = 244,
    kNetFacilitatorPeerAddress = 245,
};

// Every number above, for the distinctness test and for logs.
inline constexpr uint8_t kAllNetMessageNumbers[] = {
    kNetConnectedPing, kNetRemoteProcedureCall, kNetConnectionRequestAccepted, kNetConnectionAttemptFailed,
    kNetAlreadyConnected, kNetNewIncomingConnection, kNetNoFreeIncomingConnections,
    kNetDisconnectionNotification, kNetConnectionLost, kNetPublicKeyMismatch, kNetConnectionBanned,
    kNetInvalidPassword, kNetModifiedPacket, kNetTimestamp, kNetUnconnectedPong, kNetNatTargetNotConnected,
    kNetNatConnectionToTargetLost, kNetNatPunchthroughFailed, kNetNatPunchthroughSucceeded, kNetDatabaseRowUpdate,
    kNetDatabaseTableQuery, kNetDatabaseRowRemoval, kNetDatabaseQueryReply, kNetDatabaseUnknownTable,
    kNetDatabaseIncorrectPassword, kNetNatTypeDetectionRequest, kNetNatTypeDetectionResult, kNetStateUpdate,
    kNetInitialState, kNetServerInit, kNetRemoveRPCs, kNetClientInit, kNetProxyClientInit,
    kNetProxyClientMessage, kNetProxyServerMessage, kNetProxyRelayedMessage, kNetProxyServerInit,
    kNetMasterRowIdentifier, kNetMasterRedirect, kNetMasterMessage,
    kNetHandshakeHello, kNetHandshakeAccept, kNetHandshakeReject, kNetClockSync, kNetFacilitatorOpen,
    kNetFacilitatorPeerAddress, kNetTesterRequestConnectBack, kNetTesterConnectBackFailed,
};

// The kit's packet priorities and reliabilities as callers pass them.
enum NetPriority : int
{
    kNetSystemPriority = 0,
    kNetHighPriority = 1,
    kNetMediumPriority = 2,
    kNetLowPriority = 3,
};

enum NetReliability : int
{
    kNetUnreliable = 0,
    kNetUnreliableSequenced = 1,
    kNetReliable = 2,
    kNetReliableOrdered = 3,
};
}
