%% The serve mode's bag: more storage places, the cards revived and
%% healed by props, props used and boxes opened.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_bag).
-export([action/3]).

-import(game_server_rules, [arg_int/3, status/2]).
-import(game_server_actions, [atom/2, currency_pushes/2, find/4, gain_pushes/2, grant/3, need_int/3, need_text/3, prize_entries/3, prop_pushes/2, replace/4, spend/4, stamina_gain/2, take_props/3, update/2]).

%% More places in the item storage: the rules' step of places for its price
%% in gems, never above the storage's most; the reply is the places opened.
%% A storage at its most, or gems short of the price, is refused and pays
%% nothing.
action(storage_expand, _, St = #{config := C}) ->
    Step = maps:get(storage_expand_places, C, 10),
    Price = maps:get(storage_expand_gems, C, 20),
    Most = maps:get(storage_most_places, C, 9999),
    {Opened, R} = update(St, fun(R0) ->
        Places = maps:get(prop_places, R0, 99),
        N = min(Step, Most - Places),
        N > 0 orelse throw({refuse, status(St, limit_reached), "the storage has its most places"}),
        R1 = (spend(2, Price, R0, St))#{prop_places => Places + N},
        {{N, R1}, R1}
    end),
    {ok, #{opened => Opened}, currency_pushes([gems], R), St};

%% --- props and cards used ----------------------------------------------------

%% Reviving the fallen cards of a mission's team, or healing its wounded
%% ones, between its fights: a use spends one prop of its kind (the rules'
%% revive_prop and heal_prop) whatever the number of cards it is used on,
%% and every card it names must be the role's own. A use without the prop,
%% or on a card the role lacks, is refused with the text the player reads,
%% and nothing is spent. The prop's stack is pushed.
action(card_revive, Pairs, St = #{config := C}) ->
    card_restore(maps:get(revive_prop, C, 71008), "revived", Pairs, St);
action(card_heal, Pairs, St = #{config := C}) ->
    card_restore(maps:get(heal_prop, C, 71009), "healed", Pairs, St);

%% Using props from the bag: the count leaves the stack and each use gives
%% what the prop gives ({prop_use, Sid, Prizes} of the rules). A prop with
%% no use is refused; fewer held than used is exhausted.
action(prop_use, Pairs, St = #{config := C}) ->
    Sid = case arg_int(Pairs, 'ItemUsePropKey', St) of {ok, S} -> S; _ -> need_int(Pairs, 'IdKey', St) end,
    Count = need_int(Pairs, 'CountKey', St),
    Count >= 1 orelse throw({refuse, atom(St, 'PropRefusedStatus'), "a count below 1"}),
    Gives = case maps:find({prop_use, Sid}, C) of
                {ok, Prizes} -> Prizes;
                error -> throw({refuse, atom(St, 'PropRefusedStatus'), "the prop has no use"})
            end,
    {Gains, Left, R2} = update(St, fun(R) ->
        Held = case find(sid, Sid, maps:get(props, R), none) of none -> 0; P -> maps:get(count, P) end,
        Held >= Count orelse throw({refuse, atom(St, 'PropExhaustedStatus'), "fewer props held than used"}),
        Props = case Held - Count of
                    0 -> [P || P <- maps:get(props, R), maps:get(sid, P) =/= Sid];
                    N -> replace(sid, Sid, #{sid => Sid, count => N}, maps:get(props, R))
                end,
        {G, R1} = grant(lists:append(lists:duplicate(Count, Gives)), R#{props => Props}, St),
        {{G, Held - Count, R1}, R1}
    end),
    Stack = case Left of
                0 -> {push, 'StorageChangePush', [{'StorageRemoveKey', {{"prop", integer_to_list(Sid)}}}]};
                _ -> {push, 'StorageChangePush', [{'StorageChangePush', {{"prop", {Sid, Left}}}}]}
            end,
    io:format("PROP used ~b x~b~n", [Sid, Count]),
    Stamina = lists:sum([N || {10, _, N} <- lists:append(lists:duplicate(Count, Gives))]),
    {ok, #{used => Count, gained => Stamina}, [Stack | gain_pushes(Gains, R2)] ++ stamina_gain(Gains, R2), St};

%% Opening boxes from the bag ({prop_box, Sid, KeySid, Prizes} of the rules;
%% a KeySid of 0 needs no key): the boxes leave their stack, a box with a
%% key spends one key a box, and what each box holds goes into the role's
%% storages. The reply is the award groups of what the boxes held; the
%% stacks' changes and the currencies are pushed. Missing boxes are
%% exhausted, missing keys refused with their own status.
action(prop_box_open, Pairs, St = #{config := C}) ->
    Sid = need_int(Pairs, 'IdKey', St),
    Count = need_int(Pairs, 'CountKey', St),
    Count >= 1 orelse throw({refuse, atom(St, 'PropRefusedStatus'), "a count below 1"}),
    {Key, Holds} = case maps:find({prop_box, Sid}, C) of
                       {ok, Box} -> Box;
                       error -> throw({refuse, atom(St, 'PropRefusedStatus'), "the prop is no box"})
                   end,
    {Gains, Stacks, R2} = update(St, fun(R) ->
        Held = fun(S, Rec) -> case find(sid, S, maps:get(props, Rec), none) of none -> 0; P -> maps:get(count, P) end end,
        Held(Sid, R) >= Count orelse throw({refuse, atom(St, 'PropExhaustedStatus'), "fewer boxes held than opened"}),
        Key =:= 0 orelse Held(Key, R) >= Count
            orelse throw({refuse, atom(St, 'BoxKeyMissingStatus'), "fewer keys held than boxes opened"}),
        Spent = [{Sid, Count} | [{Key, Count} || Key =/= 0]],
        R1 = lists:foldl(fun({S, N}, Acc) -> take_props(S, N, Acc) end, R, Spent),
        {G, R3} = grant(lists:append(lists:duplicate(Count, Holds)), R1, St),
        {{G, [{S, Held(S, R3)} || {S, _} <- Spent], R3}, R3}
    end),
    StackPushes = [case Left of
                       0 -> {push, 'StorageChangePush', [{'StorageRemoveKey', {{"prop", integer_to_list(S)}}}]};
                       _ -> {push, 'StorageChangePush', [{'StorageChangePush', {{"prop", {S, Left}}}}]}
                   end || {S, Left} <- Stacks],
    Entries = prize_entries(Gains, R2, St),
    io:format("BOX opened ~b x~b~n", [Sid, Count]),
    {ok, #{awards => {{"box", list_to_tuple(Entries)}}}, StackPushes ++ stamina_gain(Gains, R2), St}.

%% --- helpers -----------------------------------------------------------------

card_restore(Sid, Done, Pairs, St) ->
    Uids = [U || U <- binary:split(need_text(Pairs, 'CardUidListKey', St), <<",">>, [global]), U =/= <<>>],
    Uids =/= [] orelse throw({refuse, "No card to use it on.", "no card named"}),
    R2 = update(St, fun(R) ->
        Own = [maps:get(uid, X) || X <- maps:get(cards, R, [])],
        [lists:member(U, Own) orelse throw({refuse, "That card is not in your team.", "no such card"}) || U <- Uids],
        Held = case find(sid, Sid, maps:get(props, R), none) of none -> 0; P -> maps:get(count, P) end,
        Held >= 1 orelse throw({refuse, "You have none of this prop left.", "the prop is not held"}),
        R1 = restored(Done, Uids, take_props(Sid, 1, R)),
        {R1, R1}
    end),
    io:format("CARDS ~s ~s with ~b~n", [Done, lists:join(",", Uids), Sid]),
    {ok, #{}, prop_pushes(Sid, R2), St}.

%% The named cards of the mission's team back at their full hit points:
%% a revive raises the fallen ones, a healing the wounded ones still
%% standing.
restored(Done, Uids, R) ->
    case maps:get(current, R, #{}) of
        Cur = #{wounds := Wounds} ->
            Restores = fun(Left, Max) -> case Done of "revived" -> Left =:= 0; _ -> Left > 0 andalso Left < Max end end,
            R#{current => Cur#{wounds => [case lists:member(U, Uids) andalso Restores(Left, Max) of
                                              true -> {U, Max, Max};
                                              false -> W
                                          end || W = {U, Max, Left} <- Wounds]}};
        _ -> R
    end.
