%% The serve mode's gift boxes: the boxes a role holds, each opened once
%% inside its period for the gems its table row asks, giving the row's
%% fixed prizes and one of its random ones. Called by
%% game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there, and a refused opening leaves the record
%% as it was.
%%
%% Where the state lives: the role's record keeps gift_boxes => [#{uid, sid,
%% start, 'end'}], the period in seconds on the role's clock, from start up
%% to but not including end. A box leaves the list when it is opened.
-module(game_server_gift_boxes).
-export([action/3, grant/4, record/1, held_push/1]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, grant/3, spend/4, need_text/3, client_time/2]).

%% The days a granted box can be opened in, from its grant on.
-define(OPEN_DAYS, 7).

%% An opening names the box's uid: the role holds it, the role's clock
%% stands inside its period and the gems pay its price. The reply is the
%% success status; the prizes follow as the gift box's award, the box
%% leaves the client's storage and the gems are told.
action(gift_box_open, Pairs, St = #{tables := T}) ->
    Uid = need_text(Pairs, 'UidKey', St),
    Now = client_time(erlang:system_time(second), St),
    {Gains, R2} = update(St, fun(R) ->
        Boxes = maps:get(gift_boxes, R, []),
        Box = case [B || B = #{uid := U} <- Boxes, U =:= Uid] of
                  [B | _] -> B;
                  [] -> throw({refuse, status(St, no_gift_box), "no such gift box"})
              end,
        Now >= maps:get(start, Box) orelse throw({refuse, status(St, gift_box_not_yet), "the box's period has not begun"}),
        Now < maps:get('end', Box) orelse throw({refuse, status(St, gift_box_over), "the box's period is over"}),
        Row = case game_server_tables:gift_box(T, maps:get(sid, Box)) of
                  none -> throw({refuse, status(St, no_gift_box), "a box the table lacks"});
                  Found -> Found
              end,
        R0 = spend(2, maps:get(cost, Row), R#{gift_boxes => Boxes -- [Box]}, St),
        Prizes = maps:get(fixed, Row) ++ case maps:get(random, Row) of
                                              [] -> [];
                                              Random -> [lists:nth(rand:uniform(length(Random)), Random)]
                                          end,
        {G, R1} = grant(Prizes, R0, St),
        {{G, R1}, R1}
    end),
    io:format("GIFT BOX opened~n"),
    %% The award push stores the prizes and sets the amounts itself.
    Award = {push, 'ItemGainPush', [{'KindKey', {'$atom', 'GiftBoxAwardSource'}},
                                    {'AwardGroupsKey', {{"gift_box", list_to_tuple(game_server_actions:prize_entries(Gains, R2, St))}}}]},
    {ok, #{}, [Award,
               {push, 'StorageChangePush', [{'StorageRemoveKey', {{"gift", [game_server_actions:client(Uid)]}}}]}]
              ++ game_server_actions:currency_pushes([gems], R2), St}.

%% N boxes of the sample given to the record, each openable for its days
%% from now on the role's clock: {gains, record}.
grant(Sid, N, R, St) ->
    Now = client_time(erlang:system_time(second), St),
    lists:foldl(fun(_, {G, Acc}) ->
        {Uid, Acc1} = game_server_actions:new_uid(<<"g">>, Acc),
        Box = #{uid => Uid, sid => Sid, start => Now, 'end' => Now + ?OPEN_DAYS * 86400},
        {G ++ [{item, gift, Box}], Acc1#{gift_boxes => maps:get(gift_boxes, Acc1, []) ++ [Box]}}
    end, {[], R}, lists:seq(1, N)).

%% A box as the client's storage reads it: uid, sid and its period.
record(#{uid := Uid, sid := Sid, start := Start, 'end' := End}) ->
    {game_server_actions:client(Uid), Sid, {0, Start, End}}.

%% The boxes the role holds, as the login's storage list: none when it holds
%% none.
held_push(R) ->
    case maps:get(gift_boxes, R, []) of
        [] -> [];
        Boxes -> [{push, 'StorageListPush', [{'AwardGiftName', list_to_tuple([record(B) || B <- Boxes])}]}]
    end.
