%% The serve mode's activity notices: the activity shops' data, the
%% notices the server defines by a record, the equipment remake offers and
%% the prize notices.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_notices).
-export([action/3]).

-import(game_server_rules, [arg_text/3, status/2]).
-import(game_server_actions, [attachment/1, currency_pushes/2, equip_record/1, gain_pushes/2, grant/3, level/2, mail_pairs/2, need_int/3, new_uid/2, prop_pushes/2, record/1, replace/4, spend/4, take_props/4, update/2]).

%% The activity shops' notice data: for each asked notice the rules list
%% as a shop ({notice_shops, [#{notice, goods}]}), the role's bought count
%% of each of its goods, as a shop record {notice, 1, {{{goods, count}...}}},
%% and the trades' exchange activities (game_server_notice_trades); other
%% notices have no data here.
action(notice_data, Pairs, St) ->
    Asked = case arg_text(Pairs, 'NoticeIdKey', St) of
                {ok, Text} -> [list_to_integer(I) || I <- string:tokens(binary_to_list(Text), ","), lists:all(fun(Ch) -> Ch >= $0 andalso Ch =< $9 end, I)];
                _ -> []
            end,
    {ok, #{data => data(Asked, St)}, [], St};

%% The data of every notice that has some here (the refresh's list), as the
%% notices' data reply gives each.
action(notice_data_list, _Pairs, St = #{config := C}) ->
    All = lists:usort([N || #{notice := N} <- maps:get(notice_shops, C, [])] ++ [D || #{data := D} <- maps:get(notice_trades, C, [])]),
    {ok, #{data => data(All, St)}, [], St};

%% The notices the server defines by a record, as the role's record keeps
%% them (notice_records, a list of records of {key, value} pairs); a role
%% without any has none. A kept entry that is no list of pairs is left out
%% with a line, so one bad record keeps the others listed.
action(notice_records, _Pairs, St) ->
    Kept = case maps:get(notice_records, record(St), []) of L when is_list(L) -> L; _ -> [] end,
    Records = [R || R <- Kept, is_notice_record(R)],
    length(Records) =:= length(Kept)
        orelse io:format("NOTICE RECORDS: ~b kept records left out~n", [length(Kept) - length(Records)]),
    {ok, #{records => list_to_tuple(Records)}, [], St};

%% The remake offers come from the rules ({remake_offers, [#{notice, source,
%% target, claim_vip, remake_vip, prop, unit, price}]}). The record keeps
%% remakes_claimed => #{notice => true}: the offers whose target was claimed. A
%% claim, once an offer and only by a player of its VIP level with room in
%% the equipment bag, sends the target piece by mail.
action(equip_remake_claim, Pairs, St = #{tables := T}) ->
    Offer = remake_offer(need_int(Pairs, 'RemakeOfferKey', St), St),
    Notice = maps:get(notice, Offer),
    {Mail, _} = update(St, fun(R) ->
        Claimed = maps:get(remakes_claimed, R, #{}),
        maps:is_key(Notice, Claimed) andalso throw({refuse, status(St, remake_claim_refused), "claimed before"}),
        level(R, {vip, T}) >= maps:get(claim_vip, Offer) orelse throw({refuse, status(St, remake_claim_refused), "below the claim's VIP level"}),
        length(maps:get(equips, R)) < maps:get(equip_places, R, 30) orelse throw({refuse, status(St, bag_full), "the equipment bag is full"}),
        {MailId, R1} = new_uid("m", R),
        M = #{id => MailId, title => <<"Remake">>, text => <<"The piece you claimed from the remake offer.">>,
              time => erlang:system_time(second), state => 0, attachments => [attachment({4, maps:get(target, Offer), 1})]},
        R2 = R1#{mails => maps:get(mails, R1) ++ [M], remakes_claimed => Claimed#{Notice => true}},
        {{M, R2}, R2}
    end),
    io:format("REMAKE CLAIM ~b~n", [Notice]),
    {ok, #{}, [{push, 'MailPush', [{'MailArrivalKey', mail_pairs(Mail, St)}]}], St};

%% A remake turns the first held piece of the offer's source into its
%% target in place (its uid and experience kept), spending Count of the
%% offer's material, each in place of its unit of money, and the money
%% still owed: no more material than the cost needs, by a player of the
%% remake's VIP level. A refusal changes nothing.
action(equip_remake, Pairs, St = #{tables := T}) ->
    Offer = remake_offer(need_int(Pairs, 'RemakeOfferKey', St), St),
    Count = need_int(Pairs, 'CountKey', St),
    #{source := Source, target := Target, prop := Prop, unit := Unit, price := Price} = Offer,
    Refuse = fun(Why) -> throw({refuse, status(St, remake_refused), Why}) end,
    {Piece, R2} = update(St, fun(R) ->
        level(R, {vip, T}) >= maps:get(remake_vip, Offer) orelse Refuse("below the remake's VIP level"),
        Count >= 0 orelse Refuse("a count below 0"),
        Count * Unit =< Price orelse Refuse("more material than the cost needs"),
        E = case [X || X <- maps:get(equips, R), maps:get(sid, X) =:= Source] of
                [X0 | _] -> X0;
                [] -> Refuse("no source piece held")
            end,
        R0 = spend(1, max(Price - Count * Unit, 0), take_props(Prop, Count, R, St), St),
        E2 = E#{sid => Target},
        R1 = R0#{equips => replace(uid, maps:get(uid, E), E2, maps:get(equips, R0))},
        {{E2, R1}, R1}
    end),
    io:format("REMAKE ~s into ~b with ~b~n", [maps:get(uid, Piece), Target, Count]),
    {ok, #{}, [{push, 'StorageChangePush', [{'StorageChangePush', {{"equip", equip_record(Piece)}}}]}]
              ++ [P || Count > 0, P <- prop_pushes(Prop, R2)] ++ currency_pushes([money], R2), St};

%% The first two prize notices (prize_notices: #{notice, kind, text,
%% prizes}, each prize {entry id, type, sid, count}) for the notice update,
%% bound as prize_a and prize_b: to a role of prize_notice_level and up a
%% first-family group each, whose record holds the text in fields 1 and 2
%% and the prizes in fields 4 and 5 (where the client's two kinds read
%% them), a prize as {entry id, type, sid, count, 1 when the role took it};
%% to a role below it, or with no such notice, an empty group, which the
%% client passes over.
%% Then the notices announced to the role itself, as its record keeps them
%% (server_notices, bound as kept), one group each (kept_group/2). A kept
%% entry that reads as no notice is left out with a line, so one bad entry
%% keeps the others announced.
action(notice_update, _, St = #{config := C, tables := T}) ->
    R = record(St),
    Taken = maps:get(prize_claims, R, []),
    Groups = case level(R, {player, T}) >= maps:get(prize_notice_level, C, 1) of
                 true -> [prize_notice_group(N, Taken) || N <- maps:get(prize_notices, C, [])];
                 false -> []
             end,
    [A, B | _] = Groups ++ [{}, {}],
    Kept = case maps:get(server_notices, R, []) of L when is_list(L) -> L; _ -> [] end,
    Announced = [G || N <- Kept, G <- [kept_group(N, St)], G =/= none],
    length(Announced) =:= length(Kept)
        orelse io:format("NOTICE UPDATE: ~b kept notices left out~n", [length(Kept) - length(Announced)]),
    {ok, #{prize_a => A, prize_b => B, kept => Announced}, [], St};

%% A prize of a prize notice taken by the role, once: granted and kept
%% among its claims. An entry of no prize notice answers the notice
%% closed; one already taken is refused.
action(prize_notice_claim, Pairs, St = #{config := C}) ->
    Id = need_int(Pairs, 'NoticeIdKey', St),
    Prize = case [{Ty, S, N} || #{prizes := Ps} <- maps:get(prize_notices, C, []), {I, Ty, S, N} <- Ps, I =:= Id] of
                [P | _] -> P;
                [] -> throw({refuse, status(St, notice_closed), "no prize notice holds the entry"})
            end,
    {Gains, R2} = update(St, fun(R) ->
        Taken = maps:get(prize_claims, R, []),
        lists:member(Id, Taken) andalso throw({refuse, status(St, prize_taken), "the prize was taken"}),
        {G, R1} = grant([Prize], R#{prize_claims => [Id | Taken]}, St),
        {{G, R1}, R1}
    end),
    io:format("PRIZE NOTICE claimed ~b~n", [Id]),
    {ok, #{}, gain_pushes(Gains, R2), St}.

remake_offer(Notice, St = #{config := C}) ->
    case [O || O = #{notice := N} <- maps:get(remake_offers, C, []), N =:= Notice] of
        [O | _] -> O;
        [] -> throw({refuse, status(St, remake_refused), "no remake offer of that notice"})
    end.

%% --- helpers -----------------------------------------------------------------

%% A notice record is a list of {key, value} pairs.
is_notice_record(R) when is_list(R) -> lists:all(fun(P) -> is_tuple(P) andalso tuple_size(P) =:= 2 end, R);
is_notice_record(_) -> false.

%% A notice the role's record keeps, as its notice update group:
%%   #{notice, kind => countdown, text}: a plain notice of the first family,
%%     its text in field 5 (the countdown notice);
%%   #{notice, kind => prize, text, prizes, extra}: a prize notice of the
%%     first family in its variant 6, prizes [{money | gem, N}];
%%   #{notice, kind => discount, text}: a link notice of the second family
%%     (the discount notice), its text in field 1;
%%   #{notice, kind => rewards, text, rewards}: a rewards notice of the
%%     second family, rewards [{Kind, Count}] in field 0 (the guide notice
%%     its rewards make).
%% Each is open throughout (a condition of no type). Anything else is none.
kept_group(#{notice := Sid, kind := Kind, text := Text} = N, St) when is_integer(Sid), is_binary(Text) ->
    Open = {0, 0, {}},
    Lit = fun(Role) -> binary_to_list(game_server_rules:lit(maps:get(lit, St), Role)) end,
    Plain = fun(Fields) -> [{list_to_atom("f" ++ integer_to_list(I)), V} || {I, V} <- lists:zip(lists:seq(0, length(Fields) - 1), Fields)] end,
    case {Kind, N} of
        {countdown, _} ->
            {1, {Sid, 0, 0, {Lit('NoticeFirstKind1'), Plain([0, 0, 0, 0, 0, Text])}}, Open};
        {prize, #{prizes := Prizes, extra := Extra}} when is_list(Prizes), is_binary(Extra) ->
            case award_terms(Prizes, St) of
                none -> none;
                Awards -> {1, {Sid, 6, 0, {Lit('NoticePrizeKind'), [Text, Awards, Extra]}}, Open}
            end;
        {discount, _} ->
            {2, {Sid, 0, {Lit('ServerNoticeLink'), Plain([0, Text])}}, Open};
        {rewards, #{rewards := Rewards}} when is_list(Rewards) ->
            case lists:all(fun({K, Count}) -> is_integer(K) andalso K >= 0 andalso K < 256 andalso is_integer(Count) andalso Count >= 0 andalso Count < 256;
                              (_) -> false end, Rewards) of
                true -> {2, {Sid, 0, {Lit('NoticeSecondKind1'), Plain([[{{0, K}, Count} || {K, Count} <- Rewards], Text])}}, Open};
                false -> none
            end;
        _ -> none
    end;
kept_group(_, _) -> none.

%% A kept notice's prizes as the client reads an award list: {kind, amount
%% as a text}; a prize of another kind is none.
award_terms(Prizes, #{lit := L}) ->
    Read = [case P of
                {money, Amount} when is_integer(Amount) -> {binary_to_atom(game_server_rules:lit(L, 'AwardMoneyName'), latin1), integer_to_list(Amount)};
                {gem, Amount} when is_integer(Amount) -> {binary_to_atom(game_server_rules:lit(L, 'AwardGemName'), latin1), integer_to_list(Amount)};
                _ -> none
            end || P <- Prizes],
    case lists:member(none, Read) of true -> none; false -> Read end.

prize_notice_group(#{notice := Sid, kind := Kind, text := Text, prizes := Prizes}, Taken) ->
    Entries = list_to_tuple([{I, Ty, S, N, case lists:member(I, Taken) of true -> 1; false -> 0 end} || {I, Ty, S, N} <- Prizes]),
    Record = [{0, Text}, {1, Text}, {2, Text}, {3, 0}, {4, Entries}, {5, Entries}],
    {1, {Sid, 0, 0, {Kind, Record}}, {0, 0, {}}}.

data(Asked, St = #{config := C}) ->
    Bought = maps:get(bought, record(St), []),
    Shops = [{N, 1, {list_to_tuple([{G, proplists:get_value(G, Bought, 0)} || G <- Goods])}}
             || N <- Asked, #{notice := N0, goods := Goods} <- maps:get(notice_shops, C, []), N0 =:= N],
    list_to_tuple(Shops ++ game_server_notice_trades:records(Asked, St)).
