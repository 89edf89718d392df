%% The serve mode's tutorial: the guide's steps the role has passed.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_tutorial).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_int/3, update/2]).

%% A reached main step (kind 2) becomes the role's guide step (the
%% tutorial's end may put it on a realm's story it owes), a finished
%% side step (kind 3) joins its finished steps; the next login's extra data
%% carries both. The report wants no answer, so a bad one is only logged.
action(guide_step, Pairs, St) ->
    try
        Kind = need_int(Pairs, 'KindKey', St),
        Step = need_int(Pairs, 'GuideStepKey', St),
        Step > 0 orelse throw({bad, 'GuideStepKey'}),
        update(St, fun(R) ->
            case Kind of
                2 -> {ok, game_server_realm_story:guide_reached(R, integer_to_binary(Step))};
                3 -> {ok, R#{guide_done => lists:usort([Step | maps:get(guide_done, R, [])])}};
                _ -> throw({bad, 'KindKey'})
            end
        end),
        io:format("GUIDE kind ~b step ~b~n", [Kind, Step]),
        {ok, #{}, [], St}
    catch
        throw:{refuse, Status, Why} -> {refused, Status, Why, St};
        throw:{_, K} -> {refused, status(St, bad_request), io_lib:format("bad or missing ~s", [K]), St}
    end.
