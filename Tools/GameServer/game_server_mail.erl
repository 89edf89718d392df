%% The serve mode's mail: mails read, deleted and their attachments taken,
%% one or all.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_mail).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [atom/2, client/1, find/4, gain_pushes/2, grant/3, need_text/3, replace/4, update/2]).

%% A read mail is marked read (state 1).
action(mail_read, Pairs, St) ->
    Id = need_text(Pairs, 'IdKey', St),
    update(St, fun(R) ->
        Mail = find(id, Id, maps:get(mails, R), {refuse, status(St, no_mail), "no such mail"}),
        {ok, R#{mails => replace(id, Id, Mail#{state => max(1, maps:get(state, Mail, 0))}, maps:get(mails, R))}}
    end),
    {ok, #{}, [], St};

action(mail_delete, Pairs, St) ->
    Id = need_text(Pairs, 'IdKey', St),
    update(St, fun(R) ->
        find(id, Id, maps:get(mails, R), {refuse, status(St, no_mail), "no such mail"}),
        {ok, R#{mails => [M || M <- maps:get(mails, R), maps:get(id, M) =/= Id]}}
    end),
    {ok, #{}, [{push, 'MailPush', [{'MailRemovalKey', [client(Id)]}]}], St};

action(mail_delete_all, _, St) ->
    Gone = update(St, fun(R) ->
        case maps:get(mails, R) of
            [] -> throw({refuse, atom(St, 'MailboxEmptyStatus'), "the mailbox is empty"});
            Mails -> {[maps:get(id, M) || M <- Mails], R#{mails => []}}
        end
    end),
    {ok, #{}, [{push, 'MailPush', [{'MailRemovalKey', client(Gone)}]}], St};

%% A taken mail leaves the box and its attachments arrive: the currencies and
%% the items, each as the push its port reads.
action(mail_take, Pairs, St) ->
    Id = need_text(Pairs, 'IdKey', St),
    {Gains, R2} = update(St, fun(R) ->
        Mail = find(id, Id, maps:get(mails, R), {refuse, status(St, no_mail), "no such mail"}),
        case maps:get(attachments, Mail, []) of
            [] -> throw({refuse, status(St, nothing_attached), "nothing attached"});
            Attached ->
                {G, R1} = grant([prize_of(A) || A <- Attached], R#{mails => [M || M <- maps:get(mails, R), maps:get(id, M) =/= Id]}, St),
                {{G, R1}, R1}
        end
    end),
    {ok, #{}, [{push, 'MailPush', [{'MailRemovalKey', [client(Id)]}]} | gain_pushes(Gains, R2)], St};

%% Every mail with attachments is taken; the reply names them.
action(mail_take_all, _, St) ->
    {Ids, Gains, R2} = update(St, fun(R) ->
        {With, Without} = lists:partition(fun(M) -> maps:get(attachments, M, []) =/= [] end, maps:get(mails, R)),
        {G, R1} = grant([prize_of(A) || M <- With, A <- maps:get(attachments, M)], R#{mails => Without}, St),
        {{[maps:get(id, M) || M <- With], G, R1}, R1}
    end),
    {ok, #{ids => client(list_to_tuple(Ids))}, gain_pushes(Gains, R2), St}.

%% --- helpers -----------------------------------------------------------------

%% The prize of a mail's attachment.
prize_of({<<"money">>, N}) -> {1, 0, N};
prize_of({<<"gem">>, N}) -> {2, 0, N};
prize_of({<<"exp">>, N}) -> {17, 0, N};
prize_of({<<"prop">>, {Name, Sid, N}}) -> {award_type(Name), Sid, N};
prize_of(_) -> {0, 0, 0}.

award_type(Name) ->
    case iolist_to_binary(Name) of
        <<"money">> -> 1; <<"gem">> -> 2; <<"equipment">> -> 4; <<"equip">> -> 4; <<"card">> -> 5; _ -> 3
    end.
