%% The serve mode's chat: a typed line goes to the roles online that its
%% channel reaches, the sender's own session included, as the chat push the
%% client reads.
%%   - world (1): every role online;
%%   - guild (2): the members online of the sender's guild; a sender in no
%%     guild is refused;
%%   - private (3): the one role named as the target, which must exist and
%%     be another than the sender.
%% A role's session takes the lines pushed to it while it is online; the
%% last lines of each channel are kept as well (the world's and each
%% guild's in a shared record, a private line in both players' records), and
%% the chat's fetch at the login answers the newest of those the role may
%% read, its fetch of more the older ones after them.
%% A card's share (its link with no text) goes the same way, carrying the
%% card as another player reads it, from the sender's own cards; a piece of
%% equipment's the same, carrying the piece's record from the sender's own
%% equipment; any other share is answered as taken and relayed to nobody.
%% Called by game_server_features:action/3 under game_server_actions' catch,
%% so a throw here is a refusal as there.
-module(game_server_chat).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_int/3]).

-define(WORLD, 1).
-define(GUILD, 2).
-define(PRIVATE, 3).
-define(TEXT_LIMIT, 200).
%% The chat lines a session may send in a minute, where the rules set none.
-define(LINES_PER_MINUTE, 20).
%% The lines kept of each channel, and the lines a fetch answers.
-define(KEPT, 20).
-define(PAGE, 10).
%% A player's line, as against the server's own (2).
-define(PLAYER_LINE, 1).

%% The newest lines the role may read (the world's, its guild's and its
%% own private ones), newest first; a fetch of more answers the page after
%% those the session was given.
action(chat_fetch, _, St) ->
    fetch(0, St);
action(chat_fetch_more, _, St) ->
    fetch(maps:get(chat_shown, St, 0), St);

action(chat_send, Pairs, St0 = #{uid := Uid}) ->
    Channel = need_int(Pairs, 'ChatChannelKey', St0),
    lists:member(Channel, [?WORLD, ?GUILD, ?PRIVATE]) orelse throw({refuse, status(St0, 'ChatStatus3'), "no such channel"}),
    St = paced(St0),
    case text(Pairs, 'ChatMessageKey', St) of
        none ->
            case game_server_rules:arg_text(Pairs, 'ChatLinkKeyA', St) of
                {ok, <<"card">>} -> relay(Channel, Uid, Pairs, shared_card(Pairs, St), St);
                {ok, <<"equip">>} -> relay(Channel, Uid, Pairs, shared_equip(Pairs, St), St);
                _ ->
                    io:format("CHAT share on channel ~b taken~n", [Channel]),
                    {ok, #{}, [], St}
            end;
        Text -> relay(Channel, Uid, Pairs, {Text, {}}, St)
    end.

%% A session sends at most the rules' chat_lines_per_minute lines (shares
%% included) in any minute; one past them is refused as too fast and
%% reaches no one, so a burst cannot flood every role's screen.
paced(St = #{config := C}) ->
    Most = case maps:get(chat_lines_per_minute, C, ?LINES_PER_MINUTE) of
               N when is_integer(N), N > 0 -> N;
               _ -> ?LINES_PER_MINUTE
           end,
    Now = erlang:monotonic_time(millisecond),
    Recent = [T || T <- maps:get(chat_sent, St, []), Now - T < 60000],
    length(Recent) < Most orelse throw({refuse, status(St, 'ChatStatus1'), "too many lines in a minute"}),
    St#{chat_sent => [Now | Recent]};
paced(St) -> St.

%% The line of the text and attachment to the roles its channel reaches.
relay(Channel, Uid, Pairs, {Text, Attachment}, St) ->
    R = game_server_actions:record(St),
    {Targets, To} = targets(Channel, Uid, R, Pairs, St),
    Line = line(Uid, R, Channel, Text, Attachment, To, St),
    keep(Channel, Uid, R, To, Line),
    Push = [{push, 'ChatListPush', [{'CommonReplyKey', Line}]}],
    [game_server_actions:tell(U, Push) || U <- Targets, U =/= Uid],
    %% The log says what kind of line went where, never its text or who
    %% wrote it to whom.
    What = case Attachment of
               {"card", _} -> "a card";
               {"equip", _} -> "a piece";
               _ -> "a line"
           end,
    case To of
        {_, _, _} -> io:format("CHAT ~s on channel ~b to a player~n", [What, Channel]);
        none -> io:format("CHAT ~s on channel ~b~n", [What, Channel])
    end,
    {ok, #{}, Push, St}.

%% A card of the sender's, linked by its uid: the chat's no-text mark and
%% the card's shared record.
shared_card(Pairs, St = #{tables := T}) ->
    R = game_server_actions:record(St),
    CardUid = case game_server_rules:arg_text(Pairs, 'ChatLinkKeyB', St) of
                  {ok, U} -> U;
                  _ -> throw({refuse, status(St, 'CardGoneStatus'), "a share names no card"})
              end,
    Card = game_server_actions:find(uid, CardUid, maps:get(cards, R, []), {refuse, status(St, 'CardGoneStatus'), "no such card"}),
    {<<"-">>, {"card", {game_server_actions:shared_card(Card, R, T)}}}.

%% A piece of the sender's, linked by its uid: the chat's no-text mark and
%% the piece's record.
shared_equip(Pairs, St) ->
    R = game_server_actions:record(St),
    EquipUid = case game_server_rules:arg_text(Pairs, 'ChatLinkKeyB', St) of
                   {ok, U} -> U;
                   _ -> throw({refuse, status(St, 'ChatStatus3'), "a share names no piece"})
               end,
    Equip = game_server_actions:find(uid, EquipUid, maps:get(equips, R, []), {refuse, status(St, 'ChatStatus3'), "no such piece"}),
    {<<"-">>, {"equip", game_server_actions:starred_record(Equip)}}.

%% The roles a line reaches, and its private target as {Uid, Name, VipExp}.
targets(?WORLD, _, _, _, _) ->
    {game_server_roles:uids(), none};
targets(?GUILD, _, R, _, St) ->
    Id = case R of
             #{guild := #{id := G}} -> G;
             _ -> throw({refuse, status(St, 'ChatStatus3'), "the sender is in no guild"})
         end,
    {[U || U <- game_server_roles:uids(), in_guild(game_server_roles:record(U), Id)], none};
targets(?PRIVATE, Uid, _, Pairs, St) ->
    Other = case game_server_rules:arg_text(Pairs, 'ChatTargetKey', St) of
                {ok, T} when T =/= <<>> -> T;
                _ -> throw({refuse, status(St, 'ChatStatus3'), "a private line names no target"})
            end,
    Other =/= Uid orelse throw({refuse, status(St, 'ChatStatus3'), "a private line to the sender"}),
    game_server_roles:exists(Other) orelse throw({refuse, status(St, 'ChatStatus3'), "no such player"}),
    O = game_server_roles:record(Other),
    {[Other], {Other, maps:get(name, O, <<"Role">>), maps:get(vip_exp, O, 0)}}.

in_guild(#{guild := #{id := Id}}, Id) -> true;
in_guild(_, _) -> false.

%% The message's text, none for a share (no text at all); a text of nothing
%% but blanks or past the limit is refused.
text(Pairs, K, St) ->
    case game_server_rules:arg_text(Pairs, K, St) of
        {ok, T} ->
            string:trim(T) =/= <<>> orelse throw({refuse, status(St, 'ChatStatus2'), "a blank line"}),
            string:length(T) =< ?TEXT_LIMIT orelse throw({refuse, status(St, 'ChatStatus2'), "a line past the limit"}),
            T;
        {missing, _} -> none;
        Bad -> throw(Bad)
    end.

%% {{sender uid, name, vip exp, kind of sender, time, channel, guild post,
%% text, attachment}, {target uid, name, vip exp}}, as the chat push reads.
%% The time is this server's second marked {'$clock', Second}: each reader
%% is shown it on his own clock, the push filled by his session and a kept
%% line by his fetch, so a line reads the same minute as his other times.
line(Uid, R, Channel, Text, Attachment, To, _St) ->
    Time = {'$clock', erlang:system_time(second)},
    Post = case R of #{guild := #{job := J}} when Channel =:= ?GUILD -> J; _ -> 0 end,
    Target = case To of
                 {O, N, V} -> {client(O), client(N), V};
                 none -> {"", "", 0}
             end,
    {{client(Uid), client(maps:get(name, R, <<"Role">>)), maps:get(vip_exp, R, 0), ?PLAYER_LINE, Time, Channel, Post,
      client(Text), Attachment},
     Target}.

client(B) when is_binary(B) -> game_server_rules:wire_text(B);
client(X) -> X.

%% --- the kept lines ------------------------------------------------------------------

%% A line kept where its readers find it, stamped with this server's clock
%% so the channels' lines merge in the order they were said.
keep(Channel, Uid, R, To, Line) ->
    Entry = {erlang:system_time(microsecond), Line},
    Add = fun(Lines) -> lists:sublist([Entry | Lines], ?KEPT) end,
    Result = game_server_roles:transact(fun(V) ->
        case {Channel, To} of
            {?PRIVATE, {Other, _, _}} ->
                Own = V({role, Uid}),
                O = V({role, Other}),
                {ok, [{role, Uid, Own#{chat_private => Add(maps:get(chat_private, Own, []))}},
                      {role, Other, O#{chat_private => Add(maps:get(chat_private, O, []))}}]};
            _ ->
                Name = shared_name(Channel, R),
                S = V({shared, Name}),
                {ok, [{shared, Name, S#{lines => Add(maps:get(lines, S, []))}}]}
        end
    end),
    case Result of
        ok -> ok;
        _ -> io:format("CHAT line not kept~n")
    end.

shared_name(?GUILD, #{guild := #{id := Id}}) -> iolist_to_binary([<<"chat-guild-">>, Id]);
shared_name(_, _) -> <<"chat-world">>.

fetch(From, St) ->
    R = game_server_actions:record(St),
    Guild = case R of
                #{guild := #{id := _}} -> maps:get(lines, game_server_roles:shared(shared_name(?GUILD, R)), []);
                _ -> []
            end,
    All = lists:reverse(lists:keysort(1, maps:get(lines, game_server_roles:shared(shared_name(?WORLD, R)), [])
                                         ++ Guild ++ maps:get(chat_private, R, []))),
    Page = lists:sublist(All, From + 1, ?PAGE),
    {ok, #{lines => list_to_tuple([on_clock(L, St) || {_, L} <- Page])}, [], St#{chat_shown => From + length(Page)}}.

%% A kept line with its time on the reader's clock; a line kept with its
%% time already written (before lines kept this server's second) as it is.
on_clock({Sender, Target}, St) when tuple_size(Sender) =:= 9 ->
    case element(5, Sender) of
        {'$clock', At} -> {setelement(5, Sender, game_server_actions:client_time(At, St)), Target};
        _ -> {Sender, Target}
    end;
on_clock(Line, _) -> Line.
