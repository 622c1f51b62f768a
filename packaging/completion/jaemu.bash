# bash completion for incstmt, balstmt, mfgstmt, trialbal and acctdb: their options,
# output formats and SQL dialects. Installed once per command name.

_jaemu_statement_program() {
    local cur prev
    _init_completion -s || return
    case "$prev" in
        --format) COMPREPLY=($(compgen -W 'txt csv json xlsx pdf' -- "$cur")); return ;;
        --dialect) COMPREPLY=($(compgen -W 'sqlite postgresql tsql' -- "$cur")); return ;;
        --compare) COMPREPLY=($(compgen -W 'previous-year' -- "$cur")); return ;;
        --columns) COMPREPLY=($(compgen -W 'month' -- "$cur")); return ;;
        --branch) COMPREPLY=($(compgen -W 'all each 0' -- "$cur")); return ;;
        --output | -o) _filedir; return ;;
        --database)
            compopt -o nospace
            COMPREPLY=($(compgen -W 'sqlite: postgresql:// odbc:' -- "$cur"))
            return ;;
        --year | --month | --detail | --company | --first-fiscal-year) return ;;
    esac
    [[ $was_split ]] && return
    COMPREPLY=($(compgen -W '--database --year --month --branch --format --output
        --compare --columns --detail --reconcile --bom --company --first-fiscal-year --list-branches
        --print-sql --all-statements --dialect --help --version' -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
}

_jaemu_acctdb() {
    local cur prev words cword
    _init_completion -s || return
    case "$prev" in
        --dialect) COMPREPLY=($(compgen -W 'sqlite postgresql tsql' -- "$cur")); return ;;
        --database)
            compopt -o nospace
            COMPREPLY=($(compgen -W 'sqlite: postgresql:// odbc:' -- "$cur"))
            return ;;
        --seed | --entries | --from-year | --as-of) return ;;
    esac
    [[ $was_split ]] && return
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            create | demo | check | reset | print-sql) command=${words[i]}; break ;;
        esac
    done
    local choices
    case "$command" in
        create) choices='--print-sql --dialect' ;;
        demo) choices='--seed --entries --from-year --as-of --replace' ;;
        print-sql) choices='--dialect' ;;
        check | reset) choices='' ;;
        *) choices='create demo check reset print-sql --database --help --version' ;;
    esac
    COMPREPLY=($(compgen -W "$choices" -- "$cur"))
}

complete -F _jaemu_statement_program incstmt balstmt mfgstmt trialbal
complete -F _jaemu_acctdb acctdb
