%% The serve mode's support slots of the main card: five slots, each opening
%% at the player level the unlock table's team-slot row gives; a card put in
%% a slot lends the main card a share of its attributes (the client reckons
%% it) and stands in no other slot nor in the team while it is there. Called
%% by game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there.
%%
%% Where the state lives: the main card's record keeps support => [Uid | "0"]
%% (five entries, "0" an empty slot, as the client reads them), and a card in
%% a slot has state bit 4 set in its record's state.
-module(game_server_card_slots).
-export([action/3, slotted/1, in_slot_bit/0]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, need_text/3, need_int/3, find/4, card_pushes/3]).

-define(SLOTS, 5).
-define(IN_SLOT, 4).
-define(EMPTY, <<"0">>).

in_slot_bit() -> ?IN_SLOT.

%% A card put into, or taken out of, slot N (from 1) of the main card: the
%% card's uid, or the empty placeholder to empty the slot. A card already in
%% the slot's place is taken out by the same request.
action(card_slot, Pairs, St = #{tables := T}) ->
    Main = need_text(Pairs, 'CardBookKeyA', St),
    Uid = need_text(Pairs, 'CardBookKeyB', St),
    N = need_int(Pairs, 'IdKey', St),
    (N >= 1 andalso N =< ?SLOTS) orelse throw({refuse, status(St, card_slot_bad), "no such slot"}),
    {Changed, R2} = update(St, fun(R) ->
        Main =:= maps:get(main_card, R, none) orelse throw({refuse, status(St, card_slot_not_main), "not the main card"}),
        M = find(uid, Main, maps:get(cards, R, []), {refuse, status(St, card_slot_not_main), "no such card"}),
        Level = game_server_tables:level_of(T, 1, maps:get(exp, R, 0)),
        Level >= slot_level(T, N) orelse throw({refuse, status(St, card_slot_locked), "the slot opens at a higher level"}),
        Slots = slots(M),
        Old = lists:nth(N, Slots),
        New = case Uid of
                  ?EMPTY ->
                      Old =/= ?EMPTY orelse throw({refuse, status(St, card_slot_empty), "the slot holds no card"}),
                      ?EMPTY;
                  _ ->
                      Uid =/= Main orelse throw({refuse, status(St, card_slot_main), "the main card in its own slot"}),
                      find(uid, Uid, maps:get(cards, R, []), {refuse, status(St, card_slot_no_card), "a card the player lacks"}),
                      lists:member(Uid, maps:get(team, R, [])) andalso throw({refuse, status(St, card_slot_in_team), "the card stands in the team"}),
                      lists:member(Uid, Slots) andalso throw({refuse, status(St, card_slot_taken), "the card stands in a slot"}),
                      Uid
              end,
        Slots2 = lists:sublist(Slots, N - 1) ++ [New] ++ lists:nthtail(N, Slots),
        Cards = [mark(C, Main, Slots2, Old, New) || C <- maps:get(cards, R, [])],
        R1 = R#{cards => Cards},
        Touched = [C || C <- Cards, lists:member(maps:get(uid, C), [Main, Old, New])],
        {{Touched, R1}, R1}
    end),
    io:format("CARD SLOT ~w ~s~n", [N, case Uid of ?EMPTY -> "emptied"; _ -> "filled" end]),
    {ok, #{}, lists:append([card_pushes(C, [], R2) || C <- Changed]), St}.

%% The uids of the cards standing in the main card's slots.
slotted(R) ->
    case find(uid, maps:get(main_card, R, none), maps:get(cards, R, []), none) of
        none -> [];
        M -> [U || U <- slots(M), U =/= ?EMPTY]
    end.

%% The five slots of a card's record, an older record's missing ones empty.
slots(C) ->
    S = [U || U <- maps:get(support, C, []), is_binary(U)],
    lists:sublist(S ++ lists:duplicate(?SLOTS, ?EMPTY), ?SLOTS).

%% The main card takes its new slots; the card that left loses the in-slot
%% bit and the one that came gains it.
mark(C, Main, Slots, Old, New) ->
    U = maps:get(uid, C),
    State = maps:get(state, C, 0),
    if
        U =:= Main -> C#{support => Slots};
        U =:= New, New =/= ?EMPTY -> C#{state => State bor ?IN_SLOT};
        U =:= Old, Old =/= ?EMPTY -> C#{state => State band (bnot ?IN_SLOT)};
        true -> C
    end.

%% The player level slot N opens at; a table without the row opens every slot.
slot_level(T, N) ->
    Levels = game_server_tables:slot_levels(T),
    case N =< length(Levels) of
        true -> lists:nth(N, Levels);
        false -> 0
    end.
