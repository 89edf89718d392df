%% The dungeon's special battles: a mission of the dungeon whose fight is no
%% common one. Its report is marked as a special battle (the follow-up
%% flag), and a won one pays in its second forms: the experience and the
%% honour of the special battle in place of the mission's experience and
%% money, and its own extra prizes, the special battle's row of the award.
%% Called by game_server_missions when a mission's fight is reported.
%%
%% Where the state lives: the honour a special battle paid is kept in the
%% role's record (honour, a total); the experience and the extra prizes are
%% granted as any prize.
-module(game_server_special_battle).
-export([special/1, prizes/2, report_pairs/3]).

-import(game_server_rules, [lit/2]).
-import(game_server_actions, [grant/3, update/2]).

%% The special battles of the dungeon, by mission: what a won one pays.
special(3002) -> #{exp => 80, honour => 15, extra => [{3, 71151, 2}]};
special(_) -> none.

%% The prizes a won special battle grants as any prize, told by the gains'
%% pushes: its experience (its extra prizes and honour come with its award,
%% by report_pairs).
prizes(Id, Won) ->
    case {special(Id), Won} of
        {#{exp := Exp}, true} -> [{17, 0, Exp}];
        _ -> []
    end.

%% What a special battle's report carries besides its body: the special
%% battle's flag, and once won the award's two parts of its own, the second
%% forms' counters (honour, experience) and the extra prizes' row, whose
%% entries put the prizes in the client's bag. The honour and the extra
%% prizes are added to the role's record here.
report_pairs(Id, Won, St = #{lit := L}) ->
    case special(Id) of
        none -> [];
        #{exp := Exp, honour := Honour, extra := Extra} ->
            Flag = [{'FollowUpKey', Id}, {'FollowUpFlagKey', binary_to_list(lit(L, 'FollowUpFlagOn'))}],
            case Won of
                false -> Flag;
                true ->
                    Total = update(St, fun(R) ->
                        {_, R1} = grant(Extra, R, St),
                        T = maps:get(honour, R1, 0) + Honour,
                        {T, R1#{honour => T}}
                    end),
                    io:format("SPECIAL battle ~b won: ~b experience, ~b honour (~b in all)~n", [Id, Exp, Honour, Total]),
                    Key = fun(Name) -> binary_to_list(lit(L, Name)) end,
                    Second = {"special", {{Key('AwardCounterKind4'), Honour}, {Key('AwardCounterKind5'), Exp},
                                          {Key('AwardHonorName'), Total}}},
                    Items = {"special_extra", list_to_tuple([{Key('AwardItemName'), Sid, N} || {3, Sid, N} <- Extra])},
                    Flag ++ [{'ItemGainPush', {"win", {Second, Items}}}]
            end
    end.
