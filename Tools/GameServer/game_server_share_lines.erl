%% The lines of the sharing window: what each share received and each
%% friend to send to says. A line is {kind, value, time, name, state}, all
%% texts: the kind is one of the client's twelve line codes, the value its
%% argument (a card's sid for "card", a level for "lv"), the time in server
%% seconds (0 when unknown), the friend's name and a state (1 for a share
%% waiting to be received, 0 otherwise).
%%
%% A share received tells the sharer's first card (the one he holds
%% longest), or his level when he holds no card,
%% with the time the share was sent (the receiver's share_times, server
%% seconds). A friend to send to tells his level, with the time he was last
%% seen playing (his online record's at, this server's clock in ms).
-module(game_server_share_lines).
-export([received/3, sendable/2, sent_at/0]).

-import(game_server_actions, [client/1, level/2]).

%% The line of a share from Friend (a uid) held in the receiver's record R.
received(Friend, R, T) ->
    F = game_server_roles:record(Friend),
    At = maps:get(Friend, maps:get(share_times, R, #{}), 0),
    {Kind, Value} = case maps:get(cards, F, []) of
                        [] -> {"lv", level(F, {player, T})};
                        [First | _] -> {"card", maps:get(sid, First)}
                    end,
    line(Kind, Value, At, F, 1).

%% The line of a friend the player can send a share to.
sendable(Friend, T) ->
    F = game_server_roles:record(Friend),
    Seen = maps:get(at, maps:get(online, F, #{}), 0) div 1000,
    line("lv", level(F, {player, T}), Seen, F, 0).

%% The time a share sent now is recorded with.
sent_at() -> erlang:system_time(second).

line(Kind, Value, At, F, State) ->
    {Kind, integer_to_list(Value), integer_to_list(At), client(maps:get(name, F, <<>>)), integer_to_list(State)}.
