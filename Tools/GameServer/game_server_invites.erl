%% The invitation codes of the serve mode.
%%
%% A role's invitation id is the 64-bit number the client turns into its
%% code: the zone in bits 48 to 63, the server in bits 32 to 47 (the rules'
%% invite_zone and invite_server, 1 each by default) and the role's serial
%% (the number in its uid: p1001 is 1001) in the low 32 bits. A role keeps
%% it for good, as it keeps its uid.
%%
%% The record keeps invite_by => the inviter's uid once the role entered a
%% code, and invite_claimed => the invitation reward rows it claimed. An
%% inviter's progress is the number of roles that entered its code.
%%
%% Gift codes are the rules' gift_codes, {code, prizes} each;
%% a role redeems each once and keeps them in gift_codes_used.
-module(game_server_invites).
-export([action/3, player_id/2, uid_of/2]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [record/1, update/2, need_text/3, need_int/3, grant/3, gain_pushes/2]).

%% The invitation state: a summary line, each reward row's progress and
%% claimed flag, whether a code was entered, and the role's invitation id.
action(invite_info, _Pairs, St = #{uid := Uid, tables := T}) ->
    R = record(St),
    Count = invited(Uid),
    Claimed = maps:get(invite_claimed, R, []),
    Rows = [{Id, Count, flag(lists:member(Id, Claimed))} || Id <- lists:sort(maps:keys(game_server_tables:invite_rewards(T)))],
    Summary = iolist_to_binary(io_lib:format("Players who entered your code: ~b", [Count])),
    {ok, #{info => {Summary, list_to_tuple(Rows), flag(maps:is_key(invite_by, R)), integer_to_binary(player_id(Uid, St))}}, [], St};

%% Another role's code entered, as the id the client made of it. The id
%% names a role of this zone and server other than the player's own, and
%% the player has entered no code before; the player takes the rules'
%% invite_prizes.
action(invite_use, Pairs, St) ->
    use_code(need_text(Pairs, 'InviteCodeKey', St), 'InviteUseFailStatus3', St);

%% The code sent from the send-code window is entered the same way; its
%% refusals are the window's: no code, or a code entered before.
action(invite_send, Pairs, St) ->
    Text = need_text(Pairs, 'InviteSendKey', St),
    string:trim(Text) =/= <<>> orelse throw({refuse, status(St, 'InviteSendFailStatus1'), "no code"}),
    maps:is_key(invite_by, record(St)) andalso throw({refuse, status(St, 'InviteSendFailStatus2'), "a code was entered already"}),
    {ok, _, Pushes, St2} = use_code(Text, 'InviteSendFailStatus2', St),
    {ok, #{}, Pushes, St2};

%% A reward row claimed once the invited players reach its need; each row
%% once.
action(invite_claim, Pairs, St = #{uid := Uid, tables := T}) ->
    Id = need_int(Pairs, 'InviteAwardKey', St),
    Row = case maps:find(Id, game_server_tables:invite_rewards(T)) of
              {ok, Found} -> Found;
              error -> throw({refuse, status(St, 'InviteClaimFailStatus1'), "no such invitation reward"})
          end,
    Count = invited(Uid),
    {Gains, R2} = update(St, fun(R) ->
        Claimed = maps:get(invite_claimed, R, []),
        lists:member(Id, Claimed) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "the reward was claimed"}),
        Count >= maps:get(needed, Row) orelse throw({refuse, status(St, 'InviteClaimFailStatus1'), "too few players invited"}),
        {G, R1} = grant(maps:get(prizes, Row), R#{invite_claimed => Claimed ++ [Id]}, St),
        {{G, R1}, R1}
    end),
    io:format("INVITE ~s claimed reward ~b~n", [Uid, Id]),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% A gift code redeemed: its prizes, and the award payload that shows them
%% (the new amounts of the currencies it raised).
action(gift_code, Pairs, St = #{uid := Uid}) ->
    Code = need_text(Pairs, 'GiftCodeKey', St),
    Prizes = case lists:keyfind(Code, 1, maps:get(gift_codes, maps:get(config, St, #{}), [])) of
                 {_, P} -> P;
                 false -> throw({refuse, status(St, 'GiftCodeUnknownStatus'), "no such gift code"})
             end,
    {Gains, R2} = update(St, fun(R) ->
        Used = maps:get(gift_codes_used, R, []),
        lists:member(Code, Used) andalso throw({refuse, status(St, 'GiftCodeUsedStatus'), "the gift code was redeemed"}),
        {G, R1} = grant(Prizes, R#{gift_codes_used => Used ++ [Code]}, St),
        {{G, R1}, R1}
    end),
    io:format("GIFT ~s redeemed a code~n", [Uid]),
    %% The payload stores what it carries and sets the amounts.
    Entries = game_server_actions:prize_entries(Gains, R2, St),
    {ok, #{payload => {<<"notice">>, {{<<"gift">>, list_to_tuple(Entries)}}}}, [], St}.

%% The role's invitation id.
player_id(Uid, St) ->
    {Zone, Server} = place(St),
    (Zone bsl 48) bor (Server bsl 32) bor (serial(Uid) band 16#FFFFFFFF).

%% The role an invitation id names, or none: an id that is no number, of
%% another zone or server, or of no role.
uid_of(Text, St) ->
    {Zone, Server} = place(St),
    case string:to_integer(binary_to_list(Text)) of
        {Id, []} when Id >= 0, Id bsr 48 =:= Zone, (Id bsr 32) band 16#FFFF =:= Server ->
            Uid = iolist_to_binary(["p", integer_to_list(Id band 16#FFFFFFFF)]),
            case game_server_roles:exists(Uid) of true -> Uid; false -> none end;
        _ -> none
    end.

place(St) ->
    C = maps:get(config, St, #{}),
    {maps:get(invite_zone, C, 1), maps:get(invite_server, C, 1)}.

serial(<<"p", Digits/binary>>) ->
    case string:to_integer(binary_to_list(Digits)) of
        {N, []} -> N;
        _ -> 0
    end;
serial(_) -> 0.

%% The roles that entered the code of Uid.
invited(Uid) ->
    length([U || U <- game_server_roles:uids(), U =/= Uid, maps:get(invite_by, game_server_roles:record(U), none) =:= Uid]).

flag(true) -> 1;
flag(false) -> 0.

%% A prize as the client's award list reads it: {type name, value, count}.
award_term({1, _, N}) -> {"money", N, 0};
award_term({2, _, N}) -> {"gem", N, 0};
award_term({3, Sid, N}) -> {"item", Sid, N};
award_term({4, Sid, N}) -> {"equipment", Sid, N};
award_term({5, Sid, N}) -> {"card", Sid, N};
award_term({_, Sid, N}) -> {"item", Sid, N}.

%% Another role's code entered: it names a role of this zone and server
%% other than the player's own, the player has entered none before (refused
%% with Entered), and the player takes the rules' invite_prizes.
use_code(Text, Entered, St = #{uid := Uid}) ->
    Inviter = uid_of(Text, St),
    Inviter =/= Uid orelse throw({refuse, status(St, 'InviteUseFailStatus1'), "the player's own code"}),
    Inviter =/= none orelse throw({refuse, status(St, 'InviteUseFailStatus2'), "no role has the code"}),
    Prizes = maps:get(invite_prizes, maps:get(config, St, #{}), []),
    {Gains, R2} = update(St, fun(R) ->
        maps:is_key(invite_by, R) andalso throw({refuse, status(St, Entered), "a code was entered already"}),
        {G, R1} = grant(Prizes, R#{invite_by => Inviter}, St),
        {{G, R1}, R1}
    end),
    io:format("INVITE ~s entered the code of ~s~n", [Uid, Inviter]),
    {ok, #{awards => list_to_tuple([award_term(P) || P <- Prizes])}, gain_pushes(Gains, R2), St}.
