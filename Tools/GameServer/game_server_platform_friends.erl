%% The serve mode's platform friends: the friends the sign-in platform knows
%% who play on this server, the stamina gifts they give each other (three a
%% day given, twenty received, two stamina each) and the invitations of
%% those who do not play yet. Called by game_server_features:action/3 under
%% game_server_actions' catch, so a throw here is a refusal as there.
%%
%% Where the state lives: the role's record keeps pf_given and pf_received
%% (the friends given to and received from today, renewed each day with the
%% record's day), pf_gifts (the friends whose gift waits), pf_invited (the
%% names invited), pf_given_total and pf_received_total (the gifts ever
%% given and received, which the friend activity's rewards count) and
%% pf_shares (the texts the player shared with them, the last ten).
-module(game_server_platform_friends).
-export([action/3]).

-import(game_server_rules, [arg_text/3]).
-import(game_server_actions, [record/1, update/2, update_role/2, regen/2, client/1, level/2, need_text/3, stamina_pushes/2]).

-define(PF_RECEIVE_LIMIT, 20).
-define(PF_GIVE_LIMIT, 3).
-define(PF_STAMINA, 2).
-define(PF_SHARE_LIMIT, 200).
-define(PF_SHARES_KEPT, 10).

%% The platform's friends that play on this server: the day's limits, whom
%% the player gave stamina today, and each named friend's record {uid,
%% name, level, VIP level, 2, invited, gift state (1 a gift waits, 3
%% received today)}; a uid this server lacks is named "-".
action(pf_list, Pairs, St = #{tables := T}) ->
    Uids = case arg_text(Pairs, 'PlatformFriendUidsKey', St) of
               {ok, Text} -> [U || U <- binary:split(Text, <<",">>, [global]), U =/= <<>>];
               _ -> []
           end,
    R = record(St),
    Known = game_server_roles:uids(),
    Records = [case lists:member(U, Known) andalso U =/= maps:get(uid, R) of
                   true ->
                       F = game_server_roles:record(U),
                       Gift = case {lists:member(U, maps:get(pf_received, R, [])), lists:member(U, maps:get(pf_gifts, R, []))} of
                                  {true, _} -> 3;
                                  {_, true} -> 1;
                                  _ -> 0
                              end,
                       {client(U), client(maps:get(name, F, <<>>)), level(F, {player, T}), level(F, {vip, T}), 2,
                        case lists:member(maps:get(name, F, <<>>), maps:get(pf_invited, R, [])) of true -> 1; false -> 0 end, Gift};
                   false -> {client(U), "-", 0, 0, 0, 0, 0}
               end || U <- lists:sublist(Uids, 100)],
    {ok, #{list => {?PF_RECEIVE_LIMIT, ?PF_GIVE_LIMIT, list_to_tuple(client(maps:get(pf_given, R, []))), list_to_tuple(Records)}}, [], St};

%% The platform's profiles of the ids asked for: each that is a role of this
%% server by his name, with no picture of the platform's own (the client
%% then shows the head his records give); ids this server lacks have none.
action(pf_profiles, Pairs, St) ->
    Uids = case arg_text(Pairs, 'PlatformFriendKey', St) of
               {ok, Text} -> [U || U <- binary:split(Text, <<",">>, [global]), U =/= <<>>];
               _ -> []
           end,
    Known = game_server_roles:uids(),
    Profiles = [{client(U), [{"name", client(maps:get(name, game_server_roles:record(U), U))}, {"icon", ''}]}
                || U <- lists:usort(lists:sublist(Uids, 100)), lists:member(U, Known)],
    {ok, #{profiles => Profiles}, [], St};

%% Giving a friend stamina: once a day for each friend, three a day; the
%% gift waits for the friend to receive it.
action(pf_give, Pairs, St = #{uid := Own}) ->
    Other = need_text(Pairs, 'PlatformFriendUidKey', St),
    (Other =/= Own andalso game_server_roles:exists(Other)) orelse throw({refuse, "no_player", "no such player"}),
    R = record(St),
    Given = maps:get(pf_given, R, []),
    lists:member(Other, Given) andalso throw({refuse, "given_today", "given to the friend today"}),
    length(Given) < ?PF_GIVE_LIMIT orelse throw({refuse, "give_limit", "the day's gifts are given"}),
    update_role(Other, fun(F) ->
        Gifts = maps:get(pf_gifts, F, []),
        case lists:member(Own, Gifts) of true -> {ok}; false -> {ok, F#{pf_gifts => Gifts ++ [Own]}} end
    end),
    update(St, fun(R1) -> {ok, R1#{pf_given => maps:get(pf_given, R1, []) ++ [Other],
                                   pf_given_total => maps:get(pf_given_total, R1, 0) + 1}} end),
    io:format("PLATFORM stamina given~n"),
    {ok, #{}, [], St};

%% Receiving the stamina a friend (named) gave: 2 stamina, within the
%% stamina's maximum and twenty a day.
action(pf_receive, Pairs, St) ->
    Name = need_text(Pairs, 'PlatformFriendNameKey', St),
    Now = now_ms(),
    %% The givers' names are read before the change: the change runs in the
    %% role keeper, which cannot be asked for another record meanwhile.
    Giver = case [U || U <- maps:get(pf_gifts, record(St), []), maps:get(name, game_server_roles:record(U), <<>>) =:= Name] of
                [U | _] -> U;
                [] -> throw({refuse, "no_gift", "no gift from the friend waits"})
            end,
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        lists:member(Giver, maps:get(pf_gifts, R, [])) orelse throw({refuse, "no_gift", "no gift from the friend waits"}),
        Received = maps:get(pf_received, R, []),
        length(Received) < ?PF_RECEIVE_LIMIT orelse throw({refuse, "receive_limit", "the day's gifts are received"}),
        maps:get(stamina, R) + ?PF_STAMINA =< maps:get(stamina_max, R, 60)
            orelse throw({refuse, "stamina_full", "the stamina would pass its maximum"}),
        R1 = R#{stamina => maps:get(stamina, R) + ?PF_STAMINA, pf_gifts => maps:get(pf_gifts, R) -- [Giver],
                pf_received => Received ++ [Giver], pf_received_total => maps:get(pf_received_total, R, 0) + 1},
        {R1, R1}
    end),
    io:format("PLATFORM stamina received~n"),
    {ok, #{}, stamina_pushes(R2, Now), St};

%% An invitation names a platform friend; the list shows it as invited.
action(pf_invite, Pairs, St) ->
    Name = need_text(Pairs, 'PlatformFriendNameKey', St),
    update(St, fun(R) ->
        Invited = maps:get(pf_invited, R, []),
        case lists:member(Name, Invited) of true -> {ok}; false -> {ok, R#{pf_invited => Invited ++ [Name]}} end
    end),
    {ok, #{}, [], St};

%% A text the player shared (the channel's share has it too): kept, the
%% last ten, for the platform friends; one of nothing but blanks or past
%% the limit is refused.
action(pf_share, Pairs, St) ->
    Text = need_text(Pairs, 'PlatformFriendNameKey', St),
    string:trim(Text) =/= <<>> orelse throw({refuse, "share_blank", "a share of nothing"}),
    string:length(Text) =< ?PF_SHARE_LIMIT orelse throw({refuse, "share_long", "a share past the limit"}),
    update(St, fun(R) ->
        Kept = maps:get(pf_shares, R, []) ++ [Text],
        {ok, R#{pf_shares => lists:nthtail(max(0, length(Kept) - ?PF_SHARES_KEPT), Kept)}}
    end),
    io:format("PLATFORM shared~n"),
    {ok, #{}, [], St}.

now_ms() -> erlang:system_time(millisecond).
