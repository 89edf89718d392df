%% The serve mode's tasks: the task list and a finished task's claim.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_tasks).
-export([action/3]).

-import(game_server_actions, [atom/2, gain_pushes/2, grant/3, level/2, need_int/3, record/1, update/2]).

%% The role's tasks: each task of the table at the step the role has
%% reached (the first until a claim), {sid, step, {}, finished}; a task
%% whose last step was claimed is finished.
action(task_list, _, St = #{tables := T}) ->
    Steps = maps:get(task_steps, record(St), []),
    Tasks = game_server_tables:tasks(T),
    {ok, #{tasks => list_to_tuple([task_entry(Sid, proplists:get_value(Sid, Steps, 1), Task)
                                   || {Sid, Task} <- lists:sort(maps:to_list(Tasks))])}, [], St};

%% A claim of a task's current step: the step's condition must hold on the
%% role's record (the player level for "level" tasks; the serve mode keeps
%% no other counters, so every other kind is refused); its prize is given
%% and the task moves a step on.
action(task_claim, Pairs, St = #{tables := T}) ->
    Sid = need_int(Pairs, 'IdKey', St),
    Task = case maps:find(Sid, game_server_tables:tasks(T)) of
               {ok, Found} -> Found;
               error -> throw({refuse, atom(St, 'TaskRefusedStatus'), "no such task"})
           end,
    #{key := Key, targets := Targets, prizes := Prizes} = Task,
    {Gains, R2} = update(St, fun(R) ->
        Steps = maps:get(task_steps, R, []),
        Step = proplists:get_value(Sid, Steps, 1),
        Step =< length(Targets) orelse throw({refuse, atom(St, 'TaskRefusedStatus'), "the task is finished"}),
        Target = lists:nth(Step, Targets),
        (Key =:= <<"level">> andalso level(R, {player, T}) >= Target)
            orelse throw({refuse, atom(St, 'TaskRefusedStatus'), "the step's condition does not hold"}),
        Prize = case Step =< length(Prizes) of true -> [lists:nth(Step, Prizes)]; false -> [] end,
        {G, R1} = grant(Prize, R#{task_steps => lists:keystore(Sid, 1, Steps, {Sid, Step + 1})}, St),
        {{G, R1}, R1}
    end),
    {ok, #{task => Sid}, gain_pushes(Gains, R2), St}.

%% --- helpers -----------------------------------------------------------------

task_entry(Sid, Step, #{targets := Targets}) ->
    Finished = case Step > length(Targets) of true -> 1; false -> 0 end,
    {Sid, min(Step, length(Targets)), {}, Finished}.
